#include "window/helpdialog.h"

#include <QCoreApplication>
#include <QProcess>

HelpDialog::HelpDialog(QObject* parent)
    : QObject(parent), launcher_([](const QString& program, const QStringList& arguments) {
          QProcess::startDetached(program, arguments);
      }) {
    setObjectName(QStringLiteral("helpdialog"));
}

QString HelpDialog::viewerPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/versifex-help");
}

void HelpDialog::showHelp() {
    launcher_(viewerPath(), {helpFile_, QString::number(helpCommand_)});
}
