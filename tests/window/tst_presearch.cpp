// The input boxes' focus colours and placeholders, and the keyboard road to a search:
// Enter down writes the pre-search message, Enter up runs the search.
#include "windowfixture.h"

namespace {

// Base colour of the box that holds the focus; a box that has lost the focus turns white.
const QColor Highlight(187, 206, 232);

// The colour behind a box's text; the language box colours its text field.
QColor boxColour(QWidget* box) {
    // A combo box is coloured through its line edit, so that is the widget read.
    if (auto* list = qobject_cast<QComboBox*>(box))
        box = list->lineEdit();
    // The Base role is the background behind the text.
    return box->palette().color(QPalette::Base);
}

bool wholeTextSelected(QLineEdit* box) {
    // QLineEdit gives -1 as the selection start when nothing is selected, so an empty box returns
    // false even though both texts are empty.
    return box->selectionStart() == 0 && box->selectedText() == box->text();
}

} // namespace

class PreSearchTest : public WindowTest {
    Q_OBJECT
private slots:
    void focusColoursAndSelection();
    void placeholdersWhenLeftEmpty_data();
    void placeholdersWhenLeftEmpty();
    void enterDownWritesTheMessage_data();
    void enterDownWritesTheMessage();
    void enterUpSearchesInTheBoxThatHoldsTheFocus();
    void enterInPagedModeLeavesItAtOnce();
    void lettersChangeNothingElse();
};

void PreSearchTest::focusColoursAndSelection() {
    // At start the word box holds the focus with its whole text selected.
    QCOMPARE(boxColour(f->inword()), Highlight);
    QVERIFY(wholeTextSelected(f->inword()));
    // Tab goes from the word box to the ending box, then the language box, then the results box.
    // Each box it leaves turns white.
    f->key(Qt::Key_Tab);
    QTRY_VERIFY(f->number()->hasFocus());
    QCOMPARE(boxColour(f->inword()), QColor(Qt::white));
    QCOMPARE(boxColour(f->number()), Highlight);
    QVERIFY(wholeTextSelected(f->number()));
    f->key(Qt::Key_Tab);
    QTRY_VERIFY(f->language()->hasFocus());
    QCOMPARE(boxColour(f->number()), QColor(Qt::white));
    QCOMPARE(boxColour(f->language()), Highlight);
    f->key(Qt::Key_Tab);
    QTRY_VERIFY(f->outword()->hasFocus());
    QCOMPARE(boxColour(f->language()), QColor(Qt::white));
}

void PreSearchTest::placeholdersWhenLeftEmpty_data() {
    // Columns: the box's object name, the text left in it, and the text it shows once the focus
    // leaves.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("shown");
    QTest::newRow("word box emptied") << "inword"
                                      << ""
                                      << "abc";
    // A space is not empty, so no placeholder replaces it.
    QTest::newRow("word box with a space") << "inword"
                                           << " "
                                           << " ";
    QTest::newRow("ending box emptied") << "number"
                                        << ""
                                        << "#";
    // The language box has no placeholder and stays empty.
    QTest::newRow("language box emptied") << "language"
                                          << ""
                                          << "";
}

void PreSearchTest::placeholdersWhenLeftEmpty() {
    QFETCH(QString, box);
    QFETCH(QString, left);
    QFETCH(QString, shown);
    QWidget* control = f->child<QWidget>(box.toLatin1().constData());
    f->focus(control);
    // Every box other than the line edits is the language combo box, edited through its edit text.
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setText(left);
    else
        f->language()->setEditText(left);
    // Moving the focus away is what applies the placeholder.
    f->focus(f->outword());
    const QString text = qobject_cast<QLineEdit*>(control)
                             ? qobject_cast<QLineEdit*>(control)->text()
                             : f->language()->currentText();
    QCOMPARE(text, shown);
    QCOMPARE(boxColour(control), QColor(Qt::white));
}

void PreSearchTest::enterDownWritesTheMessage_data() {
    // Columns: the ending typed, the message Enter down writes, and whether the focus moves to the
    // ending box.
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("toNumber");
    QTest::newRow("placeholder") << "#"
                                 << "Type a number in the ending box." << true;
    QTest::newRow("zero") << "0"
                          << "Ending number must be greater than 0." << true;
    QTest::newRow("a digit") << "3"
                             << "Searching, please wait..." << false;
}

void PreSearchTest::enterDownWritesTheMessage() {
    QFETCH(QString, ending);
    QFETCH(QString, message);
    QFETCH(bool, toNumber);
    // The language is left at its placeholder "language", so the digit row fails only at the
    // language check on release.
    f->fill(QStringLiteral("sol"), ending, QStringLiteral("language"));
    f->focus(f->inword());
    QTest::keyPress(f->window()->windowHandle(), Qt::Key_Return);
    QCOMPARE(f->outword()->toPlainText(), message);
    // An invalid ending sets "Search error", while a valid one keeps the default tooltip.
    QCOMPARE(f->outword()->toolTip(),
             toNumber ? QStringLiteral("Search error") : QStringLiteral("Results found in search"));
    QTRY_VERIFY(toNumber ? f->number()->hasFocus() : f->inword()->hasFocus());
    // The focus lands in the ending box highlighted, with its text selected for retyping.
    if (toNumber) {
        QCOMPARE(boxColour(f->number()), Highlight);
        QVERIFY(wholeTextSelected(f->number()));
    }
    // The release searches: the ending box is checked again, then the language.
    QTest::keyRelease(f->window()->windowHandle(), Qt::Key_Return);
    // With a valid ending, the release fails at the language and writes "Choose a language.".
    // Otherwise the ending message is written again.
    QCOMPARE(f->outword()->toPlainText(),
             toNumber ? message : QStringLiteral("Choose a language."));
}

void PreSearchTest::enterUpSearchesInTheBoxThatHoldsTheFocus() {
    // The ending "#" is invalid, so the press moves the focus to the ending box.
    f->fill(QStringLiteral("sol"), QStringLiteral("#"), QStringLiteral("Español"));
    f->focus(f->inword());
    QTest::keyPress(f->window()->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(f->number()->hasFocus());
    f->outword()->setPlainText(QString());
    QTest::keyRelease(f->window()->windowHandle(), Qt::Key_Return);
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("Type a number in the ending box."));

    // An auto-repeated Enter gives one search, on the last release.
    f->writeList(QStringLiteral("dicesp.lexik"), QStringLiteral("sol\nfarol\n"));
    f->number()->setText(QStringLiteral("2"));
    QTest::sendKeyEvent(QTest::Press, f->window()->windowHandle(), Qt::Key_Return, '\r', {});
    // A release marked as auto-repeat, sent straight to the ending box, leaves the pre-search
    // message in place, so it did not search.
    QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Return, {}, QStringLiteral("\r"), true);
    QApplication::sendEvent(f->number(), &repeatUp);
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("Searching, please wait..."));
    QTest::keyRelease(f->window()->windowHandle(), Qt::Key_Return);
    // Only the real release searches. It gives "farol " but not the searched word "sol" itself,
    // with each word followed by a space.
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("farol "));
}

void PreSearchTest::enterInPagedModeLeavesItAtOnce() {
    f->searchWithHits(2500);
    QVERIFY(f->showing(Versifex::Holder::respage));

    // The press leaves paged mode at once: the page indicator is hidden and the arrows are
    // disabled. The tooltip keeps the previous count until a new search reports.
    QTest::keyPress(f->window()->windowHandle(), Qt::Key_Return);
    QVERIFY(f->showing(Versifex::Holder::fondo1));
    QVERIFY(!f->inpage()->isVisible());
    QVERIFY(!f->page()->isVisible());
    QVERIFY(!f->area("L")->isEnabled());
    QVERIFY(!f->area("R")->isEnabled());
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("Searching, please wait..."));
    QCOMPARE(f->outword()->toolTip(), QStringLiteral("2500 results found"));
    // The release runs the search again and returns to page 1 of 3.
    QTest::keyRelease(f->window()->windowHandle(), Qt::Key_Return);
    QVERIFY(f->showing(Versifex::Holder::respage));
    QCOMPARE(f->inpage()->text(), QStringLiteral("1 of 3"));
}

void PreSearchTest::lettersChangeNothingElse() {
    f->searchWithHits(2500);
    f->focus(f->inword());
    // Typing a letter only edits the word box; the paged results and indicator stay as they were.
    QTest::keyClick(f->window()->windowHandle(), 'x');
    QCOMPARE(f->inword()->text(), QStringLiteral("marx"));
    QVERIFY(f->inpage()->isVisible());
    QVERIFY(f->showing(Versifex::Holder::respage));
    QVERIFY(f->outword()->toPlainText().startsWith(QStringLiteral("w0ar ")));
}

QTEST_MAIN(PreSearchTest)
#include "tst_presearch.moc"
