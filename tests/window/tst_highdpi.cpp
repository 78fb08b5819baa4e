// On a screen with device pixel ratio 2 (the test runs with QT_SCALE_FACTOR=2) both windows
// show the pictures drawn at twice the size, while geometry and twips stay logical.
#include "windowfixture.h"

#include "about/aboutwindow.h"
#include "controls/clickarea.h"
#include "window/layout.h"

namespace {

// A picture drawn at twice the size of its logical size, and marked so.
bool doubleSized(const QPixmap& picture, QSize logical) {
    return picture.devicePixelRatio() == 2 && picture.size() == logical * 2 &&
           picture.deviceIndependentSize() == QSizeF(logical);
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }
    void mainWindowShowsTheDoubleSizedSkins();
    void aboutWindowShowsTheDoubleSizedPictures();
    void clickAreasAndTwipsStayLogical();
};

void HighDpiTest::mainWindowShowsTheDoubleSizedSkins() {
    WindowFixture f;
    QCOMPARE(f.window()->centralWidget()->size(), Layout::ClientSize);
    QVERIFY(doubleSized(*f.window()->background(), Layout::SkinSize));
    for (auto h :
         {Versifex::Holder::fondo1, Versifex::Holder::fondo2, Versifex::Holder::respage,
          Versifex::Holder::respageS, Versifex::Holder::respageL, Versifex::Holder::respageR})
        QVERIFY(doubleSized(f.window()->holder(h), Layout::SkinSize));
    // What the window draws is the picture itself, pixel for pixel.
    const QImage drawn = f.window()->centralWidget()->grab().toImage();
    QCOMPARE(drawn.size(), Layout::ClientSize * 2);
    const QImage picture = f.window()->background()->toImage();
    QCOMPARE(drawn.pixelColor(301, 17), picture.pixelColor(301, 17));
}

void HighDpiTest::aboutWindowShowsTheDoubleSizedPictures() {
    AboutWindow* about = AboutWindow::load();
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->size(), QSize(424, 319));
    QVERIFY(doubleSized(*about->background(), {426, 320}));
    QVERIFY(doubleSized(about->holder(AboutWindow::Holder::about2), {426, 320}));
    AboutWindow::unload();
}

// A release at logical pixel (1, 30) of the Search area arrives as X 15, Y 450 twips.
void HighDpiTest::clickAreasAndTwipsStayLogical() {
    WindowFixture f;
    auto* search = f.child<ClickArea>("Search");
    QCOMPARE(search->geometry(), Layout::Search);
    QPointF twips;
    QObject::connect(search, &ClickArea::MouseUp,
                     [&twips](qint16, Qt::KeyboardModifiers, float x, float y) {
                         twips = {x, y};
                     });
    f.press(search, {10, 10});
    QVERIFY(f.showing(Versifex::Holder::fondo2));
    f.release(search, {1, 30});
    QCOMPARE(twips, QPointF(15, 450));
}

QTEST_MAIN(HighDpiTest)
#include "tst_highdpi.moc"
