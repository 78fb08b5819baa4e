// Reading word lists: line breaks, block edges, long lines, encodings and failures.
#include "memorysource.h"
#include "search/wordlistreader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// All lines of a list as the reader gives them, and whether it ended cleanly.
QList<QByteArray> readAll(WordListReader& reader, bool* clean = nullptr) {
    QList<QByteArray> lines;
    ListLine line;
    WordListReader::Status status;
    while ((status = reader.readLine(line)) == WordListReader::Status::Line)
        lines.append(reader.bytes(line));
    if (clean)
        *clean = status == WordListReader::Status::End;
    return lines;
}

WordListReader openMemory(const QByteArray& bytes, MemorySource** source = nullptr) {
    auto memory = std::make_unique<MemorySource>(bytes);
    if (source)
        *source = memory.get();
    WordListReader reader;
    reader.open(std::move(memory), QStringLiteral("memory.lexik"));
    return reader;
}

} // namespace

class WordListReaderTest : public QObject {
    Q_OBJECT
private slots:
    void lineBreaks_data();
    void lineBreaks();
    void atEndOfStreamAfterTheLastLine();
    void longLineKeepsItsPlace();
    void encoding_data();
    void encoding();
    void unopenableLists_data();
    void unopenableLists();
    void failedOpeningKeepsTheStreamInHand();
    void readErrorPartWay();
};

void WordListReaderTest::lineBreaks_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QByteArray>>("lines");
    using L = QList<QByteArray>;
    const QByteArray edge(WordListReader::BlockSize - 2, 'x');
    QTest::newRow("LF") << QByteArray("sol\nfarol\n") << L{"sol", "farol"};
    QTest::newRow("CR LF") << QByteArray("sol\r\nfarol\r\n") << L{"sol", "farol"};
    QTest::newRow("CR") << QByteArray("sol\rfarol\r") << L{"sol", "farol"};
    QTest::newRow("mixed") << QByteArray("a\nb\r\nc\rd") << L{"a", "b", "c", "d"};
    QTest::newRow("no final break") << QByteArray("sol\nfarol") << L{"sol", "farol"};
    QTest::newRow("empty lines kept") << QByteArray("\n\r\n\ra\n\n") << L{"", "", "", "a", ""};
    QTest::newRow("CR CR is two breaks") << QByteArray("a\r\rb") << L{"a", "", "b"};
    QTest::newRow("spaces kept") << QByteArray(" mar azul \n") << L{" mar azul "};
    QTest::newRow("empty list") << QByteArray() << L{};
    QTest::newRow("CR LF across a block edge") << edge + "\r\nb\n" << L{edge, "b"};
    QTest::newRow("CR at a block edge, no LF") << edge + "\rb\r" << L{edge, "b"};
    QTest::newRow("line across a block edge")
        << QByteArray(WordListReader::BlockSize - 5, 'y') + "\nabcdefghij\nz"
        << L{QByteArray(WordListReader::BlockSize - 5, 'y'), "abcdefghij", "z"};
}

void WordListReaderTest::lineBreaks() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, lines);
    WordListReader reader = openMemory(bytes);
    bool clean = false;
    QCOMPARE(readAll(reader, &clean), lines);
    QVERIFY(clean);
    QVERIFY(reader.atEndOfStream());
}

void WordListReaderTest::atEndOfStreamAfterTheLastLine() {
    WordListReader reader = openMemory("a\r\nb\r\n");
    ListLine line;
    QVERIFY(!reader.atEndOfStream());
    QCOMPARE(reader.readLine(line), WordListReader::Status::Line);
    QVERIFY(!reader.atEndOfStream());
    QCOMPARE(reader.readLine(line), WordListReader::Status::Line);
    QVERIFY(reader.atEndOfStream());
    QCOMPARE(reader.readLine(line), WordListReader::Status::End);
}

void WordListReaderTest::longLineKeepsItsPlace() {
    // Three blocks long: it is walked over, then read again only when asked for.
    QByteArray longLine(3 * WordListReader::BlockSize + 17, 'a');
    longLine.append("canción");
    WordListReader reader = openMemory("sol\n" + longLine + "\r\nfarol");
    ListLine line;
    QCOMPARE(reader.readLine(line), WordListReader::Status::Line);
    QCOMPARE(reader.readLine(line), WordListReader::Status::Line);
    QVERIFY(!line.inBlock());
    QCOMPARE(line.length, longLine.size());
    QCOMPARE(reader.tail(line, 5).toByteArray(), QByteArray("ción"));
    QVERIFY(reader.equals(line, longLine));
    QVERIFY(!reader.equals(line, QByteArray(longLine).replace(5, 1, "b")));
    QCOMPARE(reader.bytes(line), longLine);
    QCOMPARE(reader.readLine(line), WordListReader::Status::Line);
    QCOMPARE(reader.bytes(line), QByteArray("farol"));
    QVERIFY(reader.atEndOfStream());
}

void WordListReaderTest::encoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ListEncoding>("encoding");
    QTest::newRow("plain ASCII") << QByteArray("sol\nfarol\n") << ListEncoding::Windows1252;
    QTest::newRow("Windows-1252 accents")
        << QByteArray("canci\xf3n\n") << ListEncoding::Windows1252;
    QTest::newRow("UTF-8 accents") << QByteArray("canci\xc3\xb3n\n") << ListEncoding::Utf8;
    QTest::newRow("UTF-8 then a stray byte")
        << QByteArray("canci\xc3\xb3n\nna\xefve\n") << ListEncoding::Windows1252;
    QTest::newRow("cut sequence at the end") << QByteArray("a\xc3") << ListEncoding::Windows1252;
    QTest::newRow("overlong form") << QByteArray("\xc0\xaf\n") << ListEncoding::Windows1252;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80\n") << ListEncoding::Windows1252;
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x8e\xb5\n") << ListEncoding::Utf8;
    QTest::newRow("binary with NULs")
        << QByteArray("a\0\xff\x01\n", 5) << ListEncoding::Windows1252;
}

void WordListReaderTest::encoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(ListEncoding, encoding);
    QCOMPARE(openMemory(bytes).encoding(), encoding);
}

void WordListReaderTest::unopenableLists_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing"
                             << "No such file or directory";
    QTest::newRow("directory") << "directory"
                               << "Is a directory";
    QTest::newRow("pipe") << "pipe"
                          << "Not a regular file";
    QTest::newRow("no read permission") << "unreadable"
                                        << "Permission denied";
}

void WordListReaderTest::unopenableLists() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dicesp.lexik"));
    const QByteArray native = QFile::encodeName(path);
    if (kind == u"directory")
        QVERIFY(QDir().mkdir(path));
    if (kind == u"pipe")
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    if (kind == u"unreadable") {
        if (::geteuid() == 0)
            QSKIP("the superuser reads any file");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
    }
    WordListReader reader;
    QVERIFY(!reader.open(path));
    QCOMPARE(reader.errorString(), reason);
    QVERIFY(!reader.isOpen());
}

void WordListReaderTest::failedOpeningKeepsTheStreamInHand() {
    WordListReader reader = openMemory("sol\nfarol\n");
    ListLine line;
    QCOMPARE(reader.readLine(line), WordListReader::Status::Line);
    QVERIFY(!reader.open(QStringLiteral("/nonexistent/dicita.lexik")));
    QCOMPARE(reader.fileName(), QStringLiteral("memory.lexik"));
    QCOMPARE(reader.readLine(line), WordListReader::Status::Line);
    QCOMPARE(reader.bytes(line), QByteArray("farol"));
}

void WordListReaderTest::readErrorPartWay() {
    QByteArray bytes;
    for (int i = 0; i < 300000; ++i)
        bytes += "palabra\n";
    MemorySource* source = nullptr;
    WordListReader reader = openMemory(bytes, &source);
    source->failFrom(8 * 1000);
    bool clean = true;
    QCOMPARE(readAll(reader, &clean).size(), 1000);
    QVERIFY(!clean);
    QVERIFY(!reader.atEndOfStream());
    QCOMPARE(reader.errorString(), QStringLiteral("Input/output error"));
}

QTEST_GUILESS_MAIN(WordListReaderTest)
#include "tst_wordlistreader.moc"
