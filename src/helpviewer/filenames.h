#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace versifex::help {

// File names as the system spells them, in bytes, and as text. A name is decoded as the system
// decodes file names (QFile::decodeName); a byte that is no text in the system's encoding (the
// \xe9 of "caf\xe9.hlp" under UTF-8) becomes a character of its own, U+DC80 + the byte, which
// encodedFileName() turns back into that byte. So each name read from the command line names
// the same file when it is opened, whatever bytes it holds.
QString decodedFileName(const QByteArray& name);
QByteArray encodedFileName(const QString& name);

// The byte that `c` stands for in a decoded file name; -1 when it stands for text.
int undecodedByte(QChar c);

// `name` taken from the working folder, when it is relative; decoded as above.
QString absoluteFileName(const QString& name);

} // namespace versifex::help
