/*
 * Tests the help viewer's command line at three levels: localHelpPath, which maps a help path
 * argument to a local path; parseCommandLine, which turns an argument list into a Request with a
 * help file and a command number; and the built program itself, started as a child process with no
 * display. Each _data function fills a table whose columns the matching test reads back with
 * QFETCH, so column names and types must agree between the two. The expected usage and version
 * texts come from the library's own usageText and versionText, so these tests do not hard-code
 * them.
 */
#include "helpviewer/commandline.h"

#include <QProcess>
#include <QTest>

using namespace versifex::help;
using Request = CommandLine::Request;

// Qt Test runs each slot that has a _data partner once per row that partner adds.
class HelpCommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void mapsHelpPath_data();
    void mapsHelpPath();
    void readsArguments_data();
    void readsArguments();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
};

// Only leading backslashes are turned into one slash per run: the C++ literal "\\\\help\\\\vx.hlp"
// is the argument \\help\\vx.hlp, which becomes /help/vx.hlp. A backslash later in the name stays
// as it is, since Linux allows it in file names. Relative paths are not resolved, so
// docs/../vx.hlp keeps its "..".
void HelpCommandLineTest::mapsHelpPath_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("path");
    QTest::newRow("root of the drive") << "\\vxhelp.hlp"
                                       << "/vxhelp.hlp";
    QTest::newRow("folders below the root") << "\\help\\en\\vx.hlp"
                                            << "/help/en/vx.hlp";
    QTest::newRow("doubled backslashes") << "\\\\help\\\\vx.hlp"
                                         << "/help/vx.hlp";
    QTest::newRow("absolute Linux path") << "/usr/share/doc/vx.hlp"
                                         << "/usr/share/doc/vx.hlp";
    QTest::newRow("relative path kept as it is") << "docs/../vx.hlp"
                                                 << "docs/../vx.hlp";
    QTest::newRow("inner backslash is part of a name") << "my\\vx.hlp"
                                                       << "my\\vx.hlp";
    QTest::newRow("empty") << ""
                           << "";
}

void HelpCommandLineTest::mapsHelpPath() {
    QFETCH(QString, argument);
    QFETCH(QString, path);
    QCOMPARE(localHelpPath(argument), path);
}

// The rows fix precedence: a help or version request wins over an unknown option or extra
// arguments, but an unknown single-dash word is an error even though Qt's own options, such as
// -style and -platform, are skipped together with their values. A command that is not a number, or
// is missing, reads as 0. The help file stays empty for every request other than Show.
void HelpCommandLineTest::readsArguments_data() {
    // Because the arguments are split at spaces, no row can pass an argument that contains a
    // space.
    QTest::addColumn<QString>("arguments"); // split at spaces
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<int>("command");

    QTest::newRow("as the main program starts it")
        << "\\vxhelp.hlp 11" << Request::Show << "/vxhelp.hlp" << 11;
    QTest::newRow("no arguments: built-in help") << "" << Request::Show << "" << 0;
    QTest::newRow("file only") << "/tmp/a.hlp" << Request::Show << "/tmp/a.hlp" << 0;
    QTest::newRow("command that is not a number")
        << "a.hlp finder" << Request::Show << "a.hlp" << 0;
    QTest::newRow("file after --") << "-- -odd.hlp 3" << Request::Show << "-odd.hlp" << 3;
    QTest::newRow("Qt's options are left to the application")
        << "-style fusion -reverse --platform=offscreen a.hlp 11" << Request::Show << "a.hlp" << 11;
    QTest::newRow("--help") << "--help" << Request::Usage << "" << 0;
    QTest::newRow("-h after Qt's options")
        << "-platform offscreen a.hlp -h" << Request::Usage << "" << 0;
    QTest::newRow("help beside an unknown option") << "--bogus --help" << Request::Usage << "" << 0;
    QTest::newRow("--version") << "--version" << Request::Version << "" << 0;
    QTest::newRow("-v") << "-v a.hlp" << Request::Version << "" << 0;
    QTest::newRow("unknown option") << "--bogus" << Request::Error << "" << 0;
    QTest::newRow("unknown single-dash word") << "-bogus a.hlp" << Request::Error << "" << 0;
    QTest::newRow("too many arguments") << "a.hlp 11 x" << Request::Error << "" << 0;
}

void HelpCommandLineTest::readsArguments() {
    QFETCH(QString, arguments);
    QFETCH(Request, request);
    QFETCH(QString, helpFile);
    QFETCH(int, command);

    // The program name is prepended as the first argument, as a real launch would pass it.
    // SkipEmptyParts turns the empty row into a list holding only that name.
    const CommandLine commandLine = parseCommandLine(QStringList{QStringLiteral("versifex-help")} +
                                                     arguments.split(u' ', Qt::SkipEmptyParts));
    QCOMPARE(commandLine.request, request);
    // An error text must be present exactly when the request is Error, and absent for every other
    // request.
    QCOMPARE(commandLine.error.isEmpty(), request != Request::Error);
    QCOMPARE(commandLine.helpFile, helpFile);
    QCOMPARE(commandLine.command, command);
}

// An unknown option ends with status 2, prints nothing on standard output, and writes the message,
// a blank line and then the usage text on standard error. Help and version end with status 0 and
// print only to standard output.
void HelpCommandLineTest::answersWithoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << usageText()
                            << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << versionText()
                               << QString();
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--bogus")} << 2 << QString()
        << QStringLiteral("versifex-help: Unknown option 'bogus'.\n\n") + usageText();
}

// The program itself, with no display to connect to and no platform named.
void HelpCommandLineTest::answersWithoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    // Removing all three variables means the program must answer these requests without connecting
    // to any display. The 20-second wait turns a hang into a failure instead of blocking the test
    // run.
    QProcess viewer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    viewer.setProcessEnvironment(environment);
    // VERSIFEX_HELP_PROGRAM is a macro that must name the built viewer program; the test cannot
    // compile without it.
    viewer.start(QStringLiteral(VERSIFEX_HELP_PROGRAM), arguments);
    QVERIFY(viewer.waitForFinished(20000));
    QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(viewer.exitCode(), status);
    // Both streams are compared whole, so any extra line the program prints fails the row.
    QCOMPARE(QString::fromLocal8Bit(viewer.readAllStandardOutput()), output);
    QCOMPARE(QString::fromLocal8Bit(viewer.readAllStandardError()), errors);
}

// Only a child process is started here, so a core application without GUI support is enough.
QTEST_GUILESS_MAIN(HelpCommandLineTest)
#include "tst_helpcommandline.moc"
