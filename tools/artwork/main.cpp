// versifex-artwork: draws the window skins, the About pictures and the icon of Versifex.
//
//   versifex-artwork SKINS_DIR ABOUT_DIR
//
// Every picture is drawn twice, for ordinary screens and at twice the size ("@2x") for
// screens of twice the density. Run it with QT_QPA_PLATFORM=offscreen; `make artwork` does
// everything.

#include "about.h"
#include "canvas.h"
#include "fonts.h"
#include "ico.h"
#include "icon.h"
#include "skins.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

namespace {

bool writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writePng(const QImage& image, const QString& path) {
    QImageWriter writer(path, "png");
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32))) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// "fondo1" at scale 2 is "fondo1@2x.jpg".
QString jpegName(const char* name, int scale) {
    const QString base = QString::fromLatin1(name);
    const QString suffix =
        scale == 1 ? QStringLiteral(".jpg") : QStringLiteral("@%1x.jpg").arg(scale);
    return base + suffix;
}

bool writePictures(const art::Fonts& fonts, int scale, const QDir& skinsDir, const QDir& aboutDir) {
    bool ok = true;
    const art::Skins skins = art::drawSkins(fonts, scale);
    const std::pair<const char*, const QImage*> skinFiles[] = {
        {"fondo1", &skins.fondo1},     {"fondo2", &skins.fondo2},     {"respage", &skins.respage},
        {"respageS", &skins.respageS}, {"respageL", &skins.respageL}, {"respageR", &skins.respageR},
    };
    for (const auto& [name, image] : skinFiles) {
        ok = art::writeJpeg(*image, skinsDir.filePath(jpegName(name, scale))) && ok;
    }
    const art::AboutPictures about = art::drawAbout(fonts, scale);
    ok = art::writeJpeg(about.about1, aboutDir.filePath(jpegName("about1", scale))) && ok;
    ok = art::writeJpeg(about.about2, aboutDir.filePath(jpegName("about2", scale))) && ok;
    return ok;
}

bool writeIcons(const QDir& skinsDir) {
    // The window icon: each size twice, 256 colours with a mask for old displays and
    // 32-bit with alpha.
    QVector<art::IcoEntry> entries;
    for (int bits : {8, 32}) {
        for (int size : {48, 32, 24, 16}) {
            entries.append({art::drawIcon(size), bits});
        }
    }
    bool ok = writeFile(skinsDir.filePath(QStringLiteral("versifex.ico")), art::icoFile(entries));
    // The desktop's icon theme: every size up to 256, and 96 for 48 at double density.
    const QDir iconsDir(skinsDir.filePath(QStringLiteral("icons")));
    for (int size : {16, 24, 32, 48, 64, 96, 128, 256}) {
        const QString name = QStringLiteral("versifex-%1.png").arg(size);
        ok = writePng(art::drawIcon(size), iconsDir.filePath(name)) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // the font database needs it
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: versifex-artwork SKINS_DIR ABOUT_DIR\n");
        return 2;
    }
    const QDir skinsDir(args[1]);
    const QDir aboutDir(args[2]);
    if (!skinsDir.exists() || !aboutDir.exists() || !skinsDir.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "both folders must exist\n");
        return 2;
    }

    art::Fonts fonts;
    if (!fonts.load()) {
        return 1;
    }
    bool ok = true;
    for (int scale : {1, 2}) {
        ok = writePictures(fonts, scale, skinsDir, aboutDir) && ok;
    }
    ok = writeIcons(skinsDir) && ok;
    return ok ? 0 : 1;
}
