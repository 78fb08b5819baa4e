// Searching from the window: the events that start a search, the input errors, the lists
// and the display of one or many pages.
#include "windowfixture.h"

#include <QAccessible>

// Each slot runs against the fixture f supplied by WindowTest.
class SearchWindowTest : public WindowTest {
    Q_OBJECT
private slots:
    void searchStarts_data();
    void searchStarts();
    void pagedResult();
    void inputErrors_data();
    void inputErrors();
    void unopenableList();
    void listFromTheUsersFolder();
    void overloadShowsItsBoxThenThePages();
    void enterThatClosesTheOverloadBoxStartsNothing_data();
    void enterThatClosesTheOverloadBoxStartsNothing();
    void emptyListHasNoHits();
    void typedWordInComposedForm();
    void screenReadersAreToldEachOutcome_data();
    void screenReadersAreToldEachOutcome();
};

// Each row names the widget, by object name, in which Enter is pressed, or the Search area, which
// is clicked instead.
void SearchWindowTest::searchStarts_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter in the word box") << "inword";
    QTest::newRow("Enter in the ending box") << "number";
    QTest::newRow("Enter in the language box") << "language";
    QTest::newRow("click on Search") << "Search";
}

void SearchWindowTest::searchStarts() {
    QFETCH(QString, how);
    f->writeList(QStringLiteral("dicesp.lexik"), SolList);
    f->fill(QStringLiteral("sol"), QStringLiteral("2"), QStringLiteral("Español"));
    if (how == u"Search")
        f->click(f->area("Search"));
    else
        f->enterIn(f->child<QWidget>(how.toLatin1().constData()));
    // Five hits fit on one page: the page indicator stays hidden, the R arrow disabled and the
    // normal picture fondo1 is shown.
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("farol girasol col árbol ol "));
    QCOMPARE(f->outword()->toolTip(), QStringLiteral("5 results found"));
    QVERIFY(!f->inpage()->isVisible());
    QVERIFY(!f->area("R")->isEnabled());
    QVERIFY(f->showing(Versifex::Holder::fondo1));
}

void SearchWindowTest::pagedResult() {
    // The first page runs from w0ar to w999ar, 1000 results, so 2500 hits make three pages, the
    // last one holding 500.
    f->searchWithHits(2500);
    QCOMPARE(f->outword()->toolTip(), QStringLiteral("2500 results found"));
    QCOMPARE(f->inpage()->text(), QStringLiteral("1 of 3"));
    QVERIFY(f->inpage()->isVisible());
    QVERIFY(f->page()->isVisible());
    QVERIFY(f->area("L")->isEnabled());
    QVERIFY(f->area("R")->isEnabled());
    QVERIFY(f->showing(Versifex::Holder::respage));
    QVERIFY(f->outword()->toPlainText().startsWith(QStringLiteral("w0ar w1ar ")));
    QVERIFY(f->outword()->toPlainText().endsWith(QStringLiteral("w999ar ")));
}

void SearchWindowTest::inputErrors_data() {
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString typeNumber = QStringLiteral("Type a number in the ending box.");
    const QString chooseLanguage = QStringLiteral("Choose a language.");
    // The ending must be a number greater than 0; "#", the empty text and a letter give one
    // message, 0 another, and the focus goes to the ending box.
    QTest::newRow("ending box #") << "#"
                                  << "Español" << typeNumber << "number";
    QTest::newRow("ending box empty") << ""
                                      << "Español" << typeNumber << "number";
    QTest::newRow("ending box letter") << "a"
                                       << "Español" << typeNumber << "number";
    QTest::newRow("ending box 0") << "0"
                                  << "Español"
                                  << "Ending number must be greater than 0."
                                  << "number";
    // The language must be written exactly as in its list: the initial text, a lower-case initial
    // and a trailing space are all refused.
    QTest::newRow("language box initial") << "2"
                                          << "language" << chooseLanguage << "language";
    QTest::newRow("lower case") << "2"
                                << "español" << chooseLanguage << "language";
    QTest::newRow("trailing space") << "2"
                                    << "Español " << chooseLanguage << "language";
    // When both boxes are wrong, the ending box is checked first and receives the focus.
    QTest::newRow("both wrong: the ending box first") << "#"
                                                      << "language" << typeNumber << "number";
}

void SearchWindowTest::inputErrors() {
    QFETCH(QString, ending);
    QFETCH(QString, language);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    f->writeList(QStringLiteral("dicesp.lexik"), SolList);
    f->fill(QStringLiteral("sol"), ending, language);
    f->click(f->area("Search"));
    QCOMPARE(f->outword()->toPlainText(), message);
    QCOMPARE(f->outword()->toolTip(), QStringLiteral("Search error"));
    // QTRY_COMPARE waits for the event loop, since the focus may move only after the click has
    // been handled.
    QTRY_COMPARE(QApplication::focusWidget(), f->child<QWidget>(focus.toLatin1().constData()));
}

void SearchWindowTest::unopenableList() {
    // A paged result is shown first, so the error follows a full search rather than an empty
    // window.
    f->searchWithHits(2500);
    QCOMPARE(f->inpage()->text(), QStringLiteral("1 of 3"));

    f->language()->setEditText(QStringLiteral("Italiano"));
    f->click(f->area("Search"));
    // Every folder looked in is named, in order: here, the user's, the system's.
    const QString below = QStringLiteral("/versifex/wordlists");
    QCOMPARE(f->outword()->toPlainText(),
             QStringLiteral("Word list \"dicita.lexik\" was found in none of %1, %2, %3.")
                 .arg(QDir::currentPath(), qEnvironmentVariable("XDG_DATA_HOME") + below,
                      qEnvironmentVariable("XDG_DATA_DIRS") + below));
    QCOMPARE(f->outword()->toolTip(), QStringLiteral("Search error"));
    QTRY_COMPARE(QApplication::focusWidget(), f->language());

    // A folder under the list's name cannot be opened either.
    QVERIFY(QDir().mkdir(QStringLiteral("dicita.lexik")));
    f->click(f->area("Search"));
    QVERIFY(f->outword()->toPlainText().endsWith(QStringLiteral(": Is a directory.")));
}

// Started anywhere, the window finds the user's own list.
void SearchWindowTest::listFromTheUsersFolder() {
    // The list is written only to the user's folder, with none in the current folder, so the
    // search must reach the second place it looks in.
    const QDir mine(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/versifex/wordlists"));
    QVERIFY(mine.mkpath(QStringLiteral(".")));
    QFile list(mine.filePath(QStringLiteral("dicesp.lexik")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(SolList.toUtf8());
    list.close();
    f->fill(QStringLiteral("sol"), QStringLiteral("2"), QStringLiteral("Español"));
    f->enterIn(f->inword());
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("farol girasol col árbol ol "));
}

void SearchWindowTest::overloadShowsItsBoxThenThePages() {
    // 33000 hits are capped at 32767; at 1000 per page that makes 33 pages, and the overload box
    // appears exactly once.
    auto box = f->searchWithHits(33000);
    QCOMPARE(box->count, 1);
    QCOMPARE(box->title, QStringLiteral("Result overload!"));
    QCOMPARE(box->text, QStringLiteral("Memory limit reached, \n32767 results found."));
    QCOMPARE(f->inpage()->text(), QStringLiteral("1 of 33"));
    QCOMPARE(f->outword()->toolTip(), QStringLiteral("32767 results found"));
}

void SearchWindowTest::enterThatClosesTheOverloadBoxStartsNothing_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("ending");
    QTest::newRow("a word") << "mar"
                            << "2";
    // The empty word matches every line of the list, so this row also overflows the cap.
    QTest::newRow("the empty word: every line a hit") << ""
                                                      << "3";
}

// The search runs on the release of Enter and opens the box; an Enter press closes it, and
// the release of that Enter reaches the word box.
void SearchWindowTest::enterThatClosesTheOverloadBoxStartsNothing() {
    QFETCH(QString, word);
    QFETCH(QString, ending);
    f->writeHits(QStringLiteral("dicdeu.lexik"), 33000);
    f->fill(word, ending, QStringLiteral("Deutsch"));
    // The fixture closes each message box with an Enter press and counts the boxes, so it must be
    // set up before the search that opens one.
    auto boxes = f->closeMessageBoxes(WindowFixture::CloseWith::EnterPress);
    f->enterIn(f->inword());
    QCOMPARE(boxes->count, 1);
    f->window()->activateWindow(); // as the desktop does when the box has gone
    QTRY_VERIFY(f->window()->isActiveWindow());
    // The release of the Enter that closed the box reaches the main window; the count staying at 1
    // and the page staying "1 of 33" show that no second search ran.
    QTest::keyRelease(f->window()->windowHandle(), Qt::Key_Return);
    QCOMPARE(boxes->count, 1);
    QCOMPARE(f->inpage()->text(), QStringLiteral("1 of 33"));
    QVERIFY(f->inpage()->isVisible());
    QVERIFY(f->outword()->toPlainText().startsWith(QStringLiteral("w0ar w1ar ")));
    QCOMPARE(f->outword()->toolTip(), QStringLiteral("32767 results found"));
}

void SearchWindowTest::emptyListHasNoHits() {
    // A list of zero bytes is opened without error yet yields no hits and no message box, and the
    // tooltip then reads "No results found", differing from the text.
    f->writeBytes(QStringLiteral("dicita.lexik"), QByteArray());
    f->fill(QStringLiteral("amore"), QStringLiteral("3"), QStringLiteral("Italiano"));
    auto box = f->closeMessageBoxes();
    f->enterIn(f->language());
    QCOMPARE(box->count, 0);
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("No results were found in search"));
    QCOMPARE(f->outword()->toolTip(), QStringLiteral("No results found"));
    QVERIFY(!f->inpage()->isVisible());
}

void SearchWindowTest::typedWordInComposedForm() {
    f->writeBytes(QStringLiteral("dicesp.lexik"),
                  QStringLiteral("avión\ncanción\npasión\n").toUtf8());
    // The typed word spells ó as o plus a combining acute accent; since canción is absent from the
    // results, that form is taken as the list's canción and left out like any searched word, while
    // ending 3, "ión", still finds avión and pasión.
    f->fill(QStringLiteral("cancio\u0301n"), QStringLiteral("3"), QStringLiteral("Español"));
    f->click(f->area("Search"));
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("avión pasión "));
    QCOMPARE(f->outword()->toolTip(), QStringLiteral("2 results found"));
}

void SearchWindowTest::screenReadersAreToldEachOutcome_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("box");   // where Enter is pressed
    QTest::addColumn<QString>("focus"); // what holds the focus, told

    const QString sol = QStringLiteral("sol");
    QTest::newRow("count") << sol << "2" << QStringLiteral("Español") << "5 results found"
                           << "inword"
                           << "inword";
    QTest::newRow("count, Enter in the language box")
        << sol << "2" << QStringLiteral("Español") << "5 results found"
        << "language"
        << "language";
    // Ending 7 compares "irasol", which only girasol shares, and the message then uses the
    // singular "result".
    QTest::newRow("one") << QStringLiteral("xgirasol") << "7" << QStringLiteral("Español")
                         << "1 result found"
                         << "number"
                         << "number";
    QTest::newRow("none") << QStringLiteral("xyz") << "2" << QStringLiteral("Español")
                          << "No results were found in search"
                          << "inword"
                          << "inword";
    // In each error row Enter is pressed in the word box, but the focus, and with it the
    // description, moves to the box that has to be corrected.
    QTest::newRow("no number") << sol << "#" << QStringLiteral("Español")
                               << "Type a number in the ending box."
                               << "inword"
                               << "number";
    QTest::newRow("zero") << sol << "0" << QStringLiteral("Español")
                          << "Ending number must be greater than 0."
                          << "inword"
                          << "number";
    QTest::newRow("no language") << sol << "2" << QStringLiteral("Klingon") << "Choose a language."
                                 << "inword"
                                 << "language";
    // No Italian list is written, so the search fails; only the start of the message is compared,
    // since the folder names follow it.
    QTest::newRow("missing list") << sol << "2" << QStringLiteral("Italiano")
                                  << "Word list \"dicita.lexik\" was found in none of"
                                  << "inword"
                                  << "language";
}

// Each outcome of a search becomes the accessible description of the box that then holds the
// focus, which screen readers speak as it changes (the end-to-end test listens to it through
// AT-SPI); the other boxes describe nothing of it.
void SearchWindowTest::screenReadersAreToldEachOutcome() {
    QFETCH(QString, word);
    QFETCH(QString, ending);
    QFETCH(QString, language);
    QFETCH(QString, told);
    QFETCH(QString, box);
    QFETCH(QString, focus);
    f->writeList(QStringLiteral("dicesp.lexik"), SolList);
    f->fill(word, ending, language);
    f->enterIn(f->child<QWidget>(box.toLatin1().constData()));
    QTRY_COMPARE(QApplication::focusWidget(), f->child<QWidget>(focus.toLatin1().constData()));
    // Reads the text that the accessibility interface gives screen readers as the widget's
    // description.
    const auto description = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    };
    // On failure the actual description is printed, which makes a wrong or empty message visible
    // in the log.
    QVERIFY2(description(QApplication::focusWidget()).startsWith(told),
             qPrintable(description(QApplication::focusWidget())));
    // The casts give the initializer list one element type, so the three boxes of different
    // classes can be looped over.
    for (QWidget* other : {static_cast<QWidget*>(f->inword()), static_cast<QWidget*>(f->number()),
                           static_cast<QWidget*>(f->language())})
        if (other != QApplication::focusWidget())
            QVERIFY(!description(other).startsWith(told));
}

QTEST_MAIN(SearchWindowTest)
#include "tst_searchwindow.moc"
