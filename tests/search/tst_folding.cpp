// Matching without case or accents: the fold of single letters and texts, and the scan with
// the options on over lists in both encodings.
#include "memorysource.h"
#include "search/folding.h"
#include "search/inputcheck.h"
#include "search/rhymescan.h"

#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

// Registers MatchOptions with Qt's meta-type system so QTest::addColumn and QFETCH can carry it in
// the data rows.
Q_DECLARE_METATYPE(MatchOptions)

namespace {

// The first field turns on case folding and the second accent folding, as the foldText rows show:
// CaseOnly lowers "ÄRGER" but keeps the umlaut, and AccentsOnly turns "Mädchen" into "Madchen" but
// keeps the capital. MatchOptions{} leaves both off.
const MatchOptions CaseOnly{true, false};
const MatchOptions AccentsOnly{false, true};
const MatchOptions Both{true, true};

// The words of the scan's pages, each followed by a space, as the results box shows them.
QString scanned(const QByteArray& list, const QString& typed, int n, MatchOptions options) {
    // Each call gives the reader a fresh MemorySource, so every scan starts at the list's first
    // byte.
    WordListReader dic;
    dic.open(std::make_unique<MemorySource>(list), u"memory.lexik"_s);
    // The typed word is composed before its ending is cut, so a letter typed as a base letter plus
    // a combining mark counts as one character. The scan gets this same composed word and leaves
    // out lines that fold to it.
    const QString word = composedWord(typed);
    PageStore store;
    scanWordList(dic, lastCharacters(word, n), word, store, options);
    return store.page(1);
}

} // namespace

class FoldingTest : public QObject {
    Q_OBJECT
private slots:
    void foldText_data();
    void foldText();
    void scanWithOptions_data();
    void scanWithOptions();
    void optionsOffMatchExactly();
};

void FoldingTest::foldText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<MatchOptions>("options");
    QTest::addColumn<QString>("folded");
    QTest::newRow("German capitals, case") << u"HAUS Rathaus"_s << CaseOnly << u"haus rathaus"_s;
    QTest::newRow("umlaut, case") << u"ÄRGER"_s << CaseOnly << u"ärger"_s;
    QTest::newRow("umlaut, accents") << u"Mädchen"_s << AccentsOnly << u"Madchen"_s;
    QTest::newRow("sharp s stays, case") << u"Fuß"_s << CaseOnly << u"fuß"_s;
    // The capital sharp s lowers to ß, not to "ss", so its fold still matches a list's "Fuß".
    QTest::newRow("capital sharp s, case") << u"FUẞ"_s << CaseOnly << u"fuß"_s;
    // ß is a letter of its own, not an s with a mark, so accent folding leaves it alone.
    QTest::newRow("sharp s, accents") << u"Fuß"_s << AccentsOnly << u"Fuß"_s;
    QTest::newRow("Spanish, accents") << u"Canción ÑANDÚ"_s << AccentsOnly << u"Cancion NANDU"_s;
    QTest::newRow("Spanish, both") << u"Canción ÑANDÚ"_s << Both << u"cancion nandu"_s;
    QTest::newRow("Italian grave and acute, both")
        << u"Città PERCHÉ"_s << Both << u"citta perche"_s;
    QTest::newRow("all four e") << u"éèêë"_s << AccentsOnly << u"eeee"_s;
    // A combining mark typed after its letter is dropped just as the mark of a precomposed letter
    // is.
    QTest::newRow("decomposed accent dropped") << u"cancio\u0301n"_s << AccentsOnly << u"cancion"_s;
    // The fold must strip every mark that the full decomposition yields, not only one level of
    // them, to reach the bare letter.
    QTest::newRow("two levels of decomposition") << u"\u1E69"_s << AccentsOnly << u"s"_s;
    QTest::newRow("accents kept, case only") << u"Ó"_s << CaseOnly << u"ó"_s;
    // Stripping accents must not leave a Hangul syllable split into its decomposed parts; the
    // syllable comes back as it went in.
    QTest::newRow("Hangul syllable stays") << u"한"_s << Both << u"한"_s;
    // Case folding works on whole code points, so a letter stored as a surrogate pair is lowered
    // too.
    QTest::newRow("letter beyond the basic plane, case") << u"𐐀"_s << CaseOnly << u"𐐨"_s;
    QTest::newRow("options off") << u"Canción"_s << MatchOptions{} << u"Canción"_s;
}

void FoldingTest::foldText() {
    QFETCH(QString, text);
    QFETCH(MatchOptions, options);
    QFETCH(QString, folded);
    QCOMPARE(::foldText(text, options), folded);
}

void FoldingTest::scanWithOptions_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("n");
    QTest::addColumn<MatchOptions>("options");
    QTest::addColumn<QString>("page");

    // "Rathaus" ends in "haus", not "Haus", so only a case fold makes the compounds match. "Maus"
    // never matches, and "Haus", "HAUS" and "haus" fold to the typed word itself and are left out.
    const QString haus = u"Haus\nRathaus\nMaus\nHAUS\nhaus\nFerienhaus\n"_s;
    QTest::newRow("Haus, 4: exact finds nothing")
        << haus << u"Haus"_s << 4 << MatchOptions{} << QString();
    QTest::newRow("Haus, 4, case: compounds, the word in any case left out")
        << haus << u"Haus"_s << 4 << CaseOnly << u"Rathaus Ferienhaus "_s;
    // With the ending "cion", "camion" and "camión" never match. "CANCIÓN" keeps its capitals
    // until case folding is on too; it then folds to the typed word and is left out.
    const QString cancion = u"canción\nacción\ncamion\ncamión\nCANCIÓN\n"_s;
    QTest::newRow("cancion, 4, accents: the word with its accent left out")
        << cancion << u"cancion"_s << 4 << AccentsOnly << u"acción "_s;
    QTest::newRow("cancion, 4, both: capitals left out too")
        << cancion + u"ACCIÓN\n"_s << u"cancion"_s << 4 << Both << u"acción ACCIÓN "_s;
    // Without folding, the list's "ción" differs from the typed "cion", so nothing matches.
    QTest::newRow("cancion, 4, exact")
        << cancion << u"cancion"_s << 4 << MatchOptions{} << QString();
    // With n = 1 the ending is "a". "città" folds to "citta", "pietà" folds to the typed word and
    // is dropped, and "virtù" ends in "u".
    QTest::newRow("Italian: pieta, 1, accents")
        << u"città\ncitta\npietà\nvirtù\n"_s << u"pieta"_s << 1 << AccentsOnly << u"città citta "_s;
    QTest::newRow("decomposed accents in the list")
        << u"cancio\u0301n\nacci\u00F3n\nvisio\u0301n\n"_s << u"canción"_s << 3 << AccentsOnly
        << u"acción visio\u0301n "_s;
    // The ending is "ß", so "Fluss" and "FUSS" stay out: ß never folds to "ss".
    QTest::newRow("ß stays ß") << u"Fuß\nFluss\nFUSS\nGruß\n"_s << u"Kuß"_s << 1 << CaseOnly
                               << u"Fuß Gruß "_s;
    // An n longer than the word makes the whole word the ending. "b" is too short, and "Ab" and
    // "ab" fold to the word.
    QTest::newRow("word shorter than the ending: the whole folded word")
        << u"Ab\nXAB\nb\nab\n"_s << u"ab"_s << 5 << CaseOnly << u"XAB "_s;
    // Both sides are folded, "é" to "e", so accented and plain lines match alike and come out in
    // list order.
    QTest::newRow("an accented last letter")
        << u"café\nCAFE\nté\nte\n"_s << u"fé"_s << 1 << Both << u"café CAFE té te "_s;
    // An empty word gives an empty ending, which every line ends with, yet the empty lines are
    // still left out.
    QTest::newRow("empty word: every line but the empty ones")
        << u"a\n\nB\n"_s << QString() << 3 << CaseOnly << u"a B "_s;
}

// Each row over the list in Windows-1252 and in UTF-8, with LF and with CR LF breaks.
void FoldingTest::scanWithOptions() {
    QFETCH(QString, list);
    QFETCH(QString, word);
    QFETCH(int, n);
    QFETCH(MatchOptions, options);
    QFETCH(QString, page);
    QStringEncoder windows1252("windows-1252");
    // The UTF-8 form is always tried; the Windows-1252 form is tried only when every character has
    // a byte there.
    QList<QByteArray> forms{list.toUtf8()};
    const QByteArray inWindows1252 = windows1252.encode(list);
    if (!windows1252.hasError()) // decomposed accents have no Windows-1252 form
        forms << inWindows1252;
    for (const QByteArray& bytes : forms) {
        QCOMPARE(scanned(bytes, word, n, options), page);
        // The CR LF copy must give the very same page, so no CR may reach a hit or stop a line
        // from matching.
        QCOMPARE(scanned(QByteArray(bytes).replace("\n", "\r\n"), word, n, options), page);
    }
}

// Off, the options change nothing: the same pages as the exact scan for a list with capitals,
// accents and decomposed letters.
void FoldingTest::optionsOffMatchExactly() {
    const QByteArray list = u"Haus\nhaus\ncanción\ncancio\u0301n\nRathaus\n"_s.toUtf8();
    // With the ending "haus", "Haus" differs in case and "haus" is the word itself, so only
    // "Rathaus" is found.
    QCOMPARE(scanned(list, u"haus"_s, 4, MatchOptions{}),
             u"Haus Rathaus "_s.first(0) + u"Rathaus "_s);
    QCOMPARE(scanned(list, u"canción"_s, 3, MatchOptions{}), QString());
}

QTEST_GUILESS_MAIN(FoldingTest)
#include "tst_folding.moc"
