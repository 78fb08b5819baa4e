// The input boxes' focus handling and the message written before a search starts.
#include "window/versifex.h"

#include "controls/clickarea.h"
#include "controls/skinlook.h"
#include "search/inputcheck.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
const QColor Highlight(187, 206, 232);
}

void Versifex::inword_GotFocus() {
    enterTextBox(inword);
}
void Versifex::number_GotFocus() {
    enterTextBox(number);
}
void Versifex::language_GotFocus() {
    setBoxColour(language, Highlight);
}

void Versifex::inword_LostFocus() {
    leaveTextBox(inword, QStringLiteral("abc"));
}
void Versifex::number_LostFocus() {
    leaveTextBox(number, QStringLiteral("#"));
}
void Versifex::language_LostFocus() {
    setBoxColour(language, Qt::white);
}

void Versifex::inword_KeyPress(qint16 keyascii) {
    searchmssg2(keyascii);
}
void Versifex::number_KeyPress(qint16 keyascii) {
    searchmssg2(keyascii);
}
void Versifex::language_KeyPress(qint16 keyascii) {
    searchmssg2(keyascii);
}

void Versifex::enterTextBox(QLineEdit* box) {
    setBoxColour(box, Highlight);
    box->setSelection(0, int(box->text().size()));
}

void Versifex::leaveTextBox(QLineEdit* box, const QString& placeholder) {
    setBoxColour(box, Qt::white);
    if (box->text().isEmpty())
        box->setText(placeholder);
}

// The boxes switch between two light palettes prepared once: building a new palette on every
// focus change would keep growing Qt's caches, which are keyed by palette.
void Versifex::setBoxColour(QWidget* box, QColor colour) {
    static const QPalette highlighted = lightPalette(Highlight);
    static const QPalette white = lightPalette(Qt::white);
    box->setPalette(colour == Highlight ? highlighted : white);
}

void Versifex::searchmssg(qint16 button) {
    if (button != 1)
        return;
    leavePagedMode();
    checkEndingBox();
}

void Versifex::searchmssg2(qint16 keyascii) {
    if (keyascii != 13)
        return;
    setBackground(Holder::fondo1);
    leavePagedMode();
    checkEndingBox();
}

// The old pages stay in the store but cannot be reached any more.
void Versifex::leavePagedMode() {
    page->hide();
    inpage->hide();
    L->setEnabled(false);
    R->setEnabled(false);
}

void Versifex::checkEndingBox() {
    const std::optional<int> n = endingNumber(number->text());
    if (!n) {
        reportInputError(QStringLiteral("Type a number in the ending box."), number);
        return;
    }
    if (*n == 0)
        reportInputError(QStringLiteral("Ending number must be greater than 0."), number);
    if (*n > 0) {
        outword->setPlainText(QStringLiteral("Searching, please wait..."));
        // Painted now: the scan that follows does not let the window repaint.
        outword->viewport()->repaint();
    }
}
