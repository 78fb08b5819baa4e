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

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <numeric>
#include <unistd.h>
#include <vector>

#ifndef VERSIFEX_BENCH_LIST
#error "VERSIFEX_BENCH_LIST must name the German word list"
#endif

namespace {

// Counts the line feeds sixteen bytes at a time (GCC and Clang vector extensions: SSE2 on
// x86-64). Each lane of the sum counts at most 255 blocks before it is emptied.
qint64 countLineFeeds(const char* bytes, qsizetype size) {
    using Lanes = char __attribute__((vector_size(16)));
    constexpr qsizetype Width = sizeof(Lanes);
    constexpr qsizetype Run = 255 * Width;
    qint64 count = 0;
    qsizetype i = 0;
    for (; i + Run <= size; i += Run) {
        Lanes sum = {};
        for (qsizetype j = i; j < i + Run; j += Width) {
            Lanes lanes;
            std::memcpy(&lanes, bytes + j, Width);
            sum -= reinterpret_cast<Lanes>(lanes == '\n'); // a match is -1 in its lane
        }
        unsigned char counts[Width];
        std::memcpy(counts, &sum, Width);
        count += std::accumulate(counts, counts + Width, 0);
    }
    return count + std::count(bytes + i, bytes + size, '\n');
}

// Reads the list once in 1 MiB blocks and counts its line feeds; -1 when it cannot be read.
qint64 readAndCountLines(std::vector<char>& block) {
    const int fd = ::open(VERSIFEX_BENCH_LIST, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    qint64 lines = 0;
    ssize_t got = 0;
    while ((got = ::read(fd, block.data(), block.size())) > 0)
        lines += countLineFeeds(block.data(), got);
    ::close(fd);
    return got < 0 ? -1 : lines;
}

void BM_ReadListOnce(benchmark::State& state) {
    std::vector<char> block(1 << 20);
    qint64 lines = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(lines = readAndCountLines(block));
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
    // The window looks for its lists in the working directory.
    QDir::setCurrent(QFileInfo(QStringLiteral(VERSIFEX_BENCH_LIST)).absolutePath());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
