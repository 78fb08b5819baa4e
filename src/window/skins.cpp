// The pressed and released pictures of the drawn buttons.
#include "window/versifex.h"

void Versifex::Search_MouseDown(qint16, Qt::KeyboardModifiers, float, float) {
    setBackground(backgroundIs(Holder::respage) ? Holder::respageS : Holder::fondo2);
}

void Versifex::Search_MouseUp(qint16 button, Qt::KeyboardModifiers, float x, float y) {
    setBackground(backgroundIs(Holder::respageS) ? Holder::respage : Holder::fondo1);
    // Strict bounds in twips: one beyond the right edge, 30 above the bottom edge.
    if (x > 0 && x < 736 && y > 0 && y < 465)
        searchmssg(button);
}

void Versifex::L_MouseDown(qint16, Qt::KeyboardModifiers, float, float) {
    setBackground(Holder::respageL);
}

void Versifex::L_MouseUp(qint16, Qt::KeyboardModifiers, float, float) {
    setBackground(Holder::respage);
}

void Versifex::R_MouseDown(qint16, Qt::KeyboardModifiers, float, float) {
    setBackground(Holder::respageR);
}

void Versifex::R_MouseUp(qint16, Qt::KeyboardModifiers, float, float) {
    setBackground(Holder::respage);
}
