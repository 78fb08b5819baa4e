/*
 * Gives the topic text an accessible interface of its own and keeps the browser from loading
 * anything outside the viewer. AccessibleTopicText answers a screen reader's questions about text
 * by building QTextCursors over the browser's document with cursor(), which clamps every offset.
 * It moves the shown caret and selection through setTextCursor(). loadResource() sends every
 * request that is not for a viewer resource to outsideResource().
 */
#include "helpviewer/topicbrowser.h"

#include "controls/accessiblefactory.h"
#include "helpviewer/outsideresources.h"

#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextCursor>

namespace versifex::help {

namespace {

// The topic text as a read-only document whose text, caret and selection a screen reader can
// follow; offsets are the document's positions.
class AccessibleTopicText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleTopicText(TopicBrowser* text)
        : QAccessibleWidget(text, QAccessible::Document) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    // selectedText() marks paragraph breaks with U+2029; they are given as line breaks.
    QString text(int startOffset, int endOffset) const override {
        return cursor(startOffset, endOffset)
            .selectedText()
            .replace(QChar::ParagraphSeparator, u'\n');
    }
    // The document counts the paragraph separator it always ends with, and that one is left out:
    // for a document holding "ab", 3 becomes 2.
    int characterCount() const override { return browser()->document()->characterCount() - 1; }
    int cursorPosition() const override { return browser()->textCursor().position(); }
    void setCursorPosition(int position) override {
        browser()->setTextCursor(cursor(position, position));
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    // The browser has a single selection, so the index is ignored; with no selection both offsets
    // are 0.
    void selection(int, int* startOffset, int* endOffset) const override {
        const QTextCursor shown = browser()->textCursor();
        *startOffset = shown.hasSelection() ? shown.selectionStart() : 0;
        *endOffset = shown.hasSelection() ? shown.selectionEnd() : 0;
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void setSelection(int, int startOffset, int endOffset) override {
        browser()->setTextCursor(cursor(startOffset, endOffset));
    }
    // Moving the cursor to its own position drops the anchor, and with it the selection.
    void removeSelection(int) override { setCursorPosition(cursorPosition()); }
    QRect characterRect(int offset) const override {
        // cursorRect() is in viewport coordinates, while the interface answers in screen
        // coordinates, hence mapToGlobal().
        const QRect at = browser()->cursorRect(cursor(offset, offset));
        return QRect(browser()->viewport()->mapToGlobal(at.topLeft()), at.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return browser()->cursorForPosition(browser()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        setSelection(0, startIndex, endIndex);
        browser()->ensureCursorVisible();
    }
    // No text attributes are given: the run is empty at the offset.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    TopicBrowser* browser() const { return static_cast<TopicBrowser*>(widget()); }
    // A cursor over the positions from start to end, kept within the document.
    QTextCursor cursor(int start, int end) const {
        QTextCursor made(browser()->document());
        const int last = characterCount();
        // Out-of-range offsets give the nearest end: in "ab", cursor(-5, 9) covers positions 0 to
        // 2.
        made.setPosition(qBound(0, start, last));
        made.setPosition(qBound(0, end, last), QTextCursor::KeepAnchor);
        return made;
    }
};

} // namespace

TopicBrowser::TopicBrowser(QWidget* parent) : QTextBrowser(parent) {
    giveAccessibleInterface<TopicBrowser, AccessibleTopicText>();
    // With both off, a clicked link only emits anchorClicked() and the browser goes nowhere by
    // itself.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant TopicBrowser::loadResource(int type, const QUrl& name) {
    if (!isViewerResource(name))
        return outsideResource(type);
    return QTextBrowser::loadResource(type, name);
}

} // namespace versifex::help
