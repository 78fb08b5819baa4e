// Turning the pages of a paged result with the arrows.
#include "windowfixture.h"

#include "controls/clickarea.h"

#include <QAccessible>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {

QString firstWord(const WindowFixture& f) {
    return f.outword()->toPlainText().section(u' ', 0, 0);
}

} // namespace

class PageNavigationTest : public WindowTest {
    Q_OBJECT
private slots:
    void threePages();
    void overloadReachesPage33();
    void emptyLastPage();
    void unreachableAfterAnInputError();
    void eachPageShowsFromItsTop();
    void longPageShowsItsFirstLinesFirst();
    void pageTurnReportsTheReplacedText();
    void pageKeys_data();
    void pageKeys();
};

void PageNavigationTest::threePages() {
    f->searchWithHits(2500);
    const struct {
        const char* arrow;
        const char* indicator;
        const char* first;
    } steps[] = {
        {"L", "1 of 3", "w0ar"},    {"R", "2 of 3", "w1000ar"}, {"R", "3 of 3", "w2000ar"},
        {"L", "2 of 3", "w1000ar"}, {"R", "3 of 3", "w2000ar"}, {"R", "3 of 3", "w2000ar"},
        {"L", "2 of 3", "w1000ar"},
    };
    for (const auto& step : steps) {
        f->click(f->area(step.arrow), {5, 12});
        QCOMPARE(f->inpage()->text(), QString::fromLatin1(step.indicator));
        QCOMPARE(firstWord(*f), QString::fromLatin1(step.first));
        QVERIFY(f->area("L")->isEnabled() && f->area("R")->isEnabled());
    }
    QCOMPARE(f->outword()->toolTip(), QStringLiteral("2500 results found"));
}

void PageNavigationTest::overloadReachesPage33() {
    f->searchWithHits(33000);
    QCOMPARE(f->inpage()->text(), QStringLiteral("1 of 33"));
    for (int i = 0; i < 33; ++i)
        f->click(f->area("R"), {5, 12});
    QCOMPARE(f->inpage()->text(), QStringLiteral("33 of 33"));
    const QString last = f->outword()->toPlainText();
    QCOMPARE(last.count(u' '), 767);
    QVERIFY(last.startsWith(QStringLiteral("w32000ar ")));
    QVERIFY(last.endsWith(QStringLiteral("w32766ar ")));
}

void PageNavigationTest::emptyLastPage() {
    f->searchWithHits(1000, 5);
    QCOMPARE(f->inpage()->text(), QStringLiteral("1 of 2"));
    f->click(f->area("R"), {5, 12});
    QCOMPARE(f->inpage()->text(), QStringLiteral("2 of 2"));
    QCOMPARE(f->outword()->toPlainText(), QString());
    QCOMPARE(f->outword()->toolTip(), QStringLiteral("1000 results found"));
}

void PageNavigationTest::unreachableAfterAnInputError() {
    f->searchWithHits(2500);
    f->number()->setText(QStringLiteral("#"));
    f->enterIn(f->inword());
    QVERIFY(!f->inpage()->isVisible());
    f->click(f->area("R"), {5, 12});
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("Type a number in the ending box."));
    QCOMPARE(f->inpage()->text(), QStringLiteral("1 of 3"));
}

// A page replaces the one before whole: shown from its top, read the same by a screen reader,
// nothing kept to undo.
void PageNavigationTest::eachPageShowsFromItsTop() {
    f->searchWithHits(2500);
    QCOMPARE(f->outword()->textCursor().position(), 0);
    QScrollBar* scroll = f->outword()->verticalScrollBar();
    QTRY_VERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum());
    f->click(f->area("R"), {5, 12});
    QCOMPARE(scroll->value(), 0);
    QCOMPARE(f->outword()->textCursor().position(), 0);
    QString page2;
    for (int i = 1000; i < 2000; ++i)
        page2 += QStringLiteral("w%1ar ").arg(i);
    QCOMPARE(f->outword()->toPlainText(), page2);
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(f->outword())->textInterface();
    QCOMPARE(text->text(0, text->characterCount()), page2);
    QVERIFY(!f->outword()->document()->isUndoAvailable());
}

// Painted at once, a page of 1000 words has only its first lines laid out; the rest follows
// when the event loop runs, and the first lines break at the same places.
void PageNavigationTest::longPageShowsItsFirstLinesFirst() {
    f->searchWithHits(2500);
    f->outword()->viewport()->repaint();
    const QTextLayout* layout = f->outword()->document()->firstBlock().layout();
    const int first = layout->lineCount();
    QVERIFY(first > 0);
    QVERIFY(first < 100);
    QList<QPair<int, qreal>> lines;
    for (int i = 0; i < first; ++i)
        lines.append({layout->lineAt(i).textStart(), layout->lineAt(i).y()});
    QTRY_VERIFY(layout->lineCount() > first);
    for (int i = 0; i < first; ++i)
        QCOMPARE(qMakePair(layout->lineAt(i).textStart(), layout->lineAt(i).y()), lines[i]);
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    QCOMPARE(last.textStart() + last.textLength(), f->outword()->toPlainText().size());
}

// A page turn tells the document's listeners (a screen reader among them) of the replaced
// text alone, whether the page before was laid out whole or, turned at once, only in part.
// The runs a long page is cut into for shaping never stay on a text they were not made for:
// on the short last page they would cut words.
void PageNavigationTest::pageTurnReportsTheReplacedText() {
    f->searchWithHits(2100);
    QTextDocument* document = f->outword()->document();
    QTRY_VERIFY(document->firstBlock().layout()->lineCount() > 100);
    QList<QList<int>> changes;
    QObject listener;
    connect(document, &QTextDocument::contentsChange, &listener,
            [&changes](int from, int removed, int added) {
                changes.append({from, removed, added});
            });
    const auto turn = [this, &changes](const char* arrow) {
        changes.clear();
        const auto length = [this] { return static_cast<int>(f->outword()->toPlainText().size()); };
        const int before = length();
        f->child<ClickArea>(arrow)->press();
        f->outword()->viewport()->repaint();
        const QList<QList<int>> replaced = {{0, before, length()}};
        QCOMPARE(changes, replaced);
    };
    turn("R");
    turn("R");
    QCOMPARE(f->inpage()->text(), QStringLiteral("3 of 3"));
    QVERIFY(document->firstBlock().layout()->formats().isEmpty());
    turn("L");
}

void PageNavigationTest::pageKeys_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("word box") << "inword";
    QTest::newRow("ending box") << "number";
    QTest::newRow("language box") << "language";
    QTest::newRow("results box") << "outword";
}

// Ctrl+Page Down and Ctrl+Page Up turn the pages as the arrows do, wherever the focus is.
void PageNavigationTest::pageKeys() {
    QFETCH(QString, focus);
    f->searchWithHits(2500);
    f->focus(f->child<QWidget>(focus.toLatin1().constData()));
    const struct {
        Qt::Key key;
        const char* indicator;
        const char* first;
    } steps[] = {
        {Qt::Key_PageUp, "1 of 3", "w0ar"},      {Qt::Key_PageDown, "2 of 3", "w1000ar"},
        {Qt::Key_PageDown, "3 of 3", "w2000ar"}, {Qt::Key_PageDown, "3 of 3", "w2000ar"},
        {Qt::Key_PageUp, "2 of 3", "w1000ar"},
    };
    for (const auto& step : steps) {
        f->key(step.key, Qt::ControlModifier);
        QCOMPARE(f->inpage()->text(), QString::fromLatin1(step.indicator));
        QCOMPARE(firstWord(*f), QString::fromLatin1(step.first));
        QVERIFY(f->showing(Versifex::Holder::respage));
    }

    // With the arrows disabled the keys do nothing.
    f->number()->setText(QStringLiteral("#"));
    f->enterIn(f->inword());
    f->key(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(f->inpage()->text(), QStringLiteral("2 of 3"));
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("Type a number in the ending box."));
}

QTEST_MAIN(PageNavigationTest)
#include "tst_pagenavigation.moc"
