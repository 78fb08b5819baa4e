// The events that start a search, the check of the inputs and the choice of the word list.
#include "window/versifex.h"

#include "search/inputcheck.h"
#include "search/languages.h"
#include "controls/pictureface.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

void Versifex::inword_KeyUp(qint16 keycode, Qt::KeyboardModifiers) {
    if (keycode == 13)
        analyseword();
}

void Versifex::number_KeyUp(qint16 keycode, Qt::KeyboardModifiers) {
    if (keycode == 13)
        analyseword();
}

void Versifex::language_KeyUp(qint16 keycode, Qt::KeyboardModifiers) {
    if (keycode == 13)
        analyseword();
}

void Versifex::Search_Click() {
    setBackground(Holder::fondo1);
    analyseword();
}

void Versifex::analyseword() {
    const QString word = composedWord(inword->text());
    const std::optional<int> n = endingNumber(number->text());
    if (!n) {
        reportInputError(QStringLiteral("Type a number in the ending box."), number);
        return;
    }
    if (*n == 0) {
        reportInputError(QStringLiteral("Ending number must be greater than 0."), number);
        return;
    }
    const QString ending = lastCharacters(word, *n);
    choosedic(ending);
}

void Versifex::choosedic(const QString& ending) {
    for (const Language& entry : Languages) {
        if (language->currentText() == QStringView(entry.name) &&
            opendic(QString::fromLatin1(entry.wordList)))
            compare(ending, dicstream);
    }
    if (!isLanguageName(language->currentText()))
        reportInputError(QStringLiteral("Choose a language."), language);
}

// A list that is missing or cannot be read is reported like an input error, naming the
// file and the system's reason; the stream in hand and the pages stay as they were.
bool Versifex::opendic(const QString& fileName) {
    if (dicstream.open(fileName))
        return true;
    reportInputError(QStringLiteral("Word list \"%1\" could not be opened: %2.")
                         .arg(fileName, dicstream.errorString()),
                     language);
    return false;
}

void Versifex::reportInputError(const QString& message, QWidget* box) {
    outword->setPlainText(message);
    outword->setToolTip(QStringLiteral("Search error"));
    box->setFocus();
}
