/*
 * Turns presses and releases on a blank widget into MouseDown and MouseUp signals carrying a
 * button code, the modifiers and the position in twips, and into Click for a left release inside
 * it.
 */
#include "window/clickarea.h"

#include <QMouseEvent>

namespace {

// Left, right and middle give 1, 2 and 4; any other button gives 0.
qint16 buttonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace

ClickArea::ClickArea(const QString& name, const QString& accessibleName, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position() * TwipsPerPixel;
    emit MouseDown(buttonCode(event->button()), event->modifiers(), float(at.x()), float(at.y()));
}

// A second press of a double click is a press like the first.
void ClickArea::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position() * TwipsPerPixel;
    emit MouseUp(buttonCode(event->button()), event->modifiers(), float(at.x()), float(at.y()));
    const QPointF p = event->position();
    // The bounds are in pixels and half-open: a release at x equal to width() is outside, so only
    // MouseUp is sent.
    const bool inside = p.x() >= 0 && p.y() >= 0 && p.x() < width() && p.y() < height();
    if (event->button() == Qt::LeftButton && inside)
        emit Click();
}
