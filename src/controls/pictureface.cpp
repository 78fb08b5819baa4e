#include "controls/pictureface.h"

#include <QPainter>

namespace {

// Decodes a picture built into the program.
QPixmap builtInPicture(const QString& resource) {
    QPixmap picture(resource);
    Q_ASSERT_X(!picture.isNull(), "builtInPicture", qPrintable(resource));
    return picture;
}

} // namespace

PictureFace::PictureFace(QSize size, const QStringList& holders, QWidget* parent)
    : QWidget(parent), resources_(holders), start_(builtInPicture(holders.first())),
      pictures_(static_cast<size_t>(holders.size())), picture_(&start_) {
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
        picture = index == 0 ? start_ : builtInPicture(resources_[index]);
    return picture;
}

void PictureFace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, *picture_);
}
