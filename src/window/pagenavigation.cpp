// Turning the pages of a result that fills more than one page.
#include "window/versifex.h"

#include <QLabel>
#include <QPlainTextEdit>

void Versifex::L_Click() {
    if (pages.curpage > 1) {
        --pages.curpage;
        showPageText(pages);
    }
}

void Versifex::R_Click() {
    if (pages.curpage < pages.numpages) {
        ++pages.curpage;
        showPageText(pages);
    }
}

// The indicator first, then the page.
void Versifex::showPageText(const PageStore& p) {
    inpage->setText(pageIndicator(p.curpage, p.numpages));
    outword->setPlainText(p.page(p.curpage));
}
