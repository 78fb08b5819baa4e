/*
 * Keeps at most one About window through the file-scope pointer loaded: load creates the window on
 * first use, instance reads it, and unload closes it. The window deletes itself on close, and both
 * closeEvent and the destructor clear the pointer, so the next load builds a new one. OK is a
 * ClickArea laid over the picture face: pressing it shows the second picture, releasing it shows
 * the first, and a click closes the window, which Escape also does.
 */
#include "about/aboutwindow.h"

#include "controls/clickarea.h"
#include "controls/programicon.h"
#include "controls/skinlook.h"
#include "versifex/version.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {
// Null whenever no About window exists; load, instance, unload, closeEvent and the destructor all
// share it.
AboutWindow* loaded = nullptr;
// What the pictures say, for screen readers.
const QString Credits = QStringLiteral(
    "Versifex " VERSIFEX_VERSION ": rhymes found by the endings of words. Made by the Versifex "
    "project; programming and design by the Versifex project. Free to share: "
    "Versifex " VERSIFEX_VERSION
    " may be freely copied and distributed, to anyone, at no cost. For updates and new word "
    "lists, look at https://versifex.example.org or https://www.example.org/versifex.");
const QStringList HolderPictures = {QStringLiteral(":/about/about1.jpg"),
                                    QStringLiteral(":/about/about2.jpg")};
} // namespace

AboutWindow* AboutWindow::load() {
    if (!loaded)
        loaded = new AboutWindow;
    return loaded;
}

void AboutWindow::unload() {
    if (loaded)
        loaded->close();
}

AboutWindow* AboutWindow::instance() {
    return loaded;
}

AboutWindow::AboutWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Versifex " VERSIFEX_VERSION));
    setAccessibleDescription(Credits);
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setPalette(lightPalette());

    face = new PictureFace(QSize(424, 319), HolderPictures, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(face);
    // SetFixedSize keeps the window at the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // OK is a child of the face and is not in the layout, so its geometry is in pixels on the
    // picture itself.
    OK = new ClickArea(QStringLiteral("OK"), QStringLiteral("OK"), face);
    OK->setGeometry(16, 40, 105, 49);
    connect(OK, &ClickArea::MouseDown, this, &AboutWindow::OK_MouseDown);
    connect(OK, &ClickArea::MouseUp, this, &AboutWindow::OK_MouseUp);
    connect(OK, &ClickArea::Click, this, &AboutWindow::OK_Click);
}

AboutWindow::~AboutWindow() {
    if (loaded == this)
        loaded = nullptr;
}

// However it is closed, the window is gone: the next load creates it anew.
void AboutWindow::closeEvent(QCloseEvent* event) {
    // Clearing the pointer here means instance and load stop finding this window as soon as it
    // closes, before the deferred delete from WA_DeleteOnClose runs.
    if (loaded == this)
        loaded = nullptr;
    QWidget::closeEvent(event);
}

// Escape closes the window as dialogs close, through the same steps as a click on OK.
void AboutWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        OK_Click();
    else
        QWidget::keyPressEvent(event);
}

void AboutWindow::OK_MouseDown(qint16, Qt::KeyboardModifiers, float, float) {
    setBackground(Holder::about2);
}

void AboutWindow::OK_MouseUp(qint16, Qt::KeyboardModifiers, float, float) {
    setBackground(Holder::about1);
}

void AboutWindow::OK_Click() {
    // Restores the first picture even when Escape is the cause, since Escape sends no mouse
    // events, then closes and so destroys the window.
    setBackground(Holder::about1);
    unload();
}
