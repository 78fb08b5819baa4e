#include "helpwindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace versifex::help {

namespace {

constexpr int topicRole = Qt::UserRole;

enum Page { ContentsPage, IndexPage, FindPage };

bool isViewerResource(const QUrl& url) {
    return url.scheme() == u"qrc";
}

QListWidget* createTopicList(QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

} // namespace

TopicBrowser::TopicBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant TopicBrowser::loadResource(int type, const QUrl& name) {
    // An empty answer, not a null one: a null answer would let the document read the file.
    if (!isViewerResource(name))
        return QVariant(QByteArray());
    return QTextBrowser::loadResource(type, name);
}

HelpWindow::HelpWindow(const HelpDocument& document, int command, QWidget* parent)
    : QWidget(parent), m_document(document) {
    setWindowTitle(QStringLiteral("Versifex Help"));

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("helpTabs"));
    m_tabs->addTab(createContentsPage(), QStringLiteral("&Contents"));
    m_tabs->addTab(createIndexPage(), QStringLiteral("I&ndex"));
    m_tabs->addTab(createFindPage(), QStringLiteral("&Find"));
    m_tabs->setMinimumWidth(200);

    m_browser = new TopicBrowser;
    m_browser->setObjectName(QStringLiteral("topicText"));
    m_browser->document()->setDefaultStyleSheet(m_document.styleSheet());
    m_browser->document()->setDocumentMargin(12);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 600});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(splitter);

    setTabOrder(m_tabs, m_browser);
    connect(m_tabs, &QTabWidget::currentChanged, this, &HelpWindow::focusPage);

    auto* closeShortcut = new QShortcut(QKeySequence::Close, this);
    connect(closeShortcut, &QShortcut::activated, this, &QWidget::close);
    auto* quitShortcut = new QShortcut(QKeySequence::Quit, this);
    connect(quitShortcut, &QShortcut::activated, this, &QWidget::close);

    resize(900, 620);
    showTopic(0);
    if (command == helpFinderCommand)
        m_contents->setFocus();
    else
        m_browser->setFocus();
}

QWidget* HelpWindow::createContentsPage() {
    m_contents = createTopicList(nullptr);
    m_contents->setObjectName(QStringLiteral("contentsList"));
    for (const HelpTopic& topic : m_document.topics()) {
        auto* item = new QListWidgetItem(topic.title, m_contents);
        item->setData(Qt::ToolTipRole, topic.title);
    }
    connect(m_contents, &QListWidget::currentRowChanged, this, &HelpWindow::showTopic);
    return m_contents;
}

// A line above a list of topics: Enter in the line, or choosing an item, shows the item's
// topic; the line's arrow and page keys move through the list (eventFilter).
void HelpWindow::connectTopicLine(QLineEdit* line, QListWidget* list) {
    connect(line, &QLineEdit::returnPressed, this,
            [this, list] { showItemTopic(list->currentItem()); });
    connect(list, &QListWidget::itemActivated, this, &HelpWindow::showItemTopic);
    connect(list, &QListWidget::itemClicked, this, &HelpWindow::showItemTopic);
    line->installEventFilter(this);
}

QWidget* HelpWindow::createIndexPage() {
    auto* page = new QWidget;
    auto* label = new QLabel(QStringLiteral("&Type the first letters of a keyword:"));
    m_indexLine = new QLineEdit;
    m_indexLine->setObjectName(QStringLiteral("indexLine"));
    m_indexLine->setClearButtonEnabled(true);
    label->setBuddy(m_indexLine);
    m_indexList = createTopicList(page);
    m_indexList->setObjectName(QStringLiteral("indexList"));

    const QList<IndexEntry> entries = m_document.index();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const IndexEntry& entry = entries.at(i);
        const auto sameKeyword = [&](qsizetype j) {
            return j >= 0 && j < entries.size() &&
                   entries.at(j).keyword.compare(entry.keyword, Qt::CaseInsensitive) == 0;
        };
        // A keyword of several topics names its topic on each of its lines.
        QString text = entry.keyword;
        if (sameKeyword(i - 1) || sameKeyword(i + 1))
            text += QStringLiteral(" \u2014 ") + m_document.topics().at(entry.topic).title;
        auto* item = new QListWidgetItem(text, m_indexList);
        item->setData(topicRole, entry.topic);
        item->setData(Qt::ToolTipRole, m_document.topics().at(entry.topic).title);
    }
    if (m_indexList->count() > 0)
        m_indexList->setCurrentRow(0);

    connect(m_indexLine, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    connectTopicLine(m_indexLine, m_indexList);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(label);
    layout->addWidget(m_indexLine);
    layout->addWidget(m_indexList, 1);
    return page;
}

QWidget* HelpWindow::createFindPage() {
    auto* page = new QWidget;
    auto* label = new QLabel(QStringLiteral("&Type the words to find:"));
    m_findLine = new QLineEdit;
    m_findLine->setObjectName(QStringLiteral("findLine"));
    m_findLine->setClearButtonEnabled(true);
    label->setBuddy(m_findLine);
    m_findStatus = new QLabel;
    m_findStatus->setObjectName(QStringLiteral("findStatus"));
    m_findList = createTopicList(page);
    m_findList->setObjectName(QStringLiteral("findList"));

    connect(m_findLine, &QLineEdit::textChanged, this, &HelpWindow::updateFind);
    connectTopicLine(m_findLine, m_findList);
    updateFind({});

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(label);
    layout->addWidget(m_findLine);
    layout->addWidget(m_findStatus);
    layout->addWidget(m_findList, 1);
    return page;
}

void HelpWindow::showTopic(int topic) {
    if (topic < 0 || topic >= m_document.topics().size())
        return;
    if (topic != m_current) {
        m_current = topic;
        m_browser->setHtml(m_document.topics().at(topic).html);
        m_browser->verticalScrollBar()->setValue(0);
    }
    {
        const QSignalBlocker blocker(m_contents);
        m_contents->setCurrentRow(topic);
    }
    emit topicShown(topic);
}

void HelpWindow::showItemTopic(const QListWidgetItem* item) {
    if (item && !item->isHidden())
        showTopic(item->data(topicRole).toInt());
}

void HelpWindow::filterIndex(const QString& start) {
    const QString wanted = start.trimmed();
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < m_indexList->count(); ++row) {
        QListWidgetItem* item = m_indexList->item(row);
        const bool matches = item->text().startsWith(wanted, Qt::CaseInsensitive);
        item->setHidden(!matches);
        if (matches && !first)
            first = item;
    }
    m_indexList->setCurrentItem(first);
    if (first)
        m_indexList->scrollToItem(first, QAbstractItemView::PositionAtTop);
}

void HelpWindow::updateFind(const QString& query) {
    m_findList->clear();
    if (HelpDocument::wordsOf(query).isEmpty()) {
        m_findStatus->setText(QStringLiteral("Topics that hold every word are listed here."));
        return;
    }
    const QList<int> found = m_document.find(query);
    for (int topic : found) {
        auto* item = new QListWidgetItem(m_document.topics().at(topic).title, m_findList);
        item->setData(topicRole, topic);
    }
    if (found.isEmpty())
        m_findStatus->setText(QStringLiteral("No topics found"));
    else if (found.size() == 1)
        m_findStatus->setText(QStringLiteral("1 topic found"));
    else
        m_findStatus->setText(QStringLiteral("%1 topics found").arg(found.size()));
    m_findList->setCurrentRow(0);
}

void HelpWindow::followLink(const QUrl& url) {
    // Only links to anchors of this document are followed; other addresses are not opened.
    if (!url.scheme().isEmpty() || !url.path().isEmpty() || !url.hasFragment())
        return;
    const QString anchor = url.fragment();
    const int topic = m_document.topicForAnchor(anchor);
    if (topic < 0)
        return;
    showTopic(topic);
    if (anchor != m_document.topics().at(topic).id)
        m_browser->scrollToAnchor(anchor);
}

void HelpWindow::focusPage(int page) {
    if (m_tabs->tabBar()->hasFocus())
        return;
    switch (page) {
    case ContentsPage:
        m_contents->setFocus();
        break;
    case IndexPage:
        m_indexLine->setFocus();
        break;
    case FindPage:
        m_findLine->setFocus();
        break;
    default:
        break;
    }
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The arrow and page keys in a typing line move through the list below it.
    if (event->type() == QEvent::KeyPress && (watched == m_indexLine || watched == m_findLine)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            QListWidget* list = watched == m_indexLine ? m_indexList : m_findList;
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(list, &copy);
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace versifex::help
