#include "helpviewer/filenames.h"
#include "helpviewer/helpwindow.h"
#include "helpviewer/requestlistener.h"
#include "helpviewer/viewersession.h"
#include "rawnames.h"

#include <QFile>
#include <QListWidget>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace versifex::help;

namespace {

QByteArray sizeBytes(quint32 size) {
    QByteArray bytes(4, '\0');
    qToBigEndian(size, bytes.data());
    return bytes;
}

// The lowest file descriptor that is free: a limit there leaves the process none to open.
int lowestFreeDescriptor() {
    int fd = 0;
    while (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
        ++fd;
    return fd;
}

} // namespace

class ViewerSessionTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void laterStartHandsOver_data();
    void laterStartHandsOver();
    void closesWhatIsNoRequest_data();
    void closesWhatIsNoRequest();
    void keepsAFewConnectionsOpen();
    void listensOnWhenAcceptingFails();
    void startsAloneWhenTheLockIsHeld();

private:
    QString socketPath() const {
        return runtime_->filePath(QStringLiteral("versifex-help.socket"));
    }

    std::unique_ptr<QTemporaryDir> runtime_;
};

void ViewerSessionTest::init() {
    runtime_ = std::make_unique<QTemporaryDir>();
    QVERIFY(runtime_->isValid());
}

void ViewerSessionTest::laterStartHandsOver_data() {
    QTest::addColumn<bool>("socketLeftBehind");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("first viewer of the session") << false << QByteArray("garden.hlp");
    QTest::newRow("after a viewer that ended without removing its socket")
        << true << QByteArray("garden.hlp");
    QTest::newRow("a name that is no UTF-8") << false << QByteArray("jard\xedn.hlp");
}

// This test is the session's viewer, with the window and the hand-over of the program; the
// program, started later, hands its request over and ends. Each step waits for the signal
// that ends it, not for a time.
void ViewerSessionTest::laterStartHandsOver() {
    QFETCH(bool, socketLeftBehind);
    QFETCH(QByteArray, name);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    if (socketLeftBehind) {
        QFile socket(socketPath());
        QVERIFY(socket.open(QIODevice::WriteOnly));
    }
    const QByteArray path = QFile::encodeName(work.path()) + '/' + name;
    writeRawFile(path, "<h2>Roses</h2><p>Sun.</p><h2>Tulips</h2><p>Bulbs.</p>");
    // QTemporaryDir takes names as text: what is no text goes first.
    const auto remove = qScopeGuard([&] { ::unlink(path.constData()); });

    ViewerSession session(runtime_->path());
    QVERIFY(!session.handOverOrListen({}));
    HelpWindow window(loadHelp({}), HelpFinderCommand);
    QSignalSpy requests(&session, &ViewerSession::requested);
    connect(&session, &ViewerSession::requested, &window, [&window](const ViewerRequest& later) {
        window.open(loadHelp(later.helpFile), later.command);
        window.bringToFront();
    });

    QProcess viewer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_->path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    viewer.setProcessEnvironment(environment);
    viewer.setWorkingDirectory(work.path());
    QSignalSpy finished(&viewer, &QProcess::finished);
    // A shell passes the name's bytes as they are.
    viewer.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"),
                  u"exec \"$0\" \"$(printf '" + printfFormat(name) + u"')\" 11",
                  QStringLiteral(VERSIFEX_HELP_PROGRAM)});
    QVERIFY(finished.wait(30000));
    QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(viewer.exitCode(), 0);

    // The relative path is taken from the folder of the start that named it.
    QCOMPARE(requests.size(), 1);
    const auto request = requests.at(0).at(0).value<ViewerRequest>();
    QCOMPARE(request.helpFile, decodedFileName(path));
    QCOMPARE(request.command, HelpFinderCommand);
    QVERIFY(window.isVisible());
    auto* contents = window.findChild<QListWidget*>(QStringLiteral("contentsList"));
    QCOMPARE(contents->count(), 2);
    QCOMPARE(contents->item(1)->text(), QStringLiteral("Tulips"));
}

void ViewerSessionTest::closesWhatIsNoRequest_data() {
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("byteByByte");
    QTest::addColumn<bool>("answered");
    const QByteArray request = encodedRequest({QStringLiteral("/tmp/a.hlp"), 11});
    QTest::newRow("a request") << request << false << true;
    QTest::newRow("a request a byte at a time") << request << true << true;
    QTest::newRow("nothing") << QByteArray() << false << false;
    QTest::newRow("a request cut short") << request.chopped(1) << false << false;
    QTest::newRow("a size over the bound")
        << sizeBytes(MaxRequestSize + 1) + QByteArray(MaxRequestSize + 1, 'x') << false << false;
    QTest::newRow("bytes that are no request") << sizeBytes(3) + "abc" << false << false;
}

// The viewer reads a request as it arrives, up to its bound, and closes a connection that
// sends no request or falls silent.
void ViewerSessionTest::closesWhatIsNoRequest() {
    QFETCH(QByteArray, sent);
    QFETCH(bool, byteByByte);
    QFETCH(bool, answered);
    ViewerSession session(runtime_->path());
    QVERIFY(!session.handOverOrListen({}));
    QSignalSpy requests(&session, &ViewerSession::requested);

    QLocalSocket client;
    QSignalSpy closed(&client, &QLocalSocket::disconnected);
    client.connectToServer(socketPath());
    QVERIFY(client.waitForConnected(10000));
    for (qsizetype from = 0; from < sent.size(); from += byteByByte ? 1 : sent.size()) {
        client.write(sent.mid(from, byteByByte ? 1 : -1));
        client.flush();
        QCoreApplication::processEvents();
    }
    QVERIFY(closed.wait(10000));
    QCOMPARE(client.readAll(), answered ? QByteArray("1") : QByteArray());
    QCOMPARE(requests.size(), answered ? 1 : 0);
    if (answered)
        QCOMPARE(requests.at(0).at(0).value<ViewerRequest>().helpFile,
                 QStringLiteral("/tmp/a.hlp"));
}

// Connections past the few the viewer keeps open wait until silent ones are closed.
void ViewerSessionTest::keepsAFewConnectionsOpen() {
    ViewerSession session(runtime_->path());
    QVERIFY(!session.handOverOrListen({}));
    const auto open = [&] { return session.findChildren<QLocalSocket*>().size(); };
    const int waiting = 2;
    std::vector<std::unique_ptr<QLocalSocket>> clients;
    for (int i = 0; i < RequestListener::MaxConnections + waiting; ++i) {
        clients.push_back(std::make_unique<QLocalSocket>());
        clients.back()->connectToServer(socketPath());
        QVERIFY(clients.back()->waitForConnected(10000));
    }
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(open(), RequestListener::MaxConnections);
    QTRY_COMPARE_WITH_TIMEOUT(open(), waiting, 10000);
}

// Without a file descriptor left, accepting a connection fails: the viewer keeps its socket
// and takes the connection once it can.
void ViewerSessionTest::listensOnWhenAcceptingFails() {
    ViewerSession session(runtime_->path());
    QVERIFY(!session.handOverOrListen({}));
    QSignalSpy requests(&session, &ViewerSession::requested);
    QLocalSocket client;
    client.connectToServer(socketPath());
    QVERIFY(client.waitForConnected(10000));
    client.write(encodedRequest({QStringLiteral("/tmp/a.hlp"), 11}));
    client.flush();

    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit none = before;
    none.rlim_cur = static_cast<rlim_t>(lowestFreeDescriptor());
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &none), 0);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &before), 0);
    QVERIFY(QFile::exists(socketPath()));

    QVERIFY(requests.wait(10000));
    QVERIFY(client.waitForReadyRead(10000));
    QCOMPARE(client.readAll(), QByteArray("1"));
}

// A start that holds the lock and hangs leaves a later start to be a viewer of its own.
void ViewerSessionTest::startsAloneWhenTheLockIsHeld() {
    QLockFile held(runtime_->filePath(QStringLiteral("versifex-help.lock")));
    QVERIFY(held.lock());
    ViewerSession session(runtime_->path());
    QVERIFY(!session.handOverOrListen({}));
    QVERIFY(!QFile::exists(socketPath()));
}

QTEST_MAIN(ViewerSessionTest)
#include "tst_viewersession.moc"
