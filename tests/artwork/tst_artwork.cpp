// The committed pictures of both windows and the icon: each decodes at the size the window
// expects (the "@2x" pictures at exactly twice that size, showing the same picture), the icon
// holds every size in both depths, the theme icons are 32-bit at their sizes, and a pressed
// picture changes nothing but its button.
#include "window/layout.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include <functional>

namespace {

QString sourcePath(const QString& relative) {
    return QStringLiteral(VERSIFEX_SOURCE_DIR "/") + relative;
}

// "src/window/skins/fondo1" at scale 2 is "src/window/skins/fondo1@2x.jpg".
QString picturePath(const QString& base, int scale) {
    const QString suffix =
        scale == 1 ? QStringLiteral(".jpg") : QStringLiteral("@%1x.jpg").arg(scale);
    return base + suffix;
}

const QString Skins = QStringLiteral("src/window/skins/");
const QString About = QStringLiteral("src/about/");
constexpr QSize AboutSize(426, 320);

// The button rectangle grown by a few pixels of shading, then outwards to whole 16 x 16
// blocks: JPEG codes those blocks (with 4:2:0 colour) one by one, so pixels outside them
// are coded exactly as in the normal picture. A picture drawn at twice the size may change
// twice that reach.
QRect blockReach(const QRect& button, int scale) {
    const QRect g = button.adjusted(-4, -4, 4, 4);
    const int left = qMax(0, g.left() / 16 * 16);
    const int top = qMax(0, g.top() / 16 * 16);
    const int right = (g.right() / 16 + 1) * 16;
    const int bottom = (g.bottom() / 16 + 1) * 16;
    return QRect(left * scale, top * scale, (right - left) * scale, (bottom - top) * scale);
}

int channelDifference(QRgb a, QRgb b) {
    return qMax(qAbs(qRed(a) - qRed(b)),
                qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}

struct IconDirEntry {
    int width;
    int height;
    int bitCount;
    quint32 bytes;
    quint32 offset;
};

} // namespace

class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void pictureDecodesAtItsSize_data();
    void pictureDecodesAtItsSize();
    void doublePictureShowsTheSamePicture_data();
    void doublePictureShowsTheSamePicture();
    void iconHoldsEverySizeInBothDepths();
    void themeIconIs32BitAtItsSize_data();
    void themeIconIs32BitAtItsSize();
    void pressedPictureDiffersOnlyAtItsButton_data();
    void pressedPictureDiffersOnlyAtItsButton();
};

// Every picture of both windows, without its ending, and its size on an ordinary screen.
void addPictureRows(const std::function<void(const QString& base, QSize size)>& addRow) {
    for (const char* name : {"fondo1", "fondo2", "respage", "respageS", "respageL", "respageR"}) {
        addRow(Skins + QLatin1StringView(name), Layout::SkinSize);
    }
    addRow(About + QStringLiteral("about1"), AboutSize);
    addRow(About + QStringLiteral("about2"), AboutSize);
}

void ArtworkTest::pictureDecodesAtItsSize_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    addPictureRows([](const QString& base, QSize size) {
        for (int scale : {1, 2}) {
            const QString file = picturePath(base, scale);
            QTest::newRow(qPrintable(file)) << file << size * scale;
        }
    });
}

void ArtworkTest::pictureDecodesAtItsSize() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QImageReader reader(sourcePath(file));
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), size);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);

    // A drawn picture, not a flat placeholder: shading and texture give thousands of colours.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            colours.insert(image.pixel(x, y));
        }
    }
    QVERIFY2(colours.size() > 2000,
             qPrintable(QStringLiteral("only %1 colours").arg(colours.size())));
}

void ArtworkTest::doublePictureShowsTheSamePicture_data() {
    QTest::addColumn<QString>("base");
    addPictureRows([](const QString& base, QSize) { QTest::newRow(qPrintable(base)) << base; });
}

// The double-size picture, brought down to the ordinary size, matches the ordinary one: the
// same drawing at the same places, not a shifted, cropped or different one.
void ArtworkTest::doublePictureShowsTheSamePicture() {
    QFETCH(QString, base);
    const QImage single =
        QImage(sourcePath(picturePath(base, 1))).convertToFormat(QImage::Format_RGB32);
    const QImage twice(sourcePath(picturePath(base, 2)));
    QVERIFY(!single.isNull());
    QVERIFY(!twice.isNull());
    const QImage reduced =
        twice.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    // Finer lines and edges differ a little after the reduction; a shift by one pixel or
    // another picture changes the ruled lines, edges and lettering everywhere.
    int differing = 0;
    for (int y = 0; y < single.height(); ++y) {
        for (int x = 0; x < single.width(); ++x) {
            differing += channelDifference(single.pixel(x, y), reduced.pixel(x, y)) > 40;
        }
    }
    const double share = static_cast<double>(differing) / (single.width() * single.height());
    QVERIFY2(share < 0.005,
             qPrintable(QStringLiteral("%1 % of the pixels differ").arg(100 * share)));
}

void ArtworkTest::iconHoldsEverySizeInBothDepths() {
    QFile file(sourcePath(QStringLiteral("src/window/skins/versifex.ico")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    QVERIFY(data.size() >= 6);
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 0), static_cast<quint16>(0)); // reserved
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 2),
             static_cast<quint16>(1)); // an icon, not a cursor
    const int count = qFromLittleEndian<quint16>(bytes + 4);
    QCOMPARE(count, 8);
    QVERIFY(data.size() >= 6 + 16 * count);

    QSet<QPair<int, int>> found; // (size, bits per pixel)
    for (int i = 0; i < count; ++i) {
        const uchar* e = bytes + 6 + 16 * i;
        IconDirEntry entry{e[0] == 0 ? 256 : e[0], e[1] == 0 ? 256 : e[1],
                           qFromLittleEndian<quint16>(e + 6), qFromLittleEndian<quint32>(e + 8),
                           qFromLittleEndian<quint32>(e + 12)};
        const QString where =
            QStringLiteral("image %1 (%2 px, %3 bits)").arg(i).arg(entry.width).arg(entry.bitCount);
        QVERIFY2(entry.width == entry.height, qPrintable(where));
        QVERIFY2(static_cast<quint64>(entry.offset) + entry.bytes <=
                     static_cast<quint64>(data.size()),
                 qPrintable(where));
        QVERIFY2(entry.bytes >= 40, qPrintable(where));

        // The image's own BITMAPINFOHEADER: its depth must agree with the directory.
        const uchar* h = bytes + entry.offset;
        QCOMPARE(qFromLittleEndian<quint32>(h + 0), static_cast<quint32>(40));
        QCOMPARE(qFromLittleEndian<qint32>(h + 4), static_cast<qint32>(entry.width));
        QCOMPARE(qFromLittleEndian<qint32>(h + 8),
                 static_cast<qint32>(2 * entry.height)); // colour + mask
        QCOMPARE(qFromLittleEndian<quint16>(h + 12), static_cast<quint16>(1));
        const int bits = qFromLittleEndian<quint16>(h + 14);
        QCOMPARE(bits, entry.bitCount);
        QCOMPARE(qFromLittleEndian<quint32>(h + 16),
                 static_cast<quint32>(0)); // uncompressed BMP, not PNG

        const int w = entry.width;
        const int maskStride = (w + 31) / 32 * 4;
        const int maskBytes = maskStride * entry.height;
        const uchar* mask = nullptr;
        bool anyTransparent = false;
        bool anyOpaque = false;
        if (bits == 8) {
            const quint32 coloursUsed = qFromLittleEndian<quint32>(h + 32);
            QVERIFY2(coloursUsed == 0 || coloursUsed == 256, qPrintable(where));
            const int stride = (w + 3) / 4 * 4;
            QCOMPARE(entry.bytes,
                     static_cast<quint32>(40 + 256 * 4 + stride * entry.height + maskBytes));
            mask = h + 40 + 256 * 4 + stride * entry.height;
        } else {
            QCOMPARE(bits, 32);
            QCOMPARE(entry.bytes, static_cast<quint32>(40 + 4 * w * entry.height + maskBytes));
            // The alpha channel carries the outline: some pixels clear, some solid.
            for (int p = 0; p < w * entry.height; ++p) {
                const uchar alpha = h[40 + 4 * p + 3];
                anyTransparent = anyTransparent || alpha == 0;
                anyOpaque = anyOpaque || alpha == 255;
            }
            mask = h + 40 + 4 * w * entry.height;
        }
        bool maskSet = false;
        bool maskClear = false;
        for (int y = 0; y < entry.height; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool set = mask[y * maskStride + x / 8] & (0x80 >> (x % 8));
                maskSet = maskSet || set;
                maskClear = maskClear || !set;
            }
        }
        QVERIFY2(maskSet && maskClear, qPrintable(where + QStringLiteral(": AND mask is uniform")));
        if (bits == 32) {
            QVERIFY2(anyTransparent && anyOpaque, qPrintable(where + QStringLiteral(": alpha")));
        }
        found.insert({entry.width, bits});
    }
    const QSet<QPair<int, int>> expected{{48, 8},  {32, 8},  {24, 8},  {16, 8},
                                         {48, 32}, {32, 32}, {24, 32}, {16, 32}};
    QCOMPARE(found, expected);

    // Qt's own reader, which loads the window icon, decodes every one of them.
    QImageReader reader(file.fileName(), "ico");
    QCOMPARE(reader.imageCount(), 8);
    QSet<int> sizes;
    for (int i = 0; i < 8; ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.width(), image.height());
        sizes.insert(image.width());
    }
    QCOMPARE(sizes, (QSet<int>{16, 24, 32, 48}));
}

void ArtworkTest::themeIconIs32BitAtItsSize_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64, 96, 128, 256}) {
        QTest::newRow(qPrintable(QString::number(size))) << size;
    }
}

void ArtworkTest::themeIconIs32BitAtItsSize() {
    QFETCH(int, size);
    QImageReader reader(sourcePath(Skins + QStringLiteral("icons/versifex-") +
                                   QString::number(size) + QStringLiteral(".png")));
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(image.format(), QImage::Format_ARGB32); // colour and alpha, not a palette
    bool anyTransparent = false;
    bool anyOpaque = false;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            anyTransparent = anyTransparent || qAlpha(image.pixel(x, y)) == 0;
            anyOpaque = anyOpaque || qAlpha(image.pixel(x, y)) == 255;
        }
    }
    QVERIFY(anyTransparent && anyOpaque);
}

void ArtworkTest::pressedPictureDiffersOnlyAtItsButton_data() {
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QRect>("button");
    QTest::addColumn<int>("scale");
    const QRect ok(16, 40, 105, 49); // the About window's OK area
    const struct {
        QString pressed;
        QString normal;
        QRect button;
    } pairs[] = {
        {Skins + QStringLiteral("fondo2"), Skins + QStringLiteral("fondo1"), Layout::Search},
        {Skins + QStringLiteral("respageS"), Skins + QStringLiteral("respage"), Layout::Search},
        {Skins + QStringLiteral("respageL"), Skins + QStringLiteral("respage"), Layout::L},
        {Skins + QStringLiteral("respageR"), Skins + QStringLiteral("respage"), Layout::R},
        {About + QStringLiteral("about2"), About + QStringLiteral("about1"), ok},
    };
    for (const auto& pair : pairs) {
        for (int scale : {1, 2}) {
            const QString pressed = picturePath(pair.pressed, scale);
            QTest::newRow(qPrintable(pressed))
                << pressed << picturePath(pair.normal, scale) << pair.button << scale;
        }
    }
}

void ArtworkTest::pressedPictureDiffersOnlyAtItsButton() {
    QFETCH(QString, pressed);
    QFETCH(QString, normal);
    QFETCH(QRect, button);
    QFETCH(int, scale);
    const QImage down(sourcePath(pressed));
    const QImage up(sourcePath(normal));
    QVERIFY(!down.isNull());
    QVERIFY(!up.isNull());
    QCOMPARE(down.size(), up.size());

    const QRect reach = blockReach(button, scale);
    const int tolerance = 24; // JPEG noise where the pictures are the same
    int changedInside = 0;
    for (int y = 0; y < up.height(); ++y) {
        for (int x = 0; x < up.width(); ++x) {
            if (channelDifference(down.pixel(x, y), up.pixel(x, y)) <= tolerance) {
                continue;
            }
            QVERIFY2(reach.contains(x, y),
                     qPrintable(QStringLiteral("pixel %1,%2 changed, outside %3,%4 %5x%6")
                                    .arg(x)
                                    .arg(y)
                                    .arg(reach.x())
                                    .arg(reach.y())
                                    .arg(reach.width())
                                    .arg(reach.height())));
            ++changedInside;
        }
    }
    // The button really is drawn pressed: a visible change, not a stray pixel or two.
    QVERIFY2(changedInside >= 40 * scale * scale,
             qPrintable(QStringLiteral("only %1 pixels differ").arg(changedInside)));
}

QTEST_MAIN(ArtworkTest)
#include "tst_artwork.moc"
