#pragma once

#include "search/pagestore.h"
#include "search/wordlistreader.h"

#include <QString>

// How a scan of a word list ended.
enum class ScanStop {
    Finished,  // the list was read to its end
    Overload,  // the 32768th hit: the counter stays at 32767
    EmptyList, // the list holds no line at all
    ReadError, // the list failed part-way; the hits so far stay
};

struct ScanOutcome {
    qint16 hits = 0;
    ScanStop stop = ScanStop::Finished;
};

// Reads dic from its first line to its end and files every line whose last characters
// equal ending into store's pages of at most 1000 hits, leaving out a line equal to word.
// Sets store.curpage to the last page opened; store.numpages is left to the display.
ScanOutcome scanWordList(WordListReader& dic, const QString& ending, const QString& word,
                         PageStore& store);
