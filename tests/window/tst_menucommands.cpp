// The File and Help menus, and the About window.
#include "about/aboutwindow.h"
#include "window/helpdialog.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>

using Holder = Versifex::Holder;

namespace {

// Triggers About, then takes the single instance and waits until it is exposed. It returns null
// when there is no instance or the window never appears, so callers check the result before using
// it.
AboutWindow* openAbout(const WindowFixture& f) {
    f.triggerAction("About");
    AboutWindow* about = AboutWindow::instance();
    return about && QTest::qWaitForWindowExposed(about) ? about : nullptr;
}

// Finds the About window's child named "OK". mouse() dereferences the result with no check, so a
// window without this child would crash the test rather than fail it.
QWidget* okArea(AboutWindow* about) {
    return about->findChild<QWidget*>(QStringLiteral("OK"));
}

// Takes a point in the OK area's own coordinates, maps it into the About window and sends the
// press or release to the window handle, so the event is delivered like a real click. For example,
// {200, 200} lies outside the OK area's 105 x 49 rectangle, while {30, 20} lies inside it.
void mouse(AboutWindow* about, bool press, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint p = okArea(about)->mapTo(about, at);
    if (press)
        QTest::mousePress(about->windowHandle(), button, {}, p);
    else
        QTest::mouseRelease(about->windowHandle(), button, {}, p);
}

// Counts the focus changes of a widget.
class FocusEvents : public QObject {
public:
    // Counting starts at construction, so focus changes that happened earlier are not included.
    explicit FocusEvents(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The bool adds 1 for each FocusIn or FocusOut and 0 for any other event.
        count += event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
        // Returning false lets every event through to the widget, so the filter only observes.
        return false;
    }
};

bool aboutShows(AboutWindow* about, AboutWindow::Holder h) {
    return about->background() == &about->holder(h);
}

} // namespace

class MenuCommandsTest : public WindowTest {
    Q_OBJECT
private slots:
    void cleanup();
    void newFromPagedMode_data();
    void newFromPagedMode();
    void newKeepsTheFocusWhereItIs();
    void newChosenWithEnterStartsNothing();
    void enterPressedInAnotherWindowStartsNothing();
    void contentsStartsTheViewer();
    void contentsSaysWhenTheViewerCannotStart();
    void aboutWindow();
    void aboutClosesWithEscapeAndSpeaks();
    void aboutChosenTwiceIsOneWindow();
    void aboutPressReleasedOutsideStaysOpen();
    void exitClosesBothWindows_data();
    void exitClosesBothWindows();
    void closingTheMainWindowLeavesAbout();
};

// The About window outlives the main window.
void MenuCommandsTest::cleanup() {
    // Base cleanup runs first. The parentless About window then has to be unloaded on its own.
    WindowTest::cleanup();
    AboutWindow::unload();
    // Runs pending deferred deletions now, so the next test starts with no About instance;
    // aboutWindow checks for that first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void MenuCommandsTest::newFromPagedMode_data() {
    // Each row runs newFromPagedMode once, with or without a failed search before New.
    QTest::addColumn<bool>("afterError");
    QTest::newRow("in paged mode") << false;
    QTest::newRow("after an input error") << true;
}

void MenuCommandsTest::newFromPagedMode() {
    QFETCH(bool, afterError);
    // 2500 hits at 1000 per page make three pages, so the indicator reads "1 of 3".
    f->searchWithHits(2500);
    QCOMPARE(f->inpage()->text(), QStringLiteral("1 of 3"));
    if (afterError) {
        // An unknown language makes the Enter in the language box fail, and the tooltip becomes
        // "Search error".
        f->language()->setEditText(QStringLiteral("Klingon"));
        f->enterIn(f->language());
        QCOMPARE(f->outword()->toolTip(), QStringLiteral("Search error"));
    }
    f->focus(f->outword());
    f->triggerAction("New");
    // New puts back each box's placeholder: "abc", "Results", "#" and "language", together with
    // the default tooltip.
    QCOMPARE(f->inword()->text(), QStringLiteral("abc"));
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("Results"));
    QCOMPARE(f->number()->text(), QStringLiteral("#"));
    QCOMPARE(f->language()->currentText(), QStringLiteral("language"));
    QCOMPARE(f->outword()->toolTip(), QStringLiteral("Results found in search"));
    QVERIFY(f->showing(Holder::fondo1));
    QVERIFY(!f->page()->isVisible());
    QVERIFY(!f->inpage()->isVisible());
    QVERIFY(!f->area("R")->isEnabled());
    QVERIFY(!f->area("L")->isEnabled());
    // QTRY because the focus may only arrive once the event loop runs.
    QTRY_VERIFY(f->inword()->hasFocus());
    // Left alone: the language items and the indicator's caption.
    QCOMPARE(f->language()->count(), 4);
    QCOMPARE(f->inpage()->text(), QStringLiteral("1 of 3"));
}

// The focus does not leave the word box and come back: no focus events, so the new text is not
// selected as on entering the box.
void MenuCommandsTest::newKeepsTheFocusWhereItIs() {
    f->inword()->setText(QStringLiteral("sol"));
    QVERIFY(f->inword()->hasFocus());
    // Installed after the focus is already in the word box, so any event counted here would come
    // from New.
    FocusEvents events(f->inword());
    f->triggerAction("New");
    QCOMPARE(f->inword()->text(), QStringLiteral("abc"));
    QVERIFY(f->inword()->hasFocus());
    // No focus events and no selection: the focus stayed in the box rather than re-entering it.
    QCOMPARE(events.count, 0);
    QVERIFY(!f->inword()->hasSelectedText());
}

// The menu takes the press and runs New, which moves the focus to the word box; the release
// reaches the word box.
void MenuCommandsTest::newChosenWithEnterStartsNothing() {
    auto* file = f->child<QMenu>("File");
    f->window()->menuBar()->setActiveAction(file->menuAction());
    QTRY_VERIFY(file->isVisible());
    // Selects New in the open menu so that Return chooses it.
    file->setActiveAction(f->child<QAction>("New"));
    QTest::keyPress(file->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(!file->isVisible());
    f->window()->activateWindow(); // as the desktop does when the menu has gone
    QTRY_VERIFY(f->inword()->hasFocus());
    // The release of the Return that chose New arrives in the main window.
    QTest::keyRelease(f->window()->windowHandle(), Qt::Key_Return);
    // The output still shows New's placeholder and default tooltip, so this lone release started
    // no search.
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("Results"));
    QCOMPARE(f->outword()->toolTip(), QStringLiteral("Results found in search"));
}

void MenuCommandsTest::enterPressedInAnotherWindowStartsNothing() {
    f->writeList(QStringLiteral("diceng.lexik"), QStringLiteral("star\nbar\n"));
    f->fill(QStringLiteral("car"), QStringLiteral("2"), QStringLiteral("English"));
    AboutWindow* about = openAbout(*f);
    QVERIFY(about);
    // The press goes to the About window and the release to the main window.
    QTest::keyPress(about->windowHandle(), Qt::Key_Return);
    f->window()->activateWindow();
    QTRY_VERIFY(f->window()->isActiveWindow());
    QTest::keyRelease(f->window()->windowHandle(), Qt::Key_Return);
    // The tooltip is unchanged: a release whose press went to another window starts no search.
    QCOMPARE(f->outword()->toolTip(), QStringLiteral("Results found in search"));
    // The next whole Enter in the window searches.
    f->key(Qt::Key_Return);
    QCOMPARE(f->outword()->toolTip(), QStringLiteral("2 results found"));

    // An Enter pressed in the window and released in the About window leaves nothing behind
    // for a later release.
    QTest::keyPress(f->window()->windowHandle(), Qt::Key_Return);
    // A press in the main window writes the pre-search message at once.
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("Searching, please wait..."));
    about->activateWindow();
    QTRY_VERIFY(about->isActiveWindow());
    // This release goes to the About window, so the main window never sees the end of its press.
    QTest::keyRelease(about->windowHandle(), Qt::Key_Return);
    f->window()->activateWindow();
    QTRY_VERIFY(f->window()->isActiveWindow());
    QTest::keyRelease(f->window()->windowHandle(), Qt::Key_Return);
    // A later release in the main window still leaves the message untouched, so no search ran.
    QCOMPARE(f->outword()->toPlainText(), QStringLiteral("Searching, please wait..."));
}

void MenuCommandsTest::contentsStartsTheViewer() {
    QString program;
    QStringList arguments;
    // Replaces the launcher with one that records the program and arguments and reports success,
    // so no process is started. The third parameter is ignored.
    f->window()->helpDialog()->setLauncher([&](const QString& p, const QStringList& a, QString*) {
        program = p;
        arguments = a;
        return true;
    });
    QCOMPARE(f->window()->helpDialog()->helpFile(), QStringLiteral("\\vxhelp.hlp"));
    f->triggerAction("Contents");
    // The viewer is expected in the application's own directory.
    QCOMPARE(program, QCoreApplication::applicationDirPath() + QStringLiteral("/versifex-help"));
    // The help file comes first, then the string "11" exactly as passed.
    QCOMPARE(arguments, QStringList({QStringLiteral("\\vxhelp.hlp"), QStringLiteral("11")}));
}

// Beside the test there is no viewer to start: a message box says so.
void MenuCommandsTest::contentsSaysWhenTheViewerCannotStart() {
    // Precondition: if a viewer existed here, the start could succeed and no message box would
    // appear.
    QVERIFY(!QFileInfo::exists(HelpDialog::viewerPath()));
    // Closes message boxes as they appear and records their count, title and text.
    auto boxes = f->closeMessageBoxes();
    f->triggerAction("Contents");
    QCOMPARE(boxes->count, 1);
    QCOMPARE(boxes->title, QStringLiteral("Help"));
    // Only the prefix is compared because the reason after the colon comes from the failed start.
    // QVERIFY2 prints the whole text on failure.
    QVERIFY2(boxes->text.startsWith(QStringLiteral("The help viewer %1 could not be started: ")
                                        .arg(HelpDialog::viewerPath())),
             qPrintable(boxes->text));
}

void MenuCommandsTest::aboutWindow() {
    // Relies on cleanup() having unloaded any window left by an earlier test.
    QVERIFY(!AboutWindow::instance());
    AboutWindow* about = openAbout(*f);
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about->windowTitle(), QStringLiteral("About Versifex 2.0"));
    QCOMPARE(about->size(), QSize(424, 319));
    QVERIFY(!about->parentWidget());
    QVERIFY(!about->isModal());
    QCOMPARE(okArea(about)->geometry(), QRect(16, 40, 105, 49));
    QVERIFY(!aboutShows(about, AboutWindow::Holder::about1)); // its own copy
    // Unlike Escape, Return leaves the About window open.
    QTest::keyClick(about->windowHandle(), Qt::Key_Return);
    QVERIFY(about->isVisible());

    mouse(about, true, {30, 20}, Qt::RightButton);
    QVERIFY(aboutShows(about, AboutWindow::Holder::about2));
    mouse(about, false, {30, 20}, Qt::RightButton);
    QVERIFY(aboutShows(about, AboutWindow::Holder::about1));
    QVERIFY(about->isVisible());
    mouse(about, true, {30, 20});
    mouse(about, false, {30, 20});
    // The instance is cleared at once, but the widget may live until deferred deletion. QTRY
    // therefore accepts either its removal from the top-level list or its being hidden.
    QVERIFY(!AboutWindow::instance());
    QTRY_VERIFY(QApplication::topLevelWidgets().count(about) == 0 || !about->isVisible());

    // Loaded again: from its definition, with the normal picture.
    AboutWindow* again = openAbout(*f);
    QVERIFY(again);
    // Images are compared because the new window's background is its own object, not the holder.
    QCOMPARE(again->background()->toImage(), again->holder(AboutWindow::Holder::about1).toImage());
    QVERIFY(!aboutShows(again, AboutWindow::Holder::about2));
}

// Escape closes the About window as a click on OK does, and a screen reader finds its text.
void MenuCommandsTest::aboutClosesWithEscapeAndSpeaks() {
    AboutWindow* about = openAbout(*f);
    // Reads the description a screen reader would get. A missing accessible interface would crash
    // here.
    const QString description =
        QAccessible::queryAccessibleInterface(about)->text(QAccessible::Description);
    // Each part is checked separately so that a failure names the missing part.
    for (const char* part :
         {"Versifex 2.0", "rhymes found by the endings of words", "the Versifex project",
          "may be freely copied and distributed", "https://versifex.example.org"})
        QVERIFY2(description.contains(QLatin1String(part)), part);
    // Shift+Escape does not close the window; only plain Escape does.
    QTest::keyClick(about->windowHandle(), Qt::Key_Escape, Qt::ShiftModifier);
    QVERIFY(AboutWindow::instance());
    QTest::keyClick(about->windowHandle(), Qt::Key_Escape);
    QVERIFY(!AboutWindow::instance());
    QVERIFY(f->window()->isVisible());
}

void MenuCommandsTest::aboutChosenTwiceIsOneWindow() {
    AboutWindow* first = openAbout(*f);
    // Choosing About again returns the same instance instead of a new window.
    AboutWindow* second = openAbout(*f);
    QCOMPARE(first, second);
    int shown = 0;
    // Counts visible top-level widgets named frmAbout, so a second copy would be caught even if it
    // were a different object.
    for (QWidget* w : QApplication::topLevelWidgets())
        shown += w->objectName() == u"frmAbout" && w->isVisible();
    QCOMPARE(shown, 1);
}

void MenuCommandsTest::aboutPressReleasedOutsideStaysOpen() {
    AboutWindow* about = openAbout(*f);
    // Pressing inside the OK area shows the pressed picture. Releasing at {200, 200}, outside the
    // area, restores the normal picture and keeps the window open.
    mouse(about, true, {30, 20});
    QVERIFY(aboutShows(about, AboutWindow::Holder::about2));
    mouse(about, false, {200, 200});
    QVERIFY(aboutShows(about, AboutWindow::Holder::about1));
    QCOMPARE(AboutWindow::instance(), about);
    QVERIFY(about->isVisible());
}

void MenuCommandsTest::exitClosesBothWindows_data() {
    QTest::addColumn<bool>("withAbout");
    // Each row runs exitClosesBothWindows once, with or without About open.
    QTest::newRow("About open") << true;
    QTest::newRow("About not open") << false;
}

void MenuCommandsTest::exitClosesBothWindows() {
    QFETCH(bool, withAbout);
    QPointer<AboutWindow> about = withAbout ? openAbout(*f) : nullptr;
    QPointer<Versifex> window = f->window();
    f->triggerAction("Exit");
    // Runs deferred deletions now so that destroyed windows are gone before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    QVERIFY(!about);
    QVERIFY(!AboutWindow::instance());
}

void MenuCommandsTest::closingTheMainWindowLeavesAbout() {
    QPointer<AboutWindow> about = openAbout(*f);
    QPointer<Versifex> window = f->window();
    // Closing the main window destroys it but leaves About open and visible; cleanup() unloads it
    // afterwards.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    QVERIFY(about && about->isVisible());
}

QTEST_MAIN(MenuCommandsTest)
#include "tst_menucommands.moc"
