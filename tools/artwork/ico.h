// A writer of the Windows icon container (.ico). Qt's own image writer puts a single 32-bit
// picture into an .ico; the window icon needs every size twice, once with a 256-colour
// palette and an AND mask, once in 32-bit colour with an alpha channel.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QVector>

namespace art {

struct IcoEntry {
    QImage image;      // square, at most 256 pixels; transparency in its alpha channel
    int bitCount = 32; // 8 (palette of 256 colours plus AND mask) or 32 (BGRA)
};

// The whole .ico file, entries in the given order.
QByteArray icoFile(const QVector<IcoEntry>& entries);

// Reduces an image to at most `colours` colours by median cut (index 0 is kept for the
// transparent pixels, which are those with alpha below 128). Returns an Indexed8 image.
QImage quantize(const QImage& image, int colours = 256);

} // namespace art
