#pragma once

#include "search/folding.h"
#include "search/listcodec.h"
#include "search/pagestore.h"
#include "search/wordlistreader.h"

#include <QByteArrayView>
#include <QString>

// How a scan of a word list ended.
enum class ScanStop {
    Finished,  // the list was read to its end
    Overload,  // the sink took no more hits: for the pages, the 32768th hit
    EmptyList, // the list holds no line at all
    ReadError, // the list failed part-way; the hits so far stay
};

// Where the hits of a scan go, in list order.
class HitSink {
public:
    virtual ~HitSink() = default;
    // Takes one hit: the line's bytes as codec reads them, or its last bytes when cut tells
    // that the line had more before. False when it takes no more: the scan stops there.
    virtual bool take(QByteArrayView bytes, bool cut, const ListCodec& codec) = 0;
    // Another line of the list follows the last hit taken.
    virtual void lineFollows() {}
    // The scan starts again at the first line, in the encoding the list proved to have: the
    // lines read so far as UTF-8 were Windows-1252. Hits decoded while the list still read as
    // Windows-1252 were plain ASCII, the same in both.
    virtual void restart() = 0;
};

// Reads dic from its first line to its end and hands every line whose last characters equal
// ending to sink, leaving out a line equal to word. With a matching option on, the line and
// the word are folded first, and the ending is as many of the folded word's last characters
// as ending holds.
ScanStop scanList(WordListReader& dic, const QString& ending, const QString& word,
                  MatchOptions options, HitSink& sink);

struct ScanOutcome {
    qint16 hits = 0;
    ScanStop stop = ScanStop::Finished;
};

// Scans dic as scanList does and files the hits into store's pages of at most 1000 hits, up
// to 32767 hits. Sets store.curpage to the last page opened; store.numpages is left to the
// display.
ScanOutcome scanWordList(WordListReader& dic, const QString& ending, const QString& word,
                         PageStore& store, MatchOptions options = {});
