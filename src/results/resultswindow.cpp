/*
 * Builds the All Results window: filter controls above a list whose model is a ResultList, then
 * Copy and Save. showSearch() or clear() loads the words into the model. Every change of a filter
 * control runs applyFilter(), which reads all the controls into a ResultFilter, refilters the
 * model and updates the counts. Copy and Save work on the shown words, and Copy on the selected
 * ones when there are any; rhymesOf() asks for a word's rhymes. The geometry is stored in the
 * program settings on hiding, and on destruction while visible, and is restored at construction.
 */
#include "results/resultswindow.h"

#include "controls/programsettings.h"
#include "results/lengthbox.h"
#include "results/resultlist.h"
#include "results/wordfile.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString GeometryKey = QStringLiteral("results/geometry");

// A count of 1 takes "rhyme" and any other count takes "rhymes": 3 words give "3 rhymes of …".
QString summaryOf(const SearchWords& search) {
    const auto count = search.words.size();
    return (count == 1 ? QStringLiteral("%1 rhyme of \"%2\" in %3")
                       : QStringLiteral("%1 rhymes of \"%2\" in %3"))
        .arg(count)
        .arg(search.ending, search.language);
}

// Sets the object name and the accessible name together and hands the control back, so that
// creating and naming a control fit in one expression.
template <typename Control>
Control* named(Control* control, const char* name, const QString& text) {
    control->setObjectName(QString::fromLatin1(name));
    control->setAccessibleName(text);
    return control;
}

} // namespace

ResultsWindow::ResultsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("resultsWindow"));
    setWindowTitle(QStringLiteral("All Results"));
    // The controls must exist before clear(), which fills the model and the labels.
    buildControls();
    addKeys();
    clear();
    // The first size comes first; restoreGeometry() then replaces it when the settings hold a
    // stored geometry, and leaves it when they hold none.
    resize(firstSize());
    restoreGeometry(ProgramSettings().value(GeometryKey).toByteArray());
    list_->setFocus();
}

// Room for the longer lines and about 20 words in the desktop's font, within the screen.
QSize ResultsWindow::firstSize() const {
    // For example, an average width of 7 and a line spacing of 16 ask for 420 by 512, shrunk to
    // three quarters of the screen's available size when that is smaller.
    const QFontMetrics metrics = fontMetrics();
    const QSize wanted(metrics.averageCharWidth() * 60, metrics.lineSpacing() * 32);
    return wanted.boundedTo(screen()->availableSize() * 3 / 4);
}

// Also when the program ends with the window open: then it is never hidden on its own.
ResultsWindow::~ResultsWindow() {
    // A hidden window has already stored its geometry in hideEvent().
    if (isVisible())
        rememberGeometry();
}

void ResultsWindow::buildControls() {
    summaryLine_ = named(new QLabel(this), "summary", QString());
    summaryLine_->setTextFormat(Qt::PlainText);
    summaryLine_->setWordWrap(true);
    shownCount_ = named(new QLabel(this), "shownCount", QString());
    shownCount_->setTextFormat(Qt::PlainText);
    auto* counts = new QHBoxLayout;
    counts->addWidget(summaryLine_, 1);
    counts->addWidget(shownCount_, 0, Qt::AlignRight | Qt::AlignTop);

    auto* filters = new QGridLayout;
    // Each caption is made the buddy of its box and placed in the given cell.
    const auto label = [this, filters](const QString& text, QWidget* box, int row, int column) {
        auto* caption = new QLabel(text, this);
        caption->setBuddy(box);
        filters->addWidget(caption, row, column);
    };
    shortest_ = named(new LengthBox(this), "shortest", QStringLiteral("Shortest"));
    longest_ = named(new LengthBox(this), "longest", QStringLiteral("Longest"));
    label(QStringLiteral("Shortest"), shortest_, 0, 0);
    filters->addWidget(shortest_, 0, 1);
    label(QStringLiteral("Longest"), longest_, 0, 2);
    filters->addWidget(longest_, 0, 3);
    // Column 4 takes the spare width, so the length boxes keep their size while the text boxes,
    // which span columns 1 to 4, widen.
    filters->setColumnStretch(4, 1);
    startsWith_ = filterBox(QStringLiteral("Starts with"), "startsWith");
    contains_ = filterBox(QStringLiteral("Contains"), "contains");
    withoutLetters_ = filterBox(QStringLiteral("Without letters"), "withoutLetters");
    int row = 1;
    for (QLineEdit* box : {startsWith_, contains_, withoutLetters_}) {
        // Each caption uses the accessible name that filterBox() gave the box. The boxes take rows
        // 1 to 3, which leaves row 4 for the check box.
        label(box->accessibleName(), box, row, 0);
        filters->addWidget(box, row++, 1, 1, 4);
    }
    hideCompounds_ = named(new QCheckBox(QStringLiteral("Hide compounds"), this), "hideCompounds",
                           QStringLiteral("Hide compounds"));
    filters->addWidget(hideCompounds_, row, 0, 1, 5);
    for (LengthBox* box : {shortest_, longest_})
        connect(box, &QSpinBox::valueChanged, this, &ResultsWindow::applyFilter);
    connect(hideCompounds_, &QCheckBox::toggled, this, &ResultsWindow::applyFilter);

    words_ = new ResultList(this);
    list_ = named(new QListView(this), "resultList", QStringLiteral("Results"));
    list_->setModel(words_);
    // Every row one line high: the view then never measures the rows it does not show.
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The window watches the list for Enter; see eventFilter().
    list_->installEventFilter(this);
    connect(list_, &QAbstractItemView::doubleClicked, this, &ResultsWindow::rhymesOfRow);
    connect(list_, &QWidget::customContextMenuRequested, this, &ResultsWindow::showListMenu);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* copyButton =
        named(new QPushButton(QStringLiteral("Copy"), this), "copy", QStringLiteral("Copy"));
    auto* saveButton =
        named(new QPushButton(QStringLiteral("Save…"), this), "save", QStringLiteral("Save…"));
    copyButton->setToolTip(QStringLiteral("Copy the selected words, or all shown (Ctrl+C)"));
    saveButton->setToolTip(QStringLiteral("Save the words shown to a file (Ctrl+S)"));
    connect(copyButton, &QPushButton::clicked, this, &ResultsWindow::copy);
    connect(saveButton, &QPushButton::clicked, this, &ResultsWindow::save);
    buttons->addWidget(copyButton);
    buttons->addWidget(saveButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(counts);
    layout->addLayout(filters);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    // Top to bottom, the filters before the list they filter.
    const QList<QWidget*> order{shortest_,      longest_, startsWith_, contains_, withoutLetters_,
                                hideCompounds_, list_,    copyButton,  saveButton};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QLineEdit* ResultsWindow::filterBox(const QString& label, const char* name) {
    auto* box = named(new QLineEdit(this), name, label);
    box->setClearButtonEnabled(true);
    // Watched for Ctrl+C; see eventFilter().
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, &ResultsWindow::applyFilter);
    return box;
}

// The keys work wherever the focus is in the window; a text box takes Ctrl+C for its own text.
void ResultsWindow::addKeys() {
    // The handler parameter is auto, so any member function of the window fits.
    const auto action = [this](QKeySequence keys, auto handler) {
        auto* item = new QAction(this);
        item->setShortcut(keys);
        connect(item, &QAction::triggered, this, handler);
        addAction(item);
    };
    action(QKeySequence::Copy, &ResultsWindow::copy);
    action(QKeySequence::Save, &ResultsWindow::save);
    action(QKeySequence(Qt::ALT | Qt::Key_Left), &ResultsWindow::back);
    action(QKeySequence(Qt::ALT | Qt::Key_Right), &ResultsWindow::forward);
}

void ResultsWindow::showSearch(const SearchWords& search) {
    summary_ = summaryOf(search);
    // The new FilterableWords folds the words once, and setWords() shows them through the filter
    // already in force.
    words_->setWords(FilterableWords(search.words, search.typedWord, search.options));
    showCounts();
}

void ResultsWindow::clear() {
    summary_ = QStringLiteral("No search");
    words_->setWords({});
    showCounts();
}

ResultFilter ResultsWindow::filter() const {
    return {shortest_->value(), longest_->value(),       startsWith_->text(),
            contains_->text(),  withoutLetters_->text(), hideCompounds_->isChecked()};
}

void ResultsWindow::applyFilter() {
    words_->setFilter(filter());
    showCounts();
}

void ResultsWindow::showCounts() {
    summaryLine_->setText(summary_);
    summaryLine_->setAccessibleName(summary_);
    // For example "12 of 40 shown"; this count is visible only while some filter asks for
    // something.
    const QString shown =
        QStringLiteral("%1 of %2 shown").arg(words_->rowCount()).arg(words_->total());
    shownCount_->setText(shown);
    shownCount_->setAccessibleName(shown);
    shownCount_->setVisible(filter().active());
}

QStringList ResultsWindow::selectedOrShown() const {
    QList<int> rows;
    // Selected rows are rows of the shown list, which wordsOf() maps to words in list order; with
    // no selection every shown word is taken.
    for (const QModelIndex& index : list_->selectionModel()->selectedIndexes())
        rows << index.row();
    return rows.isEmpty() ? words_->shownWords() : words_->wordsOf(rows);
}

void ResultsWindow::copy() {
    QGuiApplication::clipboard()->setText(selectedOrShown().join(QLatin1Char('\n')));
}

void ResultsWindow::save() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save Results"),
                                                      QStringLiteral("rhymes.txt"),
                                                      QStringLiteral("Text files (*.txt)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // saveWords() returns an empty string on success and a message otherwise; the selection plays
    // no part here.
    const QString error = saveWords(path, words_->shownWords());
    if (!error.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Save Results"),
                             QStringLiteral("The words could not be saved to %1:\n%2")
                                 .arg(QDir::toNativeSeparators(path), error));
}

void ResultsWindow::rhymesOfRow(const QModelIndex& index) {
    if (index.isValid())
        emit rhymesOf(words_->word(index.row()));
}

// Enter in the list asks for the rhymes of the current word, as a double click does. Ctrl+C in
// a filter box copies its own text only when some is selected, else the words.
bool ResultsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == list_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            rhymesOfRow(list_->currentIndex());
            // The key is consumed so that the list does not handle it too.
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
        if (const auto* box = qobject_cast<QLineEdit*>(watched))
            return !box->hasSelectedText();
    return QWidget::eventFilter(watched, event);
}

// The word under the pointer, or with the menu key the current word.
void ResultsWindow::showListMenu(QPoint at) {
    QModelIndex index = list_->indexAt(at);
    if (!index.isValid())
        index = list_->currentIndex();
    QMenu menu(this);
    if (index.isValid()) {
        const QString word = words_->word(index.row());
        connect(menu.addAction(QStringLiteral("Rhymes of \"%1\"").arg(word)), &QAction::triggered,
                this, [this, word] { emit rhymesOf(word); });
        menu.addSeparator();
    }
    connect(menu.addAction(QStringLiteral("Copy")), &QAction::triggered, this,
            &ResultsWindow::copy);
    connect(menu.addAction(QStringLiteral("Save…")), &QAction::triggered, this,
            &ResultsWindow::save);
    // at is in viewport coordinates, as indexAt() takes them; exec() needs screen coordinates.
    menu.exec(list_->viewport()->mapToGlobal(at));
}

void ResultsWindow::hideEvent(QHideEvent* event) {
    // The geometry is stored each time the window hides, so closing the window keeps its last
    // geometry.
    rememberGeometry();
    QWidget::hideEvent(event);
}

void ResultsWindow::rememberGeometry() {
    ProgramSettings().setValue(GeometryKey, saveGeometry());
}
