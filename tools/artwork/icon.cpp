#include "icon.h"

#include "canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// What changes with the size: small icons get thicker strokes, fewer details and
// coordinates on whole pixels so that edges stay sharp.
struct Geometry {
    double left, right, spine;       // book
    double topOuter, topSpine;       // top edge of the pages at the outer edge and the spine
    double bottomOuter, bottomSpine; // bottom edge of the pages
    double coverDepth;               // how far the cover shows below the pages
    double outline;                  // stroke of the outlines
    int textLines;                   // lines of type per page
    QPointF lens;                    // magnifying glass
    double lensRadius, rim;
    QPointF handleEnd;
    double handleWidth;
};

Geometry geometryFor(int n) {
    Geometry g{};
    switch (n) {
    case 24:
        g = {.left = 0.5,
             .right = 23.5,
             .spine = 12.0,
             .topOuter = 5.5,
             .topSpine = 9.0,
             .bottomOuter = 18.5,
             .bottomSpine = 20.5,
             .coverDepth = 2.0,
             .outline = 1.0,
             .textLines = 2,
             .lens = {15.0, 9.0},
             .lensRadius = 5.0,
             .rim = 1.6,
             .handleEnd = {22.8, 22.4},
             .handleWidth = 3.0};
        break;
    case 32:
        g = {.left = 1.0,
             .right = 31.0,
             .spine = 16.0,
             .topOuter = 7.5,
             .topSpine = 12.0,
             .bottomOuter = 24.5,
             .bottomSpine = 27.0,
             .coverDepth = 2.5,
             .outline = 1.0,
             .textLines = 3,
             .lens = {20.0, 12.5},
             .lensRadius = 7.2,
             .rim = 2.0,
             .handleEnd = {30.3, 29.8},
             .handleWidth = 3.8};
        break;
    default: // 48
        g = {.left = 1.5,
             .right = 46.5,
             .spine = 24.0,
             .topOuter = 11.5,
             .topSpine = 18.0,
             .bottomOuter = 37.0,
             .bottomSpine = 41.0,
             .coverDepth = 3.5,
             .outline = 1.2,
             .textLines = 5,
             .lens = {30.0, 19.0},
             .lensRadius = 10.6,
             .rim = 2.8,
             .handleEnd = {45.5, 44.8},
             .handleWidth = 5.2};
        break;
    }
    return g;
}

// At 16 pixels every pixel counts: the icon is set pixel by pixel, like a mosaic.
QImage pixelIcon16() {
    static const char* const rows[16] = {
        "........RRRR....", //
        ".......RGGGGR...", //
        "......RGHGGGGR..", //
        "......RHGGGGgR..", //
        ".KKKK.RGTTTTGRK.", //
        "KWWWWKRGGGGggRWK", //
        "KWWWWWWRGGggRWWK", //
        "KWWWWWWSRRRRhWWK", //
        "KWttttWSSWttdhWK", //
        "KWWWWWWSSWWWWdhK", //
        "KWttttWSSWttttdh", //
        "KWWWWWWSSWWWWWWd", //
        "KWtttWWSSWtttWWK", //
        "KKKKWWWSSWWWKKKK", //
        "BBBBKKKKKKKKBBBB", //
        ".bbbbbbbbbbbbbb.", //
    };
    auto colour = [](char c) -> QRgb {
        switch (c) {
        case 'K':
            return qRgb(28, 36, 66); // outline
        case 'W':
            return qRgb(252, 252, 248); // paper
        case 'S':
            return qRgb(206, 210, 222); // paper in the fold
        case 't':
            return qRgb(128, 136, 160); // type
        case 'B':
            return qRgb(52, 96, 184); // cover
        case 'b':
            return qRgb(30, 58, 128); // cover in shadow
        case 'R':
            return qRgb(44, 48, 62); // rim of the glass
        case 'G':
            return qRgb(208, 232, 250); // glass
        case 'g':
            return qRgb(162, 200, 234); // glass, far side
        case 'H':
            return qRgb(255, 255, 255); // gleam
        case 'T':
            return qRgb(66, 82, 128); // type, magnified
        case 'h':
            return qRgb(176, 96, 42); // handle
        case 'd':
            return qRgb(96, 48, 18); // handle in shadow
        default:
            return qRgba(0, 0, 0, 0);
        }
    };
    QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            img.setPixel(x, y, colour(rows[y][x]));
        }
    }
    return img;
}

} // namespace

QImage drawIcon(int size) {
    if (size == 16) {
        return pixelIcon16();
    }
    // Above 48 pixels the 48-pixel design is drawn larger: its detail is made for every size
    // from there up.
    const int n = std::min(size, 48);
    const Geometry g = geometryFor(n);
    QImage img = blankImage(QSize(size, size));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(static_cast<double>(size) / n, static_cast<double>(size) / n);

    const QColor outline(28, 36, 66);
    const QColor coverTop(58, 104, 190);
    const QColor coverBottom(30, 60, 130);

    // The cover, a little wider and deeper than the pages.
    QPainterPath cover;
    cover.moveTo(g.left, g.topOuter + 3);
    cover.lineTo(g.spine, g.topSpine + 3);
    cover.lineTo(g.right, g.topOuter + 3);
    cover.lineTo(g.right, g.bottomOuter + g.coverDepth);
    cover.lineTo(g.spine, g.bottomSpine + g.coverDepth);
    cover.lineTo(g.left, g.bottomOuter + g.coverDepth);
    cover.closeSubpath();
    QLinearGradient cg(0, g.topOuter, 0, g.bottomSpine + g.coverDepth);
    cg.setColorAt(0, coverTop);
    cg.setColorAt(1, coverBottom);
    p.setPen(QPen(outline, g.outline));
    p.setBrush(cg);
    p.drawPath(cover);

    // The pages, curving up from the spine.
    const double inset = n >= 32 ? 1.5 : 1.0;
    for (double dir : {-1.0, 1.0}) {
        const double outer = dir < 0 ? g.left + inset : g.right - inset;
        const double w = std::abs(outer - g.spine);
        QPainterPath page;
        page.moveTo(g.spine, g.topSpine);
        page.cubicTo(g.spine + dir * w * 0.3, g.topOuter - (g.topSpine - g.topOuter) * 0.6,
                     outer - dir * w * 0.3, g.topOuter - 0.5, outer, g.topOuter);
        page.lineTo(outer, g.bottomOuter);
        page.cubicTo(outer - dir * w * 0.3, g.bottomOuter - 0.5, g.spine + dir * w * 0.3,
                     g.bottomOuter - 0.5, g.spine, g.bottomSpine);
        page.closeSubpath();
        QLinearGradient pg(g.spine, 0, outer, 0);
        pg.setColorAt(0.0, QColor(200, 204, 212));
        pg.setColorAt(0.25, QColor(246, 246, 242));
        pg.setColorAt(1.0, QColor(255, 255, 252));
        p.setPen(QPen(outline, g.outline));
        p.setBrush(pg);
        p.drawPath(page);

        // Lines of type on the left page (the glass covers the right one).
        if (dir < 0) {
            p.setPen(QPen(QColor(120, 128, 150), 1.0));
            for (int i = 0; i < g.textLines; ++i) {
                const double y0 = g.topSpine + (n >= 32 ? 2.5 : 2.0);
                const double y1 = g.bottomOuter - (n >= 32 ? 3.0 : 2.0);
                const double y =
                    std::floor(y0 + (y1 - y0) * i / std::max(1, g.textLines - 1)) + 0.5;
                const double a = g.left + inset + 2.5;
                const double b = g.spine - 2.5 - (i == g.textLines - 1 ? w * 0.3 : 0);
                p.drawLine(QPointF(a, y), QPointF(b, y));
            }
        }
    }

    // The fold between the pages.
    p.setPen(QPen(outline, g.outline));
    p.drawLine(QPointF(g.spine, g.topSpine), QPointF(g.spine, g.bottomSpine));

    // The magnifying glass: handle first, then the rim and the glass.
    const QPointF d = (g.handleEnd - g.lens) /
                      std::hypot(g.handleEnd.x() - g.lens.x(), g.handleEnd.y() - g.lens.y());
    const QPointF nrm(-d.y(), d.x());
    const QPointF h0 = g.lens + d * (g.lensRadius + g.rim * 0.5);
    QPainterPath handle;
    handle.moveTo(h0 + nrm * g.handleWidth * 0.42);
    handle.lineTo(g.handleEnd + nrm * g.handleWidth * 0.5 - d * g.handleWidth * 0.5);
    handle.quadTo(g.handleEnd + d * g.handleWidth * 0.2,
                  g.handleEnd - nrm * g.handleWidth * 0.5 - d * g.handleWidth * 0.5);
    handle.lineTo(h0 - nrm * g.handleWidth * 0.42);
    handle.closeSubpath();
    QLinearGradient hg(h0 + nrm * g.handleWidth * 0.5, h0 - nrm * g.handleWidth * 0.5);
    hg.setColorAt(0.0, QColor(70, 34, 14));
    hg.setColorAt(0.45, QColor(176, 96, 44));
    hg.setColorAt(1.0, QColor(92, 44, 18));
    p.setPen(QPen(QColor(40, 20, 8), n >= 32 ? 1.0 : 0.8));
    p.setBrush(hg);
    p.drawPath(handle);

    // The glass shows the page beneath, enlarged: paler paper and thick lines of type.
    QPainterPath lens;
    lens.addEllipse(g.lens, g.lensRadius, g.lensRadius);
    QRadialGradient glass(g.lens - QPointF(g.lensRadius, g.lensRadius) * 0.35, g.lensRadius * 1.5);
    glass.setColorAt(0.0, QColor(255, 255, 255));
    glass.setColorAt(0.6, QColor(214, 236, 252));
    glass.setColorAt(1.0, QColor(150, 196, 232));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawPath(lens);
    {
        p.save();
        p.setClipPath(lens);
        p.setPen(QPen(QColor(70, 86, 130), n >= 48 ? 2.0 : 1.5));
        const double step = g.lensRadius * 0.62;
        for (int i = -1; i <= 1; ++i) {
            const double y = std::round(g.lens.y() + i * step) + (n >= 48 ? 0.0 : 0.25);
            const double x0 = g.lens.x() - g.lensRadius * 0.72;
            const double x1 = g.lens.x() + g.lensRadius * (i == 1 ? 0.15 : 0.72);
            p.drawLine(QPointF(x0, y), QPointF(x1, y));
        }
        p.restore();
    }
    // Rim: dark metal with a light edge towards the top left.
    QLinearGradient rg(g.lens - QPointF(g.lensRadius, g.lensRadius),
                       g.lens + QPointF(g.lensRadius, g.lensRadius));
    rg.setColorAt(0.0, QColor(150, 158, 176));
    rg.setColorAt(0.5, QColor(70, 76, 92));
    rg.setColorAt(1.0, QColor(30, 34, 44));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(rg), g.rim));
    p.drawEllipse(g.lens, g.lensRadius, g.lensRadius);
    if (n >= 32) {
        p.setPen(QPen(QColor(20, 24, 34), 0.8));
        p.drawEllipse(g.lens, g.lensRadius + g.rim / 2, g.lensRadius + g.rim / 2);
    }
    // Gleam.
    p.setPen(QPen(QColor(255, 255, 255, 230), n >= 48 ? 2.0 : 1.3, Qt::SolidLine, Qt::RoundCap));
    const double r = g.lensRadius * 0.62;
    p.drawArc(QRectF(g.lens.x() - r, g.lens.y() - r, 2 * r, 2 * r), 105 * 16, 55 * 16);
    return img;
}

} // namespace art
