#include "helpviewer/commandline.h"

#include <QDir>

namespace versifex::help {

QString localHelpPath(const QString& argument) {
    if (!argument.startsWith(u'\\'))
        return argument;
    QString path = argument;
    path.replace(u'\\', u'/');
    return QDir::cleanPath(path);
}

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine result;
    QStringList positional;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (!optionsEnded && argument == u"--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == u"-h" || argument == u"--help")) {
            result.usage = true;
        } else if (!optionsEnded && argument.startsWith(u'-') && argument.size() > 1) {
            result.error = QStringLiteral("Unknown option: %1").arg(argument);
            return result;
        } else {
            positional.append(argument);
        }
    }
    if (positional.size() > 2) {
        result.error = QStringLiteral("Too many arguments.");
        return result;
    }
    if (!positional.isEmpty())
        result.helpFile = localHelpPath(positional.at(0));
    if (positional.size() == 2) {
        bool ok = false;
        const int command = positional.at(1).trimmed().toInt(&ok);
        result.command = ok ? command : 0;
    }
    return result;
}

QString usageText() {
    return QStringLiteral(
        "Usage: versifex-help [HELPFILE [COMMAND]]\n"
        "\n"
        "Shows the help of Versifex.\n"
        "\n"
        "HELPFILE  A help file in the viewer's HTML format. A path that starts with a\n"
        "          backslash is taken from the root of the filesystem, with backslashes\n"
        "          as separators: \\vxhelp.hlp is /vxhelp.hlp. When the file is missing,\n"
        "          unreadable or not a help file, or no HELPFILE is given, the help\n"
        "          built into the viewer is shown.\n"
        "COMMAND   11 opens the Help Topics view with the Contents list in focus.\n"
        "          Any other number, or none, shows the first topic with the same\n"
        "          side panel and puts the focus on the topic text.\n"
        "\n"
        "  -h, --help  Print this text and exit.\n");
}

} // namespace versifex::help
