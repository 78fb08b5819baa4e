// The pressed and released pictures of the drawn buttons.
#include "window/versifex.h"

#include "window/layout.h"

void Versifex::Search_MouseDown(qint16, Qt::KeyboardModifiers, float, float) {
    // A press on a results page shows the pressed results picture, anywhere else the pressed plain
    // one; the release undoes whichever was shown.
    setBackground(backgroundIs(Holder::respage) ? Holder::respageS : Holder::fondo2);
}

void Versifex::Search_MouseUp(qint16 button, Qt::KeyboardModifiers, float x, float y) {
    setBackground(backgroundIs(Holder::respageS) ? Holder::respage : Holder::fondo1);
    // Only a release inside the button's area goes on to searchmssg, which acts only for the left
    // button; the picture is restored either way.
    if (x > 0 && x < Layout::SearchReleaseRight && y > 0 && y < Layout::SearchReleaseBottom)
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
