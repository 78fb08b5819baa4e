// The faces of the main window: a notebook page with the search controls drawn on it.
#pragma once

#include "fonts.h"

#include <QImage>
#include <QRect>

namespace art {

struct Skins {
    QImage fondo1;   // the notebook page
    QImage fondo2;   // ... with the search glass held down
    QImage respage;  // the page with the open-book page turner
    QImage respageS; // ... search glass held down
    QImage respageL; // ... left arrow held down
    QImage respageR; // ... right arrow held down
};

// The six skins at `scale` device pixels to each pixel of the window (1, or 2 for screens
// of twice the density).
Skins drawSkins(const Fonts& fonts, int scale);

} // namespace art
