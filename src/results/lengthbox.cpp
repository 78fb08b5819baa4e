/*
 * A spin box from 0 to MostLetters that writes 0 as empty text, and reads empty or blank text back
 * as 0 and accepts it.
 */
#include "results/lengthbox.h"

namespace {
// A stored word has at most 256 letters.
constexpr int MostLetters = 256;
} // namespace

LengthBox::LengthBox(QWidget* parent) : QSpinBox(parent) {
    setRange(0, MostLetters);
}

QString LengthBox::textFromValue(int value) const {
    return value == 0 ? QString() : QSpinBox::textFromValue(value);
}

int LengthBox::valueFromText(const QString& text) const {
    return text.trimmed().isEmpty() ? 0 : QSpinBox::valueFromText(text);
}

QValidator::State LengthBox::validate(QString& text, int& pos) const {
    return text.trimmed().isEmpty() ? QValidator::Acceptable : QSpinBox::validate(text, pos);
}
