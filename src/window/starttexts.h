#pragma once

#include <QString>

// The texts the main window's boxes start with, which File > New puts back and an emptied box
// shows again when it loses the focus.
namespace starttexts {

inline const QString Word = QStringLiteral("abc");
inline const QString Ending = QStringLiteral("#");
inline const QString Language = QStringLiteral("language");
// The results box starts with "Results" and a line break; File > New writes "Results" alone.
inline const QString Results = QStringLiteral("Results\r\n");
inline const QString ResultsAfterNew = QStringLiteral("Results");
inline const QString ResultsToolTip = QStringLiteral("Results found in search");

} // namespace starttexts
