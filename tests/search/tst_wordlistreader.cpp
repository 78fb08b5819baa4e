// Reading word lists: line breaks, block edges, long lines, encodings and failures.
#include "memorysource.h"
#include "search/wordlistreader.h"
#include "wordlists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// All lines of a list as the reader's blocks give them, and whether it ended cleanly.
QList<QByteArray> readAll(WordListReader& reader, bool* clean = nullptr) {
    // readLines gives the lines, a clean-end flag and an error text. On an error the text is
    // logged and an empty list is returned, so any comparison with expected lines fails.
    const ReadLines read = readLines(reader);
    if (read.wrong)
        qWarning("%s", read.wrong);
    if (clean)
        *clean = read.clean && !read.wrong;
    return read.wrong ? QList<QByteArray>{} : read.lines;
}

// Returns the reader by value. The optional raw pointer lets a test steer the source after the
// reader owns it (failing, shrinking, appending, counting bytes), and it stays valid only while
// that reader holds the source.
WordListReader openMemory(const QByteArray& bytes, MemorySource** source = nullptr) {
    auto memory = std::make_unique<MemorySource>(bytes);
    if (source)
        *source = memory.get();
    WordListReader reader;
    // This name is what fileName() reports later.
    reader.open(std::move(memory), QStringLiteral("memory.lexik"));
    return reader;
}

using Lines = QList<QByteArray>;

} // namespace

class WordListReaderTest : public QObject {
    Q_OBJECT
private slots:
    void lineBreaks_data();
    void lineBreaks();
    void viewsReachTheEnd();
    void encoding_data();
    void encoding();
    void rewindKeepsTheEncoding();
    void encodingOfAnUnchangedListIsKnown_data();
    void encodingOfAnUnchangedListIsKnown();
    void fileFingerprints();
    void unopenableLists_data();
    void unopenableLists();
    void failedOpeningKeepsTheStreamInHand();
    void readErrorPartWay_data();
    void readErrorPartWay();
    void growingListIsReadToItsSizeAtOpening();
    void fileAcrossMappedWindows();
    void fileGrowingWhileRead();
    void fileShrinkingUnderItsWindow();
};

// Each row holds raw bytes and the lines expected from them, and every row must also end cleanly.
void WordListReaderTest::lineBreaks_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Lines>("lines");
    const qsizetype block = WordListReader::BlockSize;
    // edge is BlockSize - 2 bytes, so the break bytes after it sit at the end of the first block.
    const QByteArray edge(block - 2, 'x');
    const QByteArray longLine = QByteArray(3 * block + 17, 'a') + "canción";
    QTest::newRow("LF") << QByteArray("sol\nfarol\n") << Lines{"sol", "farol"};
    QTest::newRow("CR LF") << QByteArray("sol\r\nfarol\r\n") << Lines{"sol", "farol"};
    QTest::newRow("CR") << QByteArray("sol\rfarol\r") << Lines{"sol", "farol"};
    // LF, CR LF and lone CR can mix in one list, and a last line without a break still counts.
    QTest::newRow("mixed") << QByteArray("a\nb\r\nc\rd") << Lines{"a", "b", "c", "d"};
    QTest::newRow("no final break") << QByteArray("sol\nfarol") << Lines{"sol", "farol"};
    // "\n", "\r\n" and "\r" each end an empty line. The final "\n" ends one more empty line, but
    // nothing follows it.
    QTest::newRow("empty lines kept") << QByteArray("\n\r\n\ra\n\n") << Lines{"", "", "", "a", ""};
    // CR followed by CR is two breaks, not one pair.
    QTest::newRow("CR CR is two breaks") << QByteArray("a\r\rb") << Lines{"a", "", "b"};
    QTest::newRow("spaces kept") << QByteArray(" mar azul \n") << Lines{" mar azul "};
    QTest::newRow("empty list") << QByteArray() << Lines{};
    QTest::newRow("byte-order mark left out")
        << QByteArray("\xEF\xBB\xBFsol\ncol\n") << Lines{"sol", "col"};
    // A list holding only the mark has no lines, like an empty list.
    QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << Lines{};
    // The mark is dropped only as the list's first bytes; anywhere later it is line content.
    QTest::newRow("byte-order mark only at the start")
        << QByteArray("a\n\xEF\xBB\xBF\n") << Lines{"a", "\xEF\xBB\xBF"};
    QTest::newRow("CR LF across a block edge") << edge + "\r\nb\n" << Lines{edge, "b"};
    QTest::newRow("CR at a block edge, no LF") << edge + "\rb\r" << Lines{edge, "b"};
    // A CR as the last byte of a full block ends the line with no empty line after it, whether or
    // not an LF follows.
    QTest::newRow("CR at a block edge, list ends")
        << QByteArray(block - 1, 'y') + "\r" << Lines{QByteArray(block - 1, 'y')};
    QTest::newRow("CR LF at a block edge, list ends") << QByteArray(block - 1, 'y') + "\r\n"
                                                      << Lines{QByteArray(block - 1, 'y')};
    QTest::newRow("line across a block edge")
        << QByteArray(block - 5, 'y') + "\nabcdefghij\nz"
        << Lines{QByteArray(block - 5, 'y'), "abcdefghij", "z"};
    QTest::newRow("line of a whole block")
        << QByteArray(block, 'z') + "\nb" << Lines{QByteArray(block, 'z'), "b"};
    QTest::newRow("line over three blocks")
        << "sol\n" + longLine + "\r\nfarol" << Lines{"sol", longLine, "farol"};
    QTest::newRow("long line at the end") << "sol\n" + longLine << Lines{"sol", longLine};
    // "ab\r" repeated block times is three blocks of bytes and exactly block lines.
    QTest::newRow("CR-only lines over blocks")
        << QByteArray("ab\r").repeated(block) << Lines(block, "ab");
}

void WordListReaderTest::lineBreaks() {
    QFETCH(QByteArray, bytes);
    QFETCH(Lines, lines);
    WordListReader reader = openMemory(bytes);
    bool clean = false;
    QCOMPARE(readAll(reader, &clean), lines);
    QVERIFY(clean);
}

void WordListReaderTest::viewsReachTheEnd() {
    // CR-only lines, lines over a block and short lines: every byte is seen, none beyond.
    const QByteArray bytes = QByteArray("ab\r").repeated(WordListReader::BlockSize) +
                             QByteArray(2 * WordListReader::BlockSize, 'c') + hitList(1000);
    MemorySource* source = nullptr;
    WordListReader reader = openMemory(bytes, &source);
    readAll(reader);
    QCOMPARE(source->bytesRead(), bytes.size());
}

// Each row pairs bytes with the encoding expected once the whole list is read.
void WordListReaderTest::encoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ListEncoding>("encoding");
    const QByteArray ascii = QByteArray("sol\n").repeated(WordListReader::BlockSize);
    // Pure ASCII is reported as Windows-1252.
    QTest::newRow("plain ASCII") << QByteArray("sol\nfarol\n") << ListEncoding::Windows1252;
    QTest::newRow("Windows-1252 accents")
        << QByteArray("canci\xf3n\n") << ListEncoding::Windows1252;
    QTest::newRow("UTF-8 accents") << QByteArray("canci\xc3\xb3n\n") << ListEncoding::Utf8;
    // One invalid byte after valid UTF-8 turns the whole list to Windows-1252.
    QTest::newRow("UTF-8 then a stray byte")
        << QByteArray("canci\xc3\xb3n\nna\xefve\n") << ListEncoding::Windows1252;
    QTest::newRow("UTF-8 after a block of ASCII") << ascii + "canci\xc3\xb3n\n"
                                                  << ListEncoding::Utf8;
    // A whole block of valid UTF-8 does not settle the choice; a stray byte after it still turns
    // the list to Windows-1252.
    QTest::newRow("a stray byte after a block of UTF-8")
        << QByteArray("\xc3\xb3\n").repeated(WordListReader::BlockSize) + "\xf3\n"
        << ListEncoding::Windows1252;
    // A sequence cut off by the end of the list counts as invalid.
    QTest::newRow("cut sequence at the end") << QByteArray("a\xc3") << ListEncoding::Windows1252;
    // A sequence split by a block edge is joined and accepted.
    QTest::newRow("sequence across a block edge")
        << QByteArray(WordListReader::BlockSize - 1, 'a') + "\xc3\xb3" << ListEncoding::Utf8;
    QTest::newRow("overlong form") << QByteArray("\xc0\xaf\n") << ListEncoding::Windows1252;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80\n") << ListEncoding::Windows1252;
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x8e\xb5\n") << ListEncoding::Utf8;
    // The explicit length keeps the NUL bytes.
    QTest::newRow("binary with NULs")
        << QByteArray("a\0\xff\x01\n", 5) << ListEncoding::Windows1252;
    // A mark followed only by ASCII makes the list UTF-8, unlike plain ASCII.
    QTest::newRow("byte-order mark, then ASCII")
        << QByteArray("\xEF\xBB\xBFsol\n") << ListEncoding::Utf8;
    // The same kinds of bytes amid runs long enough for the checks that take many at once,
    // at both ends of a run and across two.
    const QByteArray text = QByteArray("caf\xc3\xa9 ni\xc3\xb1o\n").repeated(8);
    for (const qsizetype at : {0, 31, 62, 63}) {
        const auto amid = [&](const char* name, const QByteArray& bytes, ListEncoding encoding) {
            // The offset in the row name keeps the four rows of each kind apart.
            const QByteArray row = name + QByteArray(" at ") + QByteArray::number(at);
            QTest::newRow(row.constData()) << QByteArray(text).insert(at, bytes) + text << encoding;
        };
        amid("lead C2", "\xc2\xa0", ListEncoding::Utf8);
        amid("lead DF", "\xdf\xbf", ListEncoding::Utf8);
        amid("overlong C0", "\xc0\xaf", ListEncoding::Windows1252);
        amid("overlong C1", "\xc1\xbf", ListEncoding::Windows1252);
        amid("three bytes", "\xe2\x82\xac", ListEncoding::Utf8);
        amid("stray continuation", "\xa9", ListEncoding::Windows1252);
        amid("lead without continuation", "\xc3", ListEncoding::Windows1252);
        amid("Windows-1252 letter", "\xe9t\xe9", ListEncoding::Windows1252);
    }
    // A mark does not fix UTF-8: a later invalid byte still makes the list Windows-1252.
    QTest::newRow("byte-order mark, then Windows-1252") << QByteArray("\xEF\xBB\xBF"
                                                                      "canci\xf3n\n")
                                                        << ListEncoding::Windows1252;
}

void WordListReaderTest::encoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(ListEncoding, encoding);
    WordListReader reader = openMemory(bytes);
    readAll(reader);
    // After a full read the encoding must be settled.
    QVERIFY(reader.encodingSettled());
    QCOMPARE(reader.encoding(), encoding);
}

void WordListReaderTest::rewindKeepsTheEncoding() {
    // block lines of "sol\n" make four blocks of ASCII before the UTF-8 bytes.
    const QByteArray bytes =
        QByteArray("sol\n").repeated(WordListReader::BlockSize) + "canci\xc3\xb3n\n";
    MemorySource* source = nullptr;
    WordListReader reader = openMemory(bytes, &source);
    QVERIFY(reader.nextBlock());
    QCOMPARE(reader.encoding(), ListEncoding::Windows1252); // all it has seen is ASCII
    QVERIFY(!reader.encodingSettled());
    // settleEncoding reads past the blocks seen so far and finds the UTF-8 bytes.
    QVERIFY(reader.settleEncoding());
    QCOMPARE(reader.encoding(), ListEncoding::Utf8);
    // rewind starts again from the first line but keeps the encoding found, so the full read still
    // gives block + 1 lines under UTF-8.
    reader.rewind();
    const Lines lines = readAll(reader);
    QCOMPARE(lines.size(), WordListReader::BlockSize + 1);
    QCOMPARE(lines.first(), QByteArray("sol"));
    QCOMPARE(reader.encoding(), ListEncoding::Utf8);
}

void WordListReaderTest::encodingOfAnUnchangedListIsKnown_data() {
    QTest::addColumn<std::optional<ListFingerprint>>("reopened");
    QTest::addColumn<bool>("known");
    const ListFingerprint first{1, 2, 3, 4, 5};
    // Copies the first fingerprint and adds one to the field named by the pointer-to-member, so
    // each row differs from it in one field only.
    const auto changed = [&](qint64 ListFingerprint::*field) {
        ListFingerprint other = first;
        other.*field += 1;
        return std::optional(other);
    };
    QTest::newRow("unchanged") << std::optional(first) << true;
    QTest::newRow("another size") << changed(&ListFingerprint::size) << false;
    QTest::newRow("modified") << changed(&ListFingerprint::modified) << false;
    QTest::newRow("written to") << changed(&ListFingerprint::changed) << false;
    ListFingerprint otherFile = first;
    otherFile.inode += 1;
    QTest::newRow("another file") << std::optional(otherFile) << false;
    QTest::newRow("no fingerprint") << std::optional<ListFingerprint>() << false;
}

void WordListReaderTest::encodingOfAnUnchangedListIsKnown() {
    QFETCH(std::optional<ListFingerprint>, reopened);
    QFETCH(bool, known);
    WordListReader reader;
    auto utf8 = std::make_unique<MemorySource>("canci\xc3\xb3n\n");
    utf8->setFingerprint(ListFingerprint{1, 2, 3, 4, 5});
    reader.open(std::move(utf8), QStringLiteral("es.lexik"));
    readAll(reader);
    QCOMPARE(reader.encoding(), ListEncoding::Utf8);

    // Bytes that are not UTF-8 under the fingerprint: read again only when it differs.
    auto windows1252 = std::make_unique<MemorySource>("canci\xf3n\n");
    windows1252->setFingerprint(reopened);
    reader.open(std::move(windows1252), QStringLiteral("es.lexik"));
    // Only an identical fingerprint carries the earlier UTF-8 finding over, so the encoding is
    // settled at opening, before any read.
    QCOMPARE(reader.encodingSettled(), known);
    readAll(reader);
    // When it is carried over, the Windows-1252 bytes are still treated as UTF-8.
    QCOMPARE(reader.encoding(), known ? ListEncoding::Utf8 : ListEncoding::Windows1252);
}

void WordListReaderTest::fileFingerprints() {
    // A file written a moment ago may be written again under the same stamps: it has none.
    QTemporaryDir dir;
    QFile fresh(dir.filePath(QStringLiteral("fresh.lexik")));
    QVERIFY(fresh.open(QIODevice::WriteOnly) && fresh.write("sol\n") == 4);
    fresh.close();
    QString error;
    // The fresh file opens; only its fingerprint is absent.
    QVERIFY(FileSource::open(fresh.fileName(), &error));
    QVERIFY(!FileSource::open(fresh.fileName(), &error)->fingerprint());

    // This test's source, untouched while it was built: the same fingerprint at each opening.
    const QString settled = QStringLiteral(__FILE__);
    const auto once = FileSource::open(settled, &error);
    QVERIFY(once && once->fingerprint());
    // The fingerprint's size field equals the file's size on disk.
    QCOMPARE(once->fingerprint()->size, QFileInfo(settled).size());
    QVERIFY(FileSource::open(settled, &error)->fingerprint() == once->fingerprint());
}

void WordListReaderTest::unopenableLists_data() {
    QTest::addColumn<QString>("kind");
    // reason is the exact text errorString() must report.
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
    // For "missing" nothing is created, so nothing exists at the path.
    const QString path = dir.filePath(QStringLiteral("dicesp.lexik"));
    const QByteArray native = QFile::encodeName(path);
    if (kind == u"directory")
        QVERIFY(QDir().mkdir(path));
    if (kind == u"pipe")
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    if (kind == u"unreadable") {
        // The superuser passes permission checks, so the row could not fail as expected.
        if (::geteuid() == 0)
            QSKIP("the superuser reads any file");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Only the owner's write bit stays, so opening for reading is denied.
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
    }
    WordListReader reader;
    // A failed open leaves the reader closed, with the reason in errorString().
    QVERIFY(!reader.open(path));
    QCOMPARE(reader.errorString(), reason);
    QVERIFY(!reader.isOpen());
}

void WordListReaderTest::failedOpeningKeepsTheStreamInHand() {
    // A working reader first; a failed open of a missing path must then not discard it.
    WordListReader reader = openMemory("sol\nfarol\n");
    QVERIFY(!reader.open(QStringLiteral("/nonexistent/dicita.lexik")));
    QCOMPARE(reader.fileName(), QStringLiteral("memory.lexik"));
    // Reading still yields the in-memory lines from their start.
    QCOMPARE(readAll(reader), (Lines{"sol", "farol"}));
}

void WordListReaderTest::readErrorPartWay_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the disk fails") << "fail"
                                    << "Input/output error";
    QTest::newRow("the list shrinks") << "shrink"
                                      << "The list became shorter";
}

void WordListReaderTest::readErrorPartWay() {
    QFETCH(QString, how);
    QFETCH(QString, reason);
    // Eight bytes a line: the lines before the failure come, then the error.
    MemorySource* source = nullptr;
    // 300000 lines of 8 bytes make 2,400,000 bytes. Stopping at byte 8000 leaves exactly 1000
    // whole lines.
    WordListReader reader = openMemory(QByteArray("palabra\n").repeated(300000), &source);
    if (how == u"fail")
        source->failFrom(8 * 1000);
    else
        source->shrinkTo(8 * 1000);
    // clean starts true, so the check below shows that readAll set it false.
    bool clean = true;
    QCOMPARE(readAll(reader, &clean).size(), 1000);
    QVERIFY(!clean);
    QCOMPARE(reader.errorString(), reason);
}

void WordListReaderTest::growingListIsReadToItsSizeAtOpening() {
    MemorySource* source = nullptr;
    WordListReader reader = openMemory("sol\nfarol", &source);
    // Had the appended bytes been read, the second line would be "farol" plus "l" and "col" would
    // follow; the expected lines stop at the size the source had when the reader opened it.
    source->append("l\ncol\n");
    QCOMPARE(readAll(reader), (Lines{"sol", "farol"}));
}

// A file is seen through windows of a few megabytes: lines across their borders are whole.
void WordListReaderTest::fileAcrossMappedWindows() {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("big.lexik")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray bytes = hitList(1'500'000, 10); // about 14 MB, three windows and more
    file.write(bytes);
    file.close();
    WordListReader reader;
    QVERIFY(reader.open(file.fileName()));
    bool clean = false;
    const Lines lines = readAll(reader, &clean);
    QVERIFY(clean);
    // The list ends with a break, so dropping that byte before splitting avoids an empty last
    // entry, matching the reader, which gives no line after a final break.
    QCOMPARE(lines, bytes.chopped(1).split('\n'));
}

void WordListReaderTest::fileGrowingWhileRead() {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("growing.lexik")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("sol\nfarol");
    // flush puts the first bytes into the file before opening; the write after opening adds bytes
    // that must not be read.
    file.flush();
    WordListReader reader;
    QVERIFY(reader.open(file.fileName()));
    file.write("l\ncol\n");
    file.flush();
    QCOMPARE(readAll(reader), (Lines{"sol", "farol"}));
}

// A file cut short while its window is mapped: its bytes past the new end read as zeros
// instead of ending the program, and the next block is a read error.
void WordListReaderTest::fileShrinkingUnderItsWindow() {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("shrinking.lexik")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Two blocks' worth of "sol\n" lines make eight blocks of bytes.
    file.write(QByteArray("sol\n").repeated(2 * WordListReader::BlockSize));
    file.close();
    WordListReader reader;
    QVERIFY(reader.open(file.fileName()));
    // first holds a view into the mapped window and is read again after the file shrinks.
    const std::optional<ListBlock> first = reader.nextBlock();
    // More than three pages of 4096 bytes, so offset 3 × 4096 lies inside this block.
    QVERIFY(first && first->bytes.size() > 3 * 4096);
    // The file is cut to a single 4096-byte page.
    QVERIFY(file.resize(4096));
    // Offset 100 lies in the page that remains and still reads its old byte.
    QCOMPARE(first->bytes.at(100), 's');
    QCOMPARE(first->bytes.at(3 * 4096), '\0'); // past the page of the new end
    QCOMPARE(first->bytes.last(1), QByteArrayView("\0", 1));
    // The next block reports the shrink as a read error.
    QVERIFY(!reader.nextBlock());
    QCOMPARE(reader.errorString(), QStringLiteral("The list became shorter"));
}

// QTEST_GUILESS_MAIN builds main around a QCoreApplication; the .moc include supplies the Q_OBJECT
// code for the class declared in this .cpp.
QTEST_GUILESS_MAIN(WordListReaderTest)
#include "tst_wordlistreader.moc"
