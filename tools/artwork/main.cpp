// versifex-artwork: draws the window skins, the About pictures and the icon of Versifex.
//
//   versifex-artwork SKINS_DIR ABOUT_DIR
//
// Run it with QT_QPA_PLATFORM=offscreen; `make artwork` does everything.

#include "about.h"
#include "canvas.h"
#include "fonts.h"
#include "ico.h"
#include "icon.h"
#include "skins.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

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
    if (!skinsDir.exists() || !aboutDir.exists()) {
        std::fprintf(stderr, "both folders must exist\n");
        return 2;
    }

    art::Fonts fonts;
    if (!fonts.load()) {
        return 1;
    }

    bool ok = true;
    const art::Skins skins = art::drawSkins(fonts);
    const std::pair<const char*, const QImage*> skinFiles[] = {
        {"fondo1.jpg", &skins.fondo1},     {"fondo2.jpg", &skins.fondo2},
        {"respage.jpg", &skins.respage},   {"respageS.jpg", &skins.respageS},
        {"respageL.jpg", &skins.respageL}, {"respageR.jpg", &skins.respageR},
    };
    for (const auto& [name, image] : skinFiles) {
        ok = art::writeJpeg(*image, skinsDir.filePath(QString::fromLatin1(name))) && ok;
    }

    const art::AboutPictures about = art::drawAbout(fonts);
    ok = art::writeJpeg(about.about1, aboutDir.filePath(QStringLiteral("about1.jpg"))) && ok;
    ok = art::writeJpeg(about.about2, aboutDir.filePath(QStringLiteral("about2.jpg"))) && ok;

    // Each size twice: 256 colours with a mask for old displays, 32-bit with alpha.
    QVector<art::IcoEntry> icons;
    for (int bits : {8, 32}) {
        for (int size : {48, 32, 24, 16}) {
            icons.append({art::drawIcon(size), bits});
        }
    }
    ok = writeFile(skinsDir.filePath(QStringLiteral("versifex.ico")), art::icoFile(icons)) && ok;
    return ok ? 0 : 1;
}
