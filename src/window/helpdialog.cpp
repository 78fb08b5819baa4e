/*
 * Starts the help viewer as a separate program through a replaceable launcher, passing it the help
 * file and the command number as its two arguments.
 */
#include "window/helpdialog.h"

#include <QCoreApplication>
#include <QProcess>

HelpDialog::HelpDialog(QObject* parent)
    : QObject(parent),
      launcher_([](const QString& program, const QStringList& arguments, QString* error) {
          QProcess viewer;
          viewer.setProgram(program);
          viewer.setArguments(arguments);
          // The default launcher starts the viewer detached and reports the process's error text
          // when that fails.
          if (viewer.startDetached())
              return true;
          *error = viewer.errorString();
          return false;
      }) {
    setObjectName(QStringLiteral("helpdialog"));
}

QString HelpDialog::viewerPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/versifex-help");
}

bool HelpDialog::showHelp(QString* error) {
    return launcher_(viewerPath(), {helpFile_, QString::number(helpCommand_)}, error);
}
