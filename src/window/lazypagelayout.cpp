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
    partial_ = QTextBlock();
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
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
    block.layout()->setCacheEnabled(false);
    QPlainTextDocumentLayout::blockBoundingRect(block);
}
