/*
 * Registers six font files with Qt's font database and builds QFonts from the three family names
 * it keeps. load must run first: the getters only name a family and ask for bold or italic, so the
 * extra italic and bold files it registers decide which faces Qt can match. Every font gets a
 * pixel size, no hinting, antialiasing and kerning.
 */
#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cstdio>

namespace art {

namespace {

// Adds one font file and returns its family name, or an empty string.
QString addFont(const char* path) {
    // A failed add returns a negative id, for which applicationFontFamilies gives an empty list,
    // so one check catches both failures.
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        std::fprintf(stderr, "cannot load the font %s (see scripts/artwork-packages.txt)\n", path);
        return {};
    }
    return families.first();
}

QFont makeFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setKerning(true);
    return font;
}

} // namespace

bool Fonts::load() {
    // Every file is added before the result is tested, so each missing file gets its own message
    // instead of only the first.
    script = addFont("/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf");
    book = addFont("/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf");
    // Only the registration matters here: it gives bookFont's italic and bold requests real faces
    // within the book family to match.
    const QString italic = addFont("/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Italic.otf");
    const QString bold = addFont("/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Bold.otf");
    sans = addFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    const QString sansBold = addFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    return !script.isEmpty() && !book.isEmpty() && !italic.isEmpty() && !bold.isEmpty() &&
           !sans.isEmpty() && !sansBold.isEmpty();
}

QFont Fonts::scriptFont(int pixelSize) const {
    QFont font = makeFont(script, pixelSize);
    font.setBold(true);
    return font;
}

QFont Fonts::bookFont(int pixelSize, bool italic, bool bold) const {
    QFont font = makeFont(book, pixelSize);
    font.setItalic(italic);
    font.setBold(bold);
    return font;
}

QFont Fonts::sansFont(int pixelSize, bool bold) const {
    QFont font = makeFont(sans, pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace art
