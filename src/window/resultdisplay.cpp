// The scan of the chosen word list and the display of its pages and count.
#include "window/versifex.h"

#include "controls/clickarea.h"
#include "search/inputcheck.h"
#include "search/rhymescan.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

void Versifex::compare(const QString& ending, WordListReader& dic) {
    setOutwordText(QString());
    const ScanOutcome outcome =
        scanWordList(dic, ending, composedWord(inword->text()), results, matchOptions());
    if (outcome.stop == ScanStop::Overload)
        showMessageBox(
            QStringLiteral("Result overload!"),
            QStringLiteral("Memory limit reached, \n%1 results found.").arg(outcome.hits));
    else if (outcome.stop == ScanStop::ReadError)
        showMessageBox(QStringLiteral("Read error"),
                       QStringLiteral("Could not read %1 to its end.\n%2 results found.")
                           .arg(dic.fileName())
                           .arg(outcome.hits));
    results.numpages = results.curpage;
    if (results.curpage > 1)
        reswpage(results);
    else
        setOutwordText(results.page(results.curpage));
    resnum(outcome.hits);
    searchDone(ending);
}

void Versifex::showMessageBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Versifex::reswpage(const PageStore& p) {
    setBackground(Holder::respage);
    results.curpage = 1;
    R->setEnabled(true);
    L->setEnabled(true);
    inpage->setText(pageIndicator(results.curpage, results.numpages));
    page->show();
    inpage->show();
    setOutwordText(p.page(results.curpage));
}

void Versifex::resnum(qint16 res) {
    if (res == 0) {
        outword->setToolTip(QStringLiteral("No results found"));
        setOutwordText(QStringLiteral("No results were found in search"));
    }
    if (res == 1)
        outword->setToolTip(QStringLiteral("1 result found"));
    if (res > 1)
        outword->setToolTip(QStringLiteral("%1 results found").arg(res));
    announce(res == 0 ? outword->toPlainText() : outword->toolTip(), focusedBox());
}

// Replaces the text so that the view lays the new text out once, lazily, when it is painted:
// setPlainText lays a page out twice at once, to select the old text and again after
// resetting the new text's format. The plain-text layout defers the work when an edit spans
// beyond the new text, which it does when at least two characters go; an empty box is first
// given two spaces. Inside an edit block, placing a cursor lays nothing out. The new text goes
// in after the old before the old goes, so the view's cursor (and any selection) ends at the
// start without being moved, which would shape its line again. The view shows the top, as
// after setPlainText.
void Versifex::setOutwordText(const QString& text) {
    QTextDocument* document = outword->document();
    if (document->isEmpty())
        outword->setPlainText(QStringLiteral("  "));
    const int oldEnd = document->characterCount() - 1;
    QTextCursor edit(document);
    edit.beginEditBlock();
    edit.setPosition(oldEnd);
    edit.insertText(text);
    edit.setPosition(0);
    edit.setPosition(oldEnd, QTextCursor::KeepAnchor);
    edit.removeSelectedText();
    edit.endEditBlock();
    outword->verticalScrollBar()->setValue(0);
}
