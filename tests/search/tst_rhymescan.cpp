// The scan over small generated lists: hits, pages, the counter's limit and failures.
#include "memorysource.h"
#include "search/inputcheck.h"
#include "search/rhymescan.h"

#include <QStringEncoder>
#include <QTest>

namespace {

// hits lines ending in "ar", then misses lines ending in "xo".
QByteArray generated(int hits, int misses) {
    QByteArray bytes;
    for (int i = 0; i < hits; ++i)
        bytes += "w" + QByteArray::number(i) + "ar\n";
    for (int i = 0; i < misses; ++i)
        bytes += "m" + QByteArray::number(i) + "xo\n";
    return bytes;
}

QByteArray windows1252(const QString& text) {
    QStringEncoder encoder("windows-1252");
    return encoder.encode(text);
}

// A page of generated hits from..to-1, as the results box shows it.
QString hitPage(int from, int to) {
    QString page;
    for (int i = from; i < to; ++i)
        page += QStringLiteral("w%1ar ").arg(i);
    return page;
}

const QString SolList = QStringLiteral("sol\nfarol\ngirasol\ncol\nárbol\nol\nl\n");
const QString SolPage = QStringLiteral("farol girasol col árbol ol ");

} // namespace

class RhymeScanTest : public QObject {
    Q_OBJECT
private slots:
    void scan_data();
    void scan();
    void readErrorKeepsTheHitsSoFar();
    void pagesOfTheLastScanAreReplaced();
};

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
    QTest::newRow("no hit") << generated(0, 5) << mar << 2 << 0 << ScanStop::Finished << 1 << ""
                            << "";
    QTest::newRow("one hit") << generated(1, 5) << mar << 2 << 1 << ScanStop::Finished << 1
                             << "w0ar "
                             << "w0ar ";
    QTest::newRow("1000 hits, the last on the last line")
        << generated(1000, 0) << mar << 2 << 1000 << ScanStop::Finished << 1 << hitPage(0, 1000)
        << hitPage(0, 1000);
    QTest::newRow("1000 hits, then lines without hits")
        << generated(1000, 3) << mar << 2 << 1000 << ScanStop::Finished << 2 << hitPage(0, 1000)
        << "";
    QTest::newRow("1001 hits") << generated(1001, 0) << mar << 2 << 1001 << ScanStop::Finished << 2
                               << hitPage(0, 1000) << "w1000ar ";
    QTest::newRow("2500 hits") << generated(2500, 7) << mar << 2 << 2500 << ScanStop::Finished << 3
                               << hitPage(0, 1000) << hitPage(2000, 2500);
    QTest::newRow("32767 hits") << generated(32767, 0) << mar << 2 << 32767 << ScanStop::Finished
                                << 33 << hitPage(0, 1000) << hitPage(32000, 32767);
    QTest::newRow("more than 32767 hits")
        << generated(40000, 0) << mar << 2 << 32767 << ScanStop::Overload << 33 << hitPage(0, 1000)
        << hitPage(32000, 32767);
    QTest::newRow("empty word: every line but an empty one")
        << QByteArray("a\n\nb c\n") << "" << 3 << 2 << ScanStop::Finished << 1 << "a b c "
        << "a b c ";
    QTest::newRow("empty word over a long list")
        << generated(20000, 20000) << "" << 2 << 32767 << ScanStop::Overload << 33
        << hitPage(0, 1000) << QString();
    QTest::newRow("typed word left out, other letter case kept")
        << QByteArray("Sol\nsol\nfarol\n") << "sol" << 2 << 2 << ScanStop::Finished << 1
        << "Sol farol "
        << "Sol farol ";
    QTest::newRow("case-sensitive ending") << QByteArray("SOL\nfarOL\ngirasol\n") << "sol" << 2 << 1
                                           << ScanStop::Finished << 1 << "girasol "
                                           << "girasol ";
    QTest::newRow("a line with spaces is one hit") << QByteArray("mar azul\nsol\n") << "tul" << 2
                                                   << 1 << ScanStop::Finished << 1 << "mar azul "
                                                   << "mar azul ";
    QTest::newRow("accents exact, Windows-1252")
        << windows1252(QStringLiteral("avión\ncanción\nmelon\npasión\nunion\n")) << "canción" << 3
        << 2 << ScanStop::Finished << 1 << "avión pasión "
        << "avión pasión ";
    QTest::newRow("accents exact, UTF-8")
        << QStringLiteral("avión\ncanción\nmelon\npasión\nunion\n").toUtf8() << "canción" << 3 << 2
        << ScanStop::Finished << 1 << "avión pasión "
        << "avión pasión ";
    QTest::newRow("a letter the list's encoding lacks")
        << QByteArray("mar\nmo\n") << QStringLiteral("tő") << 1 << 0 << ScanStop::Finished << 1
        << ""
        << "";
    QTest::newRow("empty list") << QByteArray() << mar << 2 << 0 << ScanStop::EmptyList << 1 << ""
                                << "";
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
    QVERIFY(dic.open(std::make_unique<MemorySource>(list), QStringLiteral("dicesp.lexik")));
    PageStore store;
    const ScanOutcome outcome = scanWordList(dic, lastCharacters(word, n), word, store);
    QCOMPARE(outcome.hits, hits);
    QCOMPARE(outcome.stop, stop);
    QCOMPARE(store.curpage, pages);
    QCOMPARE(store.page(1), firstPage);
    if (!lastPage.isNull())
        QCOMPARE(store.page(pages), lastPage);
    QCOMPARE(store.page(pages + 1), QString());
}

void RhymeScanTest::readErrorKeepsTheHitsSoFar() {
    const QByteArray list = generated(3000, 0);
    auto source = std::make_unique<MemorySource>(list);
    MemorySource* memory = source.get();
    WordListReader dic;
    QVERIFY(dic.open(std::move(source), QStringLiteral("dicdeu.lexik")));
    memory->failFrom(list.indexOf("w1500ar\n"));
    PageStore store;
    const ScanOutcome outcome =
        scanWordList(dic, QStringLiteral("ar"), QStringLiteral("mar"), store);
    QCOMPARE(outcome.stop, ScanStop::ReadError);
    QCOMPARE(outcome.hits, 1500);
    QCOMPARE(store.curpage, 2);
    QCOMPARE(store.page(2), hitPage(1000, 1500));
}

void RhymeScanTest::pagesOfTheLastScanAreReplaced() {
    PageStore store;
    WordListReader dic;
    QVERIFY(dic.open(std::make_unique<MemorySource>(generated(2500, 0)), QStringLiteral("a")));
    scanWordList(dic, QStringLiteral("ar"), QString(), store);
    QVERIFY(dic.open(std::make_unique<MemorySource>(generated(1, 0)), QStringLiteral("b")));
    scanWordList(dic, QStringLiteral("ar"), QString(), store);
    QCOMPARE(store.curpage, 1);
    QCOMPARE(store.page(1), QStringLiteral("w0ar "));
    QCOMPARE(store.page(2), QString());
    QCOMPARE(store.page(3), QString());
}

QTEST_GUILESS_MAIN(RhymeScanTest)
#include "tst_rhymescan.moc"
