/*
 * Turns the program's arguments into a CommandLine. readProgramArguments() settles the request and
 * the positional arguments, and only for a Show request are the help file and command taken from
 * them. A help path that starts with a backslash is remapped to a rooted path, and the help and
 * version texts are built here.
 */
#include "helpviewer/commandline.h"

#include <QDir>

namespace versifex::help {

QString localHelpPath(const QString& argument) {
    // Only a leading backslash starts the mapping, so "docs\a.hlp" comes back unchanged,
    // backslashes and all.
    if (!argument.startsWith(u'\\'))
        return argument;
    QString path = argument;
    path.replace(u'\\', u'/');
    // cleanPath folds doubled separators and "." or ".." parts, so \sub\..\vx.hlp becomes /vx.hlp.
    return QDir::cleanPath(path);
}

CommandLine parseCommandLine(const QStringList& arguments) {
    const ProgramArguments read = readProgramArguments(arguments, 2);
    CommandLine result;
    result.request = read.request;
    result.error = read.error;
    if (result.request != CommandLine::Request::Show)
        return result;

    const QStringList& positional = read.positional;
    if (!positional.isEmpty())
        result.helpFile = localHelpPath(positional.at(0));
    if (positional.size() == 2) {
        bool ok = false;
        // Surrounding spaces are ignored, so " 11 " gives 11; a word that is not an integer, such
        // as "x", leaves command at 0.
        const int command = positional.at(1).trimmed().toInt(&ok);
        result.command = ok ? command : 0;
    }
    return result;
}

QString usageText() {
    return QStringLiteral(
        "Usage: versifex-help [HELPFILE [COMMAND]]\n"
        "\n"
        "Shows the help of Versifex. When a viewer is already open in this session, it\n"
        "shows the help there and comes to the front, and this command ends.\n"
        "\n"
        "HELPFILE  A help file in the viewer's HTML format. A path that starts with a\n"
        "          backslash is taken from the root of the filesystem, with backslashes\n"
        "          as separators: \\vxhelp.hlp is /vxhelp.hlp. When the file is missing,\n"
        "          unreadable, not a help file or beyond the viewer's bounds, or no\n"
        "          HELPFILE is given, the help built into the viewer is shown.\n"
        "COMMAND   11 opens the Help Topics view with the Contents list in focus.\n"
        "          Any other number, or none, shows the first topic with the same\n"
        "          side panel and puts the focus on the topic text.\n"
        "\n"
        "  -h, --help     Print this text and exit.\n"
        "  -v, --version  Print the version and exit.\n"
        "\n"
        "Exit status: 0, or 2 when the arguments are wrong.\n");
}

QString versionText() {
    // The version of the program whose help this is.
    return QStringLiteral("versifex-help %1\n").arg(ProgramVersion);
}

} // namespace versifex::help
