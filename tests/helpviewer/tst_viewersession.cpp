#include "helpviewer/filenames.h"
#include "helpviewer/helpwindow.h"
#include "helpviewer/viewersession.h"
#include "rawnames.h"

#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace versifex::help;

class ViewerSessionTest : public QObject {
    Q_OBJECT
private slots:
    void laterStartHandsOver_data();
    void laterStartHandsOver();
};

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
    QTemporaryDir runtime;
    QTemporaryDir work;
    QVERIFY(runtime.isValid() && work.isValid());
    if (socketLeftBehind) {
        QFile socket(runtime.filePath(QStringLiteral("versifex-help.socket")));
        QVERIFY(socket.open(QIODevice::WriteOnly));
    }
    const QByteArray path = QFile::encodeName(work.path()) + '/' + name;
    writeRawFile(path, "<h2>Roses</h2><p>Sun.</p><h2>Tulips</h2><p>Bulbs.</p>");
    // QTemporaryDir takes names as text: what is no text goes first.
    const auto remove = qScopeGuard([&] { ::unlink(path.constData()); });

    ViewerSession session(runtime.path());
    QVERIFY(!session.handOverOrListen({}));
    HelpWindow window(loadHelp({}), HelpFinderCommand);
    QSignalSpy requests(&session, &ViewerSession::requested);
    connect(&session, &ViewerSession::requested, &window, [&window](const ViewerRequest& later) {
        window.open(loadHelp(later.helpFile), later.command);
        window.bringToFront();
    });

    QProcess viewer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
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

QTEST_MAIN(ViewerSessionTest)
#include "tst_viewersession.moc"
