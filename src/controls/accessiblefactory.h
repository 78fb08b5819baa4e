#pragma once

#include <QAccessible>
#include <QString>

// Gives every widget of class Widget the accessible interface Interface, which is made from
// the widget. Call it in Widget's constructor: the factory is installed once, before anything
// makes a screen reader ask for a widget's interface, which is then kept.
template <typename Widget, typename Interface> void giveAccessibleInterface() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory([](const QString& className, QObject* object) {
            return className == QLatin1StringView(Widget::staticMetaObject.className())
                       ? static_cast<QAccessibleInterface*>(
                             new Interface(static_cast<Widget*>(object)))
                       : nullptr;
        });
        return true;
    }();
}
