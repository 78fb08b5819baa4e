// The load handler and the File and Help menus.
#include "window/versifex.h"

#include "about/aboutwindow.h"
#include "window/helpdialog.h"
#include "window/starttexts.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
// The application-wide help file setting.
const char* const HelpFileSetting = "HelpFile";
constexpr qint16 HelpFinder = 11; // open the help's topics view
} // namespace

void Versifex::Form_Load() {
    qApp->setProperty(HelpFileSetting, QStringLiteral("\\vxhelp.hlp"));
    helpdialog->setHelpFile(qApp->property(HelpFileSetting).toString());
}

void Versifex::New_Click() {
    inword->setText(starttexts::Word);
    setOutwordText(starttexts::ResultsAfterNew);
    number->setText(starttexts::Ending);
    language->setEditText(starttexts::Language);
    outword->setToolTip(starttexts::ResultsToolTip);
    setBackground(Holder::fondo1);
    leavePagedMode();
    inword->setFocus();
    lastSearch_.reset();
    history_.leave();
    showHistoryState();
    if (resultsWindow_)
        resultsWindow_->clear();
}

void Versifex::Exit_Click() {
    AboutWindow::unload();
    close();
}

// A viewer that cannot be started is said so, rather than nothing happening.
void Versifex::Contents_Click() {
    helpdialog->setHelpCommand(HelpFinder);
    QString error;
    if (!helpdialog->showHelp(&error))
        showMessageBox(QStringLiteral("Help"),
                       QStringLiteral("The help viewer %1 could not be started: %2")
                           .arg(HelpDialog::viewerPath(), error));
}

void Versifex::About_Click() {
    AboutWindow::load()->show();
}
