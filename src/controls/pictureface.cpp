#include "controls/pictureface.h"

#include <QPainter>

PictureFace::PictureFace(QSize size, const QStringList& holders, QWidget* parent)
    : QWidget(parent), resources_(holders), scale_(devicePixelRatioF() > 1 ? 2 : 1),
      start_(decode(0)), pictures_(static_cast<size_t>(holders.size())), picture_(&start_) {
    setFixedSize(size);
}

void PictureFace::showHolder(int index) {
    picture_ = &holder(index);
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

void PictureFace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A screen ratio other than 1 or 2 scales the picture; smoothly, so that it stays sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, *picture_);
}
