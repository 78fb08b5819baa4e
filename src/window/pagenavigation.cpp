// Turning the pages of a result that fills more than one page.
#include "window/versifex.h"

#include "controls/clickarea.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QShortcut>

// Ctrl+Page Down and Ctrl+Page Up, wherever the focus is in the window, turn the page as a
// click on R or L does, and only while the arrows are enabled.
void Versifex::connectPageKeys() {
    const auto pageKey = [this](QKeyCombination keys, ClickArea* arrow) {
        connect(new QShortcut(keys, this), &QShortcut::activated, arrow, [arrow] {
            if (arrow->isEnabled())
                arrow->press();
        });
    };
    pageKey(Qt::CTRL | Qt::Key_PageDown, R);
    pageKey(Qt::CTRL | Qt::Key_PageUp, L);
}

void Versifex::L_Click() {
    if (results.curpage > 1) {
        --results.curpage;
        showPageText(results);
    }
}

void Versifex::R_Click() {
    if (results.curpage < results.numpages) {
        ++results.curpage;
        showPageText(results);
    }
}

// The indicator first, then the page.
void Versifex::showPageText(const PageStore& p) {
    inpage->setText(pageIndicator(p.curpage, p.numpages));
    setOutwordText(p.page(p.curpage));
}
