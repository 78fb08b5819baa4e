#include "controls/pictureface.h"

#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The smallest rectangle outside which the two images are the same: empty when they are the
// same, all of them when their sizes or pixel formats differ.
QRect differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format() || a.depth() % 8 != 0)
        return a.rect().united(b.rect());
    const int bytes = a.depth() / 8;
    const auto same = [&](int y, int x, int pixels) {
        return std::memcmp(a.constScanLine(y) + x * bytes, b.constScanLine(y) + x * bytes,
                           static_cast<size_t>(pixels * bytes)) == 0;
    };
    QRect area;
    for (int y = 0; y < a.height(); ++y) {
        if (same(y, 0, a.width()))
            continue;
        int left = 0;
        int right = a.width() - 1;
        while (same(y, left, 1))
            ++left;
        while (same(y, right, 1))
            --right;
        area |= QRect(left, y, right - left + 1, 1);
    }
    return area;
}

} // namespace

PictureFace::PictureFace(QSize size, const QStringList& holders, QWidget* parent)
    : QWidget(parent), resources_(holders), scale_(screenScale()), start_(decode(0)),
      pictures_(static_cast<size_t>(holders.size())), picture_(&start_) {
    setFixedSize(size);
}

// The set of pictures for the screen: 2 on any screen whose ratio is above 1.
int PictureFace::screenScale() const {
    return devicePixelRatioF() > 1 ? 2 : 1;
}

// Only where the pictures differ is painted again: Enter shows the start picture before
// every search, and the pictures of a window differ only around its drawn buttons; a repaint
// of the whole face would paint every box on it as well.
void PictureFace::showHolder(int index) {
    const QPixmap* shown = std::exchange(picture_, &holder(index));
    if (picture_ != shown)
        update(changedArea(*shown, *picture_));
}

// Compared once for each pair of pictures and kept.
QRect PictureFace::changedArea(const QPixmap& from, const QPixmap& to) {
    const std::pair<qint64, qint64> pair = std::minmax({from.cacheKey(), to.cacheKey()});
    const auto known = changes_.constFind(pair);
    if (known != changes_.cend())
        return *known;
    const QRect pixels = differingPixels(from.toImage(), to.toImage());
    // A logical pixel wider all round: a picture scaled smoothly to the screen's ratio blends
    // each pixel with its neighbours.
    const QRect area = pixels.isEmpty() ? QRect()
                                        : QRectF(QPointF(pixels.topLeft()) / scale_,
                                                 QSizeF(pixels.size()) / scale_)
                                              .toAlignedRect()
                                              .adjusted(-1, -1, 1, 1);
    changes_.insert(pair, area);
    return area;
}

const QPixmap& PictureFace::holder(int index) const {
    QPixmap& picture = pictures_[static_cast<size_t>(index)];
    // The first holder shares the start picture's decoded image: one decode, two objects.
    if (picture.isNull())
        picture = index == 0 ? start_ : decode(index);
    return picture;
}

// Qt 6.4 does not pick "@2x" files for a QPixmap by itself: the name and the ratio are set here.
QPixmap PictureFace::decode(int index) const {
    QString resource = resources_[index];
    if (scale_ == 2)
        resource.insert(resource.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    QPixmap picture(resource);
    Q_ASSERT_X(!picture.isNull(), "PictureFace", qPrintable(resource));
    picture.setDevicePixelRatio(scale_);
    return picture;
}

// The window exists once shown: from then on the face follows it from screen to screen.
void PictureFace::showEvent(QShowEvent*) {
    if (followsScreen_)
        return;
    followsScreen_ = true;
    connect(window()->windowHandle(), &QWindow::screenChanged, this, &PictureFace::followScreen);
}

// Decoded again in place for the new ratio: the picture objects stay, and with them which
// one the face shows.
void PictureFace::followScreen() {
    const int scale = screenScale();
    if (scale == scale_)
        return;
    scale_ = scale;
    changes_.clear(); // the new pictures have keys of their own
    start_ = decode(0);
    for (size_t i = 0; i < pictures_.size(); ++i)
        if (!pictures_[i].isNull())
            pictures_[i] = i == 0 ? start_ : decode(static_cast<int>(i));
    update();
}

void PictureFace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A screen ratio other than 1 or 2 scales the picture; smoothly, so that it stays sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, *picture_);
}
