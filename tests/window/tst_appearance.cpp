// How the window looks on any desktop: every text fits its control whatever the desktop font.
#include "windowfixture.h"

#include "about/aboutwindow.h"
#include "controls/contrast.h"
#include "search/pagestore.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QScrollBar>
#include <QStyleOptionFrame>

namespace {

// Where a control draws one line of text: the clip rectangle, and the rectangle its line is
// laid out in (as Qt's line edit and label place it).
struct Room {
    QRect clip;
    QRect line;
};

// A line edit keeps two pixels beside its text inside the style's contents rectangle and
// centres the line vertically.
Room lineEditRoom(QLineEdit* edit) {
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.rect = edit->rect();
    frame.lineWidth = edit->hasFrame()
                          ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit)
                          : 0;
    frame.state |= QStyle::State_Sunken;
    const QRect clip = edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &frame, edit)
                           .marginsRemoved(edit->textMargins());
    const int height = edit->fontMetrics().height();
    return {clip, QRect(clip.x() + 2, clip.y() + (clip.height() - height + 1) / 2, clip.width() - 4,
                        height)};
}

Room labelRoom(QLabel* label) {
    const QRect clip = label->contentsRect();
    const int height = label->fontMetrics().height();
    return {clip, QRect(clip.x(), clip.y() + (clip.height() - height) / 2, clip.width(), height)};
}

// Why text drawn in the room would be cut, or an empty text when it fits whole, glyphs
// included: the line must hold the text's advance, and its inked pixels the clip.
QString cut(const Room& room, const QFontMetrics& metrics, const QString& text, bool centred) {
    const int advance = metrics.horizontalAdvance(text) + 1;
    if (advance > room.line.width())
        return QStringLiteral("%1 px wide, room %2").arg(advance).arg(room.line.width());
    const int left =
        centred ? room.line.x() + (room.line.width() - advance + 1) / 2 : room.line.x();
    const QRect ink =
        metrics.tightBoundingRect(text).translated(left, room.line.y() + metrics.ascent());
    if (!room.clip.contains(ink))
        return QStringLiteral("ink %1,%2 %3x%4 outside %5,%6 %7x%8")
            .arg(ink.x())
            .arg(ink.y())
            .arg(ink.width())
            .arg(ink.height())
            .arg(room.clip.x())
            .arg(room.clip.y())
            .arg(room.clip.width())
            .arg(room.clip.height());
    return {};
}

// The average colour of a picture within a rectangle.
QColor averageColour(const QImage& picture, QRect rect) {
    double r = 0;
    double g = 0;
    double b = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            r += c.redF();
            g += c.greenF();
            b += c.blueF();
        }
    const double n = rect.width() * rect.height();
    return QColor::fromRgbF(float(r / n), float(g / n), float(b / n));
}

// A dark desktop theme: light text on dark colours.
QPalette darkPalette() {
    return QPalette(QColor(53, 53, 53));
}

QStringList pageIndicators() {
    QStringList texts;
    for (int pages = 2; pages <= 33; ++pages)
        for (int page = 1; page <= pages; ++page)
            texts << pageIndicator(page, pages);
    return texts;
}

} // namespace

class AppearanceTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
    void readableOnADarkTheme();
    void aboutWindowIsLightOnADarkTheme();
    void windowIconGivesItsSizes();
    void focusLeavesTheLanguageListsPaletteAlone();
    void resultsScrollBarIsTheStylesOwn();
    void cleanup() {
        QApplication::setFont(QFont());
        QApplication::setPalette(QPalette());
    }
};

void AppearanceTest::everyTextFitsItsControl_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::newRow("DejaVu Sans 9") << "DejaVu Sans" << 9;
    QTest::newRow("DejaVu Sans 10") << "DejaVu Sans" << 10;
    QTest::newRow("DejaVu Sans 11") << "DejaVu Sans" << 11;
    QTest::newRow("Cantarell 11") << "Cantarell" << 11;
    QTest::newRow("Noto Sans 10") << "Noto Sans" << 10;
}

void AppearanceTest::everyTextFitsItsControl() {
    QFETCH(QString, family);
    QFETCH(int, points);
    QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
    QApplication::setFont(QFont(family, points));
    WindowFixture f;
    const QStringList digits = {QStringLiteral("#"), QStringLiteral("0"), QStringLiteral("1"),
                                QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                QStringLiteral("8"), QStringLiteral("9")};
    QStringList languages = {QStringLiteral("language")};
    for (int i = 0; i < f.language()->count(); ++i)
        languages << f.language()->itemText(i);
    const struct {
        QWidget* control;
        Room room;
        QStringList texts;
        bool centred;
    } controls[] = {
        // The placeholder, and typed words reaching the highest accents and the lowest descenders.
        {f.inword(),
         lineEditRoom(f.inword()),
         {QStringLiteral("abc"), QStringLiteral("Übung"), QStringLiteral("página"),
          QStringLiteral("Çajq")},
         false},
        {f.number(), lineEditRoom(f.number()), digits, false},
        {f.language(), lineEditRoom(f.language()->lineEdit()), languages, false},
        {f.page(), labelRoom(f.page()), {QStringLiteral("Page")}, true},
        {f.inpage(), labelRoom(f.inpage()), pageIndicators(), true},
    };
    QStringList faults;
    for (const auto& c : controls) {
        QVERIFY2(QFontInfo(c.control->font()).family() == family,
                 qPrintable(c.control->objectName()));
        for (const QString& text : c.texts) {
            const QString why = cut(c.room, c.control->fontMetrics(), text, c.centred);
            if (!why.isEmpty())
                faults << c.control->objectName() + QStringLiteral(" \"") + text +
                              QStringLiteral("\": ") + why;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Under a dark desktop theme the boxes, focused or not, the results box, the language list,
// and the page labels over the book keep dark text on their light backgrounds.
void AppearanceTest::readableOnADarkTheme() {
    QApplication::setPalette(darkPalette());
    WindowFixture f;
    QStringList faults;
    const auto check = [&faults](const QString& what, QColor text, QColor behind) {
        if (contrastRatio(text, behind) < 4.5)
            faults << what + QStringLiteral(": %1 on %2, contrast %3")
                                 .arg(text.name(), behind.name())
                                 .arg(contrastRatio(text, behind), 0, 'f', 1);
    };
    // Where each box draws its text: the language box in its text field.
    const std::pair<QString, QWidget*> boxes[] = {
        {QStringLiteral("inword"), f.inword()},
        {QStringLiteral("number"), f.number()},
        {QStringLiteral("language"), f.language()->lineEdit()},
        {QStringLiteral("outword"), f.outword()},
    };
    for (const auto& [name, box] : boxes)
        for (bool focused : {false, true}) {
            if (focused)
                f.focus(box);
            check(name + (focused ? QStringLiteral(" focused") : QStringLiteral(" at rest")),
                  box->palette().color(QPalette::Text), box->palette().color(QPalette::Base));
        }
    check(QStringLiteral("language list"), f.language()->view()->palette().color(QPalette::Text),
          f.language()->view()->palette().color(QPalette::Base));
    const QImage book = f.window()->holder(Versifex::Holder::respage).toImage();
    for (QLabel* label : {f.page(), f.inpage()})
        check(label->objectName(), label->palette().color(QPalette::WindowText),
              averageColour(book, label->geometry()));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The About window draws its picture on a light window of its own, not the theme's dark one.
void AppearanceTest::aboutWindowIsLightOnADarkTheme() {
    QApplication::setPalette(darkPalette());
    AboutWindow* about = AboutWindow::load();
    QVERIFY(contrastRatio(about->palette().color(QPalette::Window), Qt::white) < 1.5);
    AboutWindow::unload();
}

// The icon is read from its PNG sizes when a size is asked for; a size between two is
// scaled down from the larger.
void AppearanceTest::windowIconGivesItsSizes() {
    WindowFixture f;
    const QIcon icon = f.window()->windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    QVERIFY(icon.availableSizes().contains(QSize(48, 48)));
    for (int side : {16, 20, 48}) {
        const QImage picture = icon.pixmap(side).toImage();
        QCOMPARE(picture.size(), QSize(side, side));
        QVERIFY(picture.pixelColor(side / 2, side / 2).alpha() > 0);
    }
}

// The language box shows its focus colour in its text field. A new palette on the drop-down
// list itself, at every focus change, makes Qt keep memory without bound.
void AppearanceTest::focusLeavesTheLanguageListsPaletteAlone() {
    WindowFixture f;
    const qint64 before = f.language()->palette().cacheKey();
    for (int i = 0; i < 3; ++i) {
        f.focus(f.language());
        QCOMPARE(f.language()->lineEdit()->palette().color(QPalette::Base), QColor(187, 206, 232));
        f.focus(f.inword());
        QCOMPARE(f.language()->lineEdit()->palette().color(QPalette::Base), QColor(Qt::white));
    }
    QCOMPARE(f.language()->palette().cacheKey(), before);
}

// The results box's scroll bar is drawn from copies of its looks; each look stays the
// application style's own, pixel for pixel, as the range, the position and the pointer change.
void AppearanceTest::resultsScrollBarIsTheStylesOwn() {
    WindowFixture f;
    QScrollBar* bar = f.outword()->verticalScrollBar();
    QStyle* cached = bar->style();
    const auto sameAsTheStyle = [bar, cached](const char* step) {
        const QImage copied = bar->grab().toImage();
        bar->setStyle(QApplication::style());
        const QImage drawn = bar->grab().toImage();
        bar->setStyle(cached);
        QVERIFY2(copied == drawn, step);
    };
    sameAsTheStyle("no range");
    f.searchWithHits(2500);
    QTRY_VERIFY(bar->maximum() > 100);
    sameAsTheStyle("a long page from its top");
    sameAsTheStyle("the same look again");
    bar->setValue(bar->maximum() / 2);
    sameAsTheStyle("scrolled halfway");
    // Halfway down, the slider is in the middle of the bar.
    QTest::mouseMove(f.window()->windowHandle(), bar->mapTo(f.window(), bar->rect().center()));
    QTRY_VERIFY(bar->underMouse());
    sameAsTheStyle("the pointer over the slider");
    QTest::mouseMove(f.window()->windowHandle(),
                     bar->mapTo(f.window(), QPoint(bar->width() / 2, bar->height() * 7 / 8)));
    sameAsTheStyle("the pointer below the slider");
    f.number()->setText(QStringLiteral("#"));
    f.enterIn(f.inword());
    QCOMPARE(bar->maximum(), 0);
    sameAsTheStyle("a message");
}

QTEST_MAIN(AppearanceTest)
#include "tst_appearance.moc"
