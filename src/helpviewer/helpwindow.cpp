/*
 * Shows a loaded help document in a window: Contents, Index and Find tabs on the left, a
 * TopicBrowser on the right, and a status line below saying why a help file was not used. open
 * fills every page from the document and shows the first topic. Every path to a topic (a contents
 * row, an index or find item, Enter in a typing line, an in-document link) ends in showTopic,
 * which loads HTML only when the topic changes and keeps the contents row in step. current_ holds
 * the topic shown; setting it to -1 makes the next showTopic reload. An event filter on the
 * browser and the typing lines re-colours on theme changes and passes navigation keys to the
 * lists.
 */
#include "helpviewer/helpwindow.h"

#include "controls/programicon.h"
#include "helpviewer/outsideresources.h"
#include "helpviewer/topicbrowser.h"
#include "helpviewer/viewercolours.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace versifex::help {

namespace {

// Item data holding a topic's index into document_.topics() on index and find items; contents
// items carry none, because their row is the topic's index.
constexpr int TopicRole = Qt::UserRole;

// Tab indices, in the order the constructor adds the pages.
enum Page { ContentsPage, IndexPage, FindPage };

QListWidget* createTopicList(QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

} // namespace

// The pages are built before open runs, because open fills the lists and lines those create
// functions store in members.
HelpWindow::HelpWindow(const LoadedHelp& help, int command, QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Versifex Help"));
    setWindowIcon(programIcon(QStringLiteral(":/versifex/help/icons"), 256));

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("helpTabs"));
    tabs_->addTab(createContentsPage(), QStringLiteral("&Contents"));
    tabs_->addTab(createIndexPage(), QStringLiteral("I&ndex"));
    tabs_->addTab(createFindPage(), QStringLiteral("&Find"));
    tabs_->setMinimumWidth(200);

    browser_ = new TopicBrowser;
    browser_->setObjectName(QStringLiteral("topicText"));
    browser_->document()->setDocumentMargin(12);
    browser_->document()->setUndoRedoEnabled(false);
    // Clicked links go to followLink; any navigation the browser does on its own in TopicBrowser
    // is not shown here.
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    // The filter watches the browser for palette changes (eventFilter).
    browser_->installEventFilter(this);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    // The browser takes any extra width when the window grows; the first split gives the tabs a
    // third.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 600});

    // Why a help file was not used; the text may hold any path, so it is never markup.
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("helpStatus"));
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(splitter, 1);
    layout->addWidget(status_);

    // Tab moves from the page list to the topic text.
    setTabOrder(tabs_, browser_);
    connect(tabs_, &QTabWidget::currentChanged, this, &HelpWindow::focusPage);

    // Both the close and the quit shortcut close only this window.
    auto* closeShortcut = new QShortcut(QKeySequence::Close, this);
    connect(closeShortcut, &QShortcut::activated, this, &QWidget::close);
    auto* quitShortcut = new QShortcut(QKeySequence::Quit, this);
    connect(quitShortcut, &QShortcut::activated, this, &QWidget::close);

    // Sized before open so the first topic is laid out at its final width.
    fitTheScreen();
    open(help, command);
}

// The window's first size, within the room its screen leaves for windows, whatever the scale.
void HelpWindow::fitTheScreen() {
    // boundedTo keeps each side within the room: with 1280x720 available, room less frame is
    // 1264x672 and the window is 900x620; with 800x600 it becomes 784x552.
    const QSize wanted(900, 620);
    const QRect room = screen()->availableGeometry();
    // The window manager's frame, which the window does not know before it is shown.
    const QSize frame(16, 48);
    resize(wanted.boundedTo(room.size() - frame));
}

// May be called again for another document: every page is refilled and the typing lines emptied.
void HelpWindow::open(const LoadedHelp& help, int command) {
    document_ = help.document;
    applyColours();
    fillContents();
    fillIndex();
    findLine_->clear();
    // Called directly because clearing an already empty line emits no textChanged, and the find
    // status must still be reset.
    updateFind({});
    status_->setText(help.message());
    status_->setVisible(!help.problem.isEmpty() && !help.missing);

    // Forces showTopic(0) to reload even when topic 0 of the last document was showing; with no
    // topics it shows nothing.
    current_ = -1;
    showTopic(0);
    tabs_->setCurrentIndex(ContentsPage);
    // The finder command puts focus on the contents list; any other command puts it on the topic
    // text.
    if (command == HelpFinderCommand)
        contents_->setFocus();
    else
        browser_->setFocus();
}

// The minimized flag is cleared first so a minimized window comes back rather than only being
// raised.
void HelpWindow::bringToFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

QWidget* HelpWindow::createContentsPage() {
    // Made without a parent; addTab gives the tab widget ownership.
    contents_ = createTopicList(nullptr);
    contents_->setObjectName(QStringLiteral("contentsList"));
    contents_->setAccessibleName(QStringLiteral("Contents"));
    connect(contents_, &QListWidget::currentRowChanged, this, &HelpWindow::showTopic);
    return contents_;
}

void HelpWindow::fillContents() {
    // Without the blocker, clearing and refilling would emit currentRowChanged and run showTopic.
    // Row i holds topic i, which showTopic relies on when it sets the row.
    const QSignalBlocker blocker(contents_);
    contents_->clear();
    for (const HelpTopic& topic : document_.topics()) {
        auto* item = new QListWidgetItem(topic.title, contents_);
        item->setData(Qt::ToolTipRole, plainToolTip(topic.title));
    }
}

// A line above a list of topics: Enter in the line, or choosing an item, shows the item's
// topic; the line's arrow and page keys move through the list (eventFilter).
void HelpWindow::connectTopicLine(QLineEdit* line, QListWidget* list) {
    // Enter shows the list's current item, which the arrow keys passed on by eventFilter move.
    connect(line, &QLineEdit::returnPressed, this,
            [this, list] { showItemTopic(list->currentItem()); });
    connect(list, &QListWidget::itemActivated, this, &HelpWindow::showItemTopic);
    // Both a click and activation show the topic; choosing the topic already shown does not reload
    // it.
    connect(list, &QListWidget::itemClicked, this, &HelpWindow::showItemTopic);
    line->installEventFilter(this);
}

// A page of a label naming the line under it (its buddy) and a list of topics below; `between`,
// when given, sits between the line and the list. The line and the list are named
// `name` + "Line" and `name` + "List"; screen readers name the list `listName`.
HelpWindow::TopicLinePage HelpWindow::createTopicLinePage(const QString& labelText,
                                                          const QString& name,
                                                          const QString& listName,
                                                          QWidget* between) {
    TopicLinePage made;
    made.page = new QWidget;
    auto* label = new QLabel(labelText);
    made.line = new QLineEdit;
    made.line->setObjectName(name + QStringLiteral("Line"));
    made.line->setClearButtonEnabled(true);
    label->setBuddy(made.line);
    made.list = createTopicList(made.page);
    made.list->setObjectName(name + QStringLiteral("List"));
    made.list->setAccessibleName(listName);
    connectTopicLine(made.line, made.list);

    auto* layout = new QVBoxLayout(made.page);
    layout->addWidget(label);
    layout->addWidget(made.line);
    // `between` is optional; the Index page passes none.
    if (between)
        layout->addWidget(between);
    layout->addWidget(made.list, 1);
    return made;
}

QWidget* HelpWindow::createIndexPage() {
    const TopicLinePage made =
        createTopicLinePage(QStringLiteral("&Type the first letters of a keyword:"),
                            QStringLiteral("index"), QStringLiteral("Index"));
    indexLine_ = made.line;
    indexList_ = made.list;
    connect(indexLine_, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    return made.page;
}

// The list is cleared first, then the line with its signals blocked, so filterIndex does not run
// on the list being rebuilt.
void HelpWindow::fillIndex() {
    indexList_->clear();
    const QSignalBlocker blocker(indexLine_);
    indexLine_->clear();
    const QList<IndexEntry> entries = document_.index();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const IndexEntry& entry = entries.at(i);
        // Only neighbours are compared, case-insensitively, so equal keywords are told apart only
        // when they are next to each other in document_.index(). For "Rhyme" on topic 2 followed
        // by "rhyme" on topic 5, each line gets " — " and its own topic's title.
        const auto sameKeyword = [&](qsizetype j) {
            return j >= 0 && j < entries.size() &&
                   entries.at(j).keyword.compare(entry.keyword, Qt::CaseInsensitive) == 0;
        };
        // A keyword of several topics names its topic on each of its lines.
        QString text = entry.keyword;
        if (sameKeyword(i - 1) || sameKeyword(i + 1))
            text += QStringLiteral(" \u2014 ") + document_.topics().at(entry.topic).title;
        auto* item = new QListWidgetItem(text, indexList_);
        item->setData(TopicRole, entry.topic);
        item->setData(Qt::ToolTipRole, plainToolTip(document_.topics().at(entry.topic).title));
    }
    // The first row is made current so Enter shows a topic at once.
    if (indexList_->count() > 0)
        indexList_->setCurrentRow(0);
}

QWidget* HelpWindow::createFindPage() {
    findStatus_ = new QLabel;
    findStatus_->setObjectName(QStringLiteral("findStatus"));
    const TopicLinePage made =
        createTopicLinePage(QStringLiteral("&Type the words to find:"), QStringLiteral("find"),
                            QStringLiteral("Topics found"), findStatus_);
    findLine_ = made.line;
    findList_ = made.list;
    connect(findLine_, &QLineEdit::textChanged, this, &HelpWindow::updateFind);
    return made.page;
}

// The range check makes -1, and any row past the last topic, show nothing.
void HelpWindow::showTopic(int topic) {
    if (topic < 0 || topic >= document_.topics().size())
        return;
    // Reloading only on change keeps the scroll position when the same topic is chosen again.
    if (topic != current_) {
        current_ = topic;
        browser_->setHtml(document_.topics().at(topic).html);
        makeToolTipsPlain(browser_->document());
        browser_->verticalScrollBar()->setValue(0);
    }
    {
        // The blocker stops setCurrentRow from calling showTopic again through currentRowChanged.
        const QSignalBlocker blocker(contents_);
        contents_->setCurrentRow(topic);
    }
}

// Items hidden by the index filter are not shown, even when still current.
void HelpWindow::showItemTopic(const QListWidgetItem* item) {
    if (item && !item->isHidden())
        showTopic(item->data(TopicRole).toInt());
}

// A case-insensitive prefix match on the item text after trimming, so "  rhy" keeps "Rhyme — …"
// and an empty line keeps every item.
void HelpWindow::filterIndex(const QString& start) {
    const QString wanted = start.trimmed();
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < indexList_->count(); ++row) {
        QListWidgetItem* item = indexList_->item(row);
        const bool matches = item->text().startsWith(wanted, Qt::CaseInsensitive);
        item->setHidden(!matches);
        if (matches && !first)
            first = item;
    }
    // With no match the current item becomes null, so Enter in the line shows nothing.
    indexList_->setCurrentItem(first);
    if (first)
        indexList_->scrollToItem(first, QAbstractItemView::PositionAtTop);
}

// A query that wordsOf finds no words in leaves the list empty and shows the hint instead of a
// count.
void HelpWindow::updateFind(const QString& query) {
    findList_->clear();
    if (HelpDocument::wordsOf(query).isEmpty()) {
        findStatus_->setText(QStringLiteral("Topics that hold every word are listed here."));
        return;
    }
    const QList<int> found = document_.find(query);
    for (int topic : found) {
        auto* item = new QListWidgetItem(document_.topics().at(topic).title, findList_);
        item->setData(TopicRole, topic);
    }
    // One topic gives "1 topic found", three give "3 topics found".
    if (found.isEmpty())
        findStatus_->setText(QStringLiteral("No topics found"));
    else if (found.size() == 1)
        findStatus_->setText(QStringLiteral("1 topic found"));
    else
        findStatus_->setText(QStringLiteral("%1 topics found").arg(found.size()));
    findList_->setCurrentRow(0);
}

// "#rhymes" has no scheme or path and leads to anchor "rhymes"; "page.html#rhymes" has a path and
// is ignored.
void HelpWindow::followLink(const QUrl& url) {
    // Only links to anchors of this document are followed; other addresses are not opened.
    if (!url.scheme().isEmpty() || !url.path().isEmpty() || !url.hasFragment())
        return;
    const QString anchor = url.fragment();
    const int topic = document_.topicForAnchor(anchor);
    if (topic < 0)
        return;
    showTopic(topic);
    // For the topic's own id nothing is scrolled; any other anchor is scrolled to within its
    // topic.
    if (anchor != document_.topics().at(topic).id)
        browser_->scrollToAnchor(anchor);
}

// While the tab bar has focus, as when the user moves through the tabs with the keyboard, focus
// stays there.
void HelpWindow::focusPage(int page) {
    if (tabs_->tabBar()->hasFocus())
        return;
    switch (page) {
    case ContentsPage:
        contents_->setFocus();
        break;
    case IndexPage:
        indexLine_->setFocus();
        break;
    case FindPage:
        findLine_->setFocus();
        break;
    default:
        break;
    }
}

// The viewer's own colours go first, so that a help file's style sheet may set its own.
void HelpWindow::applyColours() {
    // The colours come from the browser's palette, so they follow the desktop theme.
    const QPalette& palette = browser_->palette();
    browser_->document()->setDefaultStyleSheet(
        viewerStyleSheet(palette.color(QPalette::Base), palette.color(QPalette::Text)) +
        document_.styleSheet());
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The desktop theme changed: the topic is shown again in colours for its new background.
    if (watched == browser_ && event->type() == QEvent::PaletteChange) {
        applyColours();
        const int topic = current_;
        // Clearing current_ forces showTopic to set the HTML again, so it is laid out with the new
        // default style sheet.
        current_ = -1;
        showTopic(topic);
    }
    // The arrow and page keys in a typing line move through the list below it.
    if (event->type() == QEvent::KeyPress && (watched == indexLine_ || watched == findLine_)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            QListWidget* list = watched == indexLine_ ? indexList_ : findList_;
            // The list gets a copy of the key; returning true keeps the line from handling it too,
            // so Up does not move the line's cursor.
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(list, &copy);
            return true;
        }
        default:
            break;
        }
    }
    // Any other event goes on to QWidget's handling.
    return QWidget::eventFilter(watched, event);
}

} // namespace versifex::help
