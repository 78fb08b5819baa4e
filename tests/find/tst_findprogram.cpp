// versifex-find run as a process in a temporary working directory, with empty temporary
// data folders, and its search held against the pages the window shows.
#include "find/findsearch.h"
#include "memorysource.h"
#include "search/inputcheck.h"
#include "search/rhymescan.h"
#include "wordlists.h"

#include <QDir>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Status stays -1 when the program does not finish within the wait or does not exit normally, so
// any status comparison then fails; out and err are the raw bytes of its two streams.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

} // namespace

// QtTest calls init before every test function, so each test starts with a new temporary folder, a
// fresh environment and only the Spanish list in the working folder.
class FindProgramTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void statusesAndMessages_data();
    void statusesAndMessages();
    void listsInTheDataFolders();
    void closedPipeEndsQuietly();
    void readErrorAfterTheWordsSoFar();
    void sameWordsAsTheWindow_data();
    void sameWordsAsTheWindow();

private:
    Run run(const QStringList& arguments, const QProcessEnvironment& environment) const;
    Run run(const QStringList& arguments) const { return run(arguments, environment_); }
    void write(const QString& path, const QByteArray& bytes) const;

    // Replaced in each init; the unique_ptr deletes the previous QTemporaryDir, which removes that
    // test's folder.
    std::unique_ptr<QTemporaryDir> dir_;
    QProcessEnvironment environment_;
};

// The home and system data folders point into the temporary folder and do not exist until a test
// writes into them, so the program finds only the lists a test has written.
void FindProgramTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(dir_->path()).mkpath(u"work"_s));
    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.insert(u"XDG_DATA_HOME"_s, dir_->filePath(u"home"_s));
    environment_.insert(u"XDG_DATA_DIRS"_s, dir_->filePath(u"system"_s));
    // Written in Windows-1252, while the expected output is UTF-8 ("\xC3\xA1rbol" for árbol), so
    // the found rows also check that the program converts between encodings.
    write(u"work/dicesp.lexik"_s, QStringEncoder("windows-1252").encode(SolList));
}

// Closing the write channel at once gives the program an empty standard input; the wait is bounded
// at 30 s.
Run FindProgramTest::run(const QStringList& arguments,
                         const QProcessEnvironment& environment) const {
    QProcess process;
    process.setWorkingDirectory(dir_->filePath(u"work"_s));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VERSIFEX_FIND), arguments);
    process.closeWriteChannel();
    Run result;
    if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Creates the parent folders first, e.g. system/versifex/wordlists, then the file; the QFile
// closes at the end of scope, which flushes the bytes.
void FindProgramTest::write(const QString& path, const QByteArray& bytes) const {
    const QString full = dir_->filePath(path);
    QVERIFY(QDir().mkpath(QFileInfo(full).path()));
    QFile file(full);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void FindProgramTest::statusesAndMessages_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    // Status 0 means words were found, 1 none, 2 an error; the err column is only a prefix, and
    // empty means nothing at all may be written.
    QTest::addColumn<QByteArray>("err"); // the start of standard error

    // The searched word is left out of its own hits: "sol" is absent here, "ol" is absent in the
    // ignore-case row searched with "OL", and "árbol" in the list-of-its-own row.
    const QByteArray sol = "farol\ngirasol\ncol\n\xC3\xA1rbol\nol\n"; // in UTF-8
    QTest::newRow("found") << QStringList{u"sol"_s, u"2"_s, u"Español"_s} << 0 << sol
                           << QByteArray();
    QTest::newRow("language code in capitals")
        << QStringList{u"sol"_s, u"2"_s, u"ES"_s} << 0 << sol << QByteArray();
    QTest::newRow("nothing matches")
        << QStringList{u"xyz"_s, u"2"_s, u"es"_s} << 1 << QByteArray() << QByteArray();
    // The count of none still prints "0" but exits with status 1, as a search with no hits does.
    QTest::newRow("count") << QStringList{u"-c"_s, u"sol"_s, u"2"_s, u"es"_s} << 0
                           << QByteArray("5\n") << QByteArray();
    QTest::newRow("count of none") << QStringList{u"--count"_s, u"xyz"_s, u"2"_s, u"es"_s} << 1
                                   << QByteArray("0\n") << QByteArray();
    QTest::newRow("ignore case") << QStringList{u"-i"_s, u"OL"_s, u"1"_s, u"es"_s} << 0
                                 << QByteArray("sol\nfarol\ngirasol\ncol\n\xC3\xA1rbol\nl\n")
                                 << QByteArray();
    // "arbol" matches the list's "árbol" when accents are ignored, so it is left out and the count
    // is 5, not 6.
    QTest::newRow("ignore accents: the word with its accent left out")
        << QStringList{u"--ignore-accents"_s, u"-c"_s, u"arbol"_s, u"2"_s, u"es"_s} << 0
        << QByteArray("5\n") << QByteArray();
    // With --list the language argument is dropped and the file name is taken relative to the
    // working folder.
    QTest::newRow("a list of its own")
        << QStringList{u"--list"_s, u"dicesp.lexik"_s, u"árbol"_s, u"2"_s} << 0
        << QByteArray("sol\nfarol\ngirasol\ncol\nol\n") << QByteArray();
    QTest::newRow("ending zero") << QStringList{u"sol"_s, u"0"_s, u"es"_s} << 2 << QByteArray()
                                 << QByteArray("versifex-find: The ending must be a number from "
                                               "1 to 9, not \"0\".\n");
    QTest::newRow("ending of two digits")
        << QStringList{u"sol"_s, u"10"_s, u"es"_s} << 2 << QByteArray()
        << QByteArray("versifex-find: The ending must be a number from 1 to 9, not \"10\".\n");
    QTest::newRow("unknown language")
        << QStringList{u"sol"_s, u"2"_s, u"fr"_s} << 2 << QByteArray()
        << QByteArray("versifex-find: Unknown language \"fr\": use English, Espa\xC3\xB1ol, "
                      "Italiano or Deutsch, or en, es, it or de.\n");
    // Usage errors print the message, a blank line and then the usage text, of which only the
    // start is compared.
    QTest::newRow("too few arguments")
        << QStringList{u"sol"_s, u"2"_s} << 2 << QByteArray()
        << QByteArray("versifex-find: Too few arguments.\n\nUsage: versifex-find");
    QTest::newRow("unknown option")
        << QStringList{u"--bogus"_s, u"sol"_s, u"2"_s, u"es"_s} << 2 << QByteArray()
        << QByteArray("versifex-find: Unknown option 'bogus'.\n\n"
                      "Usage: versifex-find");
    QTest::newRow("a folder as its list") << QStringList{u"--list"_s, u"."_s, u"sol"_s, u"2"_s} << 2
                                          << QByteArray() << QByteArray("versifex-find: Word list");
    QTest::newRow("help") << QStringList{u"--help"_s} << 0
                          << QByteArray("Usage: versifex-find [options] WORD ENDING LANGUAGE\n")
                          << QByteArray();
    QTest::newRow("version") << QStringList{u"--version"_s} << 0
                             << QByteArray("versifex-find 2.0\n") << QByteArray();
}

void FindProgramTest::statusesAndMessages() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const Run result = run(arguments);
    QCOMPARE(result.status, status);
    // Help output is compared by its first line only, because the usage text goes on after it.
    if (arguments.contains(u"--help"_s))
        QVERIFY(result.out.startsWith(out));
    else
        QCOMPARE(result.out, out);
    QVERIFY2(err.isEmpty() ? result.err.isEmpty() : result.err.startsWith(err),
             result.err.constData());
}

// The language's list is looked for in the working directory, the user's folder and the
// system's, in that order; the message of a missing list names every folder tried.
void FindProgramTest::listsInTheDataFolders() {
    // No German list exists yet, so the first run must fail with status 2.
    const QStringList arguments{u"ung"_s, u"3"_s, u"de"_s};
    const QString below = u"/versifex/wordlists"_s;
    Run missing = run(arguments);
    QCOMPARE(missing.status, 2);
    // The working folder is expected in canonical form, while the home and system folders are
    // given as set in the environment with /versifex/wordlists appended.
    QCOMPARE(QString::fromUtf8(missing.err),
             u"versifex-find: Word list \"dicdeu.lexik\" was found in none of %1, %2, %3.\n"_s.arg(
                 QDir(dir_->filePath(u"work"_s)).canonicalPath(), dir_->filePath(u"home"_s) + below,
                 dir_->filePath(u"system"_s) + below));

    // Each list written into a folder earlier in the search order takes over: system first, then
    // home, then the working folder.
    write(u"system/versifex/wordlists/dicdeu.lexik"_s, "Zeitung\nbundled-ung\n");
    QCOMPARE(run(arguments).out, QByteArray("Zeitung\nbundled-ung\n"));
    write(u"home/versifex/wordlists/dicdeu.lexik"_s, "mine-ung\n");
    QCOMPARE(run(arguments).out, QByteArray("mine-ung\n"));
    write(u"work/dicdeu.lexik"_s, "here-ung\n");
    QCOMPARE(run(arguments).out, QByteArray("here-ung\n"));
}

// A reader that goes away after the first line ends the search with no message.
void FindProgramTest::closedPipeEndsQuietly() {
    // 300,000 hits give far more output than the test reads, so the program is still writing when
    // the read channel closes and it meets a closed pipe.
    write(u"work/dicdeu.lexik"_s, hitList(300'000));
    QProcess process;
    process.setWorkingDirectory(dir_->filePath(u"work"_s));
    process.setProcessEnvironment(environment_);
    process.start(QStringLiteral(VERSIFEX_FIND), {u"mar"_s, u"2"_s, u"de"_s});
    QVERIFY(process.waitForReadyRead(30'000));
    QVERIFY(process.readLine().startsWith("w0ar"));
    // After this the program's writes fail; it must still exit normally with status 0 and write
    // nothing to standard error.
    process.closeReadChannel(QProcess::StandardOutput);
    QVERIFY(process.waitForFinished(30'000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardError(), QByteArray());
}

// A list that fails part-way: the words before the failure are written, then the error.
void FindProgramTest::readErrorAfterTheWordsSoFar() {
    // searchList runs in this process on a MemorySource that starts failing at the offset of the
    // line "w1500ar", so only w0ar to w1499ar can come before the error.
    const QByteArray list = hitList(2000);
    auto source = std::make_unique<MemorySource>(list);
    source->failFrom(list.indexOf("w1500ar\n"));
    WordListReader dic;
    dic.open(std::move(source), u"failing.lexik"_s);
    FindRequest request;
    request.word = u"mar"_s;
    request.ending = 2;
    int pipe[2];
    // Nothing reads the pipe until searchList returns, so its output must fit the pipe's buffer;
    // closing the write end afterwards lets readAll reach end of file.
    QCOMPARE(::pipe2(pipe, O_CLOEXEC), 0);
    const int status = searchList(dic, request, pipe[1]);
    ::close(pipe[1]);
    QFile out;
    QVERIFY(out.open(pipe[0], QIODevice::ReadOnly, QFile::AutoCloseHandle));
    const QList<QByteArray> lines = out.readAll().split('\n');
    QCOMPARE(status, 2);
    // Splitting on '\n' adds an empty piece after the last newline, so 1500 words give at most
    // 1501 pieces.
    QVERIFY(lines.size() > 1000 && lines.size() <= 1501);
    QCOMPARE(lines.at(0), QByteArray("w0ar"));
    // The last full line is w(n-2)ar: words come out in order, with none skipped before the error.
    QCOMPARE(lines.at(lines.size() - 2), "w" + QByteArray::number(lines.size() - 2) + "ar");
}

void FindProgramTest::sameWordsAsTheWindow_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QByteArray>(
        "bytes"); // the list's bytes, written to list; none: a bundled list
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("ending");
    const QString bundled = QStringLiteral(VERSIFEX_BUNDLED_LISTS) + u'/';
    QTest::newRow("German, Zeitung, 3")
        << bundled + u"dicdeu.lexik"_s << QByteArray() << u"Zeitung"_s << 3;
    // Hits beyond 32767 make the window's scan stop with Overload, which sameWordsAsTheWindow
    // handles by comparing only the beginning.
    QTest::newRow("German, Mädchen, 2: more than the window's 32767")
        << bundled + u"dicdeu.lexik"_s << QByteArray() << u"Mädchen"_s << 2;
    QTest::newRow("Spanish, canción, 3")
        << bundled + u"dicesp.lexik"_s << QByteArray() << u"canción"_s << 3;
    QTest::newRow("English, night, 4")
        << bundled + u"diceng.lexik"_s << QByteArray() << u"night"_s << 4;
    QTest::newRow("Italian, amore, 3")
        << bundled + u"dicita.lexik"_s << QByteArray() << u"amore"_s << 3;
    // One list with a 600-character line, CRLF, a control character, a lone CR and no final
    // newline.
    QTest::newRow("UTF-8 with long, broken and control-character lines")
        << u"utf8.lexik"_s
        << "Gl\xC3\xBC"
           "ck\nzur\xC3\xBC"
           "ck\n" +
               QByteArray(600, 'x') +
               "\xC3\xBC"
               "ck\r\nst\x01\xC3\xBC"
               "ck\rz\xC3\xBC"
               "ck"
        << u"Glück"_s << 3;
    // Scanned again as Windows-1252: what was written before is not written twice, and no
    // word read as UTF-8 is written.
    QByteArray utf8;
    // 30,000 lines of valid UTF-8 make the list look like UTF-8; the final "\xE4r" cannot be UTF-8
    // and is "är" in Windows-1252.
    for (int i = 0; i < 30'000; ++i)
        utf8 += "w" + QByteArray::number(i) + "\xC3\xA4r\n";
    const QByteArray broken = "\xE4r\n";
    QTest::newRow("looks UTF-8, proves Windows-1252")
        << u"mixed.lexik"_s << utf8 + broken << u"mär"_s << 2;
    // The ASCII lines first give no sign of the encoding, then the UTF-8 lines, then the byte that
    // settles it.
    QTest::newRow("ASCII, then looks UTF-8, then proves Windows-1252")
        << u"mixed.lexik"_s << hitList(30'000) + utf8 + broken << u"mär"_s << 1;
}

// Every word the window would show, over its pages, and in the same order and text.
void FindProgramTest::sameWordsAsTheWindow() {
    QFETCH(QString, list);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, word);
    QFETCH(int, ending);
    // Bundled rows carry no bytes; their path is absolute, and QDir::filePath returns an absolute
    // path unchanged.
    if (!bytes.isEmpty())
        write(u"work/"_s + list, bytes);
    const Run result = run({u"--list"_s, list, word, QString::number(ending)});
    QCOMPARE(result.err, QByteArray());

    WordListReader dic;
    QVERIFY(dic.open(QDir(dir_->filePath(u"work"_s)).filePath(list)));
    PageStore store;
    // The window's own scan of the same list: the ending is the last N characters of the composed
    // word.
    const ScanOutcome outcome =
        scanWordList(dic, lastCharacters(composedWord(word), ending), composedWord(word), store);
    QString pages;
    // Pages 1 to curpage joined in order; the printed lines, with newlines turned into spaces,
    // must give the same text.
    for (int p = 1; p <= store.curpage; ++p)
        pages += store.page(p);
    QString printed = QString::fromUtf8(result.out).replace(u'\n', u' ');
    QCOMPARE(result.status, outcome.hits > 0 ? 0 : 1);
    // The window stops at 32767 words; the terminal goes on.
    if (outcome.stop == ScanStop::Overload) {
        // On Overload the program has printed more words than the window kept, so only the first
        // pages.size() characters are compared.
        QVERIFY(result.out.count('\n') > outcome.hits);
        printed.truncate(pages.size());
    } else {
        QCOMPARE(outcome.stop, ScanStop::Finished);
        QCOMPARE(result.out.count('\n'), outcome.hits);
    }
    QCOMPARE(printed, pages);
}

QTEST_GUILESS_MAIN(FindProgramTest)
#include "tst_findprogram.moc"
