// A window moved to a screen with another device pixel ratio takes the pictures for that
// ratio, and keeps showing the same holder. Two offscreen screens side by side, the right one
// with ratio 2.
#include "windowfixture.h"

#include "about/aboutwindow.h"
#include "window/layout.h"

#include <QScreen>
#include <QWindow>

class ScreenChangeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::screens().at(1)->devicePixelRatio(), 2.0);
    }
    void mainWindowFollowsItsScreen();
    void aboutWindowFollowsItsScreen();
};

void ScreenChangeTest::mainWindowFollowsItsScreen() {
    WindowFixture f;
    const QPixmap* start = f.window()->background();
    QCOMPARE(start->devicePixelRatio(), 1.0);
    f.press(f.area("Search"), {10, 10});
    QVERIFY(f.showing(Versifex::Holder::fondo2));
    f.window()->windowHandle()->setScreen(QGuiApplication::screens().at(1));
    QVERIFY(f.showing(Versifex::Holder::fondo2));
    QCOMPARE(f.window()->background()->devicePixelRatio(), 2.0);
    QCOMPARE(f.window()->holder(Versifex::Holder::fondo2).size(), Layout::SkinSize * 2);
    // Holders first shown on the new screen come in its ratio too.
    QCOMPARE(f.window()->holder(Versifex::Holder::respageR).devicePixelRatio(), 2.0);
    f.release(f.area("Search"), {60, 60});
    QVERIFY(f.showing(Versifex::Holder::fondo1));
    f.window()->windowHandle()->setScreen(QGuiApplication::screens().at(0));
    QCOMPARE(f.window()->background()->devicePixelRatio(), 1.0);
    QCOMPARE(f.window()->background()->size(), Layout::SkinSize);
}

void ScreenChangeTest::aboutWindowFollowsItsScreen() {
    AboutWindow* about = AboutWindow::load();
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    const QPixmap* start = about->background();
    about->windowHandle()->setScreen(QGuiApplication::screens().at(1));
    QCOMPARE(about->background(), start);
    QCOMPARE(about->background()->devicePixelRatio(), 2.0);
    QCOMPARE(about->background()->size(), QSize(852, 640));
    AboutWindow::unload();
}

// The two screens are set up before the application starts.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screens.json")));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write(R"({"screens": [
        {"name": "left", "x": 0, "y": 0, "width": 800, "height": 800, "logicalDpi": 96},
        {"name": "right", "x": 800, "y": 0, "width": 800, "height": 800, "logicalDpi": 96}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    qputenv("QT_SCREEN_SCALE_FACTORS", "1;2");
    QApplication app(argc, argv);
    ScreenChangeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenchange.moc"
