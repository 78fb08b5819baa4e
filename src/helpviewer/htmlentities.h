#pragma once

#include <QString>
#include <QStringView>

namespace versifex::help {

// Reads the character reference at the start of `text`, which is what follows an '&': a number
// (#38, #x26) or one of HTML 4's names (amp, eacute, ...), read by HTML's rules. Appends the
// character it stands for to *out and returns how many characters of `text` it takes; returns 0,
// appending nothing, when `text` starts no reference and the '&' is itself. In an attribute
// value (`inAttribute`), a name without its semicolon that runs on into a letter, a digit or
// '=' is no reference, as in a link's query.
qsizetype readCharacterReference(QStringView text, bool inAttribute, QString* out);

} // namespace versifex::help
