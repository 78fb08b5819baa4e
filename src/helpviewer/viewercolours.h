#pragma once

#include <QColor>
#include <QString>

namespace versifex::help {

// The least contrast between the viewer's own colours and the topic's background.
inline constexpr double MinContrast = 4.5;

// The contrast ratio of two colours as the Web Content Accessibility Guidelines define it,
// from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The style sheet of the viewer's own colours (headings, examples, notes, links) for text on
// `base`: from a set for light backgrounds or one for dark backgrounds, whichever contrasts
// more, and `text` (the theme's text colour) for a colour under MinContrast even so.
QString viewerStyleSheet(const QColor& base, const QColor& text);

} // namespace versifex::help
