#pragma once

#include "commandline.h"
#include "helpdocument.h"

#include <QTextBrowser>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;

namespace versifex::help {

// The topic text. It follows no link and loads nothing from outside the viewer: pictures and
// style sheets named by a help file are not read; only the viewer's own resources (qrc:) are.
class TopicBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TopicBrowser(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
};

// The help viewer's window: a side panel with the Contents, Index and Find tabs beside the
// text of the topic shown.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // `command` is the COMMAND of the command line: helpFinderCommand puts the focus on the
    // Contents list, anything else on the topic text. Both show the first topic.
    explicit HelpWindow(const HelpDocument& document, int command = helpFinderCommand,
                        QWidget* parent = nullptr);

    const HelpDocument& document() const { return m_document; }
    int currentTopic() const { return m_current; }

    QTabWidget* tabs() const { return m_tabs; }
    QListWidget* contentsList() const { return m_contents; }
    QLineEdit* indexLine() const { return m_indexLine; }
    QListWidget* indexList() const { return m_indexList; }
    QLineEdit* findLine() const { return m_findLine; }
    QListWidget* findList() const { return m_findList; }
    QLabel* findStatus() const { return m_findStatus; }
    TopicBrowser* browser() const { return m_browser; }

public slots:
    void showTopic(int topic);

signals:
    void topicShown(int topic);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createContentsPage();
    void connectTopicLine(QLineEdit* line, QListWidget* list);
    QWidget* createIndexPage();
    QWidget* createFindPage();
    void filterIndex(const QString& start);
    void updateFind(const QString& query);
    void showItemTopic(const QListWidgetItem* item);
    void followLink(const QUrl& url);
    void focusPage(int page);

    HelpDocument m_document;
    int m_current = -1;
    QTabWidget* m_tabs = nullptr;
    QListWidget* m_contents = nullptr;
    QLineEdit* m_indexLine = nullptr;
    QListWidget* m_indexList = nullptr;
    QLineEdit* m_findLine = nullptr;
    QListWidget* m_findList = nullptr;
    QLabel* m_findStatus = nullptr;
    TopicBrowser* m_browser = nullptr;
};

} // namespace versifex::help
