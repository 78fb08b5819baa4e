// The Search menu: the All Results window, Back and Forward through this run's searches, and
// the matching options, the one thing the main window remembers between runs.
#include "window/versifex.h"

#include "controls/controlevents.h"
#include "controls/programsettings.h"
#include "search/inputcheck.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <memory>

namespace {
// Settings keys of the two matching options, read when the menu is built and written by
// saveMatchOptions.
const QString IgnoreCaseKey = QStringLiteral("matching/ignoreCase");
const QString IgnoreAccentsKey = QStringLiteral("matching/ignoreAccents");
} // namespace

// Fills the Search menu and keeps its items in members; Back and Forward take their state from the
// history at once, and the two options start as last saved, unchecked when never saved.
void Versifex::buildSearchMenu(QMenu* menu) {
    allResultsItem_ =
        addItem(menu, "allResults", QStringLiteral("&All Results"), &Versifex::AllResults_Click);
    allResultsItem_->setShortcut(Qt::CTRL | Qt::Key_R);
    menu->addSeparator();
    backItem_ = addItem(menu, "back", QStringLiteral("&Back"), &Versifex::Back_Click);
    backItem_->setShortcut(Qt::ALT | Qt::Key_Left);
    forwardItem_ = addItem(menu, "forward", QStringLiteral("&Forward"), &Versifex::Forward_Click);
    forwardItem_->setShortcut(Qt::ALT | Qt::Key_Right);
    showHistoryState();
    menu->addSeparator();
    const ProgramSettings settings;
    const auto option = [this, menu, &settings](const char* name, const QString& caption,
                                                const QString& key) {
        // Triggering either option saves both, so the stored settings follow the menu.
        QAction* item = addItem(menu, name, caption, &Versifex::saveMatchOptions);
        item->setCheckable(true);
        item->setChecked(settings.value(key, false).toBool());
        return item;
    };
    ignoreCaseItem_ = option("ignoreCase", QStringLiteral("Ignore &Case"), IgnoreCaseKey);
    ignoreAccentsItem_ =
        option("ignoreAccents", QStringLiteral("Ignore Acc&ents"), IgnoreAccentsKey);
    offerAllResultsInOutword();
}

// The results box's own menu, with All Results after its items.
void Versifex::offerAllResultsInOutword() {
    outword->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(outword, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        // The menu is deleted when the slot returns, after exec has closed it; All Results is only
        // added to it, so that action stays with the Search menu.
        const std::unique_ptr<QMenu> menu(outword->createStandardContextMenu(at));
        menu->addSeparator();
        menu->addAction(allResultsItem_);
        // The requested point is in the viewport's coordinates, so it is mapped to the screen from
        // the viewport.
        menu->exec(outword->viewport()->mapToGlobal(at));
    });
}

MatchOptions Versifex::matchOptions() const {
    return {ignoreCaseItem_->isChecked(), ignoreAccentsItem_->isChecked()};
}

void Versifex::saveMatchOptions() {
    ProgramSettings settings;
    settings.setValue(IgnoreCaseKey, ignoreCaseItem_->isChecked());
    settings.setValue(IgnoreAccentsKey, ignoreAccentsItem_->isChecked());
}

void Versifex::AllResults_Click() {
    // Made on first use and kept; its signals are connected once, when it is made.
    if (!resultsWindow_) {
        resultsWindow_ = new ResultsWindow(this);
        connect(resultsWindow_, &ResultsWindow::rhymesOf, this, &Versifex::rhymesOf);
        connect(resultsWindow_, &ResultsWindow::back, this, &Versifex::Back_Click);
        connect(resultsWindow_, &ResultsWindow::forward, this, &Versifex::Forward_Click);
    }
    sendResults();
    resultsWindow_->show();
    resultsWindow_->raise();
    resultsWindow_->activateWindow();
}

void Versifex::Back_Click() {
    revisit(history_.back());
}

void Versifex::Forward_Click() {
    revisit(history_.forward());
}

void Versifex::searchDone(const QString& ending) {
    const SearchEntry search{inword->text(), number->text(), language->currentText(),
                             matchOptions()};
    // A search reached through Back or Forward is already in the history; recording it again could
    // drop the entries after it.
    if (!revisiting_)
        history_.record(search);
    showHistoryState();
    lastSearch_ = search;
    lastEnding_ = ending;
    // A hidden window gets the words when it opens.
    if (resultsWindow_ && resultsWindow_->isVisible())
        sendResults();
}

// Needs resultsWindow_: AllResults_Click makes it first and searchDone checks it. Before any
// search, or after File > New, the window is cleared.
void Versifex::sendResults() {
    if (!lastSearch_)
        resultsWindow_->clear();
    else
        resultsWindow_->showSearch({results.hits(), composedWord(lastSearch_->word), lastEnding_,
                                    lastSearch_->language, lastSearch_->options});
}

// Does nothing at either end of the history; otherwise fills the boxes and options from the entry,
// saves the options as a click on them would, and searches with revisiting_ set so the search is
// not recorded again.
void Versifex::revisit(const std::optional<SearchEntry>& entry) {
    if (!entry)
        return;
    inword->setText(entry->word);
    number->setText(entry->ending);
    language->setEditText(entry->language);
    ignoreCaseItem_->setChecked(entry->options.ignoreCase);
    ignoreAccentsItem_->setChecked(entry->options.ignoreAccents);
    saveMatchOptions();
    revisiting_ = true;
    searchAsEnterInWordBox();
    revisiting_ = false;
    // Shown here too: a search that fails its input checks never reaches searchDone, yet the
    // history has already moved.
    showHistoryState();
}

// Searches a word picked in the All Results window with the last search's ending and language,
// under the options the menu has now.
void Versifex::rhymesOf(const QString& word) {
    if (!lastSearch_)
        return;
    inword->setText(word);
    number->setText(lastSearch_->ending);
    language->setEditText(lastSearch_->language);
    searchAsEnterInWordBox();
}

// The press of Enter in the word box, then its release.
void Versifex::searchAsEnterInWordBox() {
    // Calls analyseword directly, so it does not depend on the press and release pairing that the
    // Enter key handlers check.
    searchmssg2(EnterCode);
    analyseword();
}

void Versifex::showHistoryState() {
    backItem_->setEnabled(history_.canGoBack());
    forwardItem_->setEnabled(history_.canGoForward());
}
