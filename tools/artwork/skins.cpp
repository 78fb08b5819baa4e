/*
 * Builds the window skins at a given scale, layer by layer. drawPaper fills every pixel from noise
 * and lighting, then the stain, the cards, the title and the pen are painted over it. That page is
 * copied and the open book is added to make the base for the page-turner skins. Each skin then
 * gets its buttons drawn normally, and each pressed skin comes from pressedVariant with one
 * button's reach. Each step paints over what the earlier steps left, so the order in drawSkins
 * sets what covers what.
 */
#include "skins.h"

#include "canvas.h"
#include "window/layout.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace art {

namespace {

using Layout::inword;
using Layout::language;
using Layout::number;
using Layout::outword;
using Layout::SkinSize;

// Rules fall at logical y 40, 58, 76 and so on while they stay above SkinSize.height(); the
// title's baseline is LineTop - 2.
constexpr int LineTop = 40;    // first ruled line: the title sits on it
constexpr int LineStep = 18;   // distance of the ruled lines
// Logical x of the margin: drawPaper inks columns 30 and 31 and a fainter column 33, leaving 32 as
// paper between them.
constexpr int MarginLine = 30; // the red margin line
// Given to blockReach with each button's rectangle; the resulting reach is the area pressedVariant
// works on for that button.
constexpr int Grow = 4;        // how far a button's shading may reach past its click area

// The paper itself: cream with grain and fibres, lighter towards the upper left, ruled.
QImage drawPaper(int scale) {
    // The loops run over device pixels and divide by scale to get logical coordinates, so cloud,
    // fibre and lighting land in the same place at both scales. Grain is sampled with device x and
    // y, so at scale 2 it is finer.
    QImage img = blankImage(SkinSize, scale);
    const Noise cloud(11);
    const Noise fibre(12);
    const Noise grain(13);
    // The light centre sits at 42% and 38% of the skin. Even the farthest corner is less than
    // `reach` away, so d stays under 1 and `light` stays above 1 - 0.085 = 0.915.
    const double cx = SkinSize.width() * 0.42;
    const double cy = SkinSize.height() * 0.38;
    const double reach = std::hypot(SkinSize.width() * 0.62, SkinSize.height() * 0.66);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        const double ly = static_cast<double>(y) / scale;
        for (int x = 0; x < img.width(); ++x) {
            const double lx = static_cast<double>(x) / scale;
            const double c = cloud.fractal(lx / 70.0, ly / 70.0, 4, 0.5) - 0.5;
            // Two samples of the same fibre field, one stretched along x and one along y. The +400
            // moves the second into another part of the field so the two do not mirror each other.
            const double f1 = fibre.fractal(lx / 14.0, ly / 2.2, 2, 0.5) - 0.5;
            const double f2 = fibre.fractal(lx / 2.4 + 400, ly / 11.0, 2, 0.5) - 0.5;
            const double g = grain.grain(x, y) - 0.5;
            const double d = std::hypot(lx - cx, ly - cy) / reach;
            const double light = 1.0 - 0.085 * std::pow(d, 2.0);
            // v scales the base cream (248, 244, 231). Blue also loses 3 * c, so brighter cloud
            // patches turn warmer. The clamps catch v above 1.
            const double v = light * (1.0 + 0.05 * c + 0.035 * (f1 + f2) + 0.05 * g);
            const int r = std::clamp(static_cast<int>(248 * v), 0, 255);
            const int gg = std::clamp(static_cast<int>(244 * v), 0, 255);
            const int b = std::clamp(static_cast<int>(231 * v - 3 * c), 0, 255);
            row[x] = qRgb(r, gg, b);
        }
    }

    // Ruled lines and the margin line, printed ink that took unevenly to the fibres. Each
    // line is one logical pixel wide: `scale` device rows or columns.
    const Noise ink(14);
    // Each channel is multiplied by (1 - a + a * ink). For example a red channel of 240 under the
    // blue rule at alpha 0.62 gives 240 * (0.38 + 0.62 * 0.478) ≈ 162.
    auto blend = [&](int x, int y, QColor color, double alpha) {
        QRgb& p = reinterpret_cast<QRgb*>(img.scanLine(y))[x];
        // Multiplied like ink on paper, so the grain shows through.
        const double a = std::clamp(alpha, 0.0, 1.0);
        p = qRgb(static_cast<int>(qRed(p) * (1 - a + a * color.redF())),
                 static_cast<int>(qGreen(p) * (1 - a + a * color.greenF())),
                 static_cast<int>(qBlue(p) * (1 - a + a * color.blueF())));
    };
    auto blendRow = [&](int x, int logicalY, QColor color, double alpha) {
        // A logical row covers device rows logicalY * scale to (logicalY + 1) * scale - 1. The
        // height check stops the faint row under a rule from going past the bottom.
        for (int y = logicalY * scale; y < (logicalY + 1) * scale && y < img.height(); ++y) {
            blend(x, y, color, alpha);
        }
    };
    auto blendColumn = [&](int logicalX, int y, QColor color, double alpha) {
        for (int x = logicalX * scale; x < (logicalX + 1) * scale; ++x) {
            blend(x, y, color, alpha);
        }
    };
    const QColor blue(122, 160, 208);
    // Each rule gets a strong row at alpha 0.62 + 0.3 n and a faint row under it at 0.10 n. Noise
    // runs along x in logical units, and ly / 3 gives every rule its own stretch of the field.
    for (int ly = LineTop; ly < SkinSize.height(); ly += LineStep) {
        for (int x = 0; x < img.width(); ++x) {
            const double n = ink.fractal(static_cast<double>(x) / scale / 9.0, ly / 3.0, 3, 0.5);
            blendRow(x, ly, blue, 0.62 + 0.3 * n);
            blendRow(x, ly + 1, blue, 0.10 * n);
        }
    }
    const QColor red(222, 96, 104);
    for (int y = 0; y < img.height(); ++y) {
        const double n =
            ink.fractal(MarginLine / 3.0 + 50, static_cast<double>(y) / scale / 9.0, 3, 0.5);
        blendColumn(MarginLine, y, red, 0.58 + 0.3 * n);
        blendColumn(MarginLine + 1, y, red, 0.22 * n);
        blendColumn(MarginLine + 3, y, red, 0.30 + 0.2 * n);
    }
    return img;
}

// A coffee cup was once put down in the upper right corner.
void drawRingStain(QImage& img) {
    const Noise shape(21);
    const Noise tone(22);
    struct Ring {
        QPointF centre;
        double radius;
        double strength;
        double from; // the part of the circle that left a mark, in turns
        double to;
    };
    // Coordinates are logical. The full ring is centred at (318.5, 22.5) with radius 20.5. The
    // second is weaker and offset, and marks only turns 0.18 to 0.62.
    const Ring rings[] = {{{318.5, 22.5}, 20.5, 1.0, 0.0, 1.0},
                          {{312.0, 27.0}, 20.0, 0.45, 0.18, 0.62}};
    const QColor coffee(156, 92, 34);
    const int scale = scaleOf(img);
    for (const Ring& ring : rings) {
        // The box is the ring plus 6 logical pixels, truncated to whole logical pixels and
        // converted to device pixels. For the full ring, x runs from 292 to 345 logical, and y0 =
        // -4 * scale, which the loop clamps to 0.
        const int x0 = static_cast<int>(ring.centre.x() - ring.radius - 6) * scale;
        const int y0 = static_cast<int>(ring.centre.y() - ring.radius - 6) * scale;
        const int x1 = (static_cast<int>(ring.centre.x() + ring.radius + 6) + 1) * scale - 1;
        const int y1 = (static_cast<int>(ring.centre.y() + ring.radius + 6) + 1) * scale - 1;
        for (int y = std::max(0, y0); y <= std::min(img.height() - 1, y1); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = std::max(0, x0); x <= std::min(img.width() - 1, x1); ++x) {
                // Pixel centres (+0.5) converted to logical units, so the ring has the same shape
                // at both scales.
                const double dx = (x + 0.5) / scale - ring.centre.x();
                const double dy = (y + 0.5) / scale - ring.centre.y();
                const double d = std::hypot(dx, dy);
                // atan2 spans -π..π and is mapped to 0..1: 0.5 points right of the centre, 0.75
                // points down and 0 or 1 points left.
                double turn = std::atan2(dy, dx) / (2 * std::numbers::pi) + 0.5;
                // The noise is read on a circle of radius 2 around (5, 5), driven by cos and sin
                // of the turn. The wobble therefore joins up where turn wraps from 1 to 0. Shifted
                // by 0.5 and scaled by 3.2, it moves the rim's edge in or out.
                const double wobble = (shape.fractal(std::cos(turn * 6.2832) * 2.0 + 5,
                                                     std::sin(turn * 6.2832) * 2.0 + 5, 3, 0.5) -
                                       0.5) *
                                      3.2;
                const double edge = ring.radius + wobble;
                const double t = d - edge;
                // The rim is sharp outside and fades into the middle, where coffee dried thin.
                double a = t > 0 ? std::exp(-t * t / 0.6) : std::exp(-t * t / 5.0);
                const double toneHere = tone.fractal(static_cast<double>(x) / scale / 6.0,
                                                     static_cast<double>(y) / scale / 6.0, 3, 0.5);
                // 0.62 is the peak at the rim. Only the inside (t < 0) gets up to 0.09 extra from
                // the tone noise.
                a = 0.62 * a + (t < 0 ? 0.09 * toneHere : 0.0);
                double along = 1.0;
                // For a partial ring, along falls from 1 at the arc's middle to 0 at its ends. For
                // the second ring, mid 0.40 and half 0.22: at turn 0.51, k = 0.5 and along ≈ 0.65.
                // The arc must lie inside 0..1, because turn is not wrapped.
                if (!(ring.from == 0.0 && ring.to == 1.0)) {
                    const double mid = (ring.from + ring.to) / 2;
                    const double half = (ring.to - ring.from) / 2;
                    const double k = std::abs(turn - mid) / half;
                    along = k >= 1.0 ? 0.0 : std::pow(1.0 - k * k, 1.5);
                }
                // Varies with the turn around the ring, so the rim is darker in some stretches
                // than others.
                const double patchy = 0.55 + 0.45 * tone.fractal(turn * 14.0, 3.3, 2, 0.5);
                a *= ring.strength * along * patchy;
                // Near-zero alphas are skipped. The int truncation below would otherwise take one
                // level off almost every pixel in the box, for example 248 * 0.9999 → 247.
                if (a <= 0.001) {
                    continue;
                }
                const QRgb p = row[x];
                // The same multiplied blend as the ink in drawPaper, with the coffee colour.
                row[x] = qRgb(static_cast<int>(qRed(p) * (1 - a + a * coffee.redF())),
                              static_cast<int>(qGreen(p) * (1 - a + a * coffee.greenF())),
                              static_cast<int>(qBlue(p) * (1 - a + a * coffee.blueF())));
            }
        }
    }
    // Two drops that fell beside it.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(122, 74, 32, 50));
    // These are painter calls in logical coordinates, like the rings' centres.
    p.drawEllipse(QPointF(291.5, 44.0), 1.6, 1.3);
    p.setBrush(QColor(122, 74, 32, 36));
    p.drawEllipse(QPointF(297.0, 49.5), 1.0, 0.9);
}

// A card of tinted paper lying on the page, with a soft shadow around it.
void drawCard(QImage& img, const QRect& r, const QColor& tint, double radius) {
    QPainterPath path;
    // Inset by half a pixel so the 1-pixel outline lies on pixel centres inside r. The shadow is
    // drawn first, so the card covers its inner part.
    path.addRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    dropShadow(img, path, QPointF(0.6, 1.3), 3, QColor(70, 55, 30, 70));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, tint);
    // White at the top that fades out by 40% of the height, then a faint warm shade at the bottom.
    QLinearGradient sheen(r.topLeft(), r.bottomLeft());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 60));
    sheen.setColorAt(0.4, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.0, QColor(120, 100, 60, 14));
    p.fillPath(path, sheen);
    p.setPen(QPen(QColor(126, 108, 78, 150), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    // A highlight 1.5 below the top edge, inset by the radius so it stays off the rounded corners.
    p.drawLine(QPointF(r.left() + radius, r.top() + 1.5),
               QPointF(r.right() - radius, r.top() + 1.5));
}

// "Versifex 2.0", written in fountain-pen ink at the top left. Returns where the writing ends.
QPointF drawTitle(QImage& img, const Fonts& fonts) {
    // The text is built as a path so that it can be given a shadow and a gradient fill.
    QPainterPath title;
    const QFont big = fonts.scriptFont(37);
    const QFont small = fonts.scriptFont(25);
    // The baseline is two logical pixels above the first rule; x is 6 right of the margin line.
    const QPointF origin(MarginLine + 6, LineTop - 2);
    title.addText(origin, big, QStringLiteral("Versifex"));
    const double w = QFontMetricsF(big).horizontalAdvance(QStringLiteral("Versifex"));
    title.addText(origin + QPointF(w + 7, 0), small, QStringLiteral("2.0"));
    // The baseline point after "2.0". drawSkins uses its x to place the pen's tip.
    const QPointF end =
        origin + QPointF(w + 7 + QFontMetricsF(small).horizontalAdvance(QStringLiteral("2.0")), 0);

    // The ink bled a little into the paper around the strokes.
    dropShadow(img, title, QPointF(0, 0), 2, QColor(30, 52, 120, 70));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A vertical gradient from 30 above the baseline to 8 below it, darker towards the bottom of
    // the letters.
    QLinearGradient ink(0, origin.y() - 30, 0, origin.y() + 8);
    ink.setColorAt(0.0, QColor(38, 66, 140));
    ink.setColorAt(1.0, QColor(20, 36, 96));
    p.fillPath(title, ink);
    return end;
}

// A fountain pen with a burgundy lacquer barrel, lying across the page under the title.
void drawPen(QImage& img, QPointF tail, QPointF tip) {
    // `place` maps pen coordinates onto the page: the origin goes to the tail and the x axis
    // rotates to point at the tip.
    const double length = std::hypot(tip.x() - tail.x(), tip.y() - tail.y());
    const double angle =
        std::atan2(tip.y() - tail.y(), tip.x() - tail.x()) * 180 / std::numbers::pi;
    QTransform place;
    place.translate(tail.x(), tail.y());
    place.rotate(angle);

    // Outline in the pen's own coordinates: x along the pen from the tail, y across it.
    const double capEnd = length * 0.34;
    const double barrelEnd = length * 0.80;
    const double sectionEnd = length * 0.875;
    QPainterPath cap;
    cap.moveTo(3, -4.6);
    cap.lineTo(capEnd, -5.0);
    cap.lineTo(capEnd, 5.0);
    cap.lineTo(3, 4.6);
    cap.cubicTo(-1.2, 4.4, -1.2, -4.4, 3, -4.6);
    QPainterPath barrel;
    barrel.moveTo(capEnd - 1, -4.5);
    barrel.lineTo(barrelEnd, -4.3);
    barrel.lineTo(barrelEnd, 4.3);
    barrel.lineTo(capEnd - 1, 4.5);
    barrel.closeSubpath();
    QPainterPath section;
    section.moveTo(barrelEnd - 0.5, -3.9);
    section.cubicTo(barrelEnd + 6, -3.9, sectionEnd - 3, -3.2, sectionEnd, -3.4);
    section.lineTo(sectionEnd, 3.4);
    section.cubicTo(sectionEnd - 3, 3.2, barrelEnd + 6, 3.9, barrelEnd - 0.5, 3.9);
    section.closeSubpath();
    QPainterPath nib;
    nib.moveTo(sectionEnd - 1.5, -3.1);
    nib.cubicTo(sectionEnd + 8, -3.3, length - 7, -1.4, length, 0);
    nib.cubicTo(length - 7, 1.4, sectionEnd + 8, 3.3, sectionEnd - 1.5, 3.1);
    nib.closeSubpath();
    // The parts are united only for the single shadow; below, each part is shaded on its own.
    QPainterPath whole = cap.united(barrel).united(section).united(nib);

    dropShadow(img, place.map(whole), QPointF(2.0, 3.2), 3, QColor(40, 30, 20, 110));

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Every drawing call after this is in pen coordinates.
    p.setTransform(place);

    // Round shading across the pen: light from the upper left, a sharp gloss line.
    auto roundShade = [&](const QPainterPath& part, const QColor& base, double gloss) {
        p.fillPath(part, base);
        QLinearGradient g(0, -5, 0, 5);
        g.setColorAt(0.00, QColor(0, 0, 0, 90));
        g.setColorAt(0.16, QColor(255, 255, 255, static_cast<int>(90 * gloss)));
        g.setColorAt(0.26, QColor(255, 255, 255, static_cast<int>(200 * gloss)));
        g.setColorAt(0.36, QColor(255, 255, 255, static_cast<int>(40 * gloss)));
        g.setColorAt(0.62, QColor(0, 0, 0, 20));
        g.setColorAt(0.86, QColor(0, 0, 0, 110));
        g.setColorAt(1.00, QColor(0, 0, 0, 150));
        p.fillPath(part, g);
    };
    const QColor lacquer(112, 22, 38);
    const QColor gold(206, 164, 72);
    // The barrel is painted before the cap and overlaps it by one unit, so the cap's end covers
    // the join. The nib likewise starts 1.5 inside the section and is painted after it.
    roundShade(barrel, lacquer, 0.8);
    roundShade(cap, lacquer.darker(112), 0.9);
    roundShade(section, QColor(34, 30, 32), 0.6);
    roundShade(nib, gold, 1.0);

    // Gold trim: the band at the lip of the cap, the ring at the section, the clip.
    QPainterPath band;
    // The band spans x capEnd - 5.5 to capEnd - 1.5, just inside the cap's lip.
    band.addRect(QRectF(capEnd - 5.5, -5.0, 4.0, 10.0));
    roundShade(band, gold, 1.0);
    QPainterPath ring;
    ring.addRect(QRectF(barrelEnd - 1.6, -4.3, 1.8, 8.6));
    roundShade(ring, gold, 1.0);
    QPainterPath finial;
    finial.addEllipse(QPointF(1.2, 0), 1.3, 2.6);
    roundShade(finial, gold, 0.8);
    QPainterPath clip;
    // The clip runs along the upper side of the cap and ends in a curved hook 7 to 10 units before
    // capEnd.
    clip.moveTo(4, -3.4);
    clip.lineTo(capEnd - 10, -3.0);
    clip.cubicTo(capEnd - 7, -3.0, capEnd - 7, -1.0, capEnd - 10, -1.0);
    clip.lineTo(4, -1.4);
    clip.closeSubpath();
    p.fillPath(clip, gold.lighter(108));
    p.setPen(QPen(QColor(110, 80, 20, 170), 0.6));
    p.drawPath(clip);
    p.setPen(QPen(QColor(255, 246, 200, 200), 0.7));
    p.drawLine(QPointF(6, -2.9), QPointF(capEnd - 12, -2.6));

    // The nib's slit and breather hole.
    p.setPen(QPen(QColor(70, 50, 20, 220), 0.6));
    // The slit runs from 12 units before the tip almost to the point. The breather hole sits at
    // its start.
    p.drawLine(QPointF(length - 12, 0), QPointF(length - 0.8, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 15, 230));
    p.drawEllipse(QPointF(length - 12.5, 0), 0.9, 0.9);
    p.setBrush(QColor(24, 40, 110, 200)); // a touch of blue ink at the point
    p.drawEllipse(QPointF(length - 1.3, 0), 1.1, 0.8);
}

// The open book that turns the pages of results, drawn over the page (without arrows).
void drawPageBook(QImage& img) {
    // Outer corners of the book: x 205..291, y 18..69, so that the labels "Page" and
    // "1 of 33", which the window writes over it, stand on light paper. Spine at x 248.
    const double left = 205.5;
    const double right = 290.5;
    const double top = 18.5;
    const double bottom = 68.5;
    const double spine = 248.5;

    // The top and bottom edges curve inwards towards the spine, the top edge dipping 2 units and
    // the bottom edge bulging 4.
    QPainterPath cover;
    cover.moveTo(left, top + 6);
    cover.quadTo(left + 20, top + 4, spine, top + 8);
    cover.quadTo(right - 20, top + 4, right, top + 6);
    cover.lineTo(right, bottom - 4);
    cover.quadTo(right - 20, bottom - 6, spine, bottom);
    cover.quadTo(left + 20, bottom - 6, left, bottom - 4);
    cover.closeSubpath();
    dropShadow(img, cover, QPointF(1.5, 2.5), 3, QColor(50, 35, 20, 120));

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient leather(0, top, 0, bottom);
    leather.setColorAt(0.0, QColor(128, 38, 36));
    leather.setColorAt(1.0, QColor(88, 22, 24));
    p.fillPath(cover, leather);
    p.setPen(QPen(QColor(60, 14, 14), 1.0));
    p.drawPath(cover);

    // The edges of the leaves below each page, then the two pages.
    auto page = [&](double outer, double inner, double lift) {
        // dir is +1 for the left page (outer < inner) and -1 for the right. The curves bow from 18
        // units in from the outer edge towards the spine, and lift moves the whole page up.
        const double dir = outer < inner ? 1 : -1;
        QPainterPath path;
        path.moveTo(outer, top + 1.5 - lift);
        path.quadTo(outer + dir * 18, top - 1.5 - lift, inner, top + 3.5 - lift);
        path.lineTo(inner, bottom - 3.5 - lift);
        path.quadTo(outer + dir * 18, bottom - 8 - lift, outer, bottom - 5.5 - lift);
        path.closeSubpath();
        return path;
    };
    // Lift is negative (-1.1 i), so the leaves sit below the pages. They are drawn deepest first,
    // i = 3 with darker(118), so each nearer leaf covers the one behind.
    for (int i = 3; i >= 1; --i) {
        const QColor leaf = QColor(226, 214, 186).darker(100 + 6 * i);
        p.setPen(QPen(QColor(150, 130, 96), 0.5));
        p.setBrush(leaf);
        p.drawPath(page(left + 2 + i * 0.6, spine, -i * 1.1));
        p.drawPath(page(right - 2 - i * 0.6, spine, -i * 1.1));
    }
    // Both pages are inset 2.5 from the cover and stop 0.3 short of the spine, leaving a thin gap
    // there.
    const QPainterPath leftPage = page(left + 2.5, spine - 0.3, 0);
    const QPainterPath rightPage = page(right - 2.5, spine + 0.3, 0);
    for (int side = 0; side < 2; ++side) {
        const QPainterPath& path = side == 0 ? leftPage : rightPage;
        // The gradient runs from the outer edge to the spine: shaded at the edge, light in the
        // middle and darker in the gutter.
        QLinearGradient g(side == 0 ? left : right, 0, spine, 0);
        g.setColorAt(0.0, QColor(244, 236, 214));
        g.setColorAt(0.15, QColor(253, 249, 238));
        g.setColorAt(0.82, QColor(252, 247, 234));
        g.setColorAt(1.0, QColor(214, 198, 166));
        p.setPen(QPen(QColor(150, 128, 92), 0.6));
        p.setBrush(g);
        p.drawPath(path);
    }
    // A thin ribbon bookmark hanging out at the bottom of the spine.
    QPainterPath ribbon;
    ribbon.moveTo(spine + 1.0, bottom - 3);
    ribbon.lineTo(spine + 3.5, bottom + 0.5);
    ribbon.lineTo(spine + 2.0, bottom + 1.2);
    ribbon.lineTo(spine - 0.3, bottom - 2.5);
    ribbon.closeSubpath();
    p.fillPath(ribbon, QColor(176, 138, 40));
}

// The arrows that turn the pages: raised red ink buttons printed on the book's pages.
void drawArrow(QImage& img, bool left, bool pressed) {
    // Logical boxes on the left and right pages, on either side of the spine at 248.5. When
    // pressed, the arrow moves 0.8 right and 0.9 down.
    const QRectF box = left ? QRectF(223, 45, 21, 16) : QRectF(252, 45, 21, 16);
    const double dx = pressed ? 0.8 : 0.0;
    const double dy = pressed ? 0.9 : 0.0;
    QPainterPath arrow;
    const double cy = box.center().y() + dy;
    const double head = 9.0;
    // The point is at x0. The head is 9 long and 14 tall (cy ± 7), and the shaft is 6 tall (cy ±
    // 3). The right arrow mirrors this.
    if (left) {
        const double x0 = box.left() + 1 + dx;
        const double x1 = box.right() - 1.5 + dx;
        arrow.moveTo(x0, cy);
        arrow.lineTo(x0 + head, cy - 7);
        arrow.lineTo(x0 + head, cy - 3);
        arrow.lineTo(x1, cy - 3);
        arrow.lineTo(x1, cy + 3);
        arrow.lineTo(x0 + head, cy + 3);
        arrow.lineTo(x0 + head, cy + 7);
    } else {
        const double x0 = box.right() - 1 + dx;
        const double x1 = box.left() + 1.5 + dx;
        arrow.moveTo(x0, cy);
        arrow.lineTo(x0 - head, cy - 7);
        arrow.lineTo(x0 - head, cy - 3);
        arrow.lineTo(x1, cy - 3);
        arrow.lineTo(x1, cy + 3);
        arrow.lineTo(x0 - head, cy + 3);
        arrow.lineTo(x0 - head, cy + 7);
    }
    arrow.closeSubpath();
    const FaceLook look{
        .raised = {{0.0, QColor(210, 74, 58)},
                   {0.5, QColor(170, 38, 32)},
                   {1.0, QColor(128, 24, 22)}},
        .pressed = {{0.0, QColor(110, 20, 18)}, {1.0, QColor(150, 40, 32)}},
        .drop = {QPointF(1.0, 1.3), 2, QColor(60, 30, 10, 120)},
        .hollow = {QPointF(0.8, 1.0), 1, QColor(30, 0, 0, 170)},
        .outline = QPen(QColor(80, 12, 12), 0.8),
    };
    // The arrow's top and bottom, cy - 7 and cy + 7, are given with the path.
    buttonFace(img, arrow, cy - 7, cy + 7, look, pressed);
    if (!pressed) {
        // A glint along the upper edge of the shaft.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 210, 190, 170), 0.8));
        // 1.9 above the centre, just inside the shaft's top edge at cy - 3. The line spans only
        // the shaft, not the head.
        const double y = cy - 1.9;
        if (left) {
            p.drawLine(QPointF(box.left() + head + 2, y), QPointF(box.right() - 3, y));
        } else {
            p.drawLine(QPointF(box.left() + 3, y), QPointF(box.right() - head - 2, y));
        }
    }
}

// The search button: a magnifying glass lying on a small raised card.
void drawSearchButton(QImage& img, bool pressed) {
    // Inset 1.5 at the top left and 2.5 at the bottom right, leaving room inside Layout::Search
    // for the drop shadow.
    const QRectF plate = QRectF(Layout::Search).adjusted(1.5, 1.5, -2.5, -2.5);
    QPainterPath platePath;
    platePath.addRoundedRect(plate, 6, 6);
    const FaceLook look{
        .raised = {{0.0, QColor(255, 252, 242)}, {1.0, QColor(232, 222, 196)}},
        .pressed = {{0.0, QColor(222, 212, 186)}, {1.0, QColor(240, 233, 214)}},
        .drop = {QPointF(0.8, 1.6), 2, QColor(60, 45, 25, 110)},
        .hollow = {QPointF(1.2, 1.6), 2, QColor(60, 40, 20, 150)},
        .outline = QPen(QColor(128, 106, 70, 200), 1.0),
    };
    buttonFace(img, platePath, plate.top(), plate.bottom(), look, pressed);
    if (!pressed) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath hi;
        hi.addRoundedRect(plate.adjusted(1, 1, -1, -1), 5, 5);
        p.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
        p.drawPath(hi);
    }

    // The glass: lens, rim and handle. Pressed, it moves down and right, its shadow shrinks.
    const double shift = pressed ? 1.0 : 0.0;
    const QPointF centre(304.0 + shift, 70.0 + shift);
    const double radius = 10.2;
    // The handle points down and to the right at 0.45 rad. It runs from just outside the rim to
    // radius + 22.5, widening from a half-width of 1.9 to 2.7, and ends in a rounded tip.
    const QPointF dir(std::cos(0.45), std::sin(0.45));
    const QPointF h0 = centre + dir * (radius + 1.5);
    const QPointF h1 = centre + dir * (radius + 22.5);
    QPainterPath handle;
    {
        const QPointF n(-dir.y(), dir.x());
        handle.moveTo(h0 + n * 1.9);
        handle.lineTo(h1 + n * 2.7);
        handle.quadTo(h1 + dir * 2.4, h1 - n * 2.7);
        handle.lineTo(h0 - n * 1.9);
        handle.closeSubpath();
    }
    QPainterPath rim;
    rim.addEllipse(centre, radius + 1.8, radius + 1.8);
    QPainterPath lens;
    lens.addEllipse(centre, radius - 0.2, radius - 0.2);
    const QPainterPath glass = rim.united(handle);
    // Copied after the plate is drawn, so the lens shows the card and whatever else was drawn
    // before this call, but not the glass's own shadow.
    const QImage beneath = img.copy(); // what the lens magnifies, before its own shadow falls
    dropShadow(img, glass, pressed ? QPointF(0.6, 0.8) : QPointF(1.8, 2.4), pressed ? 1 : 2,
               QColor(50, 35, 15, pressed ? 120 : 105));

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // What the lens shows: the card beneath, a little magnified.
    {
        p.save();
        p.setClipPath(lens);
        QTransform zoom;
        zoom.translate(centre.x(), centre.y());
        // Scaling by 1.35 about the centre: a point 10 from the centre is drawn 13.5 away, so the
        // lens of radius 10.2 shows about 7.6 of the image around it.
        zoom.scale(1.35, 1.35);
        zoom.translate(-centre.x(), -centre.y());
        p.setTransform(zoom);
        p.drawImage(0, 0, beneath);
        p.resetTransform();
        // The square fill is clipped to the lens. The gradient is offset up and left, so the glass
        // is clearest there and bluer towards its lower-right edge.
        QRadialGradient tint(centre - QPointF(3, 3), radius * 1.4);
        tint.setColorAt(0.0, QColor(255, 255, 255, 90));
        tint.setColorAt(0.45, QColor(200, 228, 244, 70));
        tint.setColorAt(0.85, QColor(120, 170, 205, 100));
        tint.setColorAt(1.0, QColor(70, 120, 160, 150));
        p.fillRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), tint);
        p.restore();
    }
    // Handle: dark turned wood with a brass ferrule.
    QLinearGradient wood(h0 + QPointF(-dir.y(), dir.x()) * 2.7,
                         h0 - QPointF(-dir.y(), dir.x()) * 2.7);
    wood.setColorAt(0.0, QColor(40, 22, 14));
    wood.setColorAt(0.4, QColor(120, 66, 36));
    wood.setColorAt(0.55, QColor(150, 92, 54));
    wood.setColorAt(1.0, QColor(48, 26, 16));
    p.fillPath(handle, wood);
    QPainterPath ferrule;
    {
        const QPointF n(-dir.y(), dir.x());
        const QPointF a = centre + dir * (radius + 1.0);
        const QPointF b = centre + dir * (radius + 6.0);
        ferrule.moveTo(a + n * 2.3);
        ferrule.lineTo(b + n * 2.4);
        ferrule.lineTo(b - n * 2.4);
        ferrule.lineTo(a - n * 2.3);
        ferrule.closeSubpath();
    }
    QLinearGradient brass(centre + QPointF(-radius, -radius), centre + QPointF(radius, radius));
    brass.setColorAt(0.0, QColor(250, 226, 150));
    brass.setColorAt(0.45, QColor(196, 150, 62));
    brass.setColorAt(1.0, QColor(120, 84, 26));
    p.fillPath(ferrule, brass);
    // Rim.
    QPainterPath ring = rim.subtracted(lens);
    p.fillPath(ring, brass);
    p.setPen(QPen(QColor(96, 64, 18, 220), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius + 1.8, radius + 1.8);
    p.drawEllipse(centre, radius - 0.2, radius - 0.2);
    // Reflections on the glass.
    p.setPen(QPen(QColor(60, 90, 120, 70), 1.4, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are in 1/16 degree, counter-clockwise from three o'clock. This arc covers -80°
    // to -10°, the lower right; the next covers 100° to 160°, the upper left.
    p.drawArc(QRectF(centre.x() - radius + 1.8, centre.y() - radius + 1.8, 2 * radius - 3.6,
                     2 * radius - 3.6),
              -80 * 16, 70 * 16);
    p.setPen(QPen(QColor(255, 255, 255, pressed ? 170 : 235), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(centre.x() - radius + 2.6, centre.y() - radius + 2.6, 2 * radius - 5.2,
                     2 * radius - 5.2),
              100 * 16, 60 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, pressed ? 120 : 170));
    p.drawEllipse(centre + QPointF(4.2, 4.4), 1.0, 1.0);
    if (pressed) {
        // Held down, the whole button sits a shade darker.
        p.setClipPath(platePath);
        p.fillRect(plate, QColor(70, 50, 20, 22));
    }
}

} // namespace

Skins drawSkins(const Fonts& fonts, int scale) {
    QImage page = drawPaper(scale);
    drawRingStain(page);
    // One larger, paler card for outword; then the three input fields get smaller, yellower cards
    // with tighter corners.
    drawCard(page, outword, QColor(253, 252, 246, 214), 4);
    for (const QRect& field : {inword, number, language}) {
        drawCard(page, field, QColor(255, 246, 204, 232), 2.5);
    }
    const QPointF end = drawTitle(page, fonts);
    // The tail is at (12, 60.5). The tip is 2 past the title's end at y 47.5, but never beyond x
    // 201, so it stops short of the book's left edge at 205.5.
    drawPen(page, QPointF(12, 60.5), QPointF(std::min(end.x() + 2.0, 201.0), 47.5));

    // The copy is taken before any buttons, so the page-turner skins share the paper, cards, title
    // and pen but have their own book.
    QImage turner = page.copy();
    drawPageBook(turner);

    // Each reach is the button's rectangle grown by Grow within SkinSize. pressedVariant receives
    // the reach of the one button that is pressed.
    const QRect searchReach = blockReach(Layout::Search, Grow, SkinSize);
    const QRect leftReach = blockReach(Layout::L, Grow, SkinSize);
    const QRect rightReach = blockReach(Layout::R, Grow, SkinSize);

    Skins s;
    s.fondo1 = page.copy();
    drawSearchButton(s.fondo1, false);
    // Here the redraw only adds the pressed search button to the image it is given.
    s.fondo2 = pressedVariant(s.fondo1, page, searchReach,
                              [](QImage& img) { drawSearchButton(img, true); });

    // The page turner: every button is drawn in turn, so each pressed form is the normal
    // picture with one button's surroundings drawn again.
    auto turnerWith = [&](bool searchDown, bool leftDown, bool rightDown) {
        QImage img = turner.copy();
        drawArrow(img, true, leftDown);
        drawArrow(img, false, rightDown);
        drawSearchButton(img, searchDown);
        return img;
    };
    s.respage = turnerWith(false, false, false);
    // These redraws replace img with a whole new page-turner picture. The buttons are then always
    // drawn in the same order, whichever one is down.
    s.respageS = pressedVariant(s.respage, turner, searchReach,
                                [&](QImage& img) { img = turnerWith(true, false, false); });
    s.respageL = pressedVariant(s.respage, turner, leftReach,
                                [&](QImage& img) { img = turnerWith(false, true, false); });
    s.respageR = pressedVariant(s.respage, turner, rightReach,
                                [&](QImage& img) { img = turnerWith(false, false, true); });
    return s;
}

} // namespace art
