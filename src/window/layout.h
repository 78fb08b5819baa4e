#pragma once

#include <QRect>
#include <QSize>

// The main window's fixed geometry, written only here: the window, the artwork generator and
// the tests include it, and the scripts read it (tests/e2e/windowlayout.py). Rectangles are in
// logical pixels from the top-left corner of the client area, below the menu bar; a pixel is
// 15 twips. Keep one constant to a line in the form `inline constexpr QRect name{x, y, w, h};`
// or `inline constexpr QSize name{w, h};`, which the scripts parse.
namespace Layout {

inline constexpr QSize ClientSize{348, 340};
// The skins are one column wider than the client area; their last column is never seen.
inline constexpr QSize SkinSize{349, 340};

// The input boxes and the results box.
inline constexpr QRect inword{8, 64, 169, 19};
inline constexpr QRect number{184, 64, 25, 19};
inline constexpr QRect language{216, 64, 73, 21};
inline constexpr QRect outword{8, 88, 329, 241};

// The click areas over the buttons drawn in the skins.
inline constexpr QRect Search{288, 56, 49, 33};
inline constexpr QRect R{256, 40, 17, 17};
inline constexpr QRect L{224, 40, 25, 17};

// The page labels over the open book of the paged skins.
inline constexpr QRect inpage{216, 32, 65, 17};
inline constexpr QRect page{224, 16, 49, 17};

// A release of the Search area writes the pre-search message only strictly inside these
// bounds, in twips relative to the area: one twip beyond its right edge, 30 above its bottom.
inline constexpr float SearchReleaseRight = 736;
inline constexpr float SearchReleaseBottom = 465;

} // namespace Layout
