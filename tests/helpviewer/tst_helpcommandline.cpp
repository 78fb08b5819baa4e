#include "helpviewer/commandline.h"

#include <QTest>

using namespace versifex::help;

class HelpCommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void mapsHelpPath_data();
    void mapsHelpPath();
    void readsArguments_data();
    void readsArguments();
};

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

void HelpCommandLineTest::readsArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("usage");
    QTest::addColumn<bool>("error");

    QTest::newRow("as the main program starts it")
        << QStringList{QStringLiteral("versifex-help"), QStringLiteral("\\vxhelp.hlp"),
                       QStringLiteral("11")}
        << "/vxhelp.hlp" << 11 << false << false;
    QTest::newRow("no arguments: built-in help")
        << QStringList{QStringLiteral("versifex-help")} << "" << 0 << false << false;
    QTest::newRow("file only") << QStringList{QStringLiteral("versifex-help"),
                                              QStringLiteral("/tmp/a.hlp")}
                               << "/tmp/a.hlp" << 0 << false << false;
    QTest::newRow("command that is not a number")
        << QStringList{QStringLiteral("versifex-help"), QStringLiteral("a.hlp"),
                       QStringLiteral("finder")}
        << "a.hlp" << 0 << false << false;
    QTest::newRow("help option") << QStringList{QStringLiteral("versifex-help"),
                                                QStringLiteral("--help")}
                                 << "" << 0 << true << false;
    QTest::newRow("file after --")
        << QStringList{QStringLiteral("versifex-help"), QStringLiteral("--"),
                       QStringLiteral("-odd.hlp"), QStringLiteral("3")}
        << "-odd.hlp" << 3 << false << false;
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("versifex-help"), QStringLiteral("--bogus")} << "" << 0
        << false << true;
    QTest::newRow("too many arguments")
        << QStringList{QStringLiteral("versifex-help"), QStringLiteral("a.hlp"),
                       QStringLiteral("11"), QStringLiteral("x")}
        << "" << 0 << false << true;
}

void HelpCommandLineTest::readsArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, helpFile);
    QFETCH(int, command);
    QFETCH(bool, usage);
    QFETCH(bool, error);

    const CommandLine commandLine = parseCommandLine(arguments);
    QCOMPARE(commandLine.error.isEmpty(), !error);
    if (error)
        return;
    QCOMPARE(commandLine.helpFile, helpFile);
    QCOMPARE(commandLine.command, command);
    QCOMPARE(commandLine.usage, usage);
}

QTEST_GUILESS_MAIN(HelpCommandLineTest)
#include "tst_helpcommandline.moc"
