// The typefaces of the pictures, loaded from the files of their Debian packages so that the
// result never depends on which fonts fontconfig happens to prefer.
#pragma once

#include <QFont>
#include <QString>

namespace art {

struct Fonts {
    QString script; // lively handwriting: the title on the notebook page
    QString book;   // old-style book face: everything in the About book
    QString sans;   // plain sans for the smallest lettering

    // Loads every face; returns false and names the missing file if one cannot be read.
    bool load();

    QFont scriptFont(int pixelSize) const;
    QFont bookFont(int pixelSize, bool italic = false, bool bold = false) const;
    QFont sansFont(int pixelSize, bool bold = false) const;
};

} // namespace art
