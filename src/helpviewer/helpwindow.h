#pragma once

#include "helpviewer/commandline.h"
#include "helpviewer/helpdocument.h"

#include <QTextBrowser>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;

namespace versifex::help {

// The topic text. It follows no link and loads nothing from outside the viewer: a picture named
// by a help file shows the placeholder; only the viewer's own resources (qrc:) are read.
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
    // `command` is the COMMAND of the command line: HelpFinderCommand puts the focus on the
    // Contents list, anything else on the topic text. Both show the first topic.
    explicit HelpWindow(const LoadedHelp& help, int command = HelpFinderCommand,
                        QWidget* parent = nullptr);

    // Shows `help` in place of the help shown so far, from its first topic, with the Contents
    // tab in front; a problem with the help file is shown in the status line.
    void open(const LoadedHelp& help, int command);

    const HelpDocument& document() const { return document_; }
    int currentTopic() const { return current_; }

    QTabWidget* tabs() const { return tabs_; }
    QListWidget* contentsList() const { return contents_; }
    QLineEdit* indexLine() const { return indexLine_; }
    QListWidget* indexList() const { return indexList_; }
    QLineEdit* findLine() const { return findLine_; }
    QListWidget* findList() const { return findList_; }
    QLabel* findStatus() const { return findStatus_; }
    TopicBrowser* browser() const { return browser_; }

public slots:
    void showTopic(int topic);

signals:
    void topicShown(int topic);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createContentsPage();
    void fillContents();
    void fillIndex();
    void connectTopicLine(QLineEdit* line, QListWidget* list);
    QWidget* createIndexPage();
    QWidget* createFindPage();
    void filterIndex(const QString& start);
    void updateFind(const QString& query);
    void showItemTopic(const QListWidgetItem* item);
    void followLink(const QUrl& url);
    void focusPage(int page);

    HelpDocument document_;
    int current_ = -1;
    QTabWidget* tabs_ = nullptr;
    QListWidget* contents_ = nullptr;
    QLineEdit* indexLine_ = nullptr;
    QListWidget* indexList_ = nullptr;
    QLineEdit* findLine_ = nullptr;
    QListWidget* findList_ = nullptr;
    QLabel* findStatus_ = nullptr;
    TopicBrowser* browser_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace versifex::help
