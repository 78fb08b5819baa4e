#include "helpviewer/helpdocument.h"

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

// Writes `content` under a name given in bytes, which need not be text.
void writeFile(const QByteArray& path, const QByteArray& content) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, content.constData(), content.size()) != content.size())
        qFatal("cannot write %s", path.constData());
    ::close(fd);
}

} // namespace

class HelpFileTest : public QObject {
    Q_OBJECT
private slots:
    void opensNoPipeSwappedIn();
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
    writeFile(path, Help);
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

QTEST_MAIN(HelpFileTest)
#include "tst_helpfile.moc"
