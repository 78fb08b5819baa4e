// Enter to results in the real window, against the least any search must do: reading the same
// list once and counting its lines, in the same process.
//
// BM_EnterToResults presses and releases Enter in the word box through the window (QTest), so
// the press writes and paints "Searching, please wait..." and the release scans the German list
// for "Zeitung" with ending 3 and sets the first page into the results box, which is painted.
// BM_TurnPage turns between two such pages of 1000 words.
// The window is offscreen: nothing is put on a screen.
#include "window/versifex.h"

#include "controls/clickarea.h"
#include "listfloor.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

#ifndef VERSIFEX_BENCH_LIST
#error "VERSIFEX_BENCH_LIST must name the German word list"
#endif

namespace {

void BM_ReadListOnce(benchmark::State& state) {
    std::vector<char> block;
    qint64 lines = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(lines = listfloor::readAndCountLines(VERSIFEX_BENCH_LIST, block));
    if (lines < 0)
        state.SkipWithError("cannot read " VERSIFEX_BENCH_LIST);
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ReadListOnce)->Unit(benchmark::kMillisecond);

// The window with "Zeitung", 3, Deutsch typed in and the focus in the word box.
struct SearchWindow {
    SearchWindow() {
        window.show();
        inword()->setText(QStringLiteral("Zeitung"));
        window.findChild<QLineEdit*>(QStringLiteral("number"))->setText(QStringLiteral("3"));
        window.findChild<QComboBox*>(QStringLiteral("language"))
            ->setEditText(QStringLiteral("Deutsch"));
        inword()->setFocus();
        QCoreApplication::processEvents();
    }
    QLineEdit* inword() { return window.findChild<QLineEdit*>(QStringLiteral("inword")); }
    // Painted as the screen gets it: the results box lays its text out when painted, a long
    // page only its first lines. The rest of the page is laid out in the event loop after it
    // shows, as between a user's keys: outside the time measured.
    void paintResults(benchmark::State& state) {
        outword->viewport()->repaint();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }

    Versifex window;
    QPlainTextEdit* outword = window.findChild<QPlainTextEdit*>(QStringLiteral("outword"));
};

void BM_EnterToResults(benchmark::State& state) {
    SearchWindow w;
    for (auto _ : state) {
        QTest::keyPress(w.window.windowHandle(), Qt::Key_Return);
        QTest::keyRelease(w.window.windowHandle(), Qt::Key_Return);
        w.paintResults(state);
    }
    // The results, not a message: the first page holds words, the tool tip their number.
    if (!w.outword->toolTip().endsWith(QStringLiteral("results found")))
        state.SkipWithError(qPrintable(QStringLiteral("no results: ") + w.outword->toolTip()));
    state.SetLabel(w.outword->toolTip().toStdString());
}
BENCHMARK(BM_EnterToResults)->Unit(benchmark::kMillisecond);

// Turning between the first two pages of that search (1000 words each) with the arrows, as a
// screen reader presses them (no event loop runs before the paint), painted: the results box
// alone.
void BM_TurnPage(benchmark::State& state) {
    SearchWindow w;
    QTest::keyClick(w.window.windowHandle(), Qt::Key_Return);
    auto* next = w.window.findChild<ClickArea*>(QStringLiteral("R"));
    auto* previous = w.window.findChild<ClickArea*>(QStringLiteral("L"));
    bool forward = true;
    for (auto _ : state) {
        (forward ? next : previous)->press();
        w.paintResults(state);
        forward = !forward;
    }
    if (w.outword->toPlainText().count(u' ') != 1000)
        state.SkipWithError("the pages do not hold 1000 words");
}
BENCHMARK(BM_TurnPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Settings of its own, empty: the options a user keeps must not make it measure a folded
    // search.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // The window looks for its lists in the working directory.
    QDir::setCurrent(QFileInfo(QStringLiteral(VERSIFEX_BENCH_LIST)).absolutePath());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
