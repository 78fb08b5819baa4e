// Versifex: finds rhymes by word ending in the word lists of the working directory.
#include "commandline/arguments.h"
#include "commandline/programrequest.h"
#include "search/languages.h"
#include "window/versifex.h"

#include <QApplication>

namespace {

QString usageText() {
    QString lists;
    for (const Language& language : Languages)
        lists += QStringLiteral("  %1  %2\n")
                     .arg(QString::fromLatin1(language.wordList), QStringView(language.name));
    return QStringLiteral(
               "Usage: versifex [options]\n"
               "Finds rhymes by word ending. The word lists are looked up in the working\n"
               "directory, the folder the program is started in:\n") +
           lists +
           QStringLiteral("\n"
                          "Options:\n"
                          "  -h, --help     Print this text and exit.\n"
                          "  -v, --version  Print the version and exit.\n"
                          "Qt's own options, such as -platform NAME or -style NAME, are accepted "
                          "too.\n");
}

} // namespace

int main(int argc, char* argv[]) {
    // Read before the application starts: --help, --version and wrong arguments need no display.
    const versifex::ProgramArguments asked =
        versifex::readProgramArguments(versifex::argumentList(argc, argv), 0);
    if (asked.request != versifex::ProgramRequest::Show)
        return versifex::answerRequest(
            asked.request, asked.error,
            {QStringLiteral("versifex"), usageText(),
             QStringLiteral("versifex %1\n").arg(versifex::ProgramVersion)});

    // The application takes Qt's own options (-platform, -style, ...) out of argv.
    QApplication app(argc, argv);
    // The X11 window class, which the desktop entry's StartupWMClass names.
    QApplication::setApplicationName(QStringLiteral("versifex"));
    QApplication::setApplicationVersion(versifex::ProgramVersion);
    QApplication::setDesktopFileName(QStringLiteral("org.example.versifex"));
    auto* window = new Versifex;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return QApplication::exec();
}
