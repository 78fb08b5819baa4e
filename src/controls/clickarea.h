#pragma once

#include <QWidget>

// A transparent area over a button drawn in the background picture. It paints nothing and
// turns mouse presses and releases into MouseDown and MouseUp (button code 1 left, 2 right,
// 4 middle; position in twips relative to the area), and a left-button release inside it
// into Click. A release goes to the area that got the press, wherever the pointer is then.
// Disabled or hidden, it receives nothing. It never takes the keyboard focus; screen readers
// see it as a button, named, with its tool tip as description.
class ClickArea : public QWidget {
    Q_OBJECT
public:
    ClickArea(const QString& name, const QString& accessibleName, QWidget* parent);
    // A left-button press and release in the middle of the area, as a screen reader's
    // press action gives it.
    void press();

signals:
    void MouseDown(qint16 button, Qt::KeyboardModifiers shift, float x, float y);
    void MouseUp(qint16 button, Qt::KeyboardModifiers shift, float x, float y);
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// Fifteen twips to a pixel.
constexpr int TwipsPerPixel = 15;
// The button code of the left button in MouseDown and MouseUp.
constexpr qint16 LeftButtonCode = 1;
