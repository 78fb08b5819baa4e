// The program's icon: an open book with a magnifying glass over its pages.
#pragma once

#include <QImage>

namespace art {

// The icon at one of 16, 24, 32 or 48 pixels, drawn for that size (not scaled down).
QImage drawIcon(int size);

} // namespace art
