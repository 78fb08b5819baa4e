#include "window/lazypagelayout.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>

namespace {
// Paragraphs longer than this are laid out in two steps; the first step lays out this many
// lines, several times what the results box shows.
constexpr int LongParagraph = 2000;
constexpr int FirstLines = 64;
// Qt shapes a run of text in one script and format whole, up to 4096 characters; a long
// paragraph is cut into runs of about this many characters for its first lines, so that they
// shape little more than they hold.
constexpr int ShapingRun = 256;

// Cuts at the first word start after every ShapingRun characters. They carry no format, and a
// cut between a space and a word changes no glyph's place, so the text looks the same.
QList<QTextLayout::FormatRange> shapingRuns(const QString& text) {
    QList<QTextLayout::FormatRange> runs;
    int start = 0;
    for (qsizetype space; (space = text.indexOf(u' ', start + ShapingRun)) >= 0;) {
        const int end = static_cast<int>(space) + 1;
        runs.append({start, end - start, QTextCharFormat()});
        start = end;
    }
    return runs;
}
} // namespace

LazyPageLayout::LazyPageLayout(QTextDocument* document, QPlainTextEdit* view)
    : QPlainTextDocumentLayout(document), view_(view) {}

QRectF LazyPageLayout::blockBoundingRect(const QTextBlock& block) const {
    if (block.isValid() && block.isVisible() && block.layout()->lineCount() == 0 &&
        block.length() > LongParagraph && !partial_.isValid())
        layOutFirstLines(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void LazyPageLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
    if (cutting_)
        return;
    // A text replaced before it was laid out whole loses the cuts made for it.
    if (partial_.isValid())
        for (QTextBlock block = document()->findBlock(from);
             block.isValid() && block.position() <= from + charsAdded; block = block.next())
            if (!block.layout()->formats().isEmpty())
                setCuts(block, {});
    partial_ = QTextBlock();
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
}

// The cuts are formats of the block's layout, which Qt reports as a change of the block, due
// at the document's next edit; they are reported now, as Qt's syntax highlighter does, and
// this layout ignores the report: the text did not change. Reported later, they would widen
// that edit's change by the block's end.
void LazyPageLayout::setCuts(const QTextBlock& block,
                             const QList<QTextLayout::FormatRange>& cuts) const {
    block.layout()->setFormats(cuts);
    cutting_ = true;
    document()->markContentsDirty(block.position(), block.length());
    cutting_ = false;
}

// As the plain-text layout lays out a paragraph, but stopping after the first lines.
void LazyPageLayout::layOutFirstLines(const QTextBlock& block) const {
    const qreal margin = document()->documentMargin();
    const qreal width = view_->viewport()->width() - 2 * margin;
    QTextLayout* layout = block.layout();
    layout->setTextOption(document()->defaultTextOption());
    // Kept shaped: a layout frees its shaped text when it ends, and the paint that follows
    // would shape the whole paragraph again to draw its first lines.
    layout->setCacheEnabled(true);
    setCuts(block, shapingRuns(block.text()));
    layout->beginLayout();
    qreal height = 0;
    for (int n = 0; n < FirstLines; ++n) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0)
            height += qCeil(line.leading());
    }
    layout->endLayout();
    const_cast<QTextBlock&>(block).setLineCount(layout->lineCount());
    partial_ = block;
    auto* self = const_cast<LazyPageLayout*>(this);
    // The view scrolls only over the lines laid out so far.
    emit self->documentSizeChanged(documentSize());
    QTimer::singleShot(0, self, &LazyPageLayout::layOutWhole);
}

// Lays the paragraph out whole; the view then learns the full height of the text.
void LazyPageLayout::layOutWhole() {
    if (!partial_.isValid())
        return;
    QTextBlock block = partial_;
    partial_ = QTextBlock();
    block.clearLayout();
    setCuts(block, {});
    block.layout()->setCacheEnabled(false);
    QPlainTextDocumentLayout::blockBoundingRect(block);
}
