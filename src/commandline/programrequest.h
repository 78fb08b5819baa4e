#pragma once

#include "versifex/version.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

namespace versifex {

// What a command line asks of a program.
enum class ProgramRequest {
    Show,    // open the window
    Usage,   // -h, --help or -?: print the usage and exit
    Version, // -v or --version: print the version and exit
    Error,   // the arguments were wrong: print the error and the usage, exit with 2
};

struct ProgramArguments {
    ProgramRequest request = ProgramRequest::Show;
    QStringList positional; // the arguments that are no option
    QString error;          // why the arguments were wrong
};

// Reads `arguments` (the program itself first): the help and version options, Qt's own options
// (left to the application) and at most `positionalLimit` other arguments. Single-dash words
// are read as long options (-platform). Help and version are answered even beside a wrong
// argument.
ProgramArguments readProgramArguments(const QStringList& arguments, qsizetype positionalLimit);

// The version of Versifex, which the programs report.
inline constexpr QLatin1StringView ProgramVersion(VERSIFEX_VERSION);

// The texts a program answers with when it opens no window.
struct ProgramTexts {
    QString name;    // before the error: "name: error"
    QString usage;   // ends with a newline
    QString version; // ends with a newline
};

// Prints what a request other than Show asks for and returns the exit status: the usage or the
// version on standard output and 0, or the error and the usage on standard error and 2. Show
// prints nothing and gives 0.
int answerRequest(ProgramRequest request, const QString& error, const ProgramTexts& texts);

} // namespace versifex
