#include "controls/pictureface.h"

#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <utility>

PictureFace::PictureFace(QSize size, const QStringList& holders, QWidget* parent)
    : QWidget(parent), resources_(holders), scale_(screenScale()), start_(decode(0)),
      pictures_(static_cast<size_t>(holders.size())), picture_(&start_) {
    setFixedSize(size);
}

// The set of pictures for the screen: 2 on any screen whose ratio is above 1.
int PictureFace::screenScale() const {
    return devicePixelRatioF() > 1 ? 2 : 1;
}

// Showing the picture already shown repaints nothing: Enter shows the start picture again
// before every search, and a repaint of the face would paint every box on it.
void PictureFace::showHolder(int index) {
    const QPixmap* shown = std::exchange(picture_, &holder(index));
    if (picture_ != shown)
        update();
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
