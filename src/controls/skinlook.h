#pragma once

#include <QFont>
#include <QPalette>

class QComboBox;
class QScrollBar;

// How the controls drawn over the windows' light pictures look on any desktop.

// A complete light palette, dark text on light colours whatever the desktop theme: every
// role is set, so nothing is taken from a dark theme. base is the boxes' background.
QPalette lightPalette(QColor base = Qt::white);

// The desktop's font family at the size the skin's small boxes were drawn for (letters
// about 11 pixels high); a family with tall line spacing is set a little smaller, so that
// its line still fits the boxes.
QFont skinFont();

// Gives a drop-down list a slimmer button, so that its field holds more text in the same width.
void slimDropDownButton(QComboBox* box);

// Draws each look of a scroll bar (its size, state, range and position) once and copies it
// afterwards: the same pixels, at a fraction of the cost of a tall bar.
void cacheScrollBarLooks(QScrollBar* bar);
