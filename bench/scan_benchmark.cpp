// The rhyme scan over the German word list, as it is and with CR, CR LF and UTF-8, measured
// against two references over the same bytes: a floor that only reads them and counts their
// lines, and a grep-style search for the ending and its line feed.
#include "listfloor.h"
#include "search/inputcheck.h"
#include "search/pagestore.h"
#include "search/rhymescan.h"
#include "search/wordlistreader.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#ifndef VERSIFEX_BENCH_LIST
#error "VERSIFEX_BENCH_LIST must name the word list to scan"
#endif

namespace {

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

// The German list and the same words with other line breaks and in UTF-8, written once into
// a temporary folder.
struct Lists {
    QTemporaryDir dir;
    QString lf = QStringLiteral(VERSIFEX_BENCH_LIST);
    QString cr, crlf, utf8;
    qint64 size = -1;

    Lists() {
        QFile list(lf);
        if (!list.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = list.readAll();
        size = bytes.size();
        cr = write(QStringLiteral("cr.lexik"), QByteArray(bytes).replace('\n', '\r'));
        crlf = write(QStringLiteral("crlf.lexik"), QByteArray(bytes).replace("\n", "\r\n"));
        QStringDecoder decoder("windows-1252");
        utf8 = write(QStringLiteral("utf8.lexik"), QString(decoder.decode(bytes)).toUtf8());
        // The reader keeps the encoding only of files unchanged for two seconds: every
        // iteration of a benchmark finds them alike.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    }
    QString write(const QString& name, const QByteArray& bytes) const {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
                   ? file.fileName()
                   : QString();
    }
};

const Lists& lists() {
    static const Lists all;
    return all;
}

// Scans the list at path in every iteration, each time with a new reader when firstScan is
// set, else with one reader, as the window does, which knows the list's encoding after the
// first scan.
void runScan(benchmark::State& state, const QString& path, const QString& word, int n,
             bool firstScan, MatchOptions options = {}) {
    if (path.isEmpty() || lists().size < 0) {
        state.SkipWithError("cannot read " VERSIFEX_BENCH_LIST);
        return;
    }
    PageStore store;
    ScanOutcome outcome;
    WordListReader reused;
    for (auto _ : state) {
        WordListReader fresh;
        WordListReader& dic = firstScan ? fresh : reused;
        if (!dic.open(path)) {
            state.SkipWithError("cannot open the list");
            return;
        }
        outcome = scanWordList(dic, lastCharacters(word, n), word, store, options);
        benchmark::DoNotOptimize(store.results.data());
    }
    state.counters["hits"] = outcome.hits;
    state.counters["pages"] = store.curpage;
    state.SetLabel(stopName(outcome.stop));
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

// A scan of one of the lists for a word with an ending of n characters.
void BM_Scan(benchmark::State& state, QString Lists::*list, const char16_t* word, int n) {
    runScan(state, lists().*list, QString::fromUtf16(word), n, false);
}

// The same, the first time the list is scanned: its encoding is settled on the way.
void BM_FirstScan(benchmark::State& state, QString Lists::*list, const char16_t* word, int n) {
    runScan(state, lists().*list, QString::fromUtf16(word), n, true);
}

// The same with both matching options on, against BM_Scan with them off (at most 2 x).
void BM_ScanFolded(benchmark::State& state, QString Lists::*list, const char16_t* word, int n) {
    runScan(state, lists().*list, QString::fromUtf16(word), n, false, {true, true});
}

// Reads the list once in every iteration, in blocks of the reader's size, and adds up what
// count finds in each block; name is the counter that shows the sum.
template <typename Count>
void runOverBlocks(benchmark::State& state, const char* name, Count count) {
    std::vector<char> block;
    qint64 total = 0;
    for (auto _ : state) {
        total = 0;
        if (!listfloor::readBlocks(VERSIFEX_BENCH_LIST, block,
                                   [&](const char* p, qsizetype n) { total += count(p, n); })) {
            state.SkipWithError("cannot read " VERSIFEX_BENCH_LIST);
            return;
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters[name] = static_cast<double>(total);
    state.SetBytesProcessed(state.iterations() * lists().size);
}

// A grep-style search in one block: memmem for "ung\n", then back to the line's start to
// leave out the word itself. Lines across block borders are not looked at: a reference for
// speed, not a scan.
qint64 grepStyleHits(const char* p, qsizetype n) {
    static constexpr char Needle[] = "ung\n";
    static constexpr char Word[] = "Zeitung";
    qint64 hits = 0;
    const char* const end = p + n;
    for (const char* at = p; at < end;) {
        const auto* found =
            static_cast<const char*>(::memmem(at, static_cast<size_t>(end - at), Needle, 4));
        if (!found)
            break;
        const char* start = found;
        while (start > p && start[-1] != '\n')
            --start;
        hits += !(found + 3 - start == 7 && std::memcmp(start, Word, 7) == 0);
        at = found + 4;
    }
    return hits;
}

// The floor: the same bytes read once, and their line feeds counted.
void BM_FloorCountLines(benchmark::State& state) {
    runOverBlocks(state, "lines", listfloor::countLineFeeds);
}

void BM_ReferenceGrepStyle(benchmark::State& state) {
    runOverBlocks(state, "hits", grepStyleHits);
}

} // namespace

// "Zeitung" with ending 3: every line ending in "ung" but the word itself; "Mädchen" with
// ending 6: an ending with a letter that is two bytes in UTF-8; the empty word: every line is
// a hit, and the scan stops at the counter's limit.
BENCHMARK_CAPTURE(BM_Scan, ZeitungUng, &Lists::lf, u"Zeitung", 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Scan, ZeitungUngCr, &Lists::cr, u"Zeitung", 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Scan, ZeitungUngCrLf, &Lists::crlf, u"Zeitung", 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Scan, ZeitungUngUtf8, &Lists::utf8, u"Zeitung", 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstScan, ZeitungUng, &Lists::lf, u"Zeitung", 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstScan, ZeitungUngUtf8, &Lists::utf8, u"Zeitung", 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Scan, Maedchen, &Lists::lf, u"Mädchen", 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Scan, MaedchenUtf8, &Lists::utf8, u"Mädchen", 6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScanFolded, ZeitungUng, &Lists::lf, u"Zeitung", 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScanFolded, ZeitungUngUtf8, &Lists::utf8, u"Zeitung", 3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScanFolded, Maedchen, &Lists::lf, u"Mädchen", 6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScanFolded, MaedchenUtf8, &Lists::utf8, u"Mädchen", 6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Scan, EmptyWordOverload, &Lists::lf, u"", 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorCountLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceGrepStyle)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
