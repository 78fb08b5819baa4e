#pragma once

#include <QString>
#include <QStringList>

namespace versifex::help {

// The command that opens the Help Topics view (Contents, Index and Find beside the topic).
inline constexpr int HelpFinderCommand = 11;

// What `versifex-help [HELPFILE [COMMAND]]` asked for.
struct CommandLine {
    QString helpFile;   // a local path, already mapped by localHelpPath(); empty: built-in help
    int command = 0;    // 0 when none was given or it was not a number
    bool usage = false; // -h or --help: print the usage text and exit
    QString error;      // not empty: the arguments were wrong; print it with the usage text
};

// Maps a help file argument to a local path. A path that starts with a backslash names the
// root of the current drive: it is taken from the filesystem root, with backslashes as
// separators ("\vxhelp.hlp" is "/vxhelp.hlp"). Any other path is returned unchanged.
QString localHelpPath(const QString& argument);

// Reads the arguments of the program; the first element is the program itself.
CommandLine parseCommandLine(const QStringList& arguments);

// The text printed for --help.
QString usageText();

} // namespace versifex::help
