#pragma once

#include <QComboBox>

// A combo box that screen readers name by its accessible name. Qt names a combo box on Linux by
// the text it holds, so the language box would be announced as "Deutsch" rather than as what
// it is for. Its children, the drop-down list and the text field, and its actions are a combo
// box's as Qt gives them.
class NamedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit NamedComboBox(QWidget* parent = nullptr);
};
