#include "controls/skinlook.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <cmath>

namespace {

constexpr int DesignPixels = 11;
constexpr int LineRoom = 14;
constexpr int SlimButtonWidth = 12;
const QColor LightButton(239, 239, 239);

// The application's style with a narrower drop-down button; the edit field takes the room.
class SlimDropDownStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control != CC_ComboBox || (sub != SC_ComboBoxArrow && sub != SC_ComboBoxEditField))
            return rect;
        const int spare =
            QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget).width() -
            SlimButtonWidth;
        if (sub == SC_ComboBoxArrow)
            rect.setLeft(rect.left() + spare);
        else
            rect.setRight(rect.right() + spare);
        return rect;
    }
};

// Everything the style draws a scroll bar from, and the pixel ratio it is drawn at.
QString scrollBarLookKey(const QStyleOptionSlider& bar, qreal ratio) {
    return QStringLiteral(
               "versifex-scrollbar %1x%2 @%3 %4 %5 %6 %7 %8 %9 %10-%11 at %12 by %13 %14")
        .arg(bar.rect.width())
        .arg(bar.rect.height())
        .arg(ratio)
        .arg(bar.state.toInt())
        .arg(bar.subControls.toInt())
        .arg(bar.activeSubControls.toInt())
        .arg(bar.orientation)
        .arg(bar.direction)
        .arg(bar.upsideDown)
        .arg(bar.minimum)
        .arg(bar.maximum)
        .arg(bar.sliderPosition)
        .arg(bar.pageStep)
        .arg(bar.palette.cacheKey());
}

// The application's style, drawing each look of a scroll bar once and copying it afterwards:
// the style fills a tall bar in strips that the raster engine spreads over threads and waits
// for, which costs more than the drawing. The style paints the whole bar opaque, so the copy
// is the same to the pixel. Scaled or turned painters, and ratios that are not whole numbers,
// are drawn directly.
class CachedScrollBarStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        const qreal ratio = painter->device()->devicePixelRatio();
        if (control != CC_ScrollBar || !bar || !painter->transform().isIdentity() ||
            ratio != std::floor(ratio)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QString key = scrollBarLookKey(*bar, ratio);
        QPixmap look;
        if (!QPixmapCache::find(key, &look)) {
            look = QPixmap(bar->rect.size() * ratio);
            look.setDevicePixelRatio(ratio);
            // Opaque, so that it is copied as it is rather than blended over what is behind:
            // blending goes through the thread pool again.
            look.fill(bar->palette.color(QPalette::Window));
            QStyleOptionSlider atOrigin = *bar;
            atOrigin.rect.moveTo(0, 0);
            QPainter lookPainter(&look);
            QProxyStyle::drawComplexControl(control, &atOrigin, &lookPainter, widget);
            lookPainter.end();
            QPixmapCache::insert(key, look);
        }
        painter->drawPixmap(bar->rect.topLeft(), look);
    }
};

// Gives a control a style of its own, which goes with it.
template <typename Style> void giveStyle(QWidget* control) {
    auto* style = new Style;
    style->setParent(control);
    control->setStyle(style);
}

} // namespace

QPalette lightPalette(QColor base) {
    QPalette palette(LightButton);
    palette.setColor(QPalette::Base, base);
    // Setting each role marks it as the palette's own, so none is inherited from the desktop.
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = static_cast<QPalette::ColorGroup>(g);
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = static_cast<QPalette::ColorRole>(r);
            if (role != QPalette::NoRole)
                palette.setBrush(group, role, palette.brush(group, role));
        }
    }
    return palette;
}

QFont skinFont() {
    QFont font = QApplication::font();
    font.setPixelSize(DesignPixels);
    while (QFontMetrics(font).height() > LineRoom)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void slimDropDownButton(QComboBox* box) {
    giveStyle<SlimDropDownStyle>(box);
}

void cacheScrollBarLooks(QScrollBar* bar) {
    giveStyle<CachedScrollBarStyle>(bar);
}
