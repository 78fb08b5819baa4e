#pragma once

#include <QString>
#include <QStringList>

// Writes words to the file at path, one a line in UTF-8, through a temporary file that
// replaces it only when all was written: a failed write leaves no half-written file. Gives
// the reason when it fails, an empty text when it did not.
QString saveWords(const QString& path, const QStringList& words);
