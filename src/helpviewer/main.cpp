#include "helpviewer/commandline.h"
#include "helpviewer/helpdocument.h"
#include "helpviewer/helpwindow.h"

#include <QApplication>

#include <cstdio>

namespace {

QStringList argumentList(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace versifex::help;

    // --help needs no display, so it is answered before the application starts.
    if (parseCommandLine(argumentList(argc, argv)).usage) {
        std::fputs(qPrintable(usageText()), stdout);
        return 0;
    }

    // The application takes Qt's own options (-platform, -style, ...) out of argv.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("versifex-help"));
    const CommandLine commandLine = parseCommandLine(argumentList(argc, argv));
    if (!commandLine.error.isEmpty()) {
        std::fprintf(stderr, "versifex-help: %s\n\n%s", qPrintable(commandLine.error),
                     qPrintable(usageText()));
        return 2;
    }

    const LoadedHelp help = loadHelp(commandLine.helpFile);
    if (!help.problem.isEmpty())
        std::fprintf(stderr, "versifex-help: %s\n", qPrintable(help.message()));

    HelpWindow window(help, commandLine.command);
    window.show();
    return QApplication::exec();
}
