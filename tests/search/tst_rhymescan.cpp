// The scan over small generated lists: hits, pages, the counter's limit and failures.
#include "memorysource.h"
#include "search/inputcheck.h"
#include "search/rhymescan.h"
#include "wordlists.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Encodes a QString into Windows-1252 bytes, so that rows can build lists in that encoding from
// readable literals.
QByteArray windows1252(const QString& text) {
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

// Expected page text when SolList is scanned with "sol": every hit is followed by one space, in
// list order, and the rows using it expect five hits on a single page.
const QString SolPage = QStringLiteral("farol girasol col árbol ol ");

} // namespace

// Each slot with a _data twin runs once per row added there; the other slots run once.
class RhymeScanTest : public QObject {
    Q_OBJECT
private slots:
    void scan_data();
    void scan();
    void readErrorKeepsTheHitsSoFar_data();
    void readErrorKeepsTheHitsSoFar();
    void growingListIsReadToItsSizeAtOpening();
    void longHitKeepsMemoryBounded();
    void pagesOfTheLastScanAreReplaced();
    void hitsWithSpacesStayWhole();
};

// Columns: the list bytes, the typed word, and how many trailing characters of it form the ending
// (passed to lastCharacters). Then the expected hit count, the stop reason, the page count the
// store reaches, and the first and last page texts. A null lastPage makes scan() skip the
// last-page check.
void RhymeScanTest::scan_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("hits");
    QTest::addColumn<ScanStop>("stop");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("firstPage");
    QTest::addColumn<QString>("lastPage");

    const QString mar = QStringLiteral("mar");
    // The same list in Windows-1252, UTF-8, CR LF and CR-only form must give the same five hits,
    // so neither the encoding nor the line breaks may change the result.
    QTest::newRow("sol and farol")
        << windows1252(SolList) << "sol" << 2 << 5 << ScanStop::Finished << 1 << SolPage << SolPage;
    QTest::newRow("sol and farol, UTF-8")
        << SolList.toUtf8() << "sol" << 2 << 5 << ScanStop::Finished << 1 << SolPage << SolPage;
    QTest::newRow("sol and farol, CR LF")
        << windows1252(SolList).replace("\n", "\r\n") << "sol" << 2 << 5 << ScanStop::Finished << 1
        << SolPage << SolPage;
    QTest::newRow("sol and farol, CR") << windows1252(SolList).replace("\n", "\r") << "sol" << 2
                                       << 5 << ScanStop::Finished << 1 << SolPage << SolPage;
    QTest::newRow("ending longer than the word")
        << windows1252(SolList) << "sol" << 5 << 1 << ScanStop::Finished << 1 << "girasol "
        << "girasol ";
    // The expected pages are built from hitPage over hit ranges such as 0 to 1000, which shows
    // that one page holds 1000 hits; generated hits read "w<index>ar".
    QTest::newRow("no hit") << hitList(0, 5) << mar << 2 << 0 << ScanStop::Finished << 1 << ""
                            << "";
    QTest::newRow("one hit") << hitList(1, 5) << mar << 2 << 1 << ScanStop::Finished << 1 << "w0ar "
                             << "w0ar ";
    QTest::newRow("1000 hits, the last on the last line")
        << hitList(1000, 0) << mar << 2 << 1000 << ScanStop::Finished << 1 << hitPage(0, 1000)
        << hitPage(0, 1000);
    // Lines without hits that follow exactly 1000 hits still leave a second, empty page. When the
    // 1000th hit is the last line, as in the row above, only one page exists.
    QTest::newRow("1000 hits, then lines without hits")
        << hitList(1000, 3) << mar << 2 << 1000 << ScanStop::Finished << 2 << hitPage(0, 1000)
        << "";
    // Page one is full at 1000 hits, so the last hit, w1000ar, opens a second page alone.
    QTest::newRow("1001 hits") << hitList(1001, 0) << mar << 2 << 1001 << ScanStop::Finished << 2
                               << hitPage(0, 1000) << "w1000ar ";
    QTest::newRow("2500 hits") << hitList(2500, 7) << mar << 2 << 2500 << ScanStop::Finished << 3
                               << hitPage(0, 1000) << hitPage(2000, 2500);
    // 32767 is the hit cap: 32 full pages of 1000 plus 767 on the 33rd. A longer list stops with
    // Overload at that same count and page count, as the next row expects.
    QTest::newRow("32767 hits") << hitList(32767, 0) << mar << 2 << 32767 << ScanStop::Finished
                                << 33 << hitPage(0, 1000) << hitPage(32000, 32767);
    QTest::newRow("more than 32767 hits")
        << hitList(40000, 0) << mar << 2 << 32767 << ScanStop::Overload << 33 << hitPage(0, 1000)
        << hitPage(32000, 32767);
    // An empty word makes every nonempty line a hit: "a" and "b c" give two, and the empty line is
    // skipped.
    QTest::newRow("empty word: every line but an empty one")
        << QByteArray("a\n\nb c\n") << "" << 3 << 2 << ScanStop::Finished << 1 << "a b c "
        << "a b c ";
    // With an empty word this long list also passes the cap; its last page is left unchecked.
    QTest::newRow("empty word over a long list")
        << hitList(20000, 20000) << "" << 2 << 32767 << ScanStop::Overload << 33 << hitPage(0, 1000)
        << QString();
    // Only the line exactly equal to the typed word is dropped: "Sol" differs in case and stays a
    // hit.
    QTest::newRow("typed word left out, other letter case kept")
        << QByteArray("Sol\nsol\nfarol\n") << "sol" << 2 << 2 << ScanStop::Finished << 1
        << "Sol farol "
        << "Sol farol ";
    // The ending is compared case-sensitively: "SOL" and "farOL" do not end with "sol".
    QTest::newRow("case-sensitive ending") << QByteArray("SOL\nfarOL\ngirasol\n") << "sol" << 2 << 1
                                           << ScanStop::Finished << 1 << "girasol "
                                           << "girasol ";
    QTest::newRow("a line with spaces is one hit") << QByteArray("mar azul\nsol\n") << "tul" << 2
                                                   << 1 << ScanStop::Finished << 1 << "mar azul "
                                                   << "mar azul ";
    // With n = 3 the ending of "canción" is "ión"; "melon" and "union" lack the accent and miss,
    // in both encodings.
    QTest::newRow("accents exact, Windows-1252")
        << windows1252(QStringLiteral("avión\ncanción\nmelon\npasión\nunion\n")) << "canción" << 3
        << 2 << ScanStop::Finished << 1 << "avión pasión "
        << "avión pasión ";
    QTest::newRow("accents exact, UTF-8")
        << QStringLiteral("avión\ncanción\nmelon\npasión\nunion\n").toUtf8() << "canción" << 3 << 2
        << ScanStop::Finished << 1 << "avión pasión "
        << "avión pasión ";
    // The ending "ő" (n = 1) has no Windows-1252 form, while the list is plain ASCII, so the scan
    // finishes with zero hits.
    QTest::newRow("a letter the list's encoding lacks")
        << QByteArray("mar\nmo\n") << QStringLiteral("tő") << 1 << 0 << ScanStop::Finished << 1
        << ""
        << "";
    // An empty list stops with EmptyList, yet the store still counts one page, and it is empty.
    QTest::newRow("empty list") << QByteArray() << mar << 2 << 0 << ScanStop::EmptyList << 1 << ""
                                << "";

    // The rows below place line breaks and long lines against the reader's block size.
    const qsizetype block = WordListReader::BlockSize;
    const QByteArray crLines = hitList(2500, 7).replace('\n', '\r');
    QTest::newRow("2500 hits, CR") << crLines << mar << 2 << 2500 << ScanStop::Finished << 3
                                   << hitPage(0, 1000) << hitPage(2000, 2500);
    QTest::newRow("2500 hits, CR LF")
        << hitList(2500, 7).replace("\n", "\r\n") << mar << 2 << 2500 << ScanStop::Finished << 3
        << hitPage(0, 1000) << hitPage(2000, 2500);
    QTest::newRow("1000 hits, CR LF, the last on the last line")
        << hitList(1000).replace("\n", "\r\n") << mar << 2 << 1000 << ScanStop::Finished << 1
        << hitPage(0, 1000) << hitPage(0, 1000);
    // The extra CR adds an empty last line, which, like lines without hits, opens an empty second
    // page.
    QTest::newRow("1000 hits, then an empty CR line")
        << hitList(1000).replace("\n", "\r") + "\r" << mar << 2 << 1000 << ScanStop::Finished << 2
        << hitPage(0, 1000) << "";
    // Thousands of CR-only "mo" lines span many blocks before the single hit at the end.
    QTest::newRow("CR-only lines over many blocks")
        << QByteArray("mo\r").repeated(block) + "w0ar\r" << mar << 2 << 1 << ScanStop::Finished << 1
        << "w0ar "
        << "w0ar ";
    QTest::newRow("hit across a block edge, CR LF")
        << QByteArray(block - 3, 'x') + "\r\nw0ar\r\nw1ar" << mar << 2 << 2 << ScanStop::Finished
        << 1 << "w0ar w1ar "
        << "w0ar w1ar ";
    QTest::newRow("empty word, CR LF")
        << QByteArray("a\r\n\r\nb c\r\n") << "" << 3 << 2 << ScanStop::Finished << 1 << "a b c "
        << "a b c ";
    // A leading byte-order mark is dropped before matching, so the first line equals "sol" and is
    // left out as the typed word.
    QTest::newRow("byte-order mark: the first line is the word")
        << QByteArray("\xEF\xBB\xBFsol\ncol\n") << "sol" << 2 << 1 << ScanStop::Finished << 1
        << "col "
        << "col ";
    // The mark does not force UTF-8 here: only "farol" is expected as a hit, read under
    // Windows-1252.
    QTest::newRow("byte-order mark before Windows-1252")
        << QByteArray("\xEF\xBB\xBFsol\nfarol\ncanci\xf3n\n") << "sol" << 2 << 1
        << ScanStop::Finished << 1 << "farol "
        << "farol ";
    // block / 4 lines of four bytes fill exactly one block, so the UTF-8 bytes first appear past a
    // whole block of ASCII.
    const QByteArray asciiBlock = QByteArray("sol\n").repeated(block / 4);
    QTest::newRow("UTF-8 after a block of ASCII, accented ending")
        << asciiBlock + QStringLiteral("canción\navión\n").toUtf8() << "pasión" << 3 << 2
        << ScanStop::Finished << 1 << "canción avión "
        << "canción avión ";
    // n = 1 gives the ASCII ending "n"; both accented words still match, and they are shown
    // decoded as UTF-8.
    QTest::newRow("UTF-8 after a block of ASCII, ASCII ending")
        << asciiBlock + QStringLiteral("canción\navión\n").toUtf8() << "pasión" << 1 << 2
        << ScanStop::Finished << 1 << "canción avión "
        << "canción avión ";
    // "avión\n" is six UTF-8 bytes, so block / 6 copies fill about a block. The lone Windows-1252
    // byte after them makes the whole list Windows-1252, so the earlier lines no longer end in
    // "ón" and only "pasión" hits.
    QTest::newRow("Windows-1252 after a block of UTF-8")
        << QStringLiteral("avión\n").toUtf8().repeated(block / 6) + "pasi\xf3n\n"
        << "canción" << 2 << 1 << ScanStop::Finished << 1 << "pasión "
        << "pasión ";
    // The overload stops counting long before the stray byte. Even so, the expected pages show
    // each two-byte pair as the two Windows-1252 characters "Ã³", so the byte after the block
    // still decides how the earlier lines read.
    QTest::newRow("overload, then a stray byte after a block")
        << QByteArray("\xc3\xb3"
                      "ar\n")
                   .repeated(40000) +
               QByteArray("x\n").repeated(block) + "\xf3\n"
        << mar << 2 << 32767 << ScanStop::Overload << 33 << QStringLiteral("Ã³ar ").repeated(1000)
        << QStringLiteral("Ã³ar ").repeated(767);
    // 300 'a' plus "bar" is 303 characters. The shortened form keeps 256: an ellipsis, 252 'a' and
    // "bar", followed by the page's space.
    const QByteArray longLine = QByteArray(300, 'a') + "bar";
    const QString shortened = QStringLiteral("…") + QString(252, u'a') + QStringLiteral("bar ");
    QTest::newRow("a hit longer than 256 characters")
        << "sol\n" + longLine + "\nfar\n"
        << mar << 1 << 2 << ScanStop::Finished << 1 << shortened + QStringLiteral("far ")
        << QString();
    // 254 + 2 = 256 characters reaches the limit without passing it, so the hit stays whole.
    QTest::newRow("a hit of 256 characters")
        << QByteArray(254, 'a') + "ar\n"
        << mar << 2 << 1 << ScanStop::Finished << 1 << QString(254, u'a') + QStringLiteral("ar ")
        << QString();
    // Characters, not bytes, are counted: 302 characters become "…", 253 "ó" and "ar", 256 in all.
    QTest::newRow("a UTF-8 hit longer than 256 characters")
        << QStringLiteral("ó").repeated(300).toUtf8() + "ar\n"
        << mar << 2 << 1 << ScanStop::Finished << 1
        << QStringLiteral("…") + QString(253, u'ó') + QStringLiteral("ar ") << QString();
    // A hit of three blocks plus "bar" gives the same text as the 303-character line, because only
    // the ellipsis and the last 255 characters stay; "mar" equals the word and is left out.
    QTest::newRow("a hit over a block long")
        << QByteArray(3 * block, 'a') + "bar\r\nmar\r\n"
        << mar << 2 << 1 << ScanStop::Finished << 1 << shortened << QString();
    // The explicit length of 14 keeps the NUL byte. The expected page shows NUL, 0x01, 0x7F and
    // 0x81 each as U+FFFD, while the tab is kept.
    QTest::newRow("control characters, Windows-1252")
        << QByteArray("a\0b\x01\x7f\x81"
                      "ar\nt\tar\n",
                      14)
        << mar << 2 << 2 << ScanStop::Finished << 1
        << QStringLiteral("a\uFFFDb\uFFFD\uFFFD\uFFFDar t\tar ") << QString();
    // In UTF-8 the NUL and the next two encoded characters likewise become U+FFFD, and the
    // accented letter is kept.
    QTest::newRow("control characters, UTF-8")
        << QByteArray("\0\xc2\x85\xe2\x80\xa8\xc3\xb3"
                      "ar\n",
                      11)
        << mar << 2 << 1 << ScanStop::Finished << 1 << QStringLiteral("\uFFFD\uFFFD\uFFFDóar ")
        << QString();
}

void RhymeScanTest::scan() {
    QFETCH(QByteArray, list);
    QFETCH(QString, word);
    QFETCH(int, n);
    QFETCH(int, hits);
    QFETCH(ScanStop, stop);
    QFETCH(int, pages);
    QFETCH(QString, firstPage);
    QFETCH(QString, lastPage);

    WordListReader dic;
    // The reader takes ownership of the in-memory source together with a file name.
    dic.open(std::make_unique<MemorySource>(list), QStringLiteral("dicesp.lexik"));
    PageStore store;
    // lastCharacters(word, n) forms the ending, and the word itself is passed too, so the line
    // equal to it can be left out.
    const ScanOutcome outcome = scanWordList(dic, lastCharacters(word, n), word, store);
    QCOMPARE(outcome.hits, hits);
    QCOMPARE(outcome.stop, stop);
    QCOMPARE(store.curpage, pages);
    QCOMPARE(store.page(1), firstPage);
    if (!lastPage.isNull())
        QCOMPARE(store.page(pages), lastPage);
    // The page after the last must be empty, so no stray page follows the expected ones.
    QCOMPARE(store.page(pages + 1), QString());
}

void RhymeScanTest::readErrorKeepsTheHitsSoFar_data() {
    QTest::addColumn<QString>("how");
    // at is the hit index at whose line reading stops; pages is the page count the store reaches
    // by then.
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("pages");
    QTest::newRow("the disk fails") << "fail" << 1500 << 2;
    QTest::newRow("the list shrinks") << "shrink" << 1500 << 2;
    QTest::newRow("the list shrinks, CR") << "shrink CR" << 1500 << 2;
    // The page is full and the list goes on: the next page is opened, then the error comes.
    QTest::newRow("the disk fails after a full page") << "fail" << 2000 << 3;
    QTest::newRow("the list shrinks after a full page") << "shrink" << 2000 << 3;
}

void RhymeScanTest::readErrorKeepsTheHitsSoFar() {
    QFETCH(QString, how);
    QFETCH(int, at);
    QFETCH(int, pages);
    QByteArray list = hitList(3000);
    if (how.endsWith(u" CR"))
        list.replace('\n', '\r');
    auto source = std::make_unique<MemorySource>(list);
    MemorySource* memory = source.get();
    WordListReader dic;
    dic.open(std::move(source), QStringLiteral("dicdeu.lexik"));
    // offset is the first byte of the line "w<at>ar", so reading fails or ends where that line
    // begins, with exactly at hits before it.
    const qint64 offset = list.indexOf(QByteArray("w" + QByteArray::number(at) + "ar"));
    if (how.startsWith(u"fail"))
        memory->failFrom(offset);
    else
        memory->shrinkTo(offset);
    PageStore store;
    const ScanOutcome outcome =
        scanWordList(dic, QStringLiteral("ar"), QStringLiteral("mar"), store);
    // A read error ends the scan as ReadError, not Finished, yet the hits found earlier are kept.
    QCOMPARE(outcome.stop, ScanStop::ReadError);
    QCOMPARE(outcome.hits, at);
    QCOMPARE(store.curpage, pages);
    // At 1500, page 2 holds hits 1000 to 1499. At 2000 it is full with 1000 to 1999, and page 3,
    // already opened, stays empty.
    QCOMPARE(store.page(2), hitPage(1000, std::min(at, 2000)));
    QCOMPARE(store.page(3), QString());
}

void RhymeScanTest::growingListIsReadToItsSizeAtOpening() {
    // The source is made with three lines and gets 2000 more before opening; the expected result
    // counts only the first three.
    auto source = std::make_unique<MemorySource>(hitList(3));
    source->append(hitList(2000));
    WordListReader dic;
    dic.open(std::move(source), QStringLiteral("dicdeu.lexik"));
    PageStore store;
    const ScanOutcome outcome =
        scanWordList(dic, QStringLiteral("ar"), QStringLiteral("mar"), store);
    QCOMPARE(outcome.stop, ScanStop::Finished);
    QCOMPARE(outcome.hits, 3);
    QCOMPARE(store.page(1), hitPage(0, 3));
}

void RhymeScanTest::longHitKeepsMemoryBounded() {
    // A 60 MB line that is a hit, scanned from a file in a child process whose peak memory
    // is measured: it counts once and is shown shortened.
    constexpr qint64 LineSize = 60'000'000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dicdeu.lexik"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("Zeitung\n") == 8);
        const QByteArray chunk(1 << 20, 'x');
        // Chunks of 1 MiB: 57 full ones and then a 231,168-byte tail give exactly 60,000,000
        // bytes.
        for (qint64 written = 0; written < LineSize; written += chunk.size())
            QCOMPARE(file.write(chunk.first(std::min<qint64>(chunk.size(), LineSize - written))),
                     std::min<qint64>(chunk.size(), LineSize - written));
        QVERIFY(file.write("ung\nHoffnung\n") == 13);
    }
    // The 60,000,003-character hit is cut to 256 characters, followed by "Hoffnung". "Zeitung"
    // equals the word and is left out, so there are two hits.
    const QString expected =
        QStringLiteral("…") + QString(252, u'x') + QStringLiteral("ung Hoffnung ");
    const auto scan = [&](PageStore& store) {
        WordListReader dic;
        // A failed open gives hits of -1, which no check accepts.
        return dic.open(path)
                   ? scanWordList(dic, QStringLiteral("ung"), QStringLiteral("Zeitung"), store)
                   : ScanOutcome{-1, ScanStop::ReadError};
    };
    // The scan runs in its own process, so the ru_maxrss reported by wait4 belongs to that child.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        PageStore store;
        const ScanOutcome outcome = scan(store);
        ::_exit(outcome.hits == 2 && store.page(1) == expected ? 0 : 1);
    }
    int status = 0;
    struct rusage usage {};
    QCOMPARE(::wait4(child, &status, 0, &usage), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    // ru_maxrss is in KiB on Linux, so the bound is 160 MiB, too little for three full 60 MB
    // copies of the line.
    QVERIFY2(usage.ru_maxrss < 160 * 1024,
             qPrintable(QStringLiteral("peak %1 KiB").arg(usage.ru_maxrss)));
    // The same scan in the parent repeats the checks with readable failure messages, since the
    // child reports only an exit code.
    PageStore store;
    const ScanOutcome outcome = scan(store);
    QCOMPARE(outcome.hits, 2);
    QCOMPARE(store.page(1), expected);
}

void RhymeScanTest::pagesOfTheLastScanAreReplaced() {
    PageStore store;
    WordListReader dic;
    // 2500 hits fill three pages; the second scan, with its single hit, must leave no page 2 or 3
    // behind.
    dic.open(std::make_unique<MemorySource>(hitList(2500)), QStringLiteral("a"));
    scanWordList(dic, QStringLiteral("ar"), QString(), store);
    dic.open(std::make_unique<MemorySource>(hitList(1)), QStringLiteral("b"));
    scanWordList(dic, QStringLiteral("ar"), QString(), store);
    QCOMPARE(store.curpage, 1);
    QCOMPARE(store.page(1), QStringLiteral("w0ar "));
    QCOMPARE(store.page(2), QString());
    QCOMPARE(store.page(3), QString());
}

// The words of every page, one by one: a hit that holds spaces is one word.
void RhymeScanTest::hitsWithSpacesStayWhole() {
    WordListReader dic;
    dic.open(std::make_unique<MemorySource>(hitList(1500) + "la mar\n"),
             QStringLiteral("memory.lexik"));
    PageStore store;
    const ScanOutcome outcome =
        scanWordList(dic, QStringLiteral("ar"), QStringLiteral("mar"), store);
    // hits() is read after numpages is set to the page count this scan reached.
    store.numpages = store.curpage;
    const QStringList hits = store.hits();
    QCOMPARE(hits.size(), outcome.hits);
    QCOMPARE(hits.size(), 1501);
    // Index 999 ends page one and 1000 starts page two, so a page edge splits no hit.
    QCOMPARE(hits.at(999), QStringLiteral("w999ar"));
    QCOMPARE(hits.at(1000), QStringLiteral("w1000ar"));
    // "la mar" holds a space yet comes back as one hit.
    QCOMPARE(hits.last(), QStringLiteral("la mar"));

    // A later one-hit scan into the same store returns only its own hit, none of the 1501 before
    // it.
    dic.open(std::make_unique<MemorySource>(QByteArray("sol\n")), QStringLiteral("other.lexik"));
    scanWordList(dic, QStringLiteral("ol"), QStringLiteral("col"), store);
    store.numpages = store.curpage;
    QCOMPARE(store.hits(), QStringList{QStringLiteral("sol")});
}

// QTEST_GUILESS_MAIN builds main around a QCoreApplication; the .moc include supplies the Q_OBJECT
// code for a class declared in this .cpp.
QTEST_GUILESS_MAIN(RhymeScanTest)
#include "tst_rhymescan.moc"
