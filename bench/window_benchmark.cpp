// The time from Enter to the results being shown in the main window, under the offscreen
// platform: the search of "Zeitung", ending 3, over the German list (first of 7 pages, 1000
// words), and the turning of such a page alone.
#include "window/versifex.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#ifndef VERSIFEX_BENCH_LIST
#error "VERSIFEX_BENCH_LIST must name the German word list"
#endif

namespace {

// The window in the folder of the German list, with "Zeitung", 3, Deutsch typed in.
struct SearchWindow {
    SearchWindow() {
        QDir::setCurrent(QFileInfo(QStringLiteral(VERSIFEX_BENCH_LIST)).absolutePath());
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the window did not become active");
        window.findChild<QLineEdit*>(QStringLiteral("inword"))->setText(QStringLiteral("Zeitung"));
        window.findChild<QLineEdit*>(QStringLiteral("number"))->setText(QStringLiteral("3"));
        window.findChild<QComboBox*>(QStringLiteral("language"))
            ->setEditText(QStringLiteral("Deutsch"));
        outword = window.findChild<QPlainTextEdit*>(QStringLiteral("outword"));
    }
    // Enter in the word box; the results painted as the screen would get them.
    void enter() {
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        outword->viewport()->repaint();
    }
    Versifex window;
    QPlainTextEdit* outword = nullptr;
};

void BM_EnterToResults(benchmark::State& state) {
    SearchWindow w;
    for (auto _ : state)
        w.enter();
    const QString shown = w.outword->toPlainText();
    state.counters["words"] = static_cast<double>(shown.count(u' '));
    if (shown.count(u' ') != 1000)
        state.SkipWithError("the first page does not hold 1000 words");
}
BENCHMARK(BM_EnterToResults)->Unit(benchmark::kMillisecond);

// Only the results box: a page of 1000 words shown and painted, turning between the first two
// pages of the same search with Ctrl+Page Down and Ctrl+Page Up.
void BM_TurnPage(benchmark::State& state) {
    SearchWindow w;
    w.enter();
    bool forward = true;
    for (auto _ : state) {
        QTest::keyClick(w.window.windowHandle(), forward ? Qt::Key_PageDown : Qt::Key_PageUp,
                        Qt::ControlModifier);
        w.outword->viewport()->repaint();
        forward = !forward;
    }
    if (w.outword->toPlainText().count(u' ') != 1000)
        state.SkipWithError("the pages do not hold 1000 words");
}
BENCHMARK(BM_TurnPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
