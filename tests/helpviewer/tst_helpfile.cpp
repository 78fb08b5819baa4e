#include "helpviewer/filenames.h"
#include "helpviewer/helpdocument.h"
#include "rawnames.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace versifex::help;

namespace {

const QByteArray Help("<h2>Roses</h2><p>Sun.</p>");

} // namespace

class HelpFileTest : public QObject {
    Q_OBJECT
private slots:
    void opensNoPipeSwappedIn();
    void keepsNamesThatAreNoText_data();
    void keepsNamesThatAreNoText();
    void escapesControlsInTheMessage_data();
    void escapesControlsInTheMessage();
    void missingFileIsNotReported();
};

// A pipe swapped in for the help file while the viewer opens it: opened for reading and
// waiting for a writer, it held the viewer for good. Here the file and a pipe trade places as
// fast as they can while the file is opened again and again. Should an opening block, the
// swapping side opens the pipe for writing to let it go, and the test fails.
void HelpFileTest::opensNoPipeSwappedIn() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("help.hlp")));
    const QByteArray other = QFile::encodeName(dir.filePath(QStringLiteral("other")));
    writeRawFile(path, Help);
    QCOMPARE(::mkfifo(other.constData(), 0600), 0);

    std::atomic<bool> swapped{false};
    std::atomic<bool> stopped{false};
    std::atomic<bool> blocked{false};
    std::thread swapper([&] {
        for (int i = 0; i < 20000; ++i)
            ::renameat2(AT_FDCWD, path.constData(), AT_FDCWD, other.constData(), RENAME_EXCHANGE);
        swapped = true;
        for (int waited = 0; !stopped && waited < 200; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (stopped)
            return;
        blocked = true;
        for (const QByteArray& name : {path, other}) {
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
    });
    int shown = 0;
    int refused = 0;
    while (!swapped) {
        const LoadedHelp help = loadHelp(QFile::decodeName(path));
        shown += !help.builtIn;
        refused += help.problem.endsWith(QStringLiteral("is not a file."));
    }
    stopped = true;
    swapper.join();
    QVERIFY2(!blocked, "opening the help file waited for a writer to the pipe");
    QVERIFY(shown > 0 && refused > 0);
}

void HelpFileTest::keepsNamesThatAreNoText_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9.hlp");
    QTest::newRow("Latin-1") << QByteArray("caf\xe9.hlp");
    QTest::newRow("a sequence cut short") << QByteArray("a\xe2\x82.hlp");
    QTest::newRow("an encoded surrogate") << QByteArray("\xed\xb3\xa9.hlp");
    QTest::newRow("bytes no UTF-8 holds") << QByteArray("\xc0\xff\xfe.hlp");
}

// The name decoded and encoded again is the same bytes, and names the file.
void HelpFileTest::keepsNamesThatAreNoText() {
    QFETCH(QByteArray, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    writeRawFile(path, Help);
    // QTemporaryDir takes names as text: what is no text goes first.
    const auto remove = qScopeGuard([&] { ::unlink(path.constData()); });
    const QString decoded = decodedFileName(path);
    QCOMPARE(encodedFileName(decoded), path);
    const LoadedHelp help = loadHelp(decoded);
    QVERIFY2(!help.builtIn, qPrintable(help.message()));
}

void HelpFileTest::escapesControlsInTheMessage_data() {
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QString>("shown");
    QTest::newRow("escape sequence") << QByteArray("a\x1b[2Jb") << QStringLiteral("a\\e[2Jb");
    QTest::newRow("line break and tab")
        << QByteArray("a\nb\tc\rd") << QStringLiteral("a\\nb\\tc\\rd");
    QTest::newRow("other controls")
        << QByteArray("a\x01\x7f\xc2\x85") << QStringLiteral("a\\x01\\x7F\\u0085");
    QTest::newRow("a byte that is no text") << QByteArray("caf\xe9") << QStringLiteral("caf\\xE9");
}

// A help file in a folder whose name holds control characters is refused: the line under the
// help and standard error name it with the characters escaped.
void HelpFileTest::escapesControlsInTheMessage() {
    QFETCH(QByteArray, folder);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + folder;
    QCOMPARE(::mkdir(path.constData(), 0700), 0);
    writeRawFile(path + "/help.hlp", "<p>No topics.</p>");
    const auto remove = qScopeGuard([&] {
        ::unlink(QByteArray(path + "/help.hlp").constData());
        ::rmdir(path.constData());
    });
    const QString expected = dir.path() + u'/' + shown +
                             QStringLiteral("/help.hlp cannot be shown: it is not a help file (an "
                                            "HTML document with <h2> topics). Showing the "
                                            "built-in help.");
    QCOMPARE(loadHelp(decodedFileName(path + "/help.hlp")).message(), expected);

    // The program, as a viewer of its own, tells standard error the same.
    QProcess viewer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    viewer.setProcessEnvironment(environment);
    viewer.setReadChannel(QProcess::StandardError);
    viewer.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"),
                  u"exec \"$0\" \"$(printf '" + printfFormat(path + "/help.hlp") + u"')\"",
                  QStringLiteral(VERSIFEX_HELP_PROGRAM)});
    QString errors;
    while (!errors.contains(u'\n') && viewer.waitForReadyRead(30000))
        errors += QString::fromLocal8Bit(viewer.readAllStandardError());
    viewer.kill();
    viewer.waitForFinished();
    const QStringList lines = errors.split(u'\n');
    QVERIFY(lines.contains(QStringLiteral("versifex-help: ") + expected));
}

// A help file that is not there, the usual case, is no fault worth a line on standard error:
// the viewer started for one prints nothing, and then, handed a file it cannot show by a
// second start, prints that file's line alone.
void HelpFileTest::missingFileIsNotReported() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString broken = dir.filePath(QStringLiteral("broken.hlp"));
    writeRawFile(QFile::encodeName(broken), "<p>No topics.</p>");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    QProcess viewer;
    viewer.setProcessEnvironment(environment);
    viewer.setReadChannel(QProcess::StandardError);
    viewer.start(QStringLiteral(VERSIFEX_HELP_PROGRAM), {dir.filePath(QStringLiteral("none.hlp"))});
    QVERIFY(viewer.waitForStarted());
    QProcess second;
    second.setProcessEnvironment(environment);
    // Until the first viewer listens, a second start would open a window of its own.
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(dir.path()).entryList(QDir::System).isEmpty(), 30000);
    second.start(QStringLiteral(VERSIFEX_HELP_PROGRAM), {broken});
    QVERIFY(second.waitForFinished(30000));
    const QString brokenLine = QStringLiteral("versifex-help: %1 cannot be shown: it is not a help "
                                              "file (an HTML document with <h2> topics). Showing "
                                              "the built-in help.")
                                   .arg(broken);
    QString errors;
    while (!errors.contains(brokenLine) && viewer.waitForReadyRead(30000))
        errors += QString::fromLocal8Bit(viewer.readAllStandardError());
    viewer.kill();
    viewer.waitForFinished();
    // Qt's offscreen platform adds lines of its own.
    const QStringList lines =
        errors.split(u'\n').filter(QRegularExpression(QStringLiteral("^versifex-help: ")));
    QCOMPARE(lines, QStringList{brokenLine});
}

QTEST_MAIN(HelpFileTest)
#include "tst_helpfile.moc"
