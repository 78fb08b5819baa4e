/*
 * Registers each name from two space-separated lists as a hidden option: names in the first list
 * take a value, and names in the second are flags.
 */
#include "commandline/qtoptions.h"

#include <QCommandLineParser>

namespace versifex {

void acceptQtOptions(QCommandLineParser* parser) {
    const auto add = [&](const QString& names, const QString& valueName) {
        for (const QString& name : names.split(u' ')) {
            // An empty valueName makes the option a flag; the value name would only show in help,
            // which hides these options.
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

} // namespace versifex
