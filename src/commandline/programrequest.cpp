/*
 * Turns a program's argument list into one request and answers it. readProgramArguments registers
 * help, version and Qt's own options on a QCommandLineParser, parses the list and chooses the
 * request. answerRequest then prints the matching text and returns the exit status. Help outranks
 * version, and both outrank a parse error or too many positional arguments.
 */
#include "commandline/programrequest.h"

#include "commandline/qtoptions.h"

#include <QCommandLineParser>
#include <cstdio>

namespace versifex {

ProgramArguments readProgramArguments(const QStringList& arguments, qsizetype positionalLimit) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        {QStringLiteral("?"), QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);
    acceptQtOptions(&parser);

    ProgramArguments read;
    // The positional arguments are kept even when parsing fails, and a parse error counts only
    // after help and version have been checked.
    const bool parsed = parser.parse(arguments);
    read.positional = parser.positionalArguments();
    if (parser.isSet(help)) {
        read.request = ProgramRequest::Usage;
    } else if (parser.isSet(version)) {
        read.request = ProgramRequest::Version;
    } else if (!parsed) {
        read.request = ProgramRequest::Error;
        read.error = parser.errorText();
    } else if (read.positional.size() > positionalLimit) {
        read.request = ProgramRequest::Error;
        // positionalLimit is also the index of the first extra argument: with a limit of 1 and the
        // arguments a b, the error names b.
        read.error =
            QStringLiteral("Unexpected argument '%1'.").arg(read.positional.at(positionalLimit));
    }
    return read;
}

int answerRequest(ProgramRequest request, const QString& error, const ProgramTexts& texts) {
    switch (request) {
    case ProgramRequest::Usage:
        std::fputs(qPrintable(texts.usage), stdout);
        return 0;
    case ProgramRequest::Version:
        std::fputs(qPrintable(texts.version), stdout);
        return 0;
    case ProgramRequest::Error:
        // The usage text ends with its own newline, so none is added after it.
        std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(texts.name), qPrintable(error),
                     qPrintable(texts.usage));
        return 2;
    case ProgramRequest::Show:
        break;
    }
    return 0;
}

} // namespace versifex
