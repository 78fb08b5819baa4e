/*
 * Saves words through QSaveFile, one UTF-8 line each, returning the error text.
 */
#include "results/wordfile.h"

#include <QSaveFile>

QString saveWords(const QString& path, const QStringList& words) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    for (const QString& word : words)
        file.write((word + QLatin1Char('\n')).toUtf8());
    // Commit fails if any earlier write failed.
    return file.commit() ? QString() : file.errorString();
}
