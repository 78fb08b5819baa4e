#pragma once

#include <QIcon>

// The program's icon for its windows, from its PNG sizes up to 64 pixels
// (":/skins/icons/versifex-N.png"). Nothing is decoded until a size is asked for, and each
// size is decoded once: X11 asks for every size when a window is shown, other platforms for
// fewer or none.
QIcon programIcon();
