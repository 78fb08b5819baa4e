#include "helpviewer/commandline.h"
#include "helpviewer/filenames.h"
#include "helpviewer/helpdocument.h"
#include "helpviewer/helpwindow.h"
#include "helpviewer/viewersession.h"

#include <QApplication>
#include <QStandardPaths>

#include <cstdio>

namespace {

using namespace versifex;
using namespace versifex::help;

// The arguments, decoded as file names are (filenames.h): a help file is opened under the very
// bytes it was named with.
QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(decodedFileName(argv[i]));
    return arguments;
}

// Tells on standard error why the built-in help is shown in place of a help file; not when
// there is no file at the path, the usual case on an installed system.
LoadedHelp loadAndReport(const QString& path) {
    LoadedHelp help = loadHelp(path);
    if (!help.problem.isEmpty() && !help.missing)
        std::fprintf(stderr, "versifex-help: %s\n", qPrintable(help.message()));
    return help;
}

} // namespace

int main(int argc, char* argv[]) {
    // Read before the application starts: --help, --version and wrong arguments need no display.
    const CommandLine commandLine = parseCommandLine(argumentsOf(argc, argv));
    if (commandLine.request != CommandLine::Request::Show)
        return answerRequest(commandLine.request, commandLine.error,
                             {QStringLiteral("versifex-help"), usageText(), versionText()});

    // The application takes Qt's own options (-platform, -style, ...) out of argv.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("versifex-help"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.versifex.help"));

    // The viewer already open in this session shows the help, whatever its working folder.
    const ViewerRequest request{
        commandLine.helpFile.isEmpty() ? QString() : absoluteFileName(commandLine.helpFile),
        commandLine.command};
    ViewerSession session(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    if (session.handOverOrListen(request))
        return 0;

    HelpWindow window(loadAndReport(request.helpFile), request.command);
    QObject::connect(&session, &ViewerSession::requested, &window,
                     [&window](const ViewerRequest& later) {
                         window.open(loadAndReport(later.helpFile), later.command);
                         window.bringToFront();
                     });
    window.show();
    return QApplication::exec();
}
