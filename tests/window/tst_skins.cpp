// The pressed and released pictures of the drawn buttons, and the Search release's bounds.
#include "window/layout.h"
#include "windowfixture.h"

#include <QScreen>

using Holder = Versifex::Holder;

namespace {

// A paged result of three pages; the ending box then holds "#", so that a search started
// afterwards stops at its input error and leaves the paging controls alone.
void enterPagedMode(const WindowFixture& f) {
    f.searchWithHits(2500);
    QVERIFY(f.showing(Holder::respage));
    f.number()->setText(QStringLiteral("#"));
}

} // namespace

class SkinsTest : public WindowTest {
    Q_OBJECT
private slots:
    void searchReleaseBounds_data();
    void searchReleaseBounds();
    void searchPictures_data();
    void searchPictures();
    void pagedModeLeftAndEnteredAgain();
    void arrowPictures_data();
    void arrowPictures();
    void arrowsIgnoredInNormalMode();
    void screenShowsEachPictureWhole();
};

void SkinsTest::searchReleaseBounds_data() {
    // Positions in pixels relative to the Search area (49 x 33); the handler sees twips.
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<bool>("message");
    QTest::newRow("inside") << QPoint(10, 10) << true;
    QTest::newRow("X 15, Y 450") << QPoint(1, 30) << true;
    QTest::newRow("Y 465") << QPoint(10, 31) << false;
    QTest::newRow("Y 480, still over the area") << QPoint(10, 32) << false;
    QTest::newRow("left edge, X 0") << QPoint(0, 10) << false;
    QTest::newRow("top edge, Y 0") << QPoint(10, 0) << false;
    QTest::newRow("X 735, a pixel beyond the area") << QPoint(49, 10) << true;
    QTest::newRow("X 750") << QPoint(50, 10) << false;
    QTest::newRow("dragged off to the left") << QPoint(-4, 10) << false;
    QTest::newRow("dragged off below") << QPoint(10, 60) << false;
}

void SkinsTest::searchReleaseBounds() {
    QFETCH(QPoint, release);
    QFETCH(bool, message);
    enterPagedMode(*f);
    f->press(f->area("Search"), {10, 10});
    f->release(f->area("Search"), release);
    // Only the pre-search message hides the indicator; the click's search stops at "#".
    QCOMPARE(!f->inpage()->isVisible(), message);
    QCOMPARE(!f->area("R")->isEnabled(), message);
    QCOMPARE(f->outword()->toPlainText() == QStringLiteral("Type a number in the ending box."),
             message || QRect(QPoint(), Layout::Search.size()).contains(release));
}

void SkinsTest::searchPictures_data() {
    QTest::addColumn<bool>("paged");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Holder>("pressed");
    QTest::addColumn<Holder>("released");
    QTest::newRow("normal, left") << false << Qt::LeftButton << Holder::fondo2 << Holder::fondo1;
    QTest::newRow("normal, right") << false << Qt::RightButton << Holder::fondo2 << Holder::fondo1;
    QTest::newRow("paged, left") << true << Qt::LeftButton << Holder::respageS << Holder::respage;
    QTest::newRow("paged, right") << true << Qt::RightButton << Holder::respageS << Holder::respage;
}

void SkinsTest::searchPictures() {
    QFETCH(bool, paged);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Holder, pressed);
    QFETCH(Holder, released);
    if (paged)
        enterPagedMode(*f);
    const QString before = f->outword()->toPlainText();
    f->press(f->area("Search"), {10, 10}, button);
    QVERIFY(f->showing(pressed));
    // Dragged off before the release: no click follows, the picture is restored.
    f->release(f->area("Search"), {-20, 10}, button);
    QVERIFY(f->showing(released));
    QCOMPARE(f->outword()->toPlainText(), before);
    // A right-button release inside shows no message and gives no click.
    if (button == Qt::RightButton) {
        f->press(f->area("Search"), {10, 10}, button);
        f->release(f->area("Search"), {10, 10}, button);
        QVERIFY(f->showing(released));
        QCOMPARE(f->outword()->toPlainText(), before);
        QCOMPARE(f->inpage()->isVisible(), paged);
    }
}

void SkinsTest::pagedModeLeftAndEnteredAgain() {
    enterPagedMode(*f);
    f->press(f->area("Search"), {10, 10});
    QVERIFY(f->showing(Holder::respageS));
    f->release(f->area("Search"), {10, 10});
    // The click set the normal picture and searched; the search stopped at "#".
    QVERIFY(f->showing(Holder::fondo1));
    f->press(f->area("Search"), {10, 10});
    QVERIFY(f->showing(Holder::fondo2));
    f->number()->setText(QStringLiteral("2"));
    f->release(f->area("Search"), {10, 10});
    QVERIFY(f->showing(Holder::respage));
    QCOMPARE(f->inpage()->text(), QStringLiteral("1 of 3"));
}

void SkinsTest::arrowPictures_data() {
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Holder>("pressed");
    QTest::newRow("L, left") << "L" << Qt::LeftButton << Holder::respageL;
    QTest::newRow("L, middle") << "L" << Qt::MiddleButton << Holder::respageL;
    QTest::newRow("R, left") << "R" << Qt::LeftButton << Holder::respageR;
    QTest::newRow("R, right") << "R" << Qt::RightButton << Holder::respageR;
}

void SkinsTest::arrowPictures() {
    QFETCH(QString, arrow);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Holder, pressed);
    enterPagedMode(*f);
    QWidget* area = f->area(arrow.toLatin1().constData());
    // In the band that the page indicator overlaps, the arrow gets the pointer.
    f->press(area, {5, 3}, button);
    QVERIFY(f->showing(pressed));
    f->release(area, {40, 80}, button);
    QVERIFY(f->showing(Holder::respage));
    QCOMPARE(f->inpage()->text(), QStringLiteral("1 of 3"));
}

void SkinsTest::arrowsIgnoredInNormalMode() {
    const QPixmap* start = f->window()->background();
    for (const char* arrow : {"L", "R"}) {
        f->click(f->area(arrow), {5, 12});
        QCOMPARE(f->window()->background(), start);
    }
}

// A new picture is painted again only where it differs from the one before; what reaches the
// screen is then the same as the whole window painted afresh, at every change of picture.
void SkinsTest::screenShowsEachPictureWhole() {
    enterPagedMode(*f);
    const struct {
        const char* area;
        bool press;
        const char* ending; // typed into the ending box first, when given
        const char* shows;
    } steps[] = {
        {"Search", true, nullptr, "Search pressed, paged"},
        {"Search", false, nullptr, "normal, the search stopped at #"},
        {"Search", true, "2", "Search pressed"},
        {"Search", false, nullptr, "paged again"},
        {"R", true, nullptr, "next page pressed"},
        {"R", false, nullptr, "next page"},
    };
    const auto onScreen = [this] {
        return f->window()->screen()->grabWindow(f->window()->winId()).toImage();
    };
    for (const auto& step : steps) {
        if (step.ending)
            f->number()->setText(QString::fromLatin1(step.ending));
        if (step.press)
            f->press(f->area(step.area), {5, 12});
        else
            f->release(f->area(step.area), {5, 12});
        QTRY_VERIFY2(f->window()->grab().toImage() == onScreen(), step.shows);
    }
}

QTEST_MAIN(SkinsTest)
#include "tst_skins.moc"
