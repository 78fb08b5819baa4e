#include "controls/pictureface.h"

#include <QPainter>

PictureFace::PictureFace(QSize size, QWidget* parent) : QWidget(parent) {
    setFixedSize(size);
}

void PictureFace::setPicture(const QPixmap* picture) {
    picture_ = picture;
    update();
}

void PictureFace::paintEvent(QPaintEvent*) {
    if (!picture_)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *picture_);
}

QPixmap builtInPicture(const QString& resource) {
    QPixmap picture(resource);
    Q_ASSERT_X(!picture.isNull(), "builtInPicture", qPrintable(resource));
    return picture;
}
