// The program's icon: an open book with a magnifying glass over its pages.
#pragma once

#include <QImage>

namespace art {

// The icon at `size` pixels square, drawn at that size (never scaled from another image):
// 16, 24, 32 and 48 have designs of their own, larger sizes draw the 48-pixel one larger.
QImage drawIcon(int size);

} // namespace art
