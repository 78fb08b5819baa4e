/*
 * Implements the shared drawing helpers. A SplitMix64 generator and hashed value noise give
 * repeatable randomness. blankImage stores a device-pixel scale in each picture, and blur, mottle
 * and the shadow helpers read it back with scaleOf. Shadows are painted on a transparent layer
 * around the shape, blurred by repeated box passes and composited onto the target, and buttonFace
 * stacks them in a fixed order. blockReach, devicePixels and pressedVariant build a pressed-button
 * picture that differs from the normal one only inside whole 16-pixel blocks, and writeJpeg saves
 * the result.
 */
#include "canvas.h"

#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace art {

// One SplitMix64 step: the state grows by a fixed constant and the returned value is a scrambled
// copy of it, so a given seed always yields the same sequence.
std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // Keeps the top 53 bits and divides by 2^53, giving a double in [0, 1) whose every possible
    // value is exactly representable.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

namespace {

// Mixes both coordinates and the seed into 32 bits; lattice and grain divide the result by 2^32 -
// 1 to land in [0, 1].
std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x27D4EB2DU;
    h ^= x * 0x85EBCA6BU;
    h = (h << 13) | (h >> 19);
    h ^= y * 0xC2B2AE35U;
    h ^= h >> 16;
    h *= 0x7FEB352DU;
    h ^= h >> 15;
    h *= 0x846CA68BU;
    h ^= h >> 16;
    return h;
}

// Smoothstep: maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope at both ends, so the blended
// noise shows no creases along lattice lines.
double smooth(double t) {
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

double Noise::lattice(int x, int y) const {
    return hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed_) / 4294967295.0;
}

double Noise::at(double x, double y) const {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double a = lattice(ix, iy);
    const double b = lattice(ix + 1, iy);
    const double c = lattice(ix, iy + 1);
    const double d = lattice(ix + 1, iy + 1);
    const double top = a + (b - a) * tx;
    const double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double Noise::fractal(double x, double y, int octaves, double persistence) const {
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    double scale = 1.0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave is moved by a different amount so that lattice points do not line up.
        sum += weight * at(x * scale + i * 17.31, y * scale - i * 9.77);
        total += weight;
        weight *= persistence;
        scale *= 2.0;
    }
    return sum / total;
}

// Shifting x and changing the seed makes these values differ from the lattice values at the same
// point.
double Noise::grain(int x, int y) const {
    return hash(static_cast<std::uint32_t>(x) + 0x51ED27U, static_cast<std::uint32_t>(y),
                seed_ ^ 0xA5A5A5A5U) /
           4294967295.0;
}

// The buffer holds size * scale device pixels, and the ratio lets painters work in logical pixels;
// e.g. 426 x 320 at scale 2 is 852 x 640.
QImage blankImage(QSize size, int scale) {
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

// Truncates the ratio to an int, which matches the whole-number scales blankImage sets.
int scaleOf(const QImage& image) {
    return static_cast<int>(image.devicePixelRatio());
}

namespace {

// One box-blur pass along rows (horizontal) or columns, all four channels, edges clamped.
void boxPass(QImage& image, int radius, bool horizontal) {
    const int w = image.width();
    const int h = image.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    // Each line is copied out first, because results are written back in place while the sliding
    // window still needs the original values.
    std::vector<QRgb> line(static_cast<std::size_t>(length));
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        auto pixel = [&](int i) -> QRgb& {
            return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(l))[i]
                              : reinterpret_cast<QRgb*>(image.scanLine(i))[l];
        };
        for (int i = 0; i < length; ++i) {
            line[static_cast<std::size_t>(i)] = pixel(i);
        }
        auto at = [&](int i) {
            return line[static_cast<std::size_t>(std::clamp(i, 0, length - 1))];
        };
        // The first window is centred on pixel 0, and clamping repeats the edge pixel for the
        // positions before it; e.g. radius 2 sums pixels 0, 0, 0, 1, 2.
        int sa = 0, sr = 0, sg = 0, sb = 0;
        for (int i = -radius; i <= radius; ++i) {
            const QRgb p = at(i);
            sa += qAlpha(p);
            sr += qRed(p);
            sg += qGreen(p);
            sb += qBlue(p);
        }
        for (int i = 0; i < length; ++i) {
            // Adding radius before dividing by window rounds to nearest. The window then slides
            // one pixel by dropping i - radius and taking in i + radius + 1.
            pixel(i) = qRgba((sr + radius) / window, (sg + radius) / window, (sb + radius) / window,
                             (sa + radius) / window);
            const QRgb out = at(i - radius);
            const QRgb in = at(i + radius + 1);
            sa += qAlpha(in) - qAlpha(out);
            sr += qRed(in) - qRed(out);
            sg += qGreen(in) - qGreen(out);
            sb += qBlue(in) - qBlue(out);
        }
    }
}

} // namespace

void blur(QImage& image, int radius) {
    if (radius <= 0) {
        return;
    }
    // Three passes of a box a third as wide come close to a Gaussian of the given reach.
    const int r = std::max(1, radius * scaleOf(image) / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image, r, true);
        boxPass(image, r, false);
    }
}

namespace {

// The bounding box of `shape` on whole pixels, grown by `margin` on every side.
QRect grownBounds(const QPainterPath& shape, int margin) {
    // toAlignedRect rounds outwards, so the box always contains the whole shape.
    return shape.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

// A transparent layer covering `box` of a picture drawn at `scale`, on which `paint` draws
// antialiased in the picture's own coordinates.
QImage layerOver(const QRect& box, int scale, const std::function<void(QPainter&)>& paint) {
    // The layer has the target's scale and is translated so that the shape's own coordinates land
    // inside it.
    QImage layer = blankImage(box.size(), scale);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-box.topLeft());
    paint(p);
    return layer;
}

} // namespace

void dropShadow(QImage& target, const QPainterPath& shape, QPointF offset, int radius,
                const QColor& color) {
    // The margin of 2 * radius + 2 leaves room for the blur to spread past the shape's edge
    // without being cut off.
    const QRect box = grownBounds(shape, radius * 2 + 2);
    QImage layer = layerOver(box, scaleOf(target), [&](QPainter& p) { p.fillPath(shape, color); });
    blur(layer, radius);
    QPainter p(&target);
    p.drawImage(QPointF(box.topLeft()) + offset, layer);
}

void innerShadow(QImage& target, const QPainterPath& shape, QPointF offset, int radius,
                 const QColor& color) {
    // The margin also grows with the offset, so the filled region still spans the box after the
    // offset is applied.
    const int margin =
        radius * 2 + 4 + static_cast<int>(std::ceil(std::abs(offset.x()) + std::abs(offset.y())));
    const QRect box = grownBounds(shape, margin);
    // Everything outside the shape, moved by the offset, blurred, kept only inside.
    QImage layer = layerOver(box, scaleOf(target), [&](QPainter& p) {
        // The fill covers a rectangle larger than the box with the shape cut out. After blurring,
        // its colour bleeds across the shape's edge into the inside.
        QPainterPath outside;
        outside.addRect(QRectF(box).adjusted(-margin, -margin, margin, margin));
        outside = outside.subtracted(shape.translated(-offset));
        p.fillPath(outside.translated(offset), color);
    });
    blur(layer, radius);
    {
        const QImage mask =
            layerOver(box, scaleOf(target), [&](QPainter& p) { p.fillPath(shape, Qt::black); });
        QPainter p(&layer);
        // DestinationIn keeps the blurred layer only where the mask is painted and scales it by
        // the mask's alpha, so the shadow stays inside the shape and fades at antialiased edges.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, mask);
    }
    QPainter p(&target);
    p.drawImage(box.topLeft(), layer);
}

void buttonFace(QImage& target, const QPainterPath& face, double top, double bottom,
                const FaceLook& look, bool pressed, const std::function<void(QImage&)>& texture) {
    // Order matters: the drop shadow goes first so the face covers it, the texture lies over the
    // fill, the inner shadow darkens the texture too, and the outline comes last so nothing hides
    // it.
    if (!pressed) {
        dropShadow(target, face, look.drop.offset, look.drop.radius, look.drop.color);
    }
    {
        QPainter p(&target);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, top, 0, bottom);
        g.setStops(pressed ? look.pressed : look.raised);
        p.fillPath(face, g);
    }
    if (texture) {
        texture(target);
    }
    if (pressed) {
        innerShadow(target, face, look.hollow.offset, look.hollow.radius, look.hollow.color);
    }
    QPainter p(&target);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(look.outline);
    p.setBrush(Qt::NoBrush);
    p.drawPath(face);
}

void mottle(QImage& image, const QRect& area, const Noise& noise, double feature, double strength) {
    const int scale = scaleOf(image);
    // Clipping to the image rect lets an area that reaches past the picture be passed without
    // indexing outside the scan lines.
    const QRect r = devicePixels(area, scale).intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Noise is sampled in logical coordinates, so the mottling has the same pattern at scale 1
        // and 2.
        const double ly = static_cast<double>(y) / scale;
        for (int x = r.left(); x <= r.right(); ++x) {
            const double lx = static_cast<double>(x) / scale;
            const double n = noise.fractal(lx / feature, ly / feature, 4, 0.55);
            // f runs from 1 - strength at n = 0 to 1 at n = 1; e.g. strength 0.2 and n = 0.5 give
            // 0.9. Only colours darken and alpha is kept, so premultiplied colour never exceeds
            // alpha.
            const double f = 1.0 - strength * (1.0 - n);
            const QRgb p = row[x];
            row[x] = qRgba(static_cast<int>(qRed(p) * f), static_cast<int>(qGreen(p) * f),
                           static_cast<int>(qBlue(p) * f), qAlpha(p));
        }
    }
}

QRect blockReach(const QRect& button, int grow, QSize size) {
    const QRect g = button.adjusted(-grow, -grow, grow, grow);
    // Example: button (20, 30, 40 x 20) grown by 4 spans 16..63 by 26..53. Rounding out to blocks
    // gives left 16, top 16, right 64 and bottom 64, a 48 x 48 rectangle. Negative edges are
    // clamped to 0.
    const int left = std::max(0, g.left() / 16 * 16);
    const int top = std::max(0, g.top() / 16 * 16);
    const int right = (g.right() / 16 + 1) * 16; // one past the last column
    const int bottom = (g.bottom() / 16 + 1) * 16;
    return QRect(left, top, right - left, bottom - top).intersected(QRect(QPoint(0, 0), size));
}

QRect devicePixels(const QRect& logical, int scale) {
    // Both the position and the size are multiplied, so a logical rect maps to the exact block of
    // device pixels beneath it.
    return QRect(logical.topLeft() * scale, logical.size() * scale);
}

namespace {

// Copies the device pixels inside `rect` from `source` to the same place in `target`.
void paste(QImage& target, const QImage& source, const QRect& rect) {
    // The row copies assume 4-byte pixels in the same layout, and rect must lie inside both
    // images.
    Q_ASSERT(source.format() == target.format() && source.size() == target.size());
    const auto bytes = static_cast<std::size_t>(rect.width()) * sizeof(QRgb);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        std::memcpy(target.scanLine(y) + rect.left() * sizeof(QRgb),
                    source.constScanLine(y) + rect.left() * sizeof(QRgb), bytes);
    }
}

} // namespace

QImage pressedVariant(const QImage& normal, const QImage& under, const QRect& reach,
                      const std::function<void(QImage&)>& paintPressed) {
    const QRect pixels = devicePixels(reach, scaleOf(normal));
    QImage result = normal.copy();
    // Restoring the picture without the button first removes the raised face and its drop shadow
    // inside the reach, so the pressed face is drawn over bare background.
    paste(result, under, pixels);
    // The pressed button is drawn on a scratch copy and only its reach is taken over, so
    // nothing outside can change.
    QImage scratch = result.copy();
    paintPressed(scratch);
    paste(result, scratch, pixels);
    return result;
}

bool writeJpeg(const QImage& image, const QString& path, int quality) {
    // Quality runs from 0 to 100, and the two switches below give a plain baseline JPEG.
    QImageWriter writer(path, "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    // JPEG holds no alpha channel, so the image is first converted to opaque 32-bit RGB.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace art
