/*
 * Installs itself as an event filter on the control it is given and becomes that control's child
 * object, so it is destroyed with it. The filter only reads key and focus events and emits signals
 * from them; returning false lets every event go on to the control.
 */
#include "controls/controlevents.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Return and Enter both give EnterCode. Any other Qt key code keeps its low 15 bits, so it fits a
// positive qint16: Qt::Key_A (0x41) stays 65, while Qt::Key_Escape (0x01000000) becomes 0.
qint16 keyCode(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return EnterCode;
    return static_cast<qint16>(event->key() & 0x7FFF);
}

} // namespace

ControlEvents::ControlEvents(QWidget* control) : QObject(control) {
    control->installEventFilter(this);
}

bool ControlEvents::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        emit KeyDown(keyCode(key), key->modifiers());
        // There is one KeyPress per UTF-16 unit of the typed text. A key without text, such as an
        // arrow, gives none.
        for (const QChar c : key->text())
            emit KeyPress(static_cast<qint16>(c.unicode()));
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat())
            emit KeyUp(keyCode(key), key->modifiers());
        break;
    }
    // A popup (the language list, a menu) takes the focus only for a moment; the control
    // keeps it as far as the user can tell.
    case QEvent::FocusIn:
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            emit GotFocus();
        break;
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            emit LostFocus();
        break;
    default:
        break;
    }
    // The event is never consumed, so the control still handles every key and focus change itself.
    return false;
}
