#include "helpviewer/filenames.h"
#include "helpviewer/helpdocument.h"
#include "rawnames.h"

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

QTEST_MAIN(HelpFileTest)
#include "tst_helpfile.moc"
