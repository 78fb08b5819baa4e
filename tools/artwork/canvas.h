// Drawing helpers shared by every picture of the generator: a repeatable random source,
// smooth noise for paper and leather, soft shadows and the pressed-button bookkeeping.
#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>

namespace art {

// SplitMix64: small, fast and the same on every machine, so the pictures are reproducible.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform(); // in [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

// Smooth value noise in [0, 1] on an integer lattice, fixed by its seed.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}
    double at(double x, double y) const;
    // Sum of octaves, each twice as fine and `persistence` times as strong; result in [0, 1].
    double fractal(double x, double y, int octaves, double persistence = 0.5) const;
    // White noise in [0, 1] for one pixel.
    double grain(int x, int y) const;

private:
    double lattice(int x, int y) const;
    std::uint32_t seed_;
};

// A transparent premultiplied image of `size` pixels, drawn at `scale` device pixels to each
// of them: QPainter works on it in those (logical) pixels, its scan lines hold device pixels.
QImage blankImage(QSize size, int scale = 1);

// How many device pixels an image drawn by blankImage has to each logical pixel.
int scaleOf(const QImage& image);

// Three box-blur passes (close to a Gaussian) over every channel of a premultiplied image;
// `radius` in logical pixels.
void blur(QImage& image, int radius);

// Paints the blurred silhouette of `shape` in `color`, shifted by `offset`.
void dropShadow(QImage& target, const QPainterPath& shape, QPointF offset, int radius,
                const QColor& color);

// Paints a soft shadow inside `shape` falling from its upper left edge, as in a hollow.
void innerShadow(QImage& target, const QPainterPath& shape, QPointF offset, int radius,
                 const QColor& color);

// A soft shadow as dropShadow and innerShadow draw it.
struct Shadow {
    QPointF offset;
    int radius;
    QColor color;
};

// How a button face looks raised and pressed in.
struct FaceLook {
    QGradientStops raised;  // colours of the fill from top to bottom, raised
    QGradientStops pressed; // the same, pressed in
    Shadow drop;            // under the raised face
    Shadow hollow;          // inside the pressed face
    QPen outline;
};

// Draws a button face: a drop shadow when raised, the fill running down from `top` to
// `bottom`, then `texture` (when given) over the filled face, an inner shadow when pressed,
// and last the outline.
void buttonFace(QImage& target, const QPainterPath& face, double top, double bottom,
                const FaceLook& look, bool pressed,
                const std::function<void(QImage&)>& texture = nullptr);

// Multiplies the colours under `area` (logical pixels) by a mottled noise whose features are
// about `feature` logical pixels wide, strength 0..1.
void mottle(QImage& image, const QRect& area, const Noise& noise, double feature, double strength);

// The rectangle a pressed button may change: `button` grown by `grow` pixels on every side
// and then out to whole 16 x 16 blocks (how JPEG groups pixels with 4:2:0 colour), inside
// an image of `size`.
QRect blockReach(const QRect& button, int grow, QSize size);

// The device pixels of a logical rectangle in a picture drawn at `scale`.
QRect devicePixels(const QRect& logical, int scale);

// Draws the pressed form of a button onto a copy of `normal`: inside `reach` (logical pixels)
// the pixels go back to `under` (the picture without that button) and then `paintPressed`
// runs, clipped.
QImage pressedVariant(const QImage& normal, const QImage& under, const QRect& reach,
                      const std::function<void(QImage&)>& paintPressed);

// Writes an opaque JPEG of high quality; returns false (and says why) on failure.
bool writeJpeg(const QImage& image, const QString& path, int quality = 95);

} // namespace art
