// The road of one search, in the order it runs: the pre-search message on the Enter press or
// the Search release, then the search request on the Enter release or the Search click, the
// check of the inputs and the choice of the word list. The scan and its display follow in
// resultdisplay.cpp.
#include "window/versifex.h"

#include "controls/clickarea.h"
#include "controls/controlevents.h"
#include "search/inputcheck.h"
#include "search/languages.h"
#include "search/listlocation.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <utility>

void Versifex::inword_KeyPress(qint16 keyascii) {
    searchmssg2(keyascii);
}
void Versifex::number_KeyPress(qint16 keyascii) {
    searchmssg2(keyascii);
}
void Versifex::language_KeyPress(qint16 keyascii) {
    searchmssg2(keyascii);
}

void Versifex::searchmssg2(qint16 keyascii) {
    if (keyascii != EnterCode)
        return;
    told_.clear();
    setBackground(Holder::fondo1);
    leavePagedMode();
    announceSearch();
}

void Versifex::searchmssg(qint16 button) {
    if (button != LeftButtonCode)
        return;
    told_.clear();
    leavePagedMode();
    announceSearch();
}

// The old pages stay in the store but cannot be reached any more.
void Versifex::leavePagedMode() {
    page->hide();
    inpage->hide();
    L->setEnabled(false);
    R->setEnabled(false);
}

void Versifex::announceSearch() {
    if (!checkEndingBox())
        return;
    setOutwordText(QStringLiteral("Searching, please wait..."));
    // Painted now: the scan that follows does not let the window repaint.
    outword->viewport()->repaint();
}

// An Enter release searches only when the press of that Enter went to one of the three
// boxes (the press may have moved the focus to another box). An Enter that closed a message
// box, chose a menu item or was pressed in another window starts nothing: otherwise closing
// "Result overload!" with Enter would bring it back at once.
void Versifex::boxKeyDown(qint16 keycode, Qt::KeyboardModifiers) {
    if (keycode == EnterCode)
        enterPressedInABox_ = true;
}

bool Versifex::enterReleasedFromABox(qint16 keycode) {
    return keycode == EnterCode && std::exchange(enterPressedInABox_, false);
}

// A release that comes after the window lost the keyboard belongs to another press.
void Versifex::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        enterPressedInABox_ = false;
    QMainWindow::changeEvent(event);
}

void Versifex::inword_KeyUp(qint16 keycode, Qt::KeyboardModifiers) {
    if (enterReleasedFromABox(keycode))
        analyseword();
}
void Versifex::number_KeyUp(qint16 keycode, Qt::KeyboardModifiers) {
    if (enterReleasedFromABox(keycode))
        analyseword();
}
void Versifex::language_KeyUp(qint16 keycode, Qt::KeyboardModifiers) {
    if (enterReleasedFromABox(keycode))
        analyseword();
}

void Versifex::Search_Click() {
    setBackground(Holder::fondo1);
    analyseword();
}

void Versifex::analyseword() {
    const QString word = composedWord(inword->text());
    const std::optional<int> n = checkEndingBox();
    if (!n)
        return;
    const QString ending = lastCharacters(word, *n);
    choosedic(ending);
}

std::optional<int> Versifex::checkEndingBox() {
    const std::optional<int> n = endingNumber(number->text());
    if (!n) {
        reportInputError(QStringLiteral("Type a number in the ending box."), number);
        return std::nullopt;
    }
    if (*n == 0) {
        reportInputError(QStringLiteral("Ending number must be greater than 0."), number);
        return std::nullopt;
    }
    return n;
}

void Versifex::choosedic(const QString& ending) {
    const Language* chosen = findLanguage(language->currentText());
    if (!chosen)
        reportInputError(QStringLiteral("Choose a language."), language);
    else if (opendic(QString::fromLatin1(chosen->wordList)))
        compare(ending, dicstream);
}

// A list that is missing or cannot be read is reported like an input error: a missing one
// with every folder looked in, one that cannot be opened with its folder and the system's
// reason. The stream in hand and the pages stay as they were.
bool Versifex::opendic(const QString& fileName) {
    const std::optional<QString> problem = openFoundList(dicstream, fileName);
    if (problem)
        reportInputError(*problem, language);
    return !problem;
}

void Versifex::reportInputError(const QString& message, QWidget* box) {
    setOutwordText(message);
    outword->setToolTip(QStringLiteral("Search error"));
    box->setFocus();
    announce(message, box);
}
