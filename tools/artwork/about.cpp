/*
 * Paints the about picture: an open book lying on a leather cover over a desk, with aged pages,
 * printed text and a leather OK label. drawAbout builds one image in layers, cover then pages then
 * text, each drawn over the last, and then makes two copies, one with the OK button raised and one
 * with it pressed. Shapes are given in logical units; the per-pixel loops divide pixel positions
 * by the image's scale, so noise features keep the same logical size at any scale. Textures are
 * worked into separate images that are transparent outside the filled shape, and only pixels with
 * alpha are changed, so each texture stays inside its shape before being composited.
 */
#include "about.h"

#include "canvas.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {

// Logical coordinates: the fold sits at 213, exactly halfway between the free edges at 13 and 413,
// so both pages are 200 units wide.
constexpr double Spine = 213.0;
constexpr double PageTop = 13.0;
constexpr double PageBottom = 303.0;
constexpr double LeftEdge = 13.0;
constexpr double RightEdge = 413.0;

const QColor Ink(56, 38, 24);
const QColor Rubric(142, 30, 24); // red ink of the title page

// A page's outline; `outer` is its free edge, `lift` moves it (for the leaves beneath).
QPainterPath pageOutline(double outer, double lift) {
    // dir points from the free edge toward the spine: +1 for the left page (outer 13) and -1 for
    // the right (outer 413), with w = 200 for both, so one path serves either page. The top edge
    // curves over to meet the spine 6 units lower; lift moves the whole outline downward.
    const double dir = outer < Spine ? 1.0 : -1.0;
    const double w = std::abs(Spine - outer);
    QPainterPath path;
    path.moveTo(outer, PageTop + 1 + lift);
    path.cubicTo(outer + dir * w * 0.3, PageTop - 3 + lift, Spine - dir * w * 0.25,
                 PageTop - 2 + lift, Spine, PageTop + 6 + lift);
    path.lineTo(Spine, PageBottom + 6 + lift);
    path.cubicTo(Spine - dir * w * 0.25, PageBottom + lift, outer + dir * w * 0.3,
                 PageBottom - 1 + lift, outer, PageBottom + 1 + lift);
    path.closeSubpath();
    return path;
}

// The desk in the corners and the leather cover of the book.
void drawCover(QImage& img) {
    const int scale = scaleOf(img);
    const Noise grain(31);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        const double ly = static_cast<double>(y) / scale;
        for (int x = 0; x < img.width(); ++x) {
            // Noise is sampled at x/40 but y/2.5, stretching the desk grain into horizontal
            // streaks; g = 0.5 gives v = 1 and the base colour (70, 42, 24).
            const double g = grain.fractal(static_cast<double>(x) / scale / 40.0, ly / 2.5, 4, 0.6);
            const double v = 0.75 + 0.5 * g;
            row[x] =
                qRgb(static_cast<int>(70 * v), static_cast<int>(42 * v), static_cast<int>(24 * v));
        }
    }
    QPainterPath cover;
    const QRectF coverRect(3.5, 3.5, 418, 312);
    cover.addRoundedRect(coverRect, 10, 10);
    // The shadow is painted onto the desk before the leather goes on, so only the part that
    // reaches past the cover remains visible.
    dropShadow(img, cover, QPointF(1, 2), 3, QColor(0, 0, 0, 160));

    // Filling the cover into its own transparent image lets the wear loop skip every pixel outside
    // the cover by its zero alpha.
    QImage leather = blankImage(AboutSize, scale);
    {
        QPainter p(&leather);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(QPointF(200, 140), 300);
        g.setColorAt(0.0, QColor(122, 54, 34));
        g.setColorAt(0.8, QColor(96, 40, 26));
        g.setColorAt(1.0, QColor(70, 28, 18));
        p.fillPath(cover, g);
    }
    mottle(leather, QRect(QPoint(0, 0), AboutSize), Noise(32), 9.0, 0.28);
    {
        // Scuffed, lighter wear along the edges of the cover.
        const Noise wear(33);
        for (int y = 0; y < leather.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(leather.scanLine(y));
            const double ly = static_cast<double>(y) / scale;
            for (int x = 0; x < leather.width(); ++x) {
                const QRgb p = row[x];
                if (qAlpha(p) == 0) {
                    continue;
                }
                const double lx = static_cast<double>(x) / scale;
                // edge is the distance to the nearest side of coverRect (3.5..421.5 by
                // 3.5..315.5), so the factor 1 - edge/6 runs from 1 on the rim to 0 six units in;
                // for example, edge 3 gives 0.5, which is then scaled by the squared noise and by
                // 0.9.
                const double edge = std::min({lx - 3.5, 421.5 - lx, ly - 3.5, 315.5 - ly});
                const double w = std::clamp(1.0 - edge / 6.0, 0.0, 1.0) *
                                 std::pow(wear.fractal(lx / 5.0, ly / 5.0, 3, 0.5), 2.0) * 0.9;
                // Red gains the most and blue the least, so the wear lightens toward tan; each
                // channel is capped at 255.
                row[x] = qRgba(std::min(255, static_cast<int>(qRed(p) + w * 70)),
                               std::min(255, static_cast<int>(qGreen(p) + w * 45)),
                               std::min(255, static_cast<int>(qBlue(p) + w * 30)), qAlpha(p));
            }
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, leather);
    p.setPen(QPen(QColor(40, 16, 10), 1.0));
    p.drawPath(cover);
}

// The two pages: aged paper with a darker gutter, foxing and leaves stacked beneath.
void drawPages(QImage& img) {
    const int scale = scaleOf(img);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Gutter shadow of the whole block on the cover.
        for (int i = 5; i >= 1; --i) {
            const QColor leaf = QColor(222, 204, 164).darker(100 + 7 * i);
            p.setPen(QPen(QColor(130, 104, 70), 0.6));
            p.setBrush(leaf);
            p.drawPath(pageOutline(LeftEdge - i * 0.9, i * 0.9));
            p.drawPath(pageOutline(RightEdge + i * 0.9, i * 0.9));
        }
    }

    // White page shapes on transparency make alpha the page mask, antialiased edges included, for
    // the loop below.
    QImage paper = blankImage(AboutSize, scale);
    {
        QPainter p(&paper);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(pageOutline(LeftEdge, 0), Qt::white);
        p.fillPath(pageOutline(RightEdge, 0), Qt::white);
    }
    const Noise cloud(41);
    const Noise fibre(42);
    const Noise grain(43);
    for (int y = 0; y < paper.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(paper.scanLine(y));
        const double ly = static_cast<double>(y) / scale;
        for (int x = 0; x < paper.width(); ++x) {
            const int a = qAlpha(row[x]);
            if (a == 0) {
                continue;
            }
            const double lx = static_cast<double>(x) / scale;
            // Spine distance uses the pixel centre, (x + 0.5)/scale, so the gutter shading stays
            // symmetric about the fold.
            const double centre = (x + 0.5) / scale;
            const double outer = lx < Spine ? LeftEdge : RightEdge;
            const double fromSpine = std::abs(centre - Spine);
            // toEdge is the nearest of the free edge, the top and the bottom, each given 2 units
            // of slack; a pixel 5 units from the free edge and 100 from top and bottom gets 5.
            const double toEdge =
                std::min({std::abs(centre - outer), ly - PageTop + 2.0, PageBottom + 2.0 - ly});
            const double c = cloud.fractal(lx / 55.0, ly / 55.0, 4, 0.55) - 0.5;
            const double f = fibre.fractal(lx / 10.0, ly / 2.0, 2, 0.5) - 0.5;
            const double g = grain.grain(x, y) - 0.5;
            // Paper yellows and browns from its edges inwards.
            const double burn = std::exp(-std::max(0.0, toEdge) / 9.0) * 0.22 +
                                std::exp(-std::max(0.0, toEdge) / 40.0) * 0.07;
            // The page curves down into the gutter, in shadow, and catches light on its bend.
            const double gutter =
                std::exp(-fromSpine / 11.0) * 0.34 + std::exp(-fromSpine / 40.0) * 0.08;
            const double bend = 0.03 * std::exp(-std::pow((fromSpine - 150) / 50.0, 2.0));
            // At the spine the gutter term is 0.42, so the paper there keeps about 58% of its
            // brightness; bend peaks at 0.03 at 150 units from the spine.
            const double v = (1.0 - gutter + bend) * (1.0 + 0.045 * c + 0.02 * f + 0.02 * g);
            const double yellow = burn + 0.12 * (c + 0.5);
            // Blue loses the most to yellow and to burn (62 and a factor of 1.0, against 18 and
            // 0.5 for red), so the aged paper shifts toward yellow-brown.
            const double r = (243 - 18 * yellow * 2.0) * v * (1.0 - burn * 0.5);
            const double gg = (232 - 36 * yellow * 2.0) * v * (1.0 - burn * 0.7);
            const double b = (204 - 62 * yellow * 2.0) * v * (1.0 - burn * 1.0);
            // Channels are scaled by the pixel's alpha, so that on partly covered edge pixels no
            // channel exceeds alpha.
            const double k = a / 255.0;
            row[x] = qRgba(static_cast<int>(std::clamp(r, 0.0, 255.0) * k),
                           static_cast<int>(std::clamp(gg, 0.0, 255.0) * k),
                           static_cast<int>(std::clamp(b, 0.0, 255.0) * k), a);
        }
    }
    {
        // Foxing: the little rust-brown spots of old paper.
        QPainter p(&paper);
        p.setRenderHint(QPainter::Antialiasing);
        // SourceAtop paints only where paper is already opaque, so spots and the stain never spill
        // onto the cover or the gap at the fold; seed 44 gives the same 26 spots on every run.
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        Rng rng(44);
        for (int i = 0; i < 26; ++i) {
            const QPointF c(rng.range(20, 406), rng.range(20, 300));
            const double r = rng.range(0.8, 3.2);
            // Each spot halves its alpha at 0.45 of its radius and fades to nothing at r × 2.2.
            QRadialGradient g(c, r * 2.2);
            const int alpha = static_cast<int>(rng.range(25, 70));
            g.setColorAt(0.0, QColor(150, 90, 40, alpha));
            g.setColorAt(0.45, QColor(150, 90, 40, alpha / 2));
            g.setColorAt(1.0, QColor(150, 90, 40, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, r * 2.2, r * 2.2);
        }
        // A faint water mark in the lower right corner of the right page.
        QRadialGradient stain(QPointF(388, 286), 46);
        stain.setColorAt(0.0, QColor(160, 120, 60, 0));
        stain.setColorAt(0.8, QColor(160, 120, 60, 18));
        stain.setColorAt(0.93, QColor(140, 96, 44, 40));
        stain.setColorAt(1.0, QColor(140, 96, 44, 0));
        p.setBrush(stain);
        p.drawEllipse(QPointF(388, 286), 46, 46);
    }
    // The paper is laid over the stacked leaves, and its outlines and the fold are then drawn on
    // top of it.
    QPainter p(&img);
    p.drawImage(0, 0, paper);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 92, 58, 200), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pageOutline(LeftEdge, 0));
    p.drawPath(pageOutline(RightEdge, 0));
    // The fold itself.
    p.setPen(QPen(QColor(90, 64, 38, 150), 1.0));
    // The fold runs from PageTop + 6 to PageBottom + 6, the same spine points at which pageOutline
    // ends its top and bottom curves.
    p.drawLine(QPointF(Spine, PageTop + 6), QPointF(Spine, PageBottom + 6));
}

void centred(QPainter& p, const QFont& font, const QString& text, double cx, double baseline,
             const QColor& color) {
    p.setFont(font);
    p.setPen(color);
    // The width is measured with the same font that is set for drawing, so the text is centred on
    // cx; baseline is the y of the text's baseline.
    const double w = QFontMetricsF(font).horizontalAdvance(text);
    p.drawText(QPointF(cx - w / 2, baseline), text);
}

// A printer's rule: two tapering strokes with a small diamond between them.
void ornament(QPainter& p, double cx, double y, double half, const QColor& color) {
    // save and restore keep the caller's pen and brush; each tapering stroke is 1.8 units thick at
    // its inner end and runs out to a point at half, with a dot 2.5 units beyond.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (double dir : {-1.0, 1.0}) {
        QPainterPath stroke;
        stroke.moveTo(cx + dir * 6, y - 0.9);
        stroke.quadTo(cx + dir * half * 0.6, y - 0.5, cx + dir * half, y);
        stroke.quadTo(cx + dir * half * 0.6, y + 0.5, cx + dir * 6, y + 0.9);
        stroke.closeSubpath();
        p.drawPath(stroke);
        p.drawEllipse(QPointF(cx + dir * (half + 2.5), y), 1.2, 1.2);
    }
    QPainterPath diamond;
    diamond.moveTo(cx, y - 3.5);
    diamond.lineTo(cx + 3.5, y);
    diamond.lineTo(cx, y + 3.5);
    diamond.lineTo(cx - 3.5, y);
    diamond.closeSubpath();
    p.drawPath(diamond);
    p.restore();
}

// A small engraving for the title page: a magnifying glass over an open book.
void engraving(QPainter& p, QPointF c) {
    // c is the centre of the book's fold. The pages are mirrored with dir; each has six lines of
    // type, with the last one shorter (20 units against 29).
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(76, 50, 30);
    p.setBrush(Qt::NoBrush);
    // The book.
    for (double dir : {-1.0, 1.0}) {
        QPainterPath page;
        page.moveTo(c.x(), c.y() - 10);
        page.cubicTo(c.x() + dir * 10, c.y() - 16, c.x() + dir * 24, c.y() - 16, c.x() + dir * 34,
                     c.y() - 13);
        page.lineTo(c.x() + dir * 34, c.y() + 15);
        page.cubicTo(c.x() + dir * 24, c.y() + 12, c.x() + dir * 10, c.y() + 12, c.x(), c.y() + 18);
        p.setPen(QPen(ink, 1.1));
        p.drawPath(page);
        QPainterPath under;
        under.moveTo(c.x(), c.y() + 21);
        under.cubicTo(c.x() + dir * 10, c.y() + 15, c.x() + dir * 24, c.y() + 15, c.x() + dir * 36,
                      c.y() + 18);
        under.lineTo(c.x() + dir * 36, c.y() - 10);
        p.setPen(QPen(ink, 0.9));
        p.drawPath(under);
        // Lines of type.
        p.setPen(QPen(QColor(76, 50, 30, 150), 0.8));
        for (int i = 0; i < 6; ++i) {
            const double y = c.y() - 8 + i * 4;
            const double a = dir * 6;
            const double b = dir * (i == 5 ? 20 : 29);
            p.drawLine(QPointF(c.x() + a, y - 1.5 + std::abs(a) * 0.02),
                       QPointF(c.x() + b, y - 1.5 - std::abs(b) * 0.02));
        }
    }
    // The glass, lying over the right page, with hatched shading on its handle.
    const QPointF lens = c + QPointF(14, -2);
    // The rim is first filled with an almost opaque paper colour so that the type lines beneath
    // are covered before the lens hatching and the rim strokes are drawn.
    QPainterPath rim;
    rim.addEllipse(lens, 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(248, 238, 214, 230));
    p.drawPath(rim);
    p.setPen(QPen(QColor(76, 50, 30, 190), 1.1));
    for (int i = 0; i < 3; ++i) {
        const double y = lens.y() - 5 + i * 5.5;
        p.drawLine(QPointF(lens.x() - 8, y), QPointF(lens.x() + (i == 2 ? 3 : 8), y));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 2.2));
    p.drawEllipse(lens, 12, 12);
    p.setPen(QPen(ink, 0.7));
    p.drawEllipse(lens, 9.8, 9.8);
    // The handle points 0.75 rad below the x axis, down and to the right, since y grows downward;
    // n is perpendicular to it and gives half-widths of 2.2 at the rim and 3.0 at the end.
    const QPointF d(std::cos(0.75), std::sin(0.75));
    const QPointF n(-d.y(), d.x());
    QPainterPath handle;
    handle.moveTo(lens + d * 13 + n * 2.2);
    handle.lineTo(lens + d * 30 + n * 3.0);
    handle.quadTo(lens + d * 33, lens + d * 30 - n * 3.0);
    handle.lineTo(lens + d * 13 - n * 2.2);
    handle.closeSubpath();
    p.setBrush(QColor(248, 238, 214));
    p.setPen(QPen(ink, 1.1));
    p.drawPath(handle);
    p.setPen(QPen(ink, 0.6));
    for (int i = 0; i < 8; ++i) {
        const QPointF a = lens + d * (15 + i * 2.0) + n * 0.2;
        p.drawLine(a, a - n * 2.3);
    }
    // Rays of light from the glass.
    p.setPen(QPen(QColor(76, 50, 30, 120), 0.6));
    for (int i = 0; i < 5; ++i) {
        // The rays span angles from -2.2 to -0.92 rad, to the upper left and up, and alternate
        // rays are 3 units longer.
        const double a = -2.2 + i * 0.32;
        const QPointF u(std::cos(a), std::sin(a));
        p.drawLine(lens + u * 15, lens + u * (19 + (i % 2) * 3));
    }
    p.restore();
}

// The text on both pages.
void drawText(QImage& img, const Fonts& fonts) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Left page, below the OK button: sharing and updates.
    const double lc = (LeftEdge + Spine) / 2 + 1;
    ornament(p, lc, 110, 52, QColor(120, 80, 50));
    const QFont body = fonts.bookFont(15);
    const QFont italic = fonts.bookFont(15, true);
    centred(p, fonts.bookFont(17, false, true), QStringLiteral("Free to share"), lc, 138, Rubric);
    centred(p, body, QStringLiteral("Versifex 2.0 may be freely"), lc, 160, Ink);
    centred(p, body, QStringLiteral("copied and distributed,"), lc, 177, Ink);
    centred(p, body, QStringLiteral("to anyone, at no cost."), lc, 194, Ink);
    centred(p, italic, QStringLiteral("For updates and new word lists,"), lc, 221, Ink);
    centred(p, italic, QStringLiteral("look at"), lc, 238, Ink);
    const QFont link = fonts.bookFont(13);
    const QColor linkInk(34, 52, 104);
    centred(p, link, QStringLiteral("https://versifex.example.org"), lc, 260, linkInk);
    centred(p, link, QStringLiteral("https://www.example.org/versifex"), lc, 278, linkInk);
    // Each page number is moved 6 units toward its page's outer edge: the left one with lc - 6,
    // the right one with rc + 6.
    centred(p, fonts.bookFont(12, true), QStringLiteral("ii"), lc - 6, 298, QColor(90, 66, 44));

    // Right page: the title page.
    const double rc = (Spine + RightEdge) / 2 - 1;
    engraving(p, QPointF(rc, 52));
    centred(p, fonts.bookFont(38), QStringLiteral("Versifex 2.0"), rc, 124, Rubric);
    centred(p, fonts.bookFont(15, true), QStringLiteral("rhymes found by the endings"), rc, 146,
            Ink);
    centred(p, fonts.bookFont(15, true), QStringLiteral("of words"), rc, 163, Ink);
    ornament(p, rc, 181, 46, QColor(120, 80, 50));
    centred(p, fonts.bookFont(13, true), QStringLiteral("made by"), rc, 205, QColor(96, 70, 46));
    centred(p, fonts.bookFont(16), QStringLiteral("the Versifex project"), rc, 224, Ink);
    centred(p, fonts.bookFont(13, true), QStringLiteral("programming and design"), rc, 249,
            QColor(96, 70, 46));
    centred(p, fonts.bookFont(16), QStringLiteral("the Versifex project"), rc, 268, Ink);
    centred(p, fonts.bookFont(12, true), QStringLiteral("iii"), rc + 6, 298, QColor(90, 66, 44));
}

// The OK button: a tooled leather label glued to the page, raised or pressed in.
void drawOkButton(QImage& img, const Fonts& fonts, bool pressed) {
    const QRectF label(21.5, 38.5, 92, 52);
    QPainterPath path;
    path.addRoundedRect(label, 8, 8);
    const FaceLook look{
        .raised = {{0.0, QColor(164, 60, 42)},
                   {0.5, QColor(130, 40, 28)},
                   {1.0, QColor(96, 26, 18)}},
        .pressed = {{0.0, QColor(78, 22, 16)}, {1.0, QColor(112, 36, 26)}},
        .drop = {QPointF(1.2, 2.0), 2, QColor(50, 30, 10, 150)},
        .hollow = {QPointF(1.5, 2.0), 3, QColor(20, 5, 0, 200)},
        .outline = QPen(QColor(50, 14, 8), 1.0),
    };
    // The grain is mottled on a copy of the face and drawn back clipped to the rounded label, so
    // the mottle stays inside the button's outline.
    buttonFace(img, path, label.top(), label.bottom(), look, pressed, [&](QImage& face) {
        // The leather's grain, mottled into the filled face only.
        QImage grain = face.copy();
        mottle(grain, label.toAlignedRect(), Noise(51), 5.0, 0.16);
        QPainter p(&face);
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipPath(path);
        p.drawImage(0, 0, grain);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // When the button is pressed, the frame and the letters move one unit right and down; the rim
    // highlight is drawn only on the raised button.
    const QPointF shift = pressed ? QPointF(1, 1) : QPointF(0, 0);
    if (!pressed) {
        QPainterPath hi;
        hi.addRoundedRect(label.adjusted(1, 1, -1, -1), 7, 7);
        p.setPen(QPen(QColor(255, 190, 160, 90), 1.0));
        p.drawPath(hi);
    }
    // Gold tooling: a fine frame and the letters.
    const QColor gold = pressed ? QColor(196, 156, 76) : QColor(232, 196, 112);
    QPainterPath frame;
    frame.addRoundedRect(label.adjusted(5, 5, -5, -5).translated(shift), 4.5, 4.5);
    p.setPen(QPen(gold, 0.9));
    p.drawPath(frame);
    QPainterPath letters;
    const QFont font = fonts.bookFont(30, false, true);
    const double w = QFontMetricsF(font).horizontalAdvance(QStringLiteral("OK"));
    // The letters are centred horizontally by their advance width; the shadow copy, offset by
    // (0.7, 0.8), is filled first, then the gold gradient, lighter at the top, goes over it.
    letters.addText(QPointF(label.center().x() - w / 2, label.center().y() + 10.5) + shift, font,
                    QStringLiteral("OK"));
    // Letters pressed into the leather: dark below-right of gold, light above-left.
    p.fillPath(letters.translated(0.7, 0.8), QColor(40, 10, 4, 200));
    QLinearGradient g(0, label.top() + 12, 0, label.bottom() - 12);
    g.setColorAt(0.0, gold.lighter(118));
    g.setColorAt(1.0, gold.darker(118));
    p.fillPath(letters, g);
}

} // namespace

AboutPictures drawAbout(const Fonts& fonts, int scale) {
    // The layers must be drawn in this order because each paints over the one before.
    QImage book = blankImage(AboutSize, scale);
    drawCover(book);
    drawPages(book);
    drawText(book, fonts);

    AboutPictures a;
    // The button is drawn on a copy so that book stays without a button and can serve as the base
    // that pressedVariant uses with the area blockReach gives around AboutOk.
    a.about1 = book.copy();
    drawOkButton(a.about1, fonts, false);
    a.about2 = pressedVariant(a.about1, book, blockReach(AboutOk, 4, AboutSize),
                              [&](QImage& img) { drawOkButton(img, fonts, true); });
    return a;
}

} // namespace art
