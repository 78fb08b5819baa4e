#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// The main window's help dialog: holds a help file and a help command, and shows
// help by starting the project's help viewer as a program of its own. The main program
// does not wait for it, and it stays open when the main program ends.
class HelpDialog : public QObject {
    Q_OBJECT
public:
    // Starts a program detached, or puts the system's reason into error; a test can put an
    // observer in its place.
    using Launcher =
        std::function<bool(const QString& program, const QStringList& arguments, QString* error)>;

    explicit HelpDialog(QObject* parent = nullptr);

    void setHelpFile(const QString& file) { helpFile_ = file; }
    QString helpFile() const { return helpFile_; }
    void setHelpCommand(qint16 command) { helpCommand_ = command; }
    // Starts the viewer beside this program's executable with the help file and command;
    // false, with the reason in error, when it cannot be started.
    bool showHelp(QString* error);

    void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
    static QString viewerPath();

private:
    QString helpFile_;
    qint16 helpCommand_ = 0;
    Launcher launcher_;
};
