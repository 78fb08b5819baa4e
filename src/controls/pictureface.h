#pragma once

#include <QPixmap>
#include <QWidget>

// A window's client area showing one picture unscaled from its top-left corner. It shows
// the very picture object it is given, so that which picture it shows is told by identity.
class PictureFace : public QWidget {
    Q_OBJECT
public:
    PictureFace(QSize size, QWidget* parent = nullptr);

    void setPicture(const QPixmap* picture);
    const QPixmap* picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap* picture_ = nullptr;
};

// Decodes a picture built into the program.
QPixmap builtInPicture(const QString& resource);
