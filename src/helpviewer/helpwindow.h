#pragma once

#include "helpviewer/commandline.h"
#include "helpviewer/helpdocument.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;

namespace versifex::help {

class TopicBrowser;

// The help viewer's window: a side panel with the Contents, Index and Find tabs beside the
// text of the topic shown, and a status line under them. Its parts are named (objectName)
// helpTabs, contentsList, indexLine, indexList, findLine, findList, findStatus, topicText and
// helpStatus.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // `command` is the COMMAND of the command line: HelpFinderCommand puts the focus on the
    // Contents list, anything else on the topic text. Both show the first topic.
    explicit HelpWindow(const LoadedHelp& help, int command = HelpFinderCommand,
                        QWidget* parent = nullptr);

    // Shows `help` in place of the help shown so far, from its first topic, with the Contents
    // tab in front; a problem with a help file that is there is shown in the status line.
    void open(const LoadedHelp& help, int command);

    // Shows the window, restored if it was minimised, above the others and active.
    void bringToFront();

public slots:
    void showTopic(int topic);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TopicLinePage {
        QWidget* page = nullptr;
        QLineEdit* line = nullptr;
        QListWidget* list = nullptr;
    };

    QWidget* createContentsPage();
    void fillContents();
    void fillIndex();
    void connectTopicLine(QLineEdit* line, QListWidget* list);
    TopicLinePage createTopicLinePage(const QString& labelText, const QString& name,
                                      const QString& listName, QWidget* between = nullptr);
    void fitTheScreen();
    QWidget* createIndexPage();
    QWidget* createFindPage();
    void filterIndex(const QString& start);
    void updateFind(const QString& query);
    void showItemTopic(const QListWidgetItem* item);
    void followLink(const QUrl& url);
    void focusPage(int page);
    void applyColours();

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
