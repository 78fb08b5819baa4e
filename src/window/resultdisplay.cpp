// The scan of the chosen word list and the display of its pages and count.
#include "window/versifex.h"

#include "controls/clickarea.h"
#include "search/inputcheck.h"
#include "search/rhymescan.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

void Versifex::compare(const QString& ending, WordListReader& dic) {
    outword->setPlainText(QString());
    const ScanOutcome outcome = scanWordList(dic, ending, composedWord(inword->text()), pages);
    if (outcome.stop == ScanStop::Overload)
        showMessageBox(
            QStringLiteral("Result overload!"),
            QStringLiteral("Memory limit reached, \n%1 results found.").arg(outcome.hits));
    else if (outcome.stop == ScanStop::ReadError)
        showMessageBox(QStringLiteral("Read error"),
                       QStringLiteral("Could not read %1 to its end.\n%2 results found.")
                           .arg(dic.fileName())
                           .arg(outcome.hits));
    pages.numpages = pages.curpage;
    if (pages.curpage > 1)
        reswpage(pages);
    else
        outword->setPlainText(pages.page(pages.curpage));
    resnum(outcome.hits);
}

void Versifex::showMessageBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Versifex::reswpage(const PageStore& p) {
    setBackground(Holder::respage);
    pages.curpage = 1;
    R->setEnabled(true);
    L->setEnabled(true);
    inpage->setText(pageIndicator(pages.curpage, pages.numpages));
    page->show();
    inpage->show();
    outword->setPlainText(p.page(pages.curpage));
}

void Versifex::resnum(qint16 res) {
    if (res == 0) {
        outword->setToolTip(QStringLiteral("No results found"));
        outword->setPlainText(QStringLiteral("No results were found in search"));
    }
    if (res == 1)
        outword->setToolTip(QStringLiteral("1 result found"));
    if (res > 1)
        outword->setToolTip(QStringLiteral("%1 results found").arg(res));
}
