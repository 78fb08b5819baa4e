#include "search/rhymescan.h"

#include "search/bytechunks.h"
#include "search/foldedending.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

namespace {

bool isBreak(char c) {
    return c == '\n' || c == '\r';
}

// The most line breaks one search hands over: the scan visits them, then searches on.
constexpr int BreakBatch = 128;

#ifdef __SSE2__
// The line breaks in d[*i, end) that found32 accepts in the 32 bytes from an offset, put in
// order into at, sixty-four bytes at a time: their count, at most BreakBatch. *i moves to the
// first byte not looked at. Handing over many breaks at once saves leaving the loop, and
// mispredicting its branch, at each of them: a list's commonest last letters end a fifth of
// its lines. A mapped list is read from memory, where the hardware's prefetch stops at each
// page: the bytes 16 KiB ahead are asked for in time.
template <typename Found>
int collectBreaks(const char* d, qsizetype* i, qsizetype end, qsizetype* at, Found found32) {
    int count = 0;
    for (; *i + 64 <= end && count <= BreakBatch - 64; *i += 64) {
        __builtin_prefetch(d + *i + 16384);
        quint64 found = found32(*i) | static_cast<quint64>(found32(*i + 32)) << 32;
        for (; found != 0; found &= found - 1)
            at[count++] = *i + __builtin_ctzll(found);
    }
    return count;
}

// The line breaks in d[*i, end) after a byte of last. Unless every line is looked at, the
// chunk loaded a byte earlier tells what precedes each byte, so *i must be at least 1.
template <typename Chunk>
int findBreaksInChunks(const char* d, qsizetype* i, qsizetype end, const LastBytes& last,
                       qsizetype* at) {
    if (last.any)
        return collectBreaks(d, i, end, at,
                             [d](qsizetype from) { return Chunk::load(d + from).breaks(); });
    if (last.count == 1 && !last.high)
        return collectBreaks(d, i, end, at, [d, b = last.values[0]](qsizetype from) {
            return Chunk::load(d + from).breaksAfter(Chunk::load(d + from - 1), b);
        });
    return collectBreaks(d, i, end, at, [d, &last](qsizetype from) {
        return Chunk::load(d + from).breaksAfterAnyOf(Chunk::load(d + from - 1), last);
    });
}

[[gnu::target("avx2"), gnu::flatten]] int findBreaksAvx2(const char* d, qsizetype* i, qsizetype end,
                                                         const LastBytes& last, qsizetype* at) {
    return findBreaksInChunks<bytechunks::Avx2Chunk>(d, i, end, last, at);
}

int findBreaksSse2(const char* d, qsizetype* i, qsizetype end, const LastBytes& last,
                   qsizetype* at) {
    return findBreaksInChunks<bytechunks::Sse2Chunk>(d, i, end, last, at);
}
#endif

// The line breaks in d[*i, end) that follow a byte of last, in order into at: their count, at
// most BreakBatch, and none only when none is left. *i moves past the bytes looked at. Unless
// last holds every byte, *i must be at least 1. LF and CR are looked for in the same pass.
int findBreaksAfter(const char* d, qsizetype* i, qsizetype end, const LastBytes& last,
                    qsizetype* at) {
    if (*i >= end)
        return 0;
#ifdef __SSE2__
    const int found = bytechunks::useAvx2() ? findBreaksAvx2(d, i, end, last, at)
                                            : findBreaksSse2(d, i, end, last, at);
    if (found > 0)
        return found;
#endif
    int count = 0;
    for (; *i < end && count < BreakBatch; ++*i)
        if (isBreak(d[*i]) && (last.any || last.has(d[*i - 1])))
            at[count++] = *i;
    return count;
}

// Whether the bytes before d[at] are the ending's, compared from the last: a few bytes, where
// a call to memcmp costs more than the comparison.
bool endsWith(const char* d, qsizetype at, QByteArrayView ending) {
    for (qsizetype k = 1; k <= ending.size(); ++k)
        if (d[at - k] != ending[ending.size() - k])
            return false;
    return true;
}

// Where the line that ends at d[at] starts, looking back no further than floor.
qsizetype lineStart(const char* d, qsizetype at, qsizetype floor) {
    while (at > floor && !isBreak(d[at - 1]))
        --at;
    return at;
}

// Where the line after the break at d[at] starts: a CR LF is one break.
qsizetype afterBreak(const char* d, qsizetype at, qsizetype end) {
    return at + (d[at] == '\r' && at + 1 < end && d[at + 1] == '\n' ? 2 : 1);
}

// The ending and the word in one encoding. An ending with no form there, or holding a line
// break, matches no line.
struct Needles {
    std::optional<QByteArray> ending;
    std::optional<QByteArray> word;

    Needles(const ListCodec& codec, const QString& endingText, const QString& wordText) {
        ending = codec.encode(endingText);
        word = codec.encode(wordText);
        if (ending && (ending->contains('\n') || ending->contains('\r')))
            ending.reset();
    }
};

// A line longer than a block, as its pieces go by: its length, its last bytes, and whether it
// may still be the typed word.
struct LongLine {
    qint64 length = 0;
    QByteArray tail;
    bool mayBeWord = true;

    void add(QByteArrayView piece, const std::optional<QByteArray>& word) {
        mayBeWord = mayBeWord && word && length + piece.size() <= word->size() &&
                    std::memcmp(word->constData() + length, piece.data(),
                                static_cast<size_t>(piece.size())) == 0;
        length += piece.size();
        tail += piece.last(std::min(piece.size(), ListCodec::HitBytes));
        if (tail.size() > ListCodec::HitBytes)
            tail.remove(0, tail.size() - ListCodec::HitBytes);
    }
    bool isWord(const std::optional<QByteArray>& word) const {
        return mayBeWord && word && length == word->size();
    }
};

// One pass over the list. Each block's lines are matched and decoded in the encoding the
// bytes read so far suggest. Until a list shows a byte beyond ASCII, its lines read the same
// in both encodings, so a list that turns out to be UTF-8 later loses nothing. One that looked
// like UTF-8 and proves to be Windows-1252 is scanned again.
class Scan {
public:
    Scan(WordListReader& dic, const QString& ending, const QString& word, MatchOptions options,
         HitSink& sink)
        : dic_(dic), endingText_(ending), wordText_(word), options_(options), sink_(sink) {}

    // Nothing when the pass must be made again in the encoding now settled.
    std::optional<ScanStop> run();

private:
    bool searchBlock(const ListBlock& block);
    bool searchLines(const char* d, qsizetype from, qsizetype to, bool last);
    bool endLongLine();
    bool endsInEnding(QByteArrayView bytes) const;
    bool candidate(QByteArrayView line);
    bool follow();

    WordListReader& dic_;
    const QString& endingText_;
    const QString& wordText_;
    const MatchOptions options_;
    HitSink& sink_;
    std::optional<Needles> needles_;     // the ending and the word in the codec's encoding
    std::optional<FoldedEnding> folded_; // with a matching option on: both folded
    std::optional<ListCodec> codec_;     // the encoding the lines are read in
    LongLine long_;
};

std::optional<ScanStop> Scan::run() {
    std::optional<ListBlock> block = dic_.nextBlock();
    if (block && block->last && block->bytes.isEmpty())
        return ScanStop::EmptyList;
    ScanStop stop = ScanStop::Finished;
    for (; block; block = dic_.nextBlock()) {
        if (!follow())
            return std::nullopt;
        if (!block->bytes.isEmpty())
            sink_.lineFollows();
        if (!searchBlock(*block)) {
            stop = ScanStop::Overload;
            dic_.settleEncoding();
            break;
        }
        if (block->last)
            break;
    }
    if (!block) {
        stop = ScanStop::ReadError;
        sink_.lineFollows();
    }
    if (!follow())
        return std::nullopt;
    return stop;
}

// Reads on in the encoding the reader now suggests: false when the lines so far were read as
// UTF-8 and the list proved to be Windows-1252. A change the other way comes before the
// first byte beyond ASCII, which reads the same in both.
bool Scan::follow() {
    const ListEncoding now = dic_.encoding();
    if (codec_ && codec_->encoding() == now)
        return true;
    if (codec_ && codec_->encoding() == ListEncoding::Utf8)
        return false;
    codec_.emplace(now);
    needles_.emplace(*codec_, endingText_, wordText_);
    if (options_.any())
        folded_.emplace(endingText_, wordText_, options_, now);
    return true;
}

bool Scan::searchBlock(const ListBlock& block) {
    const char* const d = block.bytes.data();
    const qsizetype to = block.bytes.size();
    if (!block.continuesLine && !block.lineGoesOn)
        return searchLines(d, 0, to, block.last);
    if (!block.continuesLine)
        long_ = LongLine();
    // The end of a line longer than a block: rare, so looked for a byte at a time.
    const qsizetype at = block.lineGoesOn ? to : std::find_if(d, d + to, isBreak) - d;
    long_.add(QByteArrayView(d, at), needles_->word);
    if (block.lineGoesOn)
        return true;
    if (!endLongLine())
        return false;
    if (at == to)
        return true;
    const qsizetype next = afterBreak(d, at, to);
    if (next < to)
        sink_.lineFollows();
    return searchLines(d, next, to, block.last);
}

// A line longer than a block counts as the typed word only when its bytes are the word's,
// folded or not: no word typed into a box is that long.
bool Scan::endLongLine() {
    if ((!folded_ && !needles_->ending) || !endsInEnding(long_.tail) ||
        long_.isWord(needles_->word))
        return true;
    return sink_.take(long_.tail, long_.length > long_.tail.size(), *codec_);
}

// The lines of d[from, to), each with its break but the list's last one: only those whose
// last byte may end the ending are visited, each walked back to its start from the break after
// it. Exactly, the ending's bytes are compared before the walk; with a matching option on,
// the line is read backwards, folded.
bool Scan::searchLines(const char* d, qsizetype from, qsizetype to, bool last) {
    if (!folded_ && !needles_->ending)
        return true;
    const QByteArrayView ending = folded_ ? QByteArrayView() : QByteArrayView(*needles_->ending);
    const LastBytes ends = folded_            ? folded_->lastBytes()
                           : ending.isEmpty() ? LastBytes::every()
                                              : LastBytes::one(ending.back());
    // No line shorter than that ends in one of the bytes.
    const qsizetype shortest = ends.any ? 0 : std::max<qsizetype>(ending.size(), 1);
    qsizetype floor = from; // no hit lies before: the walks back stop here
    qsizetype breaks[BreakBatch];
    for (qsizetype i = from + shortest, count;
         (count = findBreaksAfter(d, &i, to, ends, breaks));) {
        for (const qsizetype at : std::span(breaks, static_cast<size_t>(count))) {
            if (ends.any && d[at] == '\n' && at > from && d[at - 1] == '\r')
                continue; // the second half of a CR LF
            // Folded, the line is read back from its break until its ending tells: at worst to
            // the break before it, which folds to no letter.
            if (folded_ ? !folded_->endsWithEnding(QByteArrayView(d + floor, at - floor))
                        : !ending.isEmpty() && !endsWith(d, at, ending))
                continue;
            const qsizetype start = lineStart(d, at, floor);
            floor = at + 1;
            if (!candidate(QByteArrayView(d + start, at - start)))
                return false;
            if (afterBreak(d, at, to) < to)
                sink_.lineFollows();
        }
    }
    if (!last || to == from || isBreak(d[to - 1]))
        return true;
    const qsizetype start = lineStart(d, to, floor);
    const QByteArrayView line(d + start, to - start);
    return !endsInEnding(line) || candidate(line);
}

bool Scan::endsInEnding(QByteArrayView bytes) const {
    return folded_ ? folded_->endsWithEnding(bytes) : bytes.endsWith(*needles_->ending);
}

// A line that ends in the ending: a hit unless it is the typed word.
bool Scan::candidate(QByteArrayView line) {
    if (folded_ ? folded_->isWord(line) : needles_->word && line == *needles_->word)
        return true;
    if (line.size() > ListCodec::HitBytes)
        return sink_.take(line.last(ListCodec::HitBytes), true, *codec_);
    return sink_.take(line, false, *codec_);
}

// Files the hits into the store's pages, each hit followed by the space that separates the
// words. A page is opened only when the one in hand is full and another line follows.
class PageFiler final : public HitSink {
public:
    explicit PageFiler(PageStore& store) : store_(store) { restart(); }

    bool take(QByteArrayView bytes, bool cut, const ListCodec& codec) override {
        if (hits_ == PageStore::MaxHits)
            return false;
        ++hits_;
        const auto page = static_cast<size_t>(store_.curpage);
        QString& text = store_.results[page];
        codec.appendHit(text, bytes, cut);
        store_.hitEnds[page].append(text.size());
        text += u' ';
        pageFull_ = hits_ % PageStore::PageSize == 0;
        return true;
    }
    void lineFollows() override {
        if (!pageFull_)
            return;
        ++store_.curpage;
        pageFull_ = false;
    }
    void restart() override {
        store_.clear();
        store_.curpage = 1;
        hits_ = 0;
        pageFull_ = false;
    }
    qint16 hits() const { return hits_; }

private:
    PageStore& store_;
    qint16 hits_ = 0;
    bool pageFull_ = false; // the last hit filled its page
};

} // namespace

ScanStop scanList(WordListReader& dic, const QString& ending, const QString& word,
                  MatchOptions options, HitSink& sink) {
    for (;;) {
        Scan scan(dic, ending, word, options, sink);
        if (const std::optional<ScanStop> stop = scan.run())
            return *stop;
        dic.rewind();
        sink.restart();
    }
}

ScanOutcome scanWordList(WordListReader& dic, const QString& ending, const QString& word,
                         PageStore& store, MatchOptions options) {
    PageFiler filer(store);
    const ScanStop stop = scanList(dic, ending, word, options, filer);
    return ScanOutcome{filer.hits(), stop};
}
