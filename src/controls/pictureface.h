#pragma once

#include <QHash>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

// A window's client area showing one picture unscaled from its top-left corner. It owns the
// window's pictures: a start picture with the image of the first holder, and one picture per
// holder, each decoded when first needed and kept. A background change only points the face
// at a holder's picture, so which one it shows is told by identity. On a screen whose device
// pixel ratio is above 1 it uses the pictures drawn at twice the size ("name@2x.jpg" beside
// "name.jpg"), and it follows its window to a screen with another ratio; its size and
// everything placed on it stay in logical pixels.
class PictureFace : public QWidget {
    Q_OBJECT
public:
    // holders: the resource names of the holders' 1x pictures, in the order of their indexes.
    PictureFace(QSize size, const QStringList& holders, QWidget* parent = nullptr);

    void showHolder(int index);
    // Whether the face shows that holder's own picture object (never decodes it).
    bool shows(int index) const { return picture_ == &pictures_[static_cast<size_t>(index)]; }
    const QPixmap* picture() const { return picture_; }
    const QPixmap& holder(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int screenScale() const;
    QPixmap decode(int index) const;
    void followScreen();
    QRect changedArea(const QPixmap& from, const QPixmap& to);

    QStringList resources_;
    int scale_;     // 1 or 2: which set of pictures the face uses
    QPixmap start_; // the window's own copy of the first holder's image
    mutable std::vector<QPixmap> pictures_;
    const QPixmap* picture_ = nullptr;
    bool followsScreen_ = false;
    // Where two pictures differ, in logical pixels, by the pair of their cache keys.
    QHash<std::pair<qint64, qint64>, QRect> changes_;
};
