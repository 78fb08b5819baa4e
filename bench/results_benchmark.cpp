// The All Results window's filters over the most words a search gathers: the empty word with
// ending 3 over the German list, 32,767 hits. BM_Filter times the filter alone; BM_FilterShown
// times a change typed into the window through to the list painted, as the user sees it.
// BM_PrepareWords times what each search adds while the window is open: its words, their
// lengths and folded forms. The window is offscreen: nothing is put on a screen.
#include "results/resultfilter.h"
#include "results/resultswindow.h"
#include "search/rhymescan.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

#ifndef VERSIFEX_BENCH_LIST
#error "VERSIFEX_BENCH_LIST must name the German word list"
#endif

namespace {

const QStringList& everyHit() {
    static const QStringList hits = [] {
        WordListReader dic;
        PageStore store;
        if (!dic.open(QStringLiteral(VERSIFEX_BENCH_LIST)))
            return QStringList();
        scanWordList(dic, QString(), QString(), store);
        store.numpages = store.curpage;
        return store.hits();
    }();
    return hits;
}

// The filters, one at a time, each as a user would set it.
enum Filter { Shortest, StartsWith, Contains, WithoutLetters, HideCompounds, FilterCount };
const char* const FilterNames[] = {"Shortest", "StartsWith", "Contains", "WithoutLetters",
                                   "HideCompounds"};

ResultFilter filterOf(int which) {
    ResultFilter filter;
    switch (which) {
    case Shortest:
        filter.shortest = 12;
        break;
    case StartsWith:
        filter.startsWith = QStringLiteral("Ab");
        break;
    case Contains:
        filter.contains = QStringLiteral("ung");
        break;
    case WithoutLetters:
        filter.withoutLetters = QStringLiteral("äöü");
        break;
    default:
        filter.hideCompounds = true;
    }
    return filter;
}

MatchOptions optionsOf(const benchmark::State& state) {
    const bool on = state.range(1) != 0;
    return {on, on};
}

void setLabel(benchmark::State& state, qsizetype shown) {
    state.SetLabel(std::string(FilterNames[state.range(0)]) +
                   (state.range(1) ? ", case and accents ignored" : ", exactly") + ": " +
                   std::to_string(shown) + " of " + std::to_string(everyHit().size()));
}

void BM_Filter(benchmark::State& state) {
    const FilterableWords words(everyHit(), QStringLiteral("Haus"), optionsOf(state));
    const ResultFilter filter = filterOf(static_cast<int>(state.range(0)));
    qsizetype shown = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(shown = words.passing(filter).size());
    setLabel(state, shown);
}

// The filter set in its control and taken back, in turn, each change painted.
void BM_FilterShown(benchmark::State& state) {
    ResultsWindow window;
    window.showSearch({everyHit(), QStringLiteral("Haus"), QStringLiteral("ung"),
                       QStringLiteral("Deutsch"), optionsOf(state)});
    window.show();
    QCoreApplication::processEvents();
    auto* list = window.findChild<QListView*>(QStringLiteral("resultList"));
    const ResultFilter filter = filterOf(static_cast<int>(state.range(0)));
    const auto set = [&window, &filter](bool on) {
        const auto text = [&window](const char* name, const QString& value) {
            window.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(value);
        };
        window.findChild<QSpinBox*>(QStringLiteral("shortest"))->setValue(on ? filter.shortest : 0);
        text("startsWith", on ? filter.startsWith : QString());
        text("contains", on ? filter.contains : QString());
        text("withoutLetters", on ? filter.withoutLetters : QString());
        window.findChild<QAbstractButton*>(QStringLiteral("hideCompounds"))
            ->setChecked(on && filter.hideCompounds);
    };
    bool on = true;
    qsizetype shown = 0;
    for (auto _ : state) {
        set(on);
        list->viewport()->repaint();
        if (on)
            shown = list->model()->rowCount();
        on = !on;
    }
    setLabel(state, shown);
}

void BM_PrepareWords(benchmark::State& state) {
    for (auto _ : state)
        FilterableWords words(everyHit(), QStringLiteral("Haus"), optionsOf(state));
    setLabel(state, everyHit().size());
}

void filterArguments(benchmark::internal::Benchmark* b) {
    for (int options = 0; options < 2; ++options)
        for (int filter = 0; filter < FilterCount; ++filter)
            b->Args({filter, options});
}

BENCHMARK(BM_Filter)->Apply(filterArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterShown)->Apply(filterArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareWords)
    ->Args({HideCompounds, 0})
    ->Args({HideCompounds, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The window remembers its place: not in the user's settings.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    if (everyHit().size() != 32767) {
        std::fprintf(stderr, "expected 32767 hits from %s\n", VERSIFEX_BENCH_LIST);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
