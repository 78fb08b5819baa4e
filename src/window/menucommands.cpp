// The load handler and the File and Help menus.
#include "window/versifex.h"

#include "about/aboutwindow.h"
#include "window/helpdialog.h"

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
    inword->setText(QStringLiteral("abc"));
    setOutwordText(QStringLiteral("Results"));
    number->setText(QStringLiteral("#"));
    language->setEditText(QStringLiteral("language"));
    outword->setToolTip(QStringLiteral("Results found in search"));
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

void Versifex::Contents_Click() {
    helpdialog->setHelpCommand(HelpFinder);
    helpdialog->showHelp();
}

void Versifex::About_Click() {
    AboutWindow::load()->show();
}
