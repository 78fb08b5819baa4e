// The rhyme scan over the German word list, measured against a floor that does nothing but
// read the same bytes in blocks of the same size and find their line breaks.
#include "search/inputcheck.h"
#include "search/pagestore.h"
#include "search/rhymescan.h"
#include "search/wordlistreader.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#ifndef VERSIFEX_BENCH_LIST
#error "VERSIFEX_BENCH_LIST must name the word list to scan"
#endif

namespace {

const QString ListPath = QStringLiteral(VERSIFEX_BENCH_LIST);

const char* stopName(ScanStop stop) {
    switch (stop) {
    case ScanStop::Finished:
        return "Finished";
    case ScanStop::Overload:
        return "Overload";
    case ScanStop::EmptyList:
        return "EmptyList";
    case ScanStop::ReadError:
        return "ReadError";
    }
    return "?";
}

qint64 fileSize(benchmark::State& state) {
    struct stat info {};
    if (::stat(VERSIFEX_BENCH_LIST, &info) != 0) {
        state.SkipWithError(
            (std::string("cannot read " VERSIFEX_BENCH_LIST ": ") + std::strerror(errno)).c_str());
        return -1;
    }
    return info.st_size;
}

// Reads the list in blocks of the reader's size and counts its line feeds one by one, as a
// line-by-line reader must find them; -1 when the list cannot be read.
qint64 countLines(std::vector<char>& block) {
    const int fd = ::open(VERSIFEX_BENCH_LIST, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    qint64 lines = 0;
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, block.data(), block.size(), offset);
        if (got < 0) {
            lines = -1;
            break;
        }
        if (got == 0)
            break;
        offset += got;
        const char* p = block.data();
        const char* const end = p + got;
        while (const void* lf = std::memchr(p, '\n', size_t(end - p))) {
            ++lines;
            p = static_cast<const char*>(lf) + 1;
        }
    }
    ::close(fd);
    return lines;
}

// One scan as the program runs it: open the list, then scan it from its first line.
ScanOutcome scanOnce(const QString& word, int n, PageStore& store, bool* opened) {
    WordListReader dic;
    *opened = dic.open(ListPath);
    if (!*opened)
        return {};
    return scanWordList(dic, lastCharacters(word, n), word, store);
}

void runScan(benchmark::State& state, const QString& word, int n) {
    const qint64 size = fileSize(state);
    if (size < 0)
        return;
    PageStore store;
    ScanOutcome outcome;
    for (auto _ : state) {
        bool opened = false;
        outcome = scanOnce(word, n, store, &opened);
        if (!opened) {
            state.SkipWithError("cannot open " VERSIFEX_BENCH_LIST);
            return;
        }
        benchmark::DoNotOptimize(store.results.data());
    }
    state.counters["hits"] = outcome.hits;
    state.counters["pages"] = store.curpage;
    state.SetLabel(stopName(outcome.stop));
    if (outcome.stop == ScanStop::Overload) {
        // Every line was a hit: the scan read the 32767 hits and the line after them.
        state.SetItemsProcessed(state.iterations() * (qint64(outcome.hits) + 1));
    } else {
        std::vector<char> block(WordListReader::BlockSize);
        state.SetBytesProcessed(state.iterations() * size);
        state.SetItemsProcessed(state.iterations() * countLines(block));
    }
}

// "Zeitung" with ending 3: every line ending in "ung" but the word itself.
void BM_ScanZeitungUng(benchmark::State& state) {
    runScan(state, QStringLiteral("Zeitung"), 3);
}

// The empty word: every line is a hit, and the scan stops at the counter's limit.
void BM_ScanEmptyWordOverload(benchmark::State& state) {
    runScan(state, QString(), 3);
}

// The floor: the same bytes read with the same block size, and only their lines counted.
void BM_FloorCountLines(benchmark::State& state) {
    const qint64 size = fileSize(state);
    if (size < 0)
        return;
    std::vector<char> block(WordListReader::BlockSize);
    qint64 lines = 0;
    for (auto _ : state) {
        lines = countLines(block);
        if (lines < 0) {
            state.SkipWithError("cannot read " VERSIFEX_BENCH_LIST);
            return;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = double(lines);
    state.SetBytesProcessed(state.iterations() * size);
    state.SetItemsProcessed(state.iterations() * lines);
}

} // namespace

BENCHMARK(BM_ScanZeitungUng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanEmptyWordOverload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorCountLines)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
