#pragma once

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>

class QPlainTextEdit;

// The results box's text layout. A page of results is one paragraph of up to 1000 words, which
// the plain-text layout lays out whole before the first line can be painted. This layout lays
// out only the first lines of a long paragraph when it is first needed, so that the page shows
// at once, and the whole paragraph right after, as soon as the event loop runs again; the text
// and its wrapping are the same.
class LazyPageLayout : public QPlainTextDocumentLayout {
    Q_OBJECT
public:
    // The layout of document as view shows it, wrapped at the view's width.
    LazyPageLayout(QTextDocument* document, QPlainTextEdit* view);

    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    void layOutFirstLines(const QTextBlock& block) const;
    void layOutWhole();
    void setCuts(const QTextBlock& block, const QList<QTextLayout::FormatRange>& cuts) const;

    QPlainTextEdit* view_;
    mutable QTextBlock partial_;   // laid out only in part, until layOutWhole
    mutable bool cutting_ = false; // while the document reports the cuts
};
