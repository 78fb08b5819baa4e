// Writes the program icon's images as PNG files for the desktop's icon theme:
// OUTDIR/<size>x<size>/apps/versifex.png, the image with the most colours of each size.
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QMap>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: iconpngs ICON OUTDIR\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    QMap<int, QImage> best;
    // The loop ends at the first index the reader cannot jump to.
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const QImage image = reader.read();
        // Images are grouped by width alone. operator[] inserts a null image for a new width, so
        // the first image of each width is kept. A later one replaces it only with more bits per
        // pixel: a 32-bit image beats an 8-bit one, and equal depths keep the first.
        QImage& kept = best[image.width()];
        if (kept.isNull() || image.depth() > kept.depth())
            kept = image;
    }
    if (best.isEmpty()) {
        std::fprintf(stderr, "iconpngs: no image in %s\n", argv[1]);
        return 1;
    }
    for (auto it = best.cbegin(); it != best.cend(); ++it) {
        const QString folder =
            QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(it.key());
        // mkpath also succeeds when the folder exists. The first failure exits with status 1, and
        // sizes already written stay on disk.
        if (!QDir().mkpath(folder) || !it.value().save(folder + QStringLiteral("/versifex.png"))) {
            std::fprintf(stderr, "iconpngs: cannot write into %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
