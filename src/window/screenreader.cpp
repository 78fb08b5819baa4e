// What a search tells screen readers. A screen reader speaks what changes on the object that
// holds the focus, not text written into a box elsewhere: a search's message or count becomes
// the accessible description of the box that has the focus once the search is over, and Qt
// sends the change as an AT-SPI property change of that box's description.
#include "window/versifex.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

void Versifex::announce(const QString& message, QWidget* box) {
    // An error found at the Enter press is found again at its release: told once.
    if (message == told_)
        return;
    told_ = message;
    for (QWidget* other : {static_cast<QWidget*>(inword), static_cast<QWidget*>(number),
                           static_cast<QWidget*>(language)})
        if (other != box && !other->accessibleDescription().isEmpty())
            other->setAccessibleDescription(QString());
    if (box != outword && box->accessibleDescription() != message) {
        box->setAccessibleDescription(message);
        return;
    }
    // The same message as the last search's, or the results box, which describes itself by
    // the tool tip the count has just set: told again all the same.
    QAccessibleEvent changed(box, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

// The box that holds the focus in this window, where the count is told.
QWidget* Versifex::focusedBox() const {
    QWidget* focused = focusWidget();
    return focused ? focused : inword;
}
