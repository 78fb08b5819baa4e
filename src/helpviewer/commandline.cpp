#include "helpviewer/commandline.h"

#include <QCommandLineParser>
#include <QDir>

namespace versifex::help {

namespace {

// The options that QGuiApplication and QApplication take out of the arguments themselves.
void acceptQtOptions(QCommandLineParser* parser) {
    const auto add = [&](const QString& names, const QString& valueName) {
        for (const QString& name : names.split(u' ')) {
            QCommandLineOption option(name, QString(), valueName);
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser->addOption(option);
        }
    };
    add(QStringLiteral("platform platformpluginpath platformtheme plugin qwindowgeometry "
                       "geometry qwindowtitle title qwindowicon icon session style stylesheet "
                       "display name visual qmljsdebugger dialogs"),
        QStringLiteral("value"));
    add(QStringLiteral("reverse testability widgetcount nograb dograb sync"), QString());
}

} // namespace

QString localHelpPath(const QString& argument) {
    if (!argument.startsWith(u'\\'))
        return argument;
    QString path = argument;
    path.replace(u'\\', u'/');
    return QDir::cleanPath(path);
}

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);
    acceptQtOptions(&parser);

    CommandLine result;
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help)) {
        result.request = CommandLine::Request::Usage;
    } else if (parser.isSet(version)) {
        result.request = CommandLine::Request::Version;
    } else if (!parsed) {
        result.request = CommandLine::Request::Error;
        result.error = parser.errorText();
    } else if (parser.positionalArguments().size() > 2) {
        result.request = CommandLine::Request::Error;
        result.error = QStringLiteral("Too many arguments.");
    }
    if (result.request != CommandLine::Request::Show)
        return result;

    const QStringList positional = parser.positionalArguments();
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
    return QStringLiteral("versifex-help 2.0\n");
}

} // namespace versifex::help
