#pragma once

#include <QIcon>
#include <QString>

// The program's icon for its windows, from its PNG sizes in `folder` (versifex-N.png) up to
// `largest` pixels; by default the main program's, up to 64 pixels. Nothing is decoded until a size
// is asked for, and each size is decoded once: X11 asks for every size when a window is shown,
// other platforms for fewer or none.
QIcon programIcon(const QString& folder = QStringLiteral(":/skins/icons"), int largest = 64);
