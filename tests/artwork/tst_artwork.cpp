// The committed pictures of both windows and the icon: each decodes at the size the window
// expects, the icon holds every size in both depths, and a pressed picture changes nothing
// but its button.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <QtTest>

namespace {

QString sourcePath(const QString& relative) {
    return QStringLiteral(VERSIFEX_SOURCE_DIR "/") + relative;
}

// The button rectangle grown by a few pixels of shading, then outwards to whole 16 x 16
// blocks: JPEG codes those blocks (with 4:2:0 colour) one by one, so pixels outside them
// are coded exactly as in the normal picture.
QRect blockReach(const QRect& button) {
    const QRect g = button.adjusted(-4, -4, 4, 4);
    const int left = qMax(0, g.left() / 16 * 16);
    const int top = qMax(0, g.top() / 16 * 16);
    const int right = (g.right() / 16 + 1) * 16;
    const int bottom = (g.bottom() / 16 + 1) * 16;
    return QRect(left, top, right - left, bottom - top);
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

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void pictureDecodesAtItsSize_data();
    void pictureDecodesAtItsSize();
    void iconHoldsEverySizeInBothDepths();
    void pressedPictureDiffersOnlyAtItsButton_data();
    void pressedPictureDiffersOnlyAtItsButton();
};

void TestArtwork::pictureDecodesAtItsSize_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    const QSize skin(349, 340);
    for (const char* name : {"fondo1", "fondo2", "respage", "respageS", "respageL", "respageR"}) {
        QTest::newRow(name) << QStringLiteral("src/window/skins/%1.jpg").arg(QLatin1String(name))
                            << skin;
    }
    QTest::newRow("about1") << QStringLiteral("src/about/about1.jpg") << QSize(426, 320);
    QTest::newRow("about2") << QStringLiteral("src/about/about2.jpg") << QSize(426, 320);
}

void TestArtwork::pictureDecodesAtItsSize() {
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

void TestArtwork::iconHoldsEverySizeInBothDepths() {
    QFile file(sourcePath(QStringLiteral("src/window/skins/versifex.ico")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    QVERIFY(data.size() >= 6);
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 0), quint16(0)); // reserved
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 2), quint16(1)); // an icon, not a cursor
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
        QVERIFY2(quint64(entry.offset) + entry.bytes <= quint64(data.size()), qPrintable(where));
        QVERIFY2(entry.bytes >= 40, qPrintable(where));

        // The image's own BITMAPINFOHEADER: its depth must agree with the directory.
        const uchar* h = bytes + entry.offset;
        QCOMPARE(qFromLittleEndian<quint32>(h + 0), quint32(40));
        QCOMPARE(qFromLittleEndian<qint32>(h + 4), qint32(entry.width));
        QCOMPARE(qFromLittleEndian<qint32>(h + 8), qint32(2 * entry.height)); // colour + mask
        QCOMPARE(qFromLittleEndian<quint16>(h + 12), quint16(1));
        const int bits = qFromLittleEndian<quint16>(h + 14);
        QCOMPARE(bits, entry.bitCount);
        QCOMPARE(qFromLittleEndian<quint32>(h + 16), quint32(0)); // uncompressed BMP, not PNG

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
            QCOMPARE(entry.bytes, quint32(40 + 256 * 4 + stride * entry.height + maskBytes));
            mask = h + 40 + 256 * 4 + stride * entry.height;
        } else {
            QCOMPARE(bits, 32);
            QCOMPARE(entry.bytes, quint32(40 + 4 * w * entry.height + maskBytes));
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

void TestArtwork::pressedPictureDiffersOnlyAtItsButton_data() {
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QRect>("button");
    const QRect search(288, 56, 49, 33);
    const QRect left(224, 40, 25, 17);
    const QRect right(256, 40, 17, 17);
    const QRect ok(16, 40, 105, 49);
    const QString skins = QStringLiteral("src/window/skins/");
    QTest::newRow("fondo2: search") << skins + "fondo2.jpg" << skins + "fondo1.jpg" << search;
    QTest::newRow("respageS: search") << skins + "respageS.jpg" << skins + "respage.jpg" << search;
    QTest::newRow("respageL: left") << skins + "respageL.jpg" << skins + "respage.jpg" << left;
    QTest::newRow("respageR: right") << skins + "respageR.jpg" << skins + "respage.jpg" << right;
    QTest::newRow("about2: OK") << QStringLiteral("src/about/about2.jpg")
                                << QStringLiteral("src/about/about1.jpg") << ok;
}

void TestArtwork::pressedPictureDiffersOnlyAtItsButton() {
    QFETCH(QString, pressed);
    QFETCH(QString, normal);
    QFETCH(QRect, button);
    const QImage down(sourcePath(pressed));
    const QImage up(sourcePath(normal));
    QVERIFY(!down.isNull());
    QVERIFY(!up.isNull());
    QCOMPARE(down.size(), up.size());

    const QRect reach = blockReach(button);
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
    QVERIFY2(changedInside >= 40,
             qPrintable(QStringLiteral("only %1 pixels differ").arg(changedInside)));
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
