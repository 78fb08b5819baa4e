#pragma once

#include "controls/pictureface.h"
#include "results/resultswindow.h"
#include "search/pagestore.h"
#include "search/wordlistreader.h"
#include "window/searchhistory.h"

#include <QMainWindow>
#include <optional>

class ClickArea;
class HelpDialog;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The main window: a picture with drawn buttons, three input boxes and the results box.
// Its handlers are named after the control and the event; each hands over to one of the
// window's procedures.
class Versifex : public QMainWindow {
    Q_OBJECT
public:
    // The picture holders, in the order of the face's pictures.
    enum class Holder { fondo1, fondo2, respage, respageS, respageL, respageR };

    explicit Versifex(QWidget* parent = nullptr);
    ~Versifex() override;

    // The picture the window shows, and a holder's own picture object.
    const QPixmap* background() const { return face->picture(); }
    const QPixmap& holder(Holder h) const { return face->holder(static_cast<int>(h)); }
    HelpDialog* helpDialog() const { return helpdialog; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                     void (Versifex::*handler)());
    void connectHandlers();
    void setBackground(Holder h) { face->showHolder(static_cast<int>(h)); }
    bool backgroundIs(Holder h) const { return face->shows(static_cast<int>(h)); }

    // Input boxes: highlight and select on entry, white and placeholder on leaving.
    void inword_GotFocus();
    void number_GotFocus();
    void language_GotFocus();
    void inword_LostFocus();
    void number_LostFocus();
    void language_LostFocus();
    void enterTextBox(QLineEdit* box);
    void leaveTextBox(QLineEdit* box, const QString& placeholder);
    void setBoxColour(QWidget* box, QColor colour);

    // One search, in the order it runs (searchrequest.cpp, then resultdisplay.cpp).
    void inword_KeyPress(qint16 keyascii);
    void number_KeyPress(qint16 keyascii);
    void language_KeyPress(qint16 keyascii);
    // On the Enter press: normal background, paged mode left, the ending box checked and
    // "Searching, please wait..." or its error written.
    void searchmssg2(qint16 keyascii);
    // On a left-button release over Search: as searchmssg2 without the background change.
    void searchmssg(qint16 button);
    // Hides the page labels and disables the arrows; the pages stay in the store.
    void leavePagedMode();
    // Writes "Searching, please wait..." when the ending box holds a number above 0.
    void announceSearch();
    // Notes an Enter press in one of the boxes; only its release searches.
    void boxKeyDown(qint16 keycode, Qt::KeyboardModifiers shift);
    bool enterReleasedFromABox(qint16 keycode);
    void inword_KeyUp(qint16 keycode, Qt::KeyboardModifiers shift);
    void number_KeyUp(qint16 keycode, Qt::KeyboardModifiers shift);
    void language_KeyUp(qint16 keycode, Qt::KeyboardModifiers shift);
    void Search_Click();
    // Checks the ending box, takes the word's last N characters and hands them to choosedic.
    void analyseword();
    // The ending box's number when it is 1 to 9; otherwise reports the error and gives nothing.
    std::optional<int> checkEndingBox();
    // Opens the word list of the language box's language and scans it with compare.
    void choosedic(const QString& ending);
    // Opens a word list into dicstream, or reports why it cannot.
    bool opendic(const QString& fileName);
    // Writes message into the results box, "Search error" as its tool tip; focus to box.
    void reportInputError(const QString& message, QWidget* box);
    // Scans dic for the ending into the page store, then shows one page or the paged mode,
    // and the count.
    void compare(const QString& ending, WordListReader& dic);
    void showMessageBox(const QString& title, const QString& text);
    // Enters paged mode on page 1: paged skin, arrows enabled, indicator and page shown.
    void reswpage(const PageStore& p);
    // Sets the results box's tool tip to the number of hits ("No results found" for none).
    void resnum(qint16 res);
    // Shows the indicator and the text of the current page.
    void showPageText(const PageStore& p);
    // Sets the text of the results box, shown from its top.
    void setOutwordText(const QString& text);
    // Tells screen readers a message or count: it becomes the description of box, which
    // holds the focus; the other boxes' descriptions are emptied.
    void announce(const QString& message, QWidget* box);
    QWidget* focusedBox() const;

    // Background skins and pointer feedback
    void Search_MouseDown(qint16 button, Qt::KeyboardModifiers shift, float x, float y);
    void Search_MouseUp(qint16 button, Qt::KeyboardModifiers shift, float x, float y);
    void L_MouseDown(qint16 button, Qt::KeyboardModifiers shift, float x, float y);
    void L_MouseUp(qint16 button, Qt::KeyboardModifiers shift, float x, float y);
    void R_MouseDown(qint16 button, Qt::KeyboardModifiers shift, float x, float y);
    void R_MouseUp(qint16 button, Qt::KeyboardModifiers shift, float x, float y);

    // Page navigation
    void L_Click();
    void R_Click();
    void connectPageKeys();

    // Menu commands and help
    void Form_Load();
    void New_Click();
    void Exit_Click();
    void Contents_Click();
    void About_Click();

    // The Search menu (searchmenu.cpp): the All Results window, Back and Forward through this
    // run's searches, and the matching options, remembered between runs.
    void buildSearchMenu(QMenu* menu);
    void offerAllResultsInOutword();
    void AllResults_Click();
    void Back_Click();
    void Forward_Click();
    MatchOptions matchOptions() const;
    void saveMatchOptions();
    // After a scan: the search goes into the history, and the All Results window follows it.
    void searchDone(const QString& ending);
    void sendResults();
    // The boxes and options of entry, searched as Enter in the word box searches.
    void revisit(const std::optional<SearchEntry>& entry);
    // The word searched with the ending and language of the last search.
    void rhymesOf(const QString& word);
    void searchAsEnterInWordBox();
    void showHistoryState();

    PictureFace* face = nullptr;
    QLineEdit* inword = nullptr;
    QLineEdit* number = nullptr;
    QComboBox* language = nullptr;
    QPlainTextEdit* outword = nullptr;
    ClickArea* Search = nullptr;
    ClickArea* R = nullptr;
    ClickArea* L = nullptr;
    QLabel* inpage = nullptr;
    QLabel* page = nullptr;
    HelpDialog* helpdialog = nullptr;

    WordListReader dicstream;
    bool enterPressedInABox_ = false; // and not yet released
    QString told_;                    // what this search told screen readers
    PageStore results;                // the result pages of the last scan

    QAction* allResultsItem_ = nullptr;
    QAction* backItem_ = nullptr;
    QAction* forwardItem_ = nullptr;
    QAction* ignoreCaseItem_ = nullptr;
    QAction* ignoreAccentsItem_ = nullptr;
    ResultsWindow* resultsWindow_ = nullptr; // created when first opened
    SearchHistory history_;
    bool revisiting_ = false; // a search of the history runs, and is not recorded again
    // The last scan, what the All Results window shows; none after File > New.
    std::optional<SearchEntry> lastSearch_;
    QString lastEnding_;
};
