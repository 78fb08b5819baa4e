#pragma once

#include "results/resultfilter.h"

#include <QStringList>
#include <QWidget>

class LengthBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class ResultList;

// One search as the All Results window shows it.
struct SearchWords {
    QStringList words;    // every word the search gathered, in list order
    QString typedWord;    // what Hide compounds hides the compounds of
    QString ending;       // the characters compared, as typed
    QString language;     // the language's name
    MatchOptions options; // how the search compared
};

// The All Results window: every word of the last search in one list, with filters that keep
// the list's order, copy and save. It follows the desktop's theme, not the skin. Rhymes of a
// word and the history of searches belong to the main window: the window asks for them.
class ResultsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResultsWindow(QWidget* parent = nullptr);
    ~ResultsWindow() override;

    // Shows the words of a search through the filters in force.
    void showSearch(const SearchWords& search);
    // Shows no search (after File > New).
    void clear();

signals:
    void rhymesOf(const QString& word);
    void back();
    void forward();

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize firstSize() const;
    void buildControls();
    void addKeys();
    QLineEdit* filterBox(const QString& label, const char* name);
    ResultFilter filter() const;
    void applyFilter();
    void showCounts();
    QStringList selectedOrShown() const;
    void copy();
    void save();
    void rhymesOfRow(const QModelIndex& index);
    void showListMenu(QPoint at);
    void rememberGeometry();

    QString summary_; // "6965 rhymes of "ung" in Deutsch", or no search
    QLabel* summaryLine_ = nullptr;
    QLabel* shownCount_ = nullptr;
    LengthBox* shortest_ = nullptr;
    LengthBox* longest_ = nullptr;
    QLineEdit* startsWith_ = nullptr;
    QLineEdit* contains_ = nullptr;
    QLineEdit* withoutLetters_ = nullptr;
    QCheckBox* hideCompounds_ = nullptr;
    QListView* list_ = nullptr;
    ResultList* words_ = nullptr;
};
