// The About window: an old book lying open, with its OK button on the left page.
#pragma once

#include "fonts.h"

#include <QImage>
#include <QRect>

namespace art {

// The About window's client area, and where a click means OK.
inline constexpr QSize AboutSize{426, 320};
inline constexpr QRect AboutOk{16, 40, 105, 49};

struct AboutPictures {
    QImage about1; // the book, OK button up
    QImage about2; // ... OK button held down
};

// Both pictures at `scale` device pixels to each pixel of the window (1 or 2).
AboutPictures drawAbout(const Fonts& fonts, int scale);

} // namespace art
