// The ending box's number, the ending taken from the word, and the language names.
#include "search/inputcheck.h"
#include "search/languages.h"

#include <QTest>

class InputCheckTest : public QObject {
    Q_OBJECT
private slots:
    void endingNumber_data();
    void endingNumber();
    void ending_data();
    void ending();
    void composedForm();
    void languageNames_data();
    void languageNames();
    void commandLineLanguages_data();
    void commandLineLanguages();
};

void InputCheckTest::endingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number"); // -1: not a number
    // Only a single ASCII digit counts: the placeholder, an empty box, a letter, a space, a sign
    // and another script's digit all give no number.
    QTest::newRow("placeholder") << "#" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("letter") << "a" << -1;
    QTest::newRow("space") << " " << -1;
    QTest::newRow("point") << "." << -1;
    QTest::newRow("sign") << "-" << -1;
    QTest::newRow("other script's digit") << QStringLiteral("٣") << -1;
    // Zero is a valid number here, not the same as no number.
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("three") << "3" << 3;
    QTest::newRow("nine") << "9" << 9;
}

void InputCheckTest::endingNumber() {
    QFETCH(QString, text);
    QFETCH(int, number);
    // value_or(-1) maps the empty optional onto the rows' -1 marker.
    QCOMPARE(::endingNumber(text).value_or(-1), number);
}

void InputCheckTest::ending_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("ending");
    // The ending counts characters, so "ó" takes one place, and the last three of "canción" are
    // "ión".
    QTest::newRow("canción, 3") << QStringLiteral("canción") << 3 << QStringLiteral("ión");
    // A count past the word's length gives the whole word rather than failing.
    QTest::newRow("sol, 5: the whole word") << "sol" << 5 << "sol";
    QTest::newRow("sol, 3") << "sol" << 3 << "sol";
    QTest::newRow("empty word") << "" << 2 << "";
    // Characters are code points. Each emoji is two UTF-16 units, so the last three characters are
    // five units, and no surrogate pair is split.
    QTest::newRow("letters beyond the basic plane")
        << QStringLiteral("a😀b😀") << 3 << QStringLiteral("😀b😀");
}

void InputCheckTest::ending() {
    QFETCH(QString, word);
    QFETCH(int, n);
    QFETCH(QString, ending);
    QCOMPARE(lastCharacters(word, n), ending);
}

void InputCheckTest::composedForm() {
    // The word is typed as "o" plus a combining accent. Cut without composing, its last three code
    // points would be the o, the mark and the n, only two visible letters.
    const QString typed = QStringLiteral("cancio\u0301n");
    QCOMPARE(composedWord(typed), QStringLiteral("canción"));
    QCOMPARE(lastCharacters(composedWord(typed), 3), QStringLiteral("ión"));
}

void InputCheckTest::languageNames_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("wordList"); // empty: no language
    // The box's names must match exactly: letter case, spaces and the accent all count, and the
    // box's initial text names no language.
    QTest::newRow("English") << "English"
                             << "diceng.lexik";
    QTest::newRow("Español") << QStringLiteral("Español") << "dicesp.lexik";
    QTest::newRow("Italiano") << "Italiano"
                              << "dicita.lexik";
    QTest::newRow("Deutsch") << "Deutsch"
                             << "dicdeu.lexik";
    QTest::newRow("initial text") << "language" << QString();
    QTest::newRow("lower case") << "english" << QString();
    QTest::newRow("trailing space") << "Deutsch " << QString();
    QTest::newRow("leading space") << " Deutsch" << QString();
    QTest::newRow("without accent") << "Espanol" << QString();
}

void InputCheckTest::languageNames() {
    QFETCH(QString, text);
    QFETCH(QString, wordList);
    const Language* found = findLanguage(text);
    // findLanguage returns null when nothing matches. wordList is a Latin-1 C string, so it is
    // turned into a QString for the comparison.
    QCOMPARE(found ? QString::fromLatin1(found->wordList) : QString(), wordList);
}

// The terminal program takes the names in any letter case, and the codes.
void InputCheckTest::commandLineLanguages_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("wordList"); // empty: no language
    QTest::newRow("name") << "Deutsch"
                          << "dicdeu.lexik";
    QTest::newRow("name in lower case") << "italiano"
                                        << "dicita.lexik";
    // Letter case is ignored beyond ASCII too, so "ESPAÑOL" finds the Spanish list.
    QTest::newRow("accented name in capitals") << QStringLiteral("ESPAÑOL") << "dicesp.lexik";
    // Two-letter codes are taken as well as names, in either case.
    QTest::newRow("code") << "en"
                          << "diceng.lexik";
    QTest::newRow("code in capitals") << "ES"
                                      << "dicesp.lexik";
    QTest::newRow("other language") << "fr" << QString();
    // Only a whole name or code matches: neither the start of a name nor a code with a trailing
    // space is taken.
    QTest::newRow("part of a name") << "Deut" << QString();
    QTest::newRow("trailing space") << "de " << QString();
    QTest::newRow("box's initial text") << "language" << QString();
}

void InputCheckTest::commandLineLanguages() {
    QFETCH(QString, text);
    QFETCH(QString, wordList);
    const Language* found = findLanguageOrCode(text);
    QCOMPARE(found ? QString::fromLatin1(found->wordList) : QString(), wordList);
}

QTEST_GUILESS_MAIN(InputCheckTest)
#include "tst_inputcheck.moc"
