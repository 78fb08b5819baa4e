#pragma once

#include "controls/pictureface.h"
#include "search/pagestore.h"
#include "search/wordlistreader.h"

#include <QMainWindow>

class ClickArea;
class HelpDialog;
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

private:
    void buildControls();
    void buildMenus();
    void connectHandlers();
    void setBackground(Holder h) { face->showHolder(static_cast<int>(h)); }
    bool backgroundIs(Holder h) const { return face->shows(static_cast<int>(h)); }

    // Search request
    void inword_KeyUp(qint16 keycode, Qt::KeyboardModifiers shift);
    void number_KeyUp(qint16 keycode, Qt::KeyboardModifiers shift);
    void language_KeyUp(qint16 keycode, Qt::KeyboardModifiers shift);
    void Search_Click();
    void analyseword();
    void choosedic(const QString& ending);
    bool opendic(const QString& fileName);
    void reportInputError(const QString& message, QWidget* box);

    // Scan and display
    void compare(const QString& ending, WordListReader& dic);
    void showMessageBox(const QString& title, const QString& text);
    void reswpage(const PageStore& p);
    void resnum(qint16 res);
    void showPageText(const PageStore& p);

    // Input boxes and pre-search messages
    void inword_GotFocus();
    void number_GotFocus();
    void language_GotFocus();
    void inword_LostFocus();
    void number_LostFocus();
    void language_LostFocus();
    void inword_KeyPress(qint16 keyascii);
    void number_KeyPress(qint16 keyascii);
    void language_KeyPress(qint16 keyascii);
    void searchmssg(qint16 button);
    void searchmssg2(qint16 keyascii);
    void leavePagedMode();
    void checkEndingBox();
    void enterTextBox(QLineEdit* box);
    void leaveTextBox(QLineEdit* box, const QString& placeholder);
    void setBoxColour(QWidget* box, QColor colour);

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

    // Menu commands and help
    void Form_Load();
    void New_Click();
    void Exit_Click();
    void Contents_Click();
    void About_Click();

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
    PageStore pages;
};
