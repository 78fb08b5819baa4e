// Versifex: finds rhymes by word ending in the word lists of the working directory.
#include "window/versifex.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Versifex"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.versifex"));
    auto* window = new Versifex;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return app.exec();
}
