// Versifex: finds rhymes by word ending in the word lists of the working directory.
#include "search/languages.h"
#include "window/versifex.h"

#include <QApplication>
#include <cstdio>

namespace {

const QString Version = QStringLiteral("2.0");

// What the command line asks for. The program takes no arguments of its own beyond these.
struct CommandLine {
    bool help = false;
    bool version = false;
    QString error; // the first argument that is neither, with the reason
};

QStringList argumentList(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine asked;
    for (const QString& argument : arguments) {
        if (argument == u"-h" || argument == u"--help" || argument == u"-?")
            asked.help = true;
        else if (argument == u"-v" || argument == u"--version")
            asked.version = true;
        else if (asked.error.isEmpty())
            asked.error = argument.startsWith(u'-')
                              ? QStringLiteral("unknown option '%1'.").arg(argument)
                              : QStringLiteral("unexpected argument '%1'.").arg(argument);
    }
    return asked;
}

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
    // Help and version need no display, so they are answered before the application starts.
    const CommandLine asked = parseCommandLine(argumentList(argc, argv));
    if (asked.help || asked.version) {
        const QString text =
            asked.help ? usageText() : QStringLiteral("versifex %1\n").arg(Version);
        std::fputs(qPrintable(text), stdout);
        return 0;
    }

    // The application takes Qt's own options (-platform, -style, ...) out of argv.
    QApplication app(argc, argv);
    const CommandLine rest = parseCommandLine(argumentList(argc, argv));
    if (!rest.error.isEmpty()) {
        std::fprintf(stderr, "versifex: %s\n\n%s", qPrintable(rest.error), qPrintable(usageText()));
        return 2;
    }
    // The X11 window class, which the desktop entry's StartupWMClass names.
    QApplication::setApplicationName(QStringLiteral("versifex"));
    QApplication::setApplicationVersion(Version);
    QApplication::setDesktopFileName(QStringLiteral("org.example.versifex"));
    auto* window = new Versifex;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return QApplication::exec();
}
