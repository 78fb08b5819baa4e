/*
 * Gives NamedComboBox an accessibility interface of its own, which the constructor registers
 * through giveAccessibleInterface. Every text but the value comes from QAccessibleWidget, so the
 * box's accessible name is what screen readers announce, while the value reports the current text.
 */
#include "controls/namedcombobox.h"

#include "controls/accessiblefactory.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

class AccessibleNamedComboBox : public QAccessibleWidget {
public:
    explicit AccessibleNamedComboBox(NamedComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    // The drop-down list, then the text field of an editable box.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }
    // Index 0 is always the list view, and index 1 exists only while the box is editable; any
    // other index gives null.
    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child->object() == box()->view())
            return 0;
        // A child that is neither the list view nor, in an editable box, the line edit gets -1.
        return box()->isEditable() && child->object() == box()->lineEdit() ? 1 : -1;
    }
    // The text field of an editable box holds the focus that the box has.
    QAccessibleInterface* focusChild() const override {
        return box()->isEditable() ? child(1) : nullptr;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    // The show-menu and press actions both open the drop-down list; any other action name does
    // nothing.
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            box()->showPopup();
    }

private:
    // The cast holds because the constructor only ever gives this interface a NamedComboBox.
    NamedComboBox* box() const { return static_cast<NamedComboBox*>(widget()); }
};

} // namespace

NamedComboBox::NamedComboBox(QWidget* parent) : QComboBox(parent) {
    giveAccessibleInterface<NamedComboBox, AccessibleNamedComboBox>();
}
