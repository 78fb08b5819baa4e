// The input boxes' focus handling: the highlight colour, the selected text, the placeholders.
#include "window/versifex.h"

#include "window/starttexts.h"

#include "controls/skinlook.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
const QColor Highlight(187, 206, 232);
}

void Versifex::inword_GotFocus() {
    enterTextBox(inword);
}
void Versifex::number_GotFocus() {
    enterTextBox(number);
}
void Versifex::language_GotFocus() {
    setBoxColour(language, Highlight);
}

void Versifex::inword_LostFocus() {
    leaveTextBox(inword, starttexts::Word);
}
void Versifex::number_LostFocus() {
    leaveTextBox(number, starttexts::Ending);
}
void Versifex::language_LostFocus() {
    setBoxColour(language, Qt::white);
}

void Versifex::enterTextBox(QLineEdit* box) {
    setBoxColour(box, Highlight);
    box->setSelection(0, static_cast<int>(box->text().size()));
}

void Versifex::leaveTextBox(QLineEdit* box, const QString& placeholder) {
    setBoxColour(box, Qt::white);
    if (box->text().isEmpty())
        box->setText(placeholder);
}

// The boxes switch between two light palettes prepared once. The language box colours only
// its text field: a new palette on the drop-down list itself makes Qt keep memory for each
// change, without bound.
void Versifex::setBoxColour(QWidget* box, QColor colour) {
    static const QPalette highlighted = lightPalette(Highlight);
    static const QPalette white = lightPalette(Qt::white);
    if (auto* list = qobject_cast<QComboBox*>(box))
        box = list->lineEdit();
    box->setPalette(colour == Highlight ? highlighted : white);
}
