#pragma once

#include <QColor>

// The contrast ratio of two colours as the Web Content Accessibility Guidelines 2 define it,
// from their relative luminances: from 1 (the same) to 21 (black on white). Text should reach
// 4.5.
double contrastRatio(const QColor& a, const QColor& b);
