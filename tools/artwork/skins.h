// The faces of the main window: a notebook page with the search controls drawn on it.
#pragma once

#include "fonts.h"

#include <QImage>
#include <QRect>

namespace art {

// Where the window puts its controls, in pixels of the client area.
namespace mainwindow {
inline constexpr QSize size{349, 340};
inline constexpr QRect inword{8, 64, 169, 19};
inline constexpr QRect number{184, 64, 25, 19};
inline constexpr QRect language{216, 64, 73, 21};
inline constexpr QRect search{288, 56, 49, 33};
inline constexpr QRect outword{8, 88, 329, 241};
inline constexpr QRect pageLeft{224, 40, 25, 17};
inline constexpr QRect pageRight{256, 40, 17, 17};
} // namespace mainwindow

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
