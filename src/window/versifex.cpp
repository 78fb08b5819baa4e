/*
 * Builds the main window: a fixed-size picture face holding the word, ending and language boxes,
 * the results box with its lazy page layout, the Search and page arrow click areas and the page
 * labels, then the menus, then the event wiring. The constructor's order is needed: the menus and
 * handlers use the controls, and Form_Load hands the help file to helpdialog, made before it.
 * Focus and key events of the boxes reach the window through ControlEvents signals, and mouse
 * events of the click areas through ClickArea signals, each connected to a member function. Menu
 * items come from addItem, which names each action and connects its trigger to one handler.
 */
#include "window/versifex.h"

#include "controls/clickarea.h"
#include "controls/controlevents.h"
#include "controls/namedcombobox.h"
#include "controls/programicon.h"
#include "controls/skinlook.h"
#include "search/languages.h"
#include "versifex/version.h"
#include "window/helpdialog.h"
#include "window/layout.h"
#include "window/lazypagelayout.h"
#include "window/starttexts.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

namespace {

// The face's window colour, set on top of its light palette.
const QColor WindowColour(128, 128, 128);

// The six background pictures the face switches between, read from the program's Qt resources.
const QStringList HolderPictures = {
    QStringLiteral(":/skins/fondo1.jpg"),   QStringLiteral(":/skins/fondo2.jpg"),
    QStringLiteral(":/skins/respage.jpg"),  QStringLiteral(":/skins/respageS.jpg"),
    QStringLiteral(":/skins/respageL.jpg"), QStringLiteral(":/skins/respageR.jpg"),
};

// Names and positions a control and returns it with its own type, so the caller can go on setting
// it up.
template <typename Control> Control* place(Control* control, const char* name, QRect geometry) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// The page labels start hidden; reswpage shows them and leavePagedMode hides them again.
QLabel* pageLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* label = place(new QLabel(caption, parent), name, geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // The labels have no handlers; where they overlap the arrows, the arrows get the pointer.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

} // namespace

Versifex::Versifex(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Versifex"));
    setWindowTitle(QStringLiteral("Versifex " VERSIFEX_VERSION));
    setWindowIcon(programIcon());
    // No maximize button: the window keeps one size, which the layout's constraint below also
    // enforces.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    helpdialog = new HelpDialog(this);
    buildControls();
    buildMenus();
    connectHandlers();
    // SetFixedSize makes the window take the size its contents ask for and keeps the user from
    // resizing it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Form_Load();
}

// The boxes lose the focus while the window is taken down: their handlers must not run on a
// window that is half destroyed.
Versifex::~Versifex() {
    qDeleteAll(findChildren<ControlEvents*>());
}

void Versifex::buildControls() {
    // Every control sits on the face at a fixed rectangle from Layout, placed by setGeometry
    // rather than by a layout manager.
    face = new PictureFace(Layout::ClientSize, HolderPictures, this);
    face->setAutoFillBackground(true);
    QPalette colours = lightPalette();
    colours.setColor(QPalette::Window, WindowColour);
    face->setPalette(colours);
    face->setFont(skinFont());
    setCentralWidget(face);

    inword = place(new QLineEdit(starttexts::Word, face), "inword", Layout::inword);
    inword->setToolTip(QStringLiteral("Type word to find a rhyme"));
    inword->setAccessibleName(QStringLiteral("Word"));
    // Only inword gets its white palette here; number and language get theirs from setBoxColour at
    // their first focus change.
    setBoxColour(inword, Qt::white);

    number = place(new QLineEdit(starttexts::Ending, face), "number", Layout::number);
    number->setMaxLength(1);
    number->setToolTip(QStringLiteral("Number of letters in the ending to be compared"));
    number->setAccessibleName(QStringLiteral("Ending"));

    language = place(new NamedComboBox(face), "language", Layout::language);
    language->setEditable(true);
    slimDropDownButton(language);
    // Without both, Qt completes "english" to "English" and appends typed texts as items.
    language->setInsertPolicy(QComboBox::NoInsert);
    language->setCompleter(nullptr);
    language->addItems(languageNames());
    language->setEditText(starttexts::Language);
    language->setToolTip(QStringLiteral("Language used in search"));
    language->setAccessibleName(QStringLiteral("Language"));
    // Both the combo box and its line edit carry the name, so the field is named whichever of the
    // two holds the focus.
    language->lineEdit()->setAccessibleName(QStringLiteral("Language"));

    outword = place(new QPlainTextEdit(face), "outword", Layout::outword);
    // The document gets the lazy layout before outword takes it, so even the first text is laid
    // out by LazyPageLayout; setDocument needs a plain-text document layout, which LazyPageLayout
    // derives from. The document is a child of outword and goes with it.
    auto* document = new QTextDocument(outword);
    document->setDocumentLayout(new LazyPageLayout(document, outword));
    outword->setDocument(document);
    outword->setPlainText(starttexts::Results);
    outword->setReadOnly(true);
    outword->setUndoRedoEnabled(false); // its texts are replaced whole, never undone
    outword->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    outword->setFocusPolicy(Qt::StrongFocus);
    outword->setTabChangesFocus(true);
    outword->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    outword->setWordWrapMode(QTextOption::WordWrap);
    // The bar is always shown, so the viewport's width, which LazyPageLayout wraps at, does not
    // change when a page grows long enough to scroll.
    outword->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outword->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cacheScrollBarLooks(outword->verticalScrollBar());
    outword->setToolTip(starttexts::ResultsToolTip);
    outword->setAccessibleName(QStringLiteral("Results"));

    Search = place(new ClickArea(QStringLiteral("Search"), QStringLiteral("Find"), face), "Search",
                   Layout::Search);
    Search->setToolTip(QStringLiteral("Find"));
    R = place(new ClickArea(QStringLiteral("R"), QStringLiteral("Next page"), face), "R",
              Layout::R);
    // The arrows start disabled; reswpage enables them for a result of more than one page and
    // leavePagedMode disables them again.
    R->setEnabled(false);
    L = place(new ClickArea(QStringLiteral("L"), QStringLiteral("Previous page"), face), "L",
              Layout::L);
    L->setEnabled(false);
    // The caption is replaced by pageIndicator before the label is shown, in reswpage and in
    // showPageText.
    inpage = pageLabel(face, "inpage", QStringLiteral("5 of 10"), Layout::inpage);
    page = pageLabel(face, "page", QStringLiteral("Page"), Layout::page);

    // Tab runs through the three boxes into the results box, and setTabChangesFocus lets Tab leave
    // that box again.
    setTabOrder(inword, number);
    setTabOrder(number, language);
    setTabOrder(language, outword);
    inword->setFocus();
}

// The menus carry the mnemonics and standard shortcuts of desktop programs; the captions
// show without the mnemonics' marks.
void Versifex::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File"));
    QMenu* search = menuBar()->addMenu(QStringLiteral("&Search"));
    search->setObjectName(QStringLiteral("searchMenu"));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help"));
    // Written out: the platform's standard keys are empty for Quit on some desktops.
    addItem(file, "New", QStringLiteral("&New"), &Versifex::New_Click)
        ->setShortcut(Qt::CTRL | Qt::Key_N);
    addItem(file, "Exit", QStringLiteral("E&xit"), &Versifex::Exit_Click)
        ->setShortcut(Qt::CTRL | Qt::Key_Q);
    buildSearchMenu(search);
    addItem(help, "Contents", QStringLiteral("&Contents"), &Versifex::Contents_Click)
        ->setShortcut(Qt::Key_F1);
    addItem(help, "About", QStringLiteral("&About..."), &Versifex::About_Click);
}

// NoRole keeps platforms that move menu items by their captions, such as About or Exit on macOS,
// from moving these out of their menus.
QAction* Versifex::addItem(QMenu* menu, const char* name, const QString& caption,
                           void (Versifex::*handler)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setMenuRole(QAction::NoRole);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

namespace {

using Handler = void (Versifex::*)();
using KeyPressHandler = void (Versifex::*)(qint16);
using KeyHandler = void (Versifex::*)(qint16, Qt::KeyboardModifiers);
using MouseHandler = void (Versifex::*)(qint16, Qt::KeyboardModifiers, float, float);

// All three boxes share boxKeyDown for KeyDown, so an Enter press in any of them sets the flag
// that the KeyUp handlers read and clear.
void connectBox(Versifex* window, QWidget* box, Handler gotFocus, Handler lostFocus,
                KeyPressHandler keyPress, KeyHandler keyUp, KeyHandler keyDown) {
    auto* events = new ControlEvents(box);
    QObject::connect(events, &ControlEvents::KeyDown, window, keyDown);
    QObject::connect(events, &ControlEvents::GotFocus, window, gotFocus);
    QObject::connect(events, &ControlEvents::LostFocus, window, lostFocus);
    QObject::connect(events, &ControlEvents::KeyPress, window, keyPress);
    QObject::connect(events, &ControlEvents::KeyUp, window, keyUp);
}

// Each click area reports its press, its release and its click to the window separately.
void connectArea(Versifex* window, ClickArea* area, MouseHandler mouseDown, MouseHandler mouseUp,
                 Handler click) {
    QObject::connect(area, &ClickArea::MouseDown, window, mouseDown);
    QObject::connect(area, &ClickArea::MouseUp, window, mouseUp);
    QObject::connect(area, &ClickArea::Click, window, click);
}

} // namespace

void Versifex::connectHandlers() {
    connectBox(this, inword, &Versifex::inword_GotFocus, &Versifex::inword_LostFocus,
               &Versifex::inword_KeyPress, &Versifex::inword_KeyUp, &Versifex::boxKeyDown);
    connectBox(this, number, &Versifex::number_GotFocus, &Versifex::number_LostFocus,
               &Versifex::number_KeyPress, &Versifex::number_KeyUp, &Versifex::boxKeyDown);
    connectBox(this, language, &Versifex::language_GotFocus, &Versifex::language_LostFocus,
               &Versifex::language_KeyPress, &Versifex::language_KeyUp, &Versifex::boxKeyDown);
    connectArea(this, Search, &Versifex::Search_MouseDown, &Versifex::Search_MouseUp,
                &Versifex::Search_Click);
    connectArea(this, L, &Versifex::L_MouseDown, &Versifex::L_MouseUp, &Versifex::L_Click);
    connectArea(this, R, &Versifex::R_MouseDown, &Versifex::R_MouseUp, &Versifex::R_Click);
    // The page keys only press the arrows, so they need the arrows connected first, as above.
    connectPageKeys();
}
