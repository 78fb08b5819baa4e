#include "search/rhymescan.h"

#include "search/bytechunks.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <optional>
#include <span>

namespace {

bool isBreak(char c) {
    return c == '\n' || c == '\r';
}

// The most line breaks one search hands over: the scan visits them, then searches on.
constexpr int BreakBatch = 128;

#ifdef __SSE2__
// The line breaks in d[*i, end) that follow the byte last, or all breaks when any is set, put
// in order into at, sixty-four bytes at a time: their count, at most BreakBatch. *i moves to
// the first byte not looked at. Unless any is set, the chunk loaded a byte earlier tells what
// precedes each byte, so *i must be at least 1. Handing over many breaks at once saves
// leaving the loop, and mispredicting its branch, at each of them: a list's commonest last
// letters end a fifth of its lines.
template <typename Chunk>
int findBreaksInChunks(const char* d, qsizetype* i, qsizetype end, char last, bool any,
                       qsizetype* at) {
    const auto found32 = [&](qsizetype from) {
        const Chunk bytes = Chunk::load(d + from);
        return any ? bytes.breaks() : bytes.breaksAfter(Chunk::load(d + from - 1), last);
    };
    int count = 0;
    for (; *i + 64 <= end && count <= BreakBatch - 64; *i += 64) {
        __builtin_prefetch(d + *i + 16384);
        quint64 found = found32(*i) | quint64(found32(*i + 32)) << 32;
        for (; found != 0; found &= found - 1)
            at[count++] = *i + __builtin_ctzll(found);
    }
    return count;
}

[[gnu::target("avx2"), gnu::flatten]] int findBreaksAvx2(const char* d, qsizetype* i, qsizetype end,
                                                         char last, bool any, qsizetype* at) {
    return findBreaksInChunks<bytechunks::Avx2Chunk>(d, i, end, last, any, at);
}

int findBreaksSse2(const char* d, qsizetype* i, qsizetype end, char last, bool any, qsizetype* at) {
    return findBreaksInChunks<bytechunks::Sse2Chunk>(d, i, end, last, any, at);
}
#endif

// The line breaks in d[*i, end) that follow the byte last, or all breaks when any is set, in
// order into at: their count, at most BreakBatch, and none only when none is left. *i moves
// past the bytes looked at. Unless any is set, *i must be at least 1. LF and CR are looked for
// in the same pass.
int findBreaksAfter(const char* d, qsizetype* i, qsizetype end, char last, bool any,
                    qsizetype* at) {
    if (*i >= end)
        return 0;
#ifdef __SSE2__
    const int found = bytechunks::useAvx2() ? findBreaksAvx2(d, i, end, last, any, at)
                                            : findBreaksSse2(d, i, end, last, any, at);
    if (found > 0)
        return found;
#endif
    int count = 0;
    for (; *i < end && count < BreakBatch; ++*i)
        if (isBreak(d[*i]) && (any || d[*i - 1] == last))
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
    Scan(WordListReader& dic, const QString& ending, const QString& word, HitSink& sink)
        : dic_(dic), endingText_(ending), wordText_(word), sink_(sink) {}

    // Nothing when the pass must be made again in the encoding now settled.
    std::optional<ScanStop> run();

private:
    bool searchBlock(const ListBlock& block);
    bool searchLines(const char* d, qsizetype from, qsizetype to, bool last);
    bool endLongLine();
    bool candidate(QByteArrayView line);
    bool follow();

    WordListReader& dic_;
    const QString& endingText_;
    const QString& wordText_;
    HitSink& sink_;
    std::optional<Needles> needles_; // the ending and the word in the codec's encoding
    std::optional<ListCodec> codec_; // the encoding the lines are read in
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

bool Scan::endLongLine() {
    if (!needles_->ending || !QByteArrayView(long_.tail).endsWith(*needles_->ending) ||
        long_.isWord(needles_->word))
        return true;
    return sink_.take(long_.tail, long_.length > long_.tail.size(), *codec_);
}

// The lines of d[from, to), each with its break but the list's last one: only those whose
// ending matches are visited, each walked back to its start from the break after it.
bool Scan::searchLines(const char* d, qsizetype from, qsizetype to, bool last) {
    if (!needles_->ending)
        return true;
    const QByteArrayView ending = *needles_->ending;
    const qsizetype n = ending.size();
    const bool any = n == 0;
    const char lastByte = any ? '\0' : ending.back();
    qsizetype floor = from; // no hit lies before: the walks back stop here
    qsizetype breaks[BreakBatch];
    for (qsizetype i = from + n, count;
         (count = findBreaksAfter(d, &i, to, lastByte, any, breaks));) {
        for (const qsizetype at : std::span(breaks, static_cast<size_t>(count))) {
            if (any ? (d[at] == '\n' && at > from && d[at - 1] == '\r') : !endsWith(d, at, ending))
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
    return !line.endsWith(ending) || candidate(line);
}

bool Scan::candidate(QByteArrayView line) {
    if (needles_->word && line == *needles_->word)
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
        if (hits_ == MaxHits)
            return false;
        ++hits_;
        QString& text = store_.results[static_cast<size_t>(store_.curpage)];
        codec.appendHit(text, bytes, cut);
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
    static constexpr qint16 MaxHits = 32767;
    PageStore& store_;
    qint16 hits_ = 0;
    bool pageFull_ = false; // the last hit filled its page
};

} // namespace

ScanStop scanList(WordListReader& dic, const QString& ending, const QString& word, HitSink& sink) {
    for (;;) {
        Scan scan(dic, ending, word, sink);
        if (const std::optional<ScanStop> stop = scan.run())
            return *stop;
        dic.rewind();
        sink.restart();
    }
}

ScanOutcome scanWordList(WordListReader& dic, const QString& ending, const QString& word,
                         PageStore& store) {
    PageFiler filer(store);
    const ScanStop stop = scanList(dic, ending, word, filer);
    return ScanOutcome{filer.hits(), stop};
}
