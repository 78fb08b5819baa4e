#include "about/aboutwindow.h"

#include "controls/clickarea.h"
#include "controls/programicon.h"
#include "controls/skinlook.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace {
AboutWindow* loaded = nullptr;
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
    setWindowTitle(QStringLiteral("About Versifex 2.0"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setPalette(lightPalette());

    face = new PictureFace(QSize(424, 319), HolderPictures, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(face);
    layout->setSizeConstraint(QLayout::SetFixedSize);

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
    if (loaded == this)
        loaded = nullptr;
    QWidget::closeEvent(event);
}

void AboutWindow::OK_MouseDown(qint16, Qt::KeyboardModifiers, float, float) {
    setBackground(Holder::about2);
}

void AboutWindow::OK_MouseUp(qint16, Qt::KeyboardModifiers, float, float) {
    setBackground(Holder::about1);
}

void AboutWindow::OK_Click() {
    setBackground(Holder::about1);
    unload();
}
