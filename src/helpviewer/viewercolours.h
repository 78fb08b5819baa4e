#pragma once

#include "controls/contrast.h"

#include <QColor>
#include <QString>

namespace versifex::help {

// The least contrast between the viewer's own colours and the topic's background.
inline constexpr double MinContrast = 4.5;

// The style sheet of the viewer's own colours (headings, examples, notes, links) for text on
// `base`: from a set for light backgrounds or one for dark backgrounds, whichever contrasts
// more, and `text` (the theme's text colour) for a colour under MinContrast even so.
QString viewerStyleSheet(const QColor& base, const QColor& text);

} // namespace versifex::help
