// The main window as it starts: layout, texts, tool tips, focus order and pictures.
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QMenuBar>

// The slots reach the window and its controls through f, which comes from WindowTest, so they read
// the window as that base gives it to each test rather than building one here.
class MainWindowTest : public WindowTest {
    Q_OBJECT
private slots:
    void captionAndClientArea();
    void controls_data();
    void controls();
    void startState();
    void menus();
    void altFOpensTheFileMenu();
    void shortcutsRunTheirItems_data();
    void shortcutsRunTheirItems();
    void tabOrderCyclesThroughTheBoxes();
    void endingBoxTakesOneCharacter();
    void languageBoxKeepsWhatWasTyped_data();
    void languageBoxKeepsWhatWasTyped();
    void resultsBoxIsReadOnly();
    void screenReadersNameTheControls_data();
    void screenReadersNameTheControls();
    void screenReaderPressesSearch();
    void screenReadersNameTheLanguageField();
    void screenReadersNameTheLanguageBox();
};

void MainWindowTest::captionAndClientArea() {
    QCOMPARE(f->window()->windowTitle(), QStringLiteral("Versifex 2.0"));
    QCOMPARE(f->window()->objectName(), QStringLiteral("Versifex"));
    // The client area is given in twips and divided by 15 to pixels: 5220 / 15 = 348 wide and 5100
    // / 15 = 340 high; the area starts just under the menu bar.
    QCOMPARE(f->window()->centralWidget()->size(), QSize(5220, 5100) / 15);
    QCOMPARE(f->window()->centralWidget()->y(), f->window()->menuBar()->height());
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(f->window()->minimumSize(), f->window()->maximumSize());
    QCOMPARE(f->window()->centralWidget()->palette().color(QPalette::Window),
             QColor(128, 128, 128));
    QVERIFY(!f->window()->windowIcon().isNull());
}

// Each control's rectangle in twips, written out here rather than taken from layout.h: a
// check of the layout's pixels that does not share their source.
void MainWindowTest::controls_data() {
    // One row per control: its name, its rectangle in twips, its tool tip, and whether it is
    // visible, enabled and reachable by Tab at start.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("takesFocus");
    // For example, inword's 120, 960, 2535, 285 twips become 8, 64, 169, 19 pixels.
    QTest::newRow("inword") << "inword" << QRect(120, 960, 2535, 285) << "Type word to find a rhyme"
                            << true << true << true;
    QTest::newRow("number") << "number" << QRect(2760, 960, 375, 285)
                            << "Number of letters in the ending to be compared" << true << true
                            << true;
    QTest::newRow("language") << "language" << QRect(3240, 960, 1095, 315)
                              << "Language used in search" << true << true << true;
    QTest::newRow("outword") << "outword" << QRect(120, 1320, 4935, 3615)
                             << "Results found in search" << true << true << true;
    QTest::newRow("Search") << "Search" << QRect(4320, 840, 735, 495) << "Find" << true << true
                            << false;
    // The page arrows show but are disabled at start, and carry no tool tip.
    QTest::newRow("R") << "R" << QRect(3840, 600, 255, 255) << "" << true << false << false;
    QTest::newRow("L") << "L" << QRect(3360, 600, 375, 255) << "" << true << false << false;
    // The page labels exist but are hidden until there are pages to show.
    QTest::newRow("inpage") << "inpage" << QRect(3240, 480, 975, 255) << "" << false << true
                            << false;
    QTest::newRow("page") << "page" << QRect(3360, 240, 735, 255) << "" << false << true << false;
}

void MainWindowTest::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, toolTip);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(bool, takesFocus);
    // The row's name is used as the object name to find the control among the window's children.
    QWidget* control = f->child<QWidget>(name.toLatin1().constData());
    QVERIFY(control);
    // The corner and the size are divided separately, with integer division; Search's 4320, 840,
    // 735, 495 twips give 288, 56, 49, 33.
    QCOMPARE(control->geometry(), QRect(twips.topLeft() / 15, twips.size() / 15));
    QCOMPARE(control->parentWidget(), f->window()->centralWidget());
    QCOMPARE(control->toolTip(), toolTip);
    QCOMPARE(control->isVisible(), visible);
    QCOMPARE(control->isEnabled(), enabled);
    // Only the Tab bit counts, so a control that takes focus by clicking alone reads as not taking
    // focus.
    QCOMPARE(static_cast<bool>(control->focusPolicy() & Qt::TabFocus), takesFocus);
}

void MainWindowTest::startState() {
    QCOMPARE(f->inword()->text(), QStringLiteral("abc"));
    QCOMPARE(f->number()->text(), QStringLiteral("#"));
    QCOMPARE(f->language()->currentText(), QStringLiteral("language"));
    // The results box starts with "Results" and a line break, which splitting turns into "Results"
    // and an empty line.
    const QStringList lines = f->outword()->toPlainText().split(u'\n');
    QCOMPARE(lines, QStringList({QStringLiteral("Results"), QString()}));
    QCOMPARE(f->inpage()->text(), QStringLiteral("5 of 10"));
    QCOMPARE(f->page()->text(), QStringLiteral("Page"));
    QCOMPARE(f->language()->count(), 4);
    const QStringList items{QStringLiteral("Deutsch"), QStringLiteral("English"),
                            QStringLiteral("Español"), QStringLiteral("Italiano")};
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(f->language()->itemText(i), items[i]);
    QVERIFY(f->inword()->hasFocus());
    // The start picture has the normal skin's image but is none of the holders' pictures.
    for (auto h : {Versifex::Holder::fondo1, Versifex::Holder::respage, Versifex::Holder::respageS})
        QVERIFY(!f->showing(h));
    QCOMPARE(f->window()->background()->toImage(),
             f->window()->holder(Versifex::Holder::fondo1).toImage());
    // The holders are walked as the numbers 0 to 5 cast to Versifex::Holder, and each picture must
    // be 349 by 340.
    for (int h = 0; h < 6; ++h)
        QCOMPARE(f->window()->holder(static_cast<Versifex::Holder>(h)).size(), QSize(349, 340));
}

// The captions show without their mnemonics' marks; the mnemonics and shortcuts are those of
// desktop programs.
void MainWindowTest::menus() {
    const QList<QAction*> menus = f->window()->menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    // The caption drops every ampersand, so "&File" compares as "File".
    const auto caption = [](const QAction* item) { return QString(item->text()).remove(u'&'); };
    // QKeySequence::mnemonic gives Alt plus the letter after the ampersand, or an empty sequence
    // when there is none.
    const auto mnemonic = [](const QAction* item) { return QKeySequence::mnemonic(item->text()); };
    const QList<QAction*> file = menus[0]->menu()->actions();
    const QList<QAction*> help = menus[2]->menu()->actions();
    QCOMPARE(file.size(), 2);
    QCOMPARE(help.size(), 2);
    const struct {
        const QAction* item;
        const char* caption;
        QKeySequence mnemonic;
        QKeySequence shortcut;
    } expected[] = {
        {menus[0], "File", Qt::ALT | Qt::Key_F, {}},
        {menus[1], "Search", Qt::ALT | Qt::Key_S, {}},
        {menus[2], "Help", Qt::ALT | Qt::Key_H, {}},
        {file[0], "New", Qt::ALT | Qt::Key_N, Qt::CTRL | Qt::Key_N},
        {file[1], "Exit", Qt::ALT | Qt::Key_X, Qt::CTRL | Qt::Key_Q},
        {help[0], "Contents", Qt::ALT | Qt::Key_C, Qt::Key_F1},
        {help[1], "About...", Qt::ALT | Qt::Key_A, {}},
    };
    for (const auto& e : expected) {
        QCOMPARE(caption(e.item), QString::fromLatin1(e.caption));
        QCOMPARE(mnemonic(e.item), e.mnemonic);
        QCOMPARE(e.item->shortcut(), e.shortcut);
    }
}

// Alt+F opens the File menu from a box and types nothing there.
void MainWindowTest::altFOpensTheFileMenu() {
    f->focus(f->inword());
    f->key(Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("File"));
    // The menu is closed here so that its popup does not stay open into the next test.
    QApplication::activePopupWidget()->close();
    // The box still holding "abc" shows that Alt+F typed no "f" into it.
    QCOMPARE(f->inword()->text(), QStringLiteral("abc"));
}

// The standard shortcuts run their menu items' handlers from any box, reach no box as text
// and start no search.
void MainWindowTest::shortcutsRunTheirItems_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Each row names the box that has the focus when the key is pressed, so the shortcuts are
    // tried from three different boxes.
    QTest::newRow("Ctrl+N, New") << "number" << int(Qt::Key_N) << int(Qt::ControlModifier);
    QTest::newRow("F1, Contents") << "inword" << int(Qt::Key_F1) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+Q, Exit") << "language" << int(Qt::Key_Q) << int(Qt::ControlModifier);
}

void MainWindowTest::shortcutsRunTheirItems() {
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // A list of 10 hits and filled boxes mean that a search, had one run, would have changed the
    // results box.
    f->writeHits(QStringLiteral("diceng.lexik"), 10);
    f->fill(QStringLiteral("mar"), QStringLiteral("2"), QStringLiteral("English"));
    f->focus(f->child<QWidget>(box.toLatin1().constData()));
    // boxes records the title of the message box that Contents shows, read after the key below.
    auto boxes = f->closeMessageBoxes();
    // QPointer turns null once the window is deleted, which is how Ctrl+Q's exit is seen.
    QPointer<Versifex> window = f->window();
    f->key(static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
    if (key == Qt::Key_Q) {
        QTRY_VERIFY(!window);
        return;
    }
    const bool isNew = key == Qt::Key_N;
    if (!isNew) // no viewer beside the test: Contents says so
        QTRY_COMPARE(boxes->title, QStringLiteral("Help"));
    // New puts the start texts back; F1 leaves the filled texts, and the results box still reads
    // only "Results" and a break, so no search ran.
    QCOMPARE(f->inword()->text(), isNew ? QStringLiteral("abc") : QStringLiteral("mar"));
    QCOMPARE(f->number()->text(), isNew ? QStringLiteral("#") : QStringLiteral("2"));
    QCOMPARE(f->outword()->toPlainText(),
             isNew ? QStringLiteral("Results") : QStringLiteral("Results\n"));
}

void MainWindowTest::tabOrderCyclesThroughTheBoxes() {
    // The focus starts in inword, so the first Tab lands on number; ending on number again shows
    // the order wraps round.
    const QList<QWidget*> order{f->number(), f->language(), f->outword(), f->inword(), f->number()};
    for (QWidget* next : order) {
        f->key(Qt::Key_Tab);
        // The focus proxy lets the language box count when the focus is in its text field.
        QTRY_COMPARE(QApplication::focusWidget() == next ||
                         QApplication::focusWidget()->focusProxy() == next,
                     true);
    }
}

void MainWindowTest::endingBoxTakesOneCharacter() {
    f->focus(f->number());
    // The box takes one character: once it holds "3" the "4" is refused.
    f->key(Qt::Key_3);
    QCOMPARE(f->number()->text(), QStringLiteral("3"));
    f->key(Qt::Key_4);
    QCOMPARE(f->number()->text(), QStringLiteral("3"));
    // With the text selected, the next key replaces it, so "5" takes the place of "3".
    f->number()->selectAll();
    f->key(Qt::Key_5);
    QCOMPARE(f->number()->text(), QStringLiteral("5"));
}

void MainWindowTest::languageBoxKeepsWhatWasTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("lower case of an item") << "english";
    QTest::newRow("start of an item") << "Deu";
    QTest::newRow("unknown") << "Klingon";
}

void MainWindowTest::languageBoxKeepsWhatWasTyped() {
    QFETCH(QString, typed);
    f->focus(f->language());
    f->language()->lineEdit()->selectAll();
    // Each character is sent by its Latin-1 code, so the typed texts must be plain ASCII.
    for (const QChar c : typed)
        QTest::keyClick(f->window()->windowHandle(), c.toLatin1());
    f->key(Qt::Key_Tab);
    // Tab leaves the text as typed: "english" is not changed to "English", nor "Deu" completed.
    QCOMPARE(f->language()->currentText(), typed);
    // A count still of 4 shows that committing an unknown name adds no item.
    QCOMPARE(f->language()->count(), 4);
}

void MainWindowTest::resultsBoxIsReadOnly() {
    f->focus(f->outword());
    // A typed key must not reach the text, while the box still takes the focus for reading and
    // scrolling.
    QTest::keyClick(f->window()->windowHandle(), 'x');
    QVERIFY(!f->outword()->toPlainText().contains(u'x'));
    QCOMPARE(f->outword()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(f->outword()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void MainWindowTest::screenReadersNameTheControls_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("enabled");
    // Search's accessible name and description are both "Find"; the arrows have a name but an
    // empty description and are disabled at start.
    QTest::newRow("Search") << "Search" << QAccessible::Button << "Find"
                            << "Find" << true;
    QTest::newRow("L") << "L" << QAccessible::Button << "Previous page"
                       << "" << false;
    QTest::newRow("R") << "R" << QAccessible::Button << "Next page"
                       << "" << false;
    QTest::newRow("outword") << "outword" << QAccessible::EditableText << "Results"
                             << "Results found in search" << true;
    QTest::newRow("inword") << "inword" << QAccessible::EditableText << "Word"
                            << "Type word to find a rhyme" << true;
}

void MainWindowTest::screenReadersNameTheControls() {
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(bool, enabled);
    QAccessibleInterface* item =
        QAccessible::queryAccessibleInterface(f->child<QWidget>(control.toLatin1().constData()));
    QVERIFY(item);
    QCOMPARE(item->role(), role);
    QCOMPARE(item->text(QAccessible::Name), name);
    QCOMPARE(item->text(QAccessible::Description), description);
    // The interface reports disabled, so it is negated to compare with the row's enabled value.
    QCOMPARE(!item->state().disabled, enabled);
}

void MainWindowTest::screenReaderPressesSearch() {
    // With the ending of 3, "fiore" ends in "ore": amore and cuore match and sole does not.
    f->writeList(QStringLiteral("dicita.lexik"), QStringLiteral("amore\ncuore\nsole\n"));
    f->fill(QStringLiteral("fiore"), QStringLiteral("3"), QStringLiteral("Italiano"));
    QAccessibleInterface* search = QAccessible::queryAccessibleInterface(f->area("Search"));
    // Press is the only action a screen reader is offered on the Search area.
    QCOMPARE(search->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    search->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The hits are shown each followed by a space, as a page shows them.
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("amore cuore "));
    QVERIFY(f->inword()->hasFocus()); // the area itself never takes the focus
}

// The text field inside the language box is what a screen reader meets when typing there.
void MainWindowTest::screenReadersNameTheLanguageField() {
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(f->language()->lineEdit());
    QVERIFY(field);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Language"));
}

// The box itself is named for what it is for; its text is its value, and its children are
// the drop-down list of the four languages and the text field.
void MainWindowTest::screenReadersNameTheLanguageBox() {
    // The combo box's value is its current text, "language" at start, while its name stays
    // "Language" whatever is typed.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(f->language());
    QVERIFY(box);
    QCOMPARE(box->role(), QAccessible::ComboBox);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Language"));
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("language"));
    f->focus(f->language());
    f->language()->lineEdit()->selectAll();
    for (const char c : {'D', 'e', 'u', 't', 's', 'c', 'h'})
        QTest::keyClick(f->window()->windowHandle(), c);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Language"));
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("Deutsch"));
    // Two children: first the drop-down list, holding at least the four languages, then the text
    // field.
    QCOMPARE(box->childCount(), 2);
    QVERIFY(box->child(0)->childCount() >= 4);
    QCOMPARE(box->child(1)->object(), f->language()->lineEdit());
    QCOMPARE(box->indexOfChild(box->child(1)), 1);
    // Typing has put the focus in the text field, which the box reports as its focus child.
    QCOMPARE(box->focusChild()->object(), f->language()->lineEdit());
    // The show-menu action opens the list; hidePopup closes it again so that it does not outlive
    // the test.
    box->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(f->language()->view()->isVisible());
    f->language()->hidePopup();
}

// QTEST_MAIN runs the slots under a QApplication; the moc include is needed because the Q_OBJECT
// class is declared in this file.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
