#pragma once

#include "commandline/programrequest.h"

#include <QString>
#include <QStringList>

namespace versifex::help {

// The command that opens the Help Topics view (Contents, Index and Find beside the topic).
inline constexpr int HelpFinderCommand = 11;

// What `versifex-help [HELPFILE [COMMAND]]` asked for.
struct CommandLine {
    using Request = ProgramRequest;
    Request request = Request::Show;
    QString helpFile; // a local path, already mapped by localHelpPath(); empty: built-in help
    int command = 0;  // 0 when none was given or it was not a number
    QString error;
};

// Maps a help file argument to a local path. The main window names its help file with
// backslashes from the root ("\vxhelp.hlp"): such a path is taken from the filesystem root,
// with the backslashes as separators ("/vxhelp.hlp"). Any other path is returned unchanged.
QString localHelpPath(const QString& argument);

// Reads the arguments of the program; the first element is the program itself. Qt's own
// options (-platform NAME, -style NAME, -reverse, ...) are accepted and left to the
// application, so the arguments can be read before it starts; -h and -v are answered even
// after them. More than two arguments are an error.
CommandLine parseCommandLine(const QStringList& arguments);

// The texts printed for --help and --version.
QString usageText();
QString versionText();

} // namespace versifex::help
