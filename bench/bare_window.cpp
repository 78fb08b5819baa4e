// The floor for the window's start-up and memory: a bare Qt Widgets window of the same shape
// as Versifex (a caption, the File and Help menus, a fixed client area of the same size below
// the menu bar) with nothing in it. measure_window.py starts it beside the program.
#include "window/layout.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("New"));
    file->addAction(QStringLiteral("Exit"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Contents"));
    help->addAction(QStringLiteral("About..."));
    auto* client = new QWidget;
    client->setFixedSize(Layout::ClientSize);
    window.setCentralWidget(client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return app.exec();
}
