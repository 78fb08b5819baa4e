#pragma once

#include <QSpinBox>

// A spin box for a length in letters that can be left empty: empty is 0, which asks nothing.
// The arrows step from empty to 1 and back.
class LengthBox : public QSpinBox {
    Q_OBJECT
public:
    explicit LengthBox(QWidget* parent = nullptr);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
};
