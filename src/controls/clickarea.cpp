/*
 * Turns mouse presses on a ClickArea into MouseDown, MouseUp and Click signals, which carry a
 * button code, the modifiers and the position in twips. It also gives screen readers a button
 * whose press action calls press. press emits the same three signals at the area's centre with the
 * left button. Click follows only a left-button release inside the area.
 */
#include "controls/clickarea.h"

#include "controls/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {

// Buttons other than left, right and middle give 0.
qint16 buttonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return LeftButtonCode;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

class AccessibleClickArea : public QAccessibleWidget {
public:
    explicit AccessibleClickArea(ClickArea* area) : QAccessibleWidget(area, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        // A disabled area ignores the press action, just as it ignores mouse events.
        if (action == pressAction() && widget()->isEnabled())
            static_cast<ClickArea*>(widget())->press();
    }
};

} // namespace

ClickArea::ClickArea(const QString& name, const QString& accessibleName, QWidget* parent)
    : QWidget(parent) {
    giveAccessibleInterface<ClickArea, AccessibleClickArea>();
    setObjectName(name);
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClickArea::press() {
    // Example: a 105 by 49 area has its centre at 52.5, 24.5 pixels, which is then multiplied by
    // TwipsPerPixel.
    const QPointF middle = QRectF(rect()).center() * TwipsPerPixel;
    const auto x = static_cast<float>(middle.x());
    const auto y = static_cast<float>(middle.y());
    emit MouseDown(LeftButtonCode, Qt::NoModifier, x, y);
    emit MouseUp(LeftButtonCode, Qt::NoModifier, x, y);
    emit Click();
}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position() * TwipsPerPixel;
    emit MouseDown(buttonCode(event->button()), event->modifiers(), static_cast<float>(at.x()),
                   static_cast<float>(at.y()));
}

// A second press of a double click is a press like the first.
void ClickArea::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position() * TwipsPerPixel;
    emit MouseUp(buttonCode(event->button()), event->modifiers(), static_cast<float>(at.x()),
                 static_cast<float>(at.y()));
    const QPointF p = event->position();
    // The test uses pixels: a release dragged outside still sends MouseUp but no Click, and the
    // right and bottom edges count as outside.
    const bool inside = p.x() >= 0 && p.y() >= 0 && p.x() < width() && p.y() < height();
    if (event->button() == Qt::LeftButton && inside)
        emit Click();
}
