#pragma once

#include <QObject>

class QWidget;

// The code Enter gives, as a typed character and as a released key (Return and Enter alike).
constexpr qint16 EnterCode = 13;

// Turns the toolkit's events on an input control into the control's own events: for a key
// press one KeyDown with its key code, then one KeyPress per typed character (Enter gives 13);
// one KeyUp per key release that is not an auto-repeat (Return and Enter give key code 13);
// GotFocus and LostFocus. The events reach the
// control unchanged. On a combo box it is installed on the combo itself, which holds the
// focus for its line edit.
class ControlEvents : public QObject {
    Q_OBJECT
public:
    explicit ControlEvents(QWidget* control);

signals:
    void KeyDown(qint16 keycode, Qt::KeyboardModifiers shift);
    void KeyPress(qint16 keyascii);
    void KeyUp(qint16 keycode, Qt::KeyboardModifiers shift);
    void GotFocus();
    void LostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
