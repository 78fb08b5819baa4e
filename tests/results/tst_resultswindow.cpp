// The All Results window through its real widgets: opening it, the words of the last search,
// the filters, copying and saving, the rhymes of a result, Back and Forward, its names for
// screen readers and its keyboard order.
#include "results/resultswindow.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QListView>
#include <QMenu>
#include <QScopeGuard>
#include <QSpinBox>

namespace {

// Searched for "Haus" with ending 3: six rhymes, BauHaus a compound of it.
const QString HausList = QStringLiteral("Rathaus\nMaus\nHaus\nKrankenhaus\nLaus\nBauHaus\nGraus\n");
// The list's words less the typed "Haus" itself, in list order: the six rhymes a search shows.
const QStringList HausRhymes{QStringLiteral("Rathaus"),     QStringLiteral("Maus"),
                             QStringLiteral("Krankenhaus"), QStringLiteral("Laus"),
                             QStringLiteral("BauHaus"),     QStringLiteral("Graus")};

// Answers the next file dialog that opens with path, typed into its file name box and Enter.
void answerFileDialog(QObject* owner, const QString& path) {
    // Parented to owner so it goes with the window if no dialog appears; it polls because the
    // dialog is up while the key or click that opened it has not yet returned.
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, [poll, path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Ticks before a file dialog is shown do nothing.
        if (!dialog || !dialog->isVisible())
            return;
        // deleteLater, as the timer is still inside its own slot; it also ends the polling, so
        // only one dialog is answered.
        poll->deleteLater();
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    });
    poll->start(10);
}

} // namespace

// The fixture's f gives the main window and helpers to fill, press and find its parts.
class ResultsWindowTest : public WindowTest {
    Q_OBJECT
private slots:
    void opensWithEveryWord();
    void opensFromTheResultsBoxMenu();
    void filters_data();
    void filters();
    void copy();
    void save();
    void failedSaveLeavesNoFile();
    void rhymesOfAResult_data();
    void rhymesOfAResult();
    void rhymesOfAnOverloadingWord();
    void backAndForward();
    void followsSearchesAndNew();
    void namesForScreenReaders_data();
    void namesForScreenReaders();
    void tabOrder();
    void followsTheDesktopPalette();
    void remembersItsPlace();

private:
    void searchHaus() const {
        // The word list under the name the search reads for Deutsch, giving six rhymes of "Haus"
        // with ending 3.
        f->writeList(QStringLiteral("dicdeu.lexik"), HausList);
        f->fill(QStringLiteral("Haus"), QStringLiteral("3"), QStringLiteral("Deutsch"));
        f->enterIn(f->inword());
    }
    // Ctrl+R in the main window, made active as after a message box has gone.
    ResultsWindow* open() const {
        // Ctrl+R goes to the active window; on failure this returns null so each caller's QVERIFY
        // reports it.
        f->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(f->window()))
            return nullptr;
        f->key(Qt::Key_R, Qt::ControlModifier);
        auto* results = f->child<ResultsWindow>("resultsWindow");
        // Returned only once active, so keys sent to its window handle reach it.
        return results && QTest::qWaitForWindowActive(results) ? results : nullptr;
    }
    template <typename T> T* part(ResultsWindow* results, const char* name) const {
        return results->findChild<T*>(QString::fromLatin1(name));
    }
    QListView* list(ResultsWindow* results) const { return part<QListView>(results, "resultList"); }
    // Read from the list's model, so words a filter hides are not counted.
    QStringList shown(ResultsWindow* results) const {
        QStringList words;
        const QAbstractItemModel* model = list(results)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            words << model->index(row, 0).data().toString();
        return words;
    }
    QString summary(ResultsWindow* results) const {
        return part<QLabel>(results, "summary")->text();
    }
    void key(ResultsWindow* results, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(results->windowHandle(), key, modifiers);
    }
    void type(ResultsWindow* results, QWidget* box, const QString& text) const {
        // Focus is set and awaited before typing; each character goes as a Latin-1 key, so only
        // plain letters and digits are typed.
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        for (const QChar c : text)
            QTest::keyClick(results->windowHandle(), c.toLatin1());
    }
    QPoint rowCentre(ResultsWindow* results, int row) const {
        QListView* view = list(results);
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        // Mapped from the viewport into the window, because clicks are sent to the window's
        // handle.
        return view->viewport()->mapTo(results, rect.center());
    }
    void clickRow(ResultsWindow* results, int row, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::mouseClick(results->windowHandle(), Qt::LeftButton, modifiers,
                          rowCentre(results, row));
    }
};

void ResultsWindowTest::opensWithEveryWord() {
    // 2500 hits fill three pages in the main window, yet the results window lists all of them at
    // once.
    f->searchWithHits(2500);
    ResultsWindow* results = open();
    QVERIFY(results);
    QCOMPARE(results->windowTitle(), QStringLiteral("All Results"));
    QVERIFY(results->isWindow());
    QVERIFY(!results->isModal());
    QCOMPARE(summary(results), QStringLiteral("2500 rhymes of \"ar\" in English"));
    // With no filter set, the count of shown words stays hidden.
    QVERIFY(!part<QLabel>(results, "shownCount")->isVisible());
    const QStringList words = shown(results);
    QCOMPARE(words.size(), 2500);
    QCOMPARE(words.first(), QStringLiteral("w0ar"));
    QCOMPARE(words.last(), QStringLiteral("w2499ar"));
    QVERIFY(list(results)->hasFocus());
    // The main window still shows its first page.
    QCOMPARE(f->inpage()->text(), QStringLiteral("1 of 3"));
}

void ResultsWindowTest::opensFromTheResultsBoxMenu() {
    searchHaus();
    // The context menu runs its own event loop inside the right click below, so the choice is
    // queued first with a zero-delay timer that fires while the menu is up.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* last = menu->actions().last();
        // Ampersands mark shortcut letters and are dropped before comparing.
        QCOMPARE(QString(last->text()).remove(u'&'), QStringLiteral("All Results"));
        menu->setActiveAction(last);
        QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
    });
    QTest::mouseClick(f->window()->windowHandle(), Qt::RightButton, {},
                      f->inWindow(f->outword(), {40, 40}));
    auto* results = f->child<ResultsWindow>("resultsWindow");
    QVERIFY(results);
    QTRY_VERIFY(results->isVisible());
    QCOMPARE(shown(results), HausRhymes);
}

void ResultsWindowTest::filters_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed"); // nothing: the control is clicked
    QTest::addColumn<QStringList>("words");
    const auto words = [](std::initializer_list<const char*> list) {
        QStringList w;
        for (const char* word : list)
            w << QString::fromLatin1(word);
        return w;
    };
    // A minimum of 6 letters drops Maus, Laus and Graus.
    QTest::newRow("Shortest") << "shortest"
                              << "6" << words({"Rathaus", "Krankenhaus", "BauHaus"});
    QTest::newRow("Longest") << "longest"
                             << "4" << words({"Maus", "Laus"});
    QTest::newRow("Starts with") << "startsWith"
                                 << "Kr" << words({"Krankenhaus"});
    QTest::newRow("Contains") << "contains"
                              << "ra" << words({"Krankenhaus", "Graus"});
    // Case counts here: the capital R keeps Rathaus, while Krankenhaus and Graus hold a small r or
    // k and go.
    QTest::newRow("Without letters") << "withoutLetters"
                                     << "rk" << words({"Rathaus", "Maus", "Laus", "BauHaus"});
    // Only BauHaus holds "Haus" exactly; Rathaus, whose "haus" is lowercase, stays.
    QTest::newRow("Hide compounds") << "hideCompounds" << QString()
                                    << words({"Rathaus", "Maus", "Krankenhaus", "Laus", "Graus"});
}

void ResultsWindowTest::filters() {
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QStringList, words);
    searchHaus();
    ResultsWindow* results = open();
    QVERIFY(results);
    auto* box = part<QWidget>(results, control.toLatin1().constData());
    if (typed.isEmpty())
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    else
        type(results, box, typed);
    QCOMPARE(shown(results), words);
    auto* count = part<QLabel>(results, "shownCount");
    QVERIFY(count->isVisible());
    // The count is against the six of the search, while the summary stays as it was: filters
    // change only what is shown.
    QCOMPARE(count->text(), QStringLiteral("%1 of 6 shown").arg(words.size()));
    QCOMPARE(summary(results), QStringLiteral("6 rhymes of \"aus\" in Deutsch"));

    // Taken back, the filter shows every word again.
    if (typed.isEmpty())
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    else
        for (int i = 0; i < typed.size(); ++i)
            key(results, Qt::Key_Backspace);
    // Taken back, the filter shows every word again and hides the count.
    QCOMPARE(shown(results), HausRhymes);
    QVERIFY(!count->isVisible());
}

// The selected words in list order, else every word shown; one a line. A text box with text
// selected copies that text.
void ResultsWindowTest::copy() {
    searchHaus();
    ResultsWindow* results = open();
    QVERIFY(results);
    auto* without = part<QLineEdit>(results, "withoutLetters");
    // "k" hides Krankenhaus; with no row selected, Ctrl+C copies every shown word, one to a line,
    // with no newline at the end.
    type(results, without, QStringLiteral("k"));
    key(results, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Rathaus\nMaus\nLaus\nBauHaus\nGraus"));
    // With text selected in the box, Ctrl+C copies that text and not the list.
    without->selectAll();
    key(results, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("k"));
    // Row 3 of the filtered list is BauHaus and row 0 is Rathaus; the copy lists them in list
    // order, not in the order clicked.
    clickRow(results, 3);
    clickRow(results, 0, Qt::ControlModifier);
    QVERIFY(list(results)->hasFocus());
    key(results, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Rathaus\nBauHaus"));
    // Cleared, so the Copy button's result cannot be left over from the key.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(part<QWidget>(results, "copy"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Rathaus\nBauHaus"));
}

void ResultsWindowTest::save() {
    searchHaus();
    ResultsWindow* results = open();
    QVERIFY(results);
    // Longest 4 keeps Maus and Laus; the saved file ends each word with a newline, unlike the
    // clipboard.
    type(results, part<QWidget>(results, "longest"), QStringLiteral("4"));
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rhymes.txt"));
    // The answer is queued before Ctrl+S opens the dialog.
    answerFileDialog(results, path);
    key(results, Qt::Key_S, Qt::ControlModifier);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("Maus\nLaus\n"));
    // Only the saved file is left in the folder, with nothing beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("rhymes.txt")});
}

// A folder that cannot be: the name of a regular file with a file name after it.
void ResultsWindowTest::failedSaveLeavesNoFile() {
    searchHaus();
    ResultsWindow* results = open();
    QVERIFY(results);
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("notes"));
    QFile notes(file);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("mine\n");
    notes.close();
    // "notes" is a regular file, so no file can be made under it, and the system reports "Not a
    // directory".
    const QString path = file + QStringLiteral("/rhymes.txt");
    // Message boxes are closed as they open and recorded, with their count, title and text.
    auto boxes = f->closeMessageBoxes();
    answerFileDialog(results, path);
    QTest::mouseClick(part<QWidget>(results, "save"), Qt::LeftButton);
    QTRY_COMPARE(boxes->count, 1);
    QVERIFY2(boxes->text.contains(QDir::toNativeSeparators(path)), qPrintable(boxes->text));
    QVERIFY2(boxes->text.contains(QStringLiteral("Not a directory")), qPrintable(boxes->text));
    // The failed save adds nothing, and the file in the way keeps its contents.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("notes")});
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("mine\n"));
}

void ResultsWindowTest::rhymesOfAResult_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("double click") << "double click";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("context menu") << "menu";
}

// As Enter in the word box with that word, the search's ending and language: the boxes
// typed since do not count.
void ResultsWindowTest::rhymesOfAResult() {
    QFETCH(QString, how);
    searchHaus();
    ResultsWindow* results = open();
    QVERIFY(results);
    // Changed after the search: the rhyme request must use the search's 3 and Deutsch and put them
    // back in the boxes.
    f->number()->setText(QStringLiteral("5"));
    f->language()->setEditText(QStringLiteral("English"));
    QStringList texts;
    // Records every text the output box takes, to see that the wait message passed through it.
    connect(f->outword(), &QPlainTextEdit::textChanged, this,
            [&] { texts << f->outword()->toPlainText(); });
    if (how == u"double click") {
        QTest::mouseDClick(results->windowHandle(), Qt::LeftButton, {}, rowCentre(results, 1));
    } else if (how == u"Enter") {
        list(results)->setFocus();
        // The list starts on its first word; Down moves to Maus.
        key(results, Qt::Key_Down); // from the first word to the second
        key(results, Qt::Key_Return);
    } else {
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction* first = menu->actions().first();
            QCOMPARE(first->text(), QStringLiteral("Rhymes of \"Maus\""));
            menu->setActiveAction(first);
            QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
        });
        QTest::mouseClick(results->windowHandle(), Qt::RightButton, {}, rowCentre(results, 1));
    }
    QTRY_COMPARE(f->inword()->text(), QStringLiteral("Maus"));
    QCOMPARE(f->number()->text(), QStringLiteral("3"));
    QCOMPARE(f->language()->currentText(), QStringLiteral("Deutsch"));
    QVERIFY(texts.contains(QStringLiteral("Searching, please wait...")));
    // Maus's rhymes: Haus is among them, and Maus itself is not.
    QCOMPARE(f->outword()->toPlainText(),
             QStringLiteral("Rathaus Haus Krankenhaus Laus BauHaus Graus "));
    QCOMPARE(summary(results), QStringLiteral("6 rhymes of \"aus\" in Deutsch"));
    QVERIFY(shown(results).contains(QStringLiteral("Haus")));
    QVERIFY(!shown(results).contains(QStringLiteral("Maus")));
}

void ResultsWindowTest::rhymesOfAnOverloadingWord() {
    // 33000 hits bring one overload box.
    auto boxes = f->searchWithHits(33000);
    QCOMPARE(boxes->count, 1);
    ResultsWindow* results = open();
    QVERIFY(results);
    // The list holds at most 32767 words.
    QCOMPARE(summary(results), QStringLiteral("32767 rhymes of \"ar\" in English"));
    QTest::mouseDClick(results->windowHandle(), Qt::LeftButton, {}, rowCentre(results, 5));
    // Double-clicking w5ar searches again, and that search overloads too, bringing a second box.
    QTRY_COMPARE(boxes->count, 2);
    QCOMPARE(boxes->title, QStringLiteral("Result overload!"));
    QCOMPARE(f->inword()->text(), QStringLiteral("w5ar"));
    // The main window pages the new search; the list's own search omits w5ar, so w6ar is now at
    // row 5.
    QCOMPARE(f->inpage()->text(), QStringLiteral("1 of 33"));
    QCOMPARE(shown(results).first(), QStringLiteral("w0ar"));
    QCOMPARE(shown(results).at(5), QStringLiteral("w6ar"));
}

// Alt+Left and Alt+Right in the results window: the main window and the list follow.
void ResultsWindowTest::backAndForward() {
    searchHaus();
    f->number()->setText(QStringLiteral("4"));
    f->enterIn(f->inword());
    ResultsWindow* results = open();
    QVERIFY(results);
    QCOMPARE(shown(results), QStringList{QStringLiteral("BauHaus")});
    // Ending 4 gave only BauHaus; Alt+Left brings back the ending 3 search in both windows.
    key(results, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(f->number()->text(), QStringLiteral("3"));
    QCOMPARE(f->outword()->toPlainText(),
             QStringLiteral("Rathaus Maus Krankenhaus Laus BauHaus Graus "));
    QCOMPARE(shown(results), HausRhymes);
    key(results, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(f->number()->text(), QStringLiteral("4"));
    QCOMPARE(summary(results), QStringLiteral("1 rhyme of \"Haus\" in Deutsch"));
}

void ResultsWindowTest::followsSearchesAndNew() {
    // Opened before any search, the window says so and lists nothing.
    ResultsWindow* results = open();
    QVERIFY(results);
    QCOMPARE(summary(results), QStringLiteral("No search"));
    QVERIFY(shown(results).isEmpty());
    f->window()->activateWindow();
    QTRY_VERIFY(f->window()->isActiveWindow());
    searchHaus();
    QCOMPARE(shown(results), HausRhymes);
    f->number()->setText(QStringLiteral("4"));
    f->enterIn(f->inword());
    QCOMPARE(summary(results), QStringLiteral("1 rhyme of \"Haus\" in Deutsch"));
    QCOMPARE(shown(results), QStringList{QStringLiteral("BauHaus")});
    // New clears the search, and the results window follows it.
    f->triggerAction("New");
    QCOMPARE(summary(results), QStringLiteral("No search"));
    QVERIFY(shown(results).isEmpty());
}

void ResultsWindowTest::namesForScreenReaders_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("Shortest") << "shortest"
                              << "Shortest";
    QTest::newRow("Longest") << "longest"
                             << "Longest";
    QTest::newRow("Starts with") << "startsWith"
                                 << "Starts with";
    QTest::newRow("Contains") << "contains"
                              << "Contains";
    QTest::newRow("Without letters") << "withoutLetters"
                                     << "Without letters";
    QTest::newRow("Hide compounds") << "hideCompounds"
                                    << "Hide compounds";
    QTest::newRow("the list") << "resultList"
                              << "Results";
    QTest::newRow("Copy") << "copy"
                          << "Copy";
    QTest::newRow("Save") << "save"
                          << "Save…";
}

// Each control's name for screen readers is the label a user sees beside it, or its own text.
void ResultsWindowTest::namesForScreenReaders() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    ResultsWindow* results = open();
    QVERIFY(results);
    auto* widget = part<QWidget>(results, control.toLatin1().constData());
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(item);
    // The name a screen reader reads is checked, and then that it equals the visible label.
    QCOMPARE(item->text(QAccessible::Name), name);
    QString seen;
    // A label whose buddy is the control gives its name; a button or check box uses its own text.
    for (QLabel* label : results->findChildren<QLabel*>())
        if (label->buddy() == widget)
            seen = label->text();
    if (auto* check = qobject_cast<QAbstractButton*>(widget))
        seen = check->text();
    // The list has no label beside it, so only its accessible name is checked.
    if (control != u"resultList")
        QCOMPARE(seen, name);
}

void ResultsWindowTest::tabOrder() {
    ResultsWindow* results = open();
    QVERIFY(results);
    // The list has focus on opening, so the first Tab moves to Copy and the last comes back to the
    // list.
    const QStringList order{QStringLiteral("copy"),           QStringLiteral("save"),
                            QStringLiteral("shortest"),       QStringLiteral("longest"),
                            QStringLiteral("startsWith"),     QStringLiteral("contains"),
                            QStringLiteral("withoutLetters"), QStringLiteral("hideCompounds"),
                            QStringLiteral("resultList")};
    for (const QString& name : order) {
        key(results, Qt::Key_Tab);
        QWidget* next = part<QWidget>(results, name.toLatin1().constData());
        // Focus may rest on a part of the control, as the text box inside a spin box, so its focus
        // proxy or parent also counts.
        QTRY_VERIFY2(QApplication::focusWidget() == next ||
                         QApplication::focusWidget()->focusProxy() == next ||
                         QApplication::focusWidget()->parentWidget() == next,
                     qPrintable(name));
    }
}

// A dark desktop: the window takes its colours, while the main window keeps its light skin.
void ResultsWindowTest::followsTheDesktopPalette() {
    // Puts the desktop palette back even when a check fails.
    const auto restore =
        qScopeGuard([desktop = QApplication::palette()] { QApplication::setPalette(desktop); });
    QPalette dark(QColor(40, 40, 40));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(dark);
    ResultsWindow* results = open();
    QVERIFY(results);
    QCOMPARE(list(results)->palette().color(QPalette::Base), QColor(20, 20, 20));
    QCOMPARE(list(results)->palette().color(QPalette::Text), QColor(Qt::white));
    // The main window's text stays black under the dark palette.
    QCOMPARE(f->outword()->palette().color(QPalette::Text), QColor(Qt::black));
}

// Closed and opened by another main window, as in the next run: the same place and size.
void ResultsWindowTest::remembersItsPlace() {
    ResultsWindow* results = open();
    QVERIFY(results);
    results->setGeometry(QRect(QPoint(60, 70), QSize(420, 520)));
    // Read back after setting, since the window system may adjust what was asked.
    const QRect placed = results->geometry();
    results->close();
    // Ends the main window as a run would end, so the place it stored is what a new window reads.
    delete f->window();
    Versifex next;
    next.show();
    QVERIFY(QTest::qWaitForWindowActive(&next));
    QTest::keyClick(next.windowHandle(), Qt::Key_R, Qt::ControlModifier);
    auto* again = next.findChild<ResultsWindow*>(QStringLiteral("resultsWindow"));
    QVERIFY(again);
    // The window the new main window opens takes the stored place and size.
    QCOMPARE(again->geometry(), placed);
}

// Widgets need a full application object here, unlike the filter tests.
QTEST_MAIN(ResultsWindowTest)
#include "tst_resultswindow.moc"
