// The Search menu: its items and keys, the matching options and what is remembered of them
// between runs, and Back and Forward through the run's searches.
#include "windowfixture.h"

#include <QMenu>
#include <QMenuBar>

namespace {
// With ending 4, Maus shares only "aus" and never matches; Haus and haus differ only in case, so
// the rows below can tell whether case is ignored while the searched word itself is left out of
// the results.
const QString HausList = QStringLiteral("Rathaus\nMaus\nHaus\nhaus\nTreibhaus\n");
} // namespace

class SearchMenuTest : public WindowTest {
    Q_OBJECT
private slots:
    void items();
    void optionsAreRememberedBetweenRuns();
    void searchUsesTheOptions_data();
    void searchUsesTheOptions();
    void backAndForward();
    void newSearchAfterBackDropsForward();
    void backAfterNewShowsTheLastSearch();
    void sameSearchAgainIsOneEntry();
    void historyKeepsTheOptions();

private:
    // Looks the action up by object name among the window's children, so a renamed object makes
    // the tests fail on a null pointer.
    QAction* item(const char* name) const { return f->child<QAction>(name); }
    // Fills the three boxes with a Spanish search and presses Enter in the word box, which is what
    // adds an entry to the run's history in the tests below.
    void search(const QString& word, const QString& ending) const {
        f->fill(word, ending, QStringLiteral("Español"));
        f->enterIn(f->inword());
    }
};

void SearchMenuTest::items() {
    const QList<QAction*> menus = f->window()->menuBar()->actions();
    auto* menu = f->child<QMenu>("searchMenu");
    QVERIFY(menu);
    // The Search menu must be the second menu of the menu bar.
    QCOMPARE(menus[1], menu->menuAction());
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << QString(action->text()).remove(u'&');
    QCOMPARE(texts, QStringList({QStringLiteral("All Results"), QStringLiteral("Back"),
                                 QStringLiteral("Forward"), QStringLiteral("Ignore Case"),
                                 QStringLiteral("Ignore Accents")}));
    QCOMPARE(item("allResults")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    QCOMPARE(item("back")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Left));
    QCOMPARE(item("forward")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Right));
    // Nothing to go back or forward to before a search.
    QVERIFY(!item("back")->isEnabled());
    QVERIFY(!item("forward")->isEnabled());
    for (const char* option : {"ignoreCase", "ignoreAccents"}) {
        QVERIFY(item(option)->isCheckable());
        QVERIFY(!item(option)->isChecked());
    }
}

void SearchMenuTest::optionsAreRememberedBetweenRuns() {
    f->triggerAction("ignoreAccents");
    QVERIFY(item("ignoreAccents")->isChecked());
    // The option must outlive the window: a Versifex built after the delete reads ignoreAccents
    // back as checked and ignoreCase still as unchecked.
    delete f->window();
    Versifex next;
    QVERIFY(next.findChild<QAction*>(QStringLiteral("ignoreAccents"))->isChecked());
    QVERIFY(!next.findChild<QAction*>(QStringLiteral("ignoreCase"))->isChecked());
}

void SearchMenuTest::searchUsesTheOptions_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("results");
    const QString none = QStringLiteral("No results were found in search");
    const QString compounds = QStringLiteral("Rathaus Treibhaus ");
    const QStringList caseOnly{QStringLiteral("ignoreCase")};
    const QStringList accentsOnly{QStringLiteral("ignoreAccents")};
    QTest::newRow("exactly: the compounds end in haus") << QStringList() << "Haus" << none;
    QTest::newRow("case ignored: haus left out as Haus is") << caseOnly << "Haus" << compounds;
    // With accents ignored, "häus" compares equal to the compounds' ending "haus".
    QTest::newRow("accents ignored") << accentsOnly << "häus" << compounds;
    // Accents are ignored but case is not, so "HÄUS" still differs from "haus".
    QTest::newRow("accents ignored, not case") << accentsOnly << "HÄUS" << none;
    QTest::newRow("both") << caseOnly + accentsOnly << "HÄUS" << compounds;
}

void SearchMenuTest::searchUsesTheOptions() {
    QFETCH(QStringList, options);
    QFETCH(QString, word);
    QFETCH(QString, results);
    // Each option starts unchecked, as items() shows, so one trigger turns it on; triggerAction
    // takes a Latin-1 object name.
    for (const QString& option : options)
        f->triggerAction(option.toLatin1().constData());
    f->writeList(QStringLiteral("dicdeu.lexik"), HausList);
    // Ending 4 compares the last four letters: "Haus" against "haus" of Rathaus and Treibhaus.
    f->fill(word, QStringLiteral("4"), QStringLiteral("Deutsch"));
    f->enterIn(f->inword());
    QCOMPARE(f->outword()->toPlainText(), results);
}

// Alt+Left and Alt+Right in the main window run the searches again: boxes and results follow.
void SearchMenuTest::backAndForward() {
    f->writeList(QStringLiteral("dicesp.lexik"), SolList);
    search(QStringLiteral("sol"), QStringLiteral("2"));
    search(QStringLiteral("sol"), QStringLiteral("3"));
    search(QStringLiteral("farol"), QStringLiteral("4"));
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("No results were found in search"));
    // Each Alt+Left steps one entry back and runs that search again: from farol/4 to sol/3, then
    // to sol/2.
    f->key(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(f->inword()->text(), QStringLiteral("sol"));
    QCOMPARE(f->number()->text(), QStringLiteral("3"));
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("girasol "));
    f->key(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(f->number()->text(), QStringLiteral("2"));
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("farol girasol col árbol ol "));
    QVERIFY(!item("back")->isEnabled());
    f->key(Qt::Key_Left, Qt::AltModifier); // at the start: nothing changes
    QCOMPARE(f->number()->text(), QStringLiteral("2"));
    // Two steps forward lead from sol/2 back to farol/4, the last entry, so Forward is disabled
    // there while Back stays enabled.
    f->key(Qt::Key_Right, Qt::AltModifier);
    f->key(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(f->inword()->text(), QStringLiteral("farol"));
    QCOMPARE(f->number()->text(), QStringLiteral("4"));
    QVERIFY(!item("forward")->isEnabled());
    QVERIFY(item("back")->isEnabled());
}

void SearchMenuTest::newSearchAfterBackDropsForward() {
    f->writeList(QStringLiteral("dicesp.lexik"), SolList);
    search(QStringLiteral("sol"), QStringLiteral("2"));
    search(QStringLiteral("sol"), QStringLiteral("3"));
    f->key(Qt::Key_Left, Qt::AltModifier);
    QVERIFY(item("forward")->isEnabled());
    // After the back step the history is sol/2 then sol/3 at the current position; a new search
    // drops sol/3 and appends col/1.
    search(QStringLiteral("col"), QStringLiteral("1"));
    QVERIFY(!item("forward")->isEnabled());
    // An input error reaches no list: it is not a search of the history.
    search(QStringLiteral("col"), QStringLiteral("#"));
    // The "#" error was not recorded, so one step back from col/1 leads to sol/2.
    f->key(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(f->inword()->text(), QStringLiteral("sol"));
    QCOMPARE(f->number()->text(), QStringLiteral("2"));
}

void SearchMenuTest::backAfterNewShowsTheLastSearch() {
    f->writeList(QStringLiteral("dicesp.lexik"), SolList);
    search(QStringLiteral("sol"), QStringLiteral("3"));
    // Triggering New leaves the history in place: Back stays enabled and restores both the word
    // and its result.
    f->triggerAction("New");
    QVERIFY(item("back")->isEnabled());
    f->key(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(f->inword()->text(), QStringLiteral("sol"));
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("girasol "));
}

void SearchMenuTest::sameSearchAgainIsOneEntry() {
    f->writeList(QStringLiteral("dicesp.lexik"), SolList);
    search(QStringLiteral("sol"), QStringLiteral("3"));
    // Running sol/2 twice in a row yields one entry, so a single step back reaches sol/3 rather
    // than the same sol/2.
    search(QStringLiteral("sol"), QStringLiteral("2"));
    search(QStringLiteral("sol"), QStringLiteral("2"));
    f->key(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(f->number()->text(), QStringLiteral("3"));
}

void SearchMenuTest::historyKeepsTheOptions() {
    f->writeList(QStringLiteral("dicdeu.lexik"), HausList);
    f->triggerAction("ignoreCase");
    f->fill(QStringLiteral("Haus"), QStringLiteral("4"), QStringLiteral("Deutsch"));
    f->enterIn(f->inword());
    // The second run differs from the first only by the option; its entry holds ignoreCase
    // unchecked and finds nothing.
    f->triggerAction("ignoreCase");
    f->enterIn(f->inword());
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("No results were found in search"));
    // Going back restores the option stored with the first entry, checking ignoreCase again and
    // showing the compounds.
    f->key(Qt::Key_Left, Qt::AltModifier);
    QVERIFY(item("ignoreCase")->isChecked());
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("Rathaus Treibhaus "));
}

QTEST_MAIN(SearchMenuTest)
#include "tst_searchmenu.moc"
