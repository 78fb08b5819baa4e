// The bundled lists as the build makes them, and the steps of the tool that makes them.
#include "wordlists/listmaker.h"

#include <QCollator>
#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <QTest>
#include <algorithm>

namespace {

// qFatal ends the whole test run rather than failing one row, so a missing built list or source
// list stops every remaining test.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s: %s", qPrintable(path), qPrintable(file.errorString()));
    return file.readAll();
}

// Both the straight apostrophe and the typographic one (U+2019) count, so "don't" matches in
// either spelling; the same test checks the built list and strips the source list before the two
// are compared.
bool isApostropheForm(const QString& line) {
    return line.contains(u'\'') || line.contains(u'\u2019');
}

// The first two adjacent lines that are not in strictly rising collation order, as
// "a before b"; empty when there are none.
QString firstMisordered(const QStringList& lines, const QCollator& collator) {
    // The predicate fires when a is not strictly before b, so two equal neighbours also count as
    // misordered; for {"b", "a"} the result is "b before a", and for {"a", "a"} it is "a before
    // a".
    const auto at =
        std::adjacent_find(lines.cbegin(), lines.cend(), [&](const QString& a, const QString& b) {
            return collator.compare(a, b) >= 0;
        });
    return at == lines.cend() ? QString() : *at % u" before " % *(at + 1);
}

} // namespace

class WordListsTest : public QObject {
    Q_OBJECT
private slots:
    void builtList_data();
    void builtList();
    void cleanWords_data();
    void cleanWords();
    void decodeWords_data();
    void decodeWords();
    void encodeWords();
};

// English and Italian rows expect apostrophe forms to be absent; the Spanish and German lists must
// keep them, so their rows compare against the source list unfiltered.
void WordListsTest::builtList_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("debianList");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("withoutApostropheForms");
    QTest::newRow("English") << "diceng.lexik"
                             << "american-english"
                             << "en_US" << true;
    QTest::newRow("Spanish") << "dicesp.lexik"
                             << "spanish"
                             << "es_ES" << false;
    QTest::newRow("Italian") << "dicita.lexik"
                             << "italian"
                             << "it_IT" << true;
    QTest::newRow("German") << "dicdeu.lexik"
                            << "ngerman"
                            << "de_DE" << false;
}

// Windows-1252 with LF line ends, no apostrophe forms where they are left out, strictly in the
// language's collation order (so no line twice), and every other word of Debian's list kept.
void WordListsTest::builtList() {
    QFETCH(QString, name);
    QFETCH(QString, debianList);
    QFETCH(QString, locale);
    QFETCH(bool, withoutApostropheForms);

    const QByteArray bytes = readFile(QStringLiteral(VERSIFEX_WORDLISTS_DIR "/") + name);
    // The final LF guarantees that the split below ends in one empty element, which removeLast
    // then drops; without it the last real word would be removed.
    QVERIFY(bytes.endsWith('\n'));
    QVERIFY(!bytes.contains('\r'));
    QStringDecoder decoder("windows-1252");
    const QString text = decoder.decode(bytes);
    // A decoder error and a replacement character are checked separately, so a byte that
    // Windows-1252 leaves undefined fails here instead of surfacing later as a strange word.
    QVERIFY(!decoder.hasError());
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
    QStringList lines = text.split(u'\n');
    lines.removeLast(); // after the final LF
    // A floor of 50000 lines catches an empty or truncated list; the message prints the actual
    // count.
    QVERIFY2(lines.size() > 50000, qPrintable(QString::number(lines.size())));

    // After the trailing element is removed, any empty string means two LFs in a row somewhere
    // inside the file.
    QVERIFY(!lines.contains(QString()));
    if (withoutApostropheForms)
        QCOMPARE(std::count_if(lines.cbegin(), lines.cend(), isApostropheForm), 0);
    // The collator comes from the row's locale, so each list is checked against its own language's
    // order; an empty result means no pair was out of order.
    QCOMPARE(firstMisordered(lines, QCollator(QLocale(locale))), QString());

    QStringDecoder utf8(QStringDecoder::Utf8);
    // The source list is UTF-8, and SkipEmptyParts drops both blank lines and the element after
    // its final LF.
    QStringList debianWords =
        QString(utf8.decode(readFile(QStringLiteral(VERSIFEX_DEBIAN_DICT_DIR "/") + debianList)))
            .split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(!utf8.hasError());
    if (withoutApostropheForms)
        debianWords.removeIf(isApostropheForm);
    const QSet<QString> built(lines.cbegin(), lines.cend());
    const QSet<QString> debian(debianWords.cbegin(), debianWords.cend());
    // Sets ignore order and repeats, so these two comparisons test only membership: the first
    // prints source words the build lost, the second prints words the build added.
    QCOMPARE(QSet<QString>(debian).subtract(built), QSet<QString>()); // lost
    QCOMPARE(QSet<QString>(built).subtract(debian), QSet<QString>()); // made up
}

void WordListsTest::cleanWords_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("dropApostropheForms");
    QTest::addColumn<QStringList>("cleaned");
    // "apple" and "Apple" tie at the first collation level and fall back to case, with lowercase
    // first in en_US; "cat's" and "don’t" are dropped.
    QTest::newRow("English apostrophe forms, case only breaks ties")
        << QStringList{u"cat's"_qs, u"Zoe"_qs,   u"cat"_qs,   u"don\u2019t"_qs,
                       u"Apple"_qs, u"apple"_qs, u"banana"_qs}
        << "en_US" << true
        << QStringList{u"apple"_qs, u"Apple"_qs, u"banana"_qs, u"cat"_qs, u"Zoe"_qs};
    QTest::newRow("apostrophe forms kept unless asked")
        << QStringList{u"o'clock"_qs, u"clock"_qs} << "en_US" << false
        << QStringList{u"clock"_qs, u"o'clock"_qs};
    QTest::newRow("Italian elisions")
        << QStringList{u"dell'amore"_qs, u"amore"_qs, u"all\u2019alba"_qs, u"alba"_qs} << "it_IT"
        << true << QStringList{u"alba"_qs, u"amore"_qs};
    QTest::newRow("German umlauts sort with their base letters")
        << QStringList{u"Zucker"_qs, u"Äpfel"_qs, u"Ofen"_qs, u"Apfel"_qs, u"öde"_qs} << "de_DE"
        << false << QStringList{u"Apfel"_qs, u"Äpfel"_qs, u"öde"_qs, u"Ofen"_qs, u"Zucker"_qs};
    QTest::newRow("Spanish ñ after n")
        << QStringList{u"ñu"_qs, u"oso"_qs, u"nylon"_qs, u"nube"_qs} << "es_ES" << false
        << QStringList{u"nube"_qs, u"nylon"_qs, u"ñu"_qs, u"oso"_qs};
    // Only the exact repeat of "lingüística" is removed; "casa" and "Casa" differ in case and are
    // both kept.
    QTest::newRow("a repeated line kept once")
        << QStringList{u"lingüística"_qs, u"Casa"_qs, u"lingüística"_qs, u"casa"_qs} << "es_ES"
        << false << QStringList{u"casa"_qs, u"Casa"_qs, u"lingüística"_qs};
}

void WordListsTest::cleanWords() {
    QFETCH(QStringList, words);
    QFETCH(QString, locale);
    QFETCH(bool, dropApostropheForms);
    QFETCH(QStringList, cleaned);
    // The leading :: selects the free function under test, since the slot has the same name; the
    // second argument brace-builds its options from the locale and the drop flag.
    QCOMPARE(::cleanWords(words, {QLocale(locale), dropApostropheForms}), cleaned);
}

void WordListsTest::decodeWords_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");
    // The same words arrive as UTF-8 and as ISO-8859-1 bytes, so decodeWords must choose the
    // encoding from the bytes themselves.
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9\nna\xc3\xafve\n")
                           << QStringList{u"café"_qs, u"naïve"_qs};
    QTest::newRow("ISO-8859-1") << QByteArray("caf\xe9\nna\xefve\n")
                                << QStringList{u"café"_qs, u"naïve"_qs};
    // Blank lines are skipped, and a last line without a final LF is still returned.
    QTest::newRow("empty lines, no final LF")
        << QByteArray("\nuno\n\ndos") << QStringList{u"uno"_qs, u"dos"_qs};
}

void WordListsTest::decodeWords() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    QCOMPARE(::decodeWords(bytes), words);
}

void WordListsTest::encodeWords() {
    QString unencodable;
    // Every word, including the last, is followed by LF; the euro sign has a code in Windows-1252
    // but none in ISO-8859-1, so this row confirms which code page is used.
    QCOMPARE(::encodeWords({u"café"_qs, u"€uro"_qs}, &unencodable),
             QByteArray("caf\xe9\n\x80uro\n"));
    // One word that cannot be encoded makes the whole result nullopt, and the out-parameter names
    // the first such word, "Ωmega", not the later "Σ".
    QCOMPARE(::encodeWords({u"ok"_qs, u"Ωmega"_qs, u"Σ"_qs}, &unencodable), std::nullopt);
    QCOMPARE(unencodable, u"Ωmega"_qs);
}

// QTEST_GUILESS_MAIN builds only a core application, because these tests open no window.
QTEST_GUILESS_MAIN(WordListsTest)
#include "tst_wordlists.moc"
