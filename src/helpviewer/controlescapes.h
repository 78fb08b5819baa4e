#pragma once

#include <QString>

namespace versifex::help {

// `text` with each control character written as an escape (\n, \t, \r, \e, else \xHH or \uHHHH
// for the C1 controls), and each byte of a file name that was no text (see filenames.h) as
// \xHH: a folder name holding ESC or a line break cannot change or break the line it is shown on.
QString withControlsEscaped(const QString& text);

} // namespace versifex::help
