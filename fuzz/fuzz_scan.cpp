// libFuzzer target for the word-list reader and the rhyme scan.
//
// The input is:   [n] [mode] [v0] [v1] word '\n' list
//   n     the ending's length: '1' to '9' read as 1 to 9, any other byte wraps into 1..9
//   mode  bit 0: the word's bytes are Latin-1 (else UTF-8)
//         bits 1-2: 1 = the list fails from a byte offset on (after it was opened),
//                   2 = the list fails from the k-th read on (the opening's reads included)
//         bit 3 with bits 5-7 = 010: put lines made of the first line's text before the
//         list, so that the list's byte number v (modulo its size + 1) lands on the border
//         of the 1 MiB read blocks; with bit 4 as well, a single line of that text instead,
//         running on into the list's first line: a line about as long as a block
//         bit 3 with bits 5-7 = 011: put the first line 32700 to 32835 times before the list,
//         around the hit counter's limit
//   v     a number (v0 + 256 v1) that places the failure, the border and the repetitions
// In printable seeds the mode is a letter: '@' plain, 'A' Latin-1 word, 'B' failing from an
// offset, 'D' failing from a read, 'H' across the border, 'X' a line over a block, 'h' many
// lines.
//
// Each scan is checked against a model written here from scratch, line splitting, encoding
// detection, matching, paging and stopping included; only the byte-to-text conversion of a
// hit is the library's own (ListCodec). Any difference aborts.
#include "search/inputcheck.h"
#include "search/listcodec.h"
#include "search/pagestore.h"
#include "search/rhymescan.h"
#include "search/wordlistreader.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int MaxHits = 32767;

[[noreturn]] void violated(const char* what) {
    std::fprintf(stderr, "fuzz_scan: invariant violated: %s\n", what);
    std::abort();
}

void check(bool holds, const char* what) {
    if (!holds)
        violated(what);
}

// When a list in memory fails: from a byte offset on (reads stop short there, then fail) or
// from its k-th read on. Kept apart from the source, which a failed opening destroys.
struct Failure {
    qint64 offset = -1;
    int call = -1;
    int calls = 0;
    bool happened = false;
};

class FuzzSource final : public BlockSource {
public:
    FuzzSource(QByteArray bytes, std::shared_ptr<Failure> failure)
        : bytes_(std::move(bytes)), failure_(std::move(failure)) {}

    qint64 readAt(qint64 offset, char* data, qint64 size) override {
        check(offset >= 0 && size > 0, "a read asks for a negative offset or no bytes");
        Failure& f = *failure_;
        ++f.calls;
        if ((f.call >= 0 && f.calls >= f.call) || (f.offset >= 0 && offset >= f.offset)) {
            f.happened = true;
            return -1;
        }
        qint64 end = std::min<qint64>(offset + size, bytes_.size());
        if (f.offset >= 0)
            end = std::min(end, f.offset);
        const qint64 n = std::max<qint64>(0, end - offset);
        std::memcpy(data, bytes_.constData() + offset, size_t(n));
        return n;
    }
    QString errorString() const override { return QStringLiteral("Input/output error"); }

private:
    QByteArray bytes_;
    std::shared_ptr<Failure> failure_;
};

// Strict UTF-8, decoded code point by code point: no overlong forms, no surrogates, nothing
// beyond U+10FFFF, no sequence cut off at the end.
bool isStrictUtf8(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const unsigned char lead = p[i];
        int length = 0;
        char32_t cp = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, cp = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, cp = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, cp = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (size - i < length)
            return false;
        for (int k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

struct Line {
    qsizetype start;
    qsizetype length;
    qsizetype breakAt; // index of the LF or CR that ends it; -1 for a last line without one
};

// LF, CR LF and CR each end a line; a final break adds no empty line.
std::vector<Line> splitLines(const QByteArray& bytes) {
    std::vector<Line> lines;
    const char* const data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    while (start < size) {
        const auto* lf =
            static_cast<const char*>(std::memchr(data + start, '\n', size_t(size - start)));
        const qsizetype lfAt = lf ? lf - data : size;
        const auto* cr =
            static_cast<const char*>(std::memchr(data + start, '\r', size_t(lfAt - start)));
        const qsizetype j = cr ? cr - data : lfAt;
        if (j == size) {
            lines.push_back({start, size - start, -1});
            break;
        }
        lines.push_back({start, j - start, j});
        start = (data[j] == '\r' && j + 1 < size && data[j + 1] == '\n') ? j + 2 : j + 1;
    }
    return lines;
}

// What the scan should give for the list's lines up to the first failure.
struct Expected {
    ListEncoding encoding = ListEncoding::Windows1252;
    std::vector<Line> hits; // at most MaxHits
    ScanStop stop = ScanStop::Finished;
    int curpage = 1;
};

Expected model(const QByteArray& list, const QString& ending, const QString& word,
               qint64 failOffset) {
    Expected e;
    bool multibyte = false;
    for (const char c : list)
        multibyte = multibyte || static_cast<unsigned char>(c) >= 0x80;
    e.encoding = multibyte && isStrictUtf8(list) ? ListEncoding::Utf8 : ListEncoding::Windows1252;

    const ListCodec codec(e.encoding);
    const std::optional<QByteArray> endingBytes = codec.encode(ending);
    const std::optional<QByteArray> wordBytes = codec.encode(word);

    std::vector<Line> lines = splitLines(list);
    const bool failing = failOffset >= 0 && failOffset <= list.size();
    if (failing) {
        // Only a line whose break came in before the failure is ever seen whole.
        const auto seen = std::find_if(lines.begin(), lines.end(), [&](const Line& l) {
            return l.breakAt < 0 || l.breakAt >= failOffset;
        });
        lines.erase(seen, lines.end());
    }
    if (lines.empty() && !failing) {
        e.stop = ScanStop::EmptyList;
        return e;
    }
    e.stop = failing ? ScanStop::ReadError : ScanStop::Finished;
    bool moreAfterLastHit = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const QByteArrayView text(list.constData() + lines[i].start, lines[i].length);
        const bool isWord = wordBytes && text == QByteArrayView(*wordBytes);
        if (isWord || !endingBytes || !text.endsWith(*endingBytes))
            continue;
        if (int(e.hits.size()) == MaxHits) {
            e.stop = ScanStop::Overload;
            break;
        }
        e.hits.push_back(lines[i]);
        moreAfterLastHit = i + 1 < lines.size() || failing;
    }
    const int h = int(e.hits.size());
    // A page that has just been filled up opens the next one when the list goes on.
    e.curpage = h == 0 ? 1 : (h + 999) / 1000 + (h % 1000 == 0 && moreAfterLastHit ? 1 : 0);
    return e;
}

// The pages as the first count hits of the model fill them.
std::vector<QString> expectedPages(const QByteArray& list, const Expected& e, int count) {
    const ListCodec codec(e.encoding);
    std::vector<QString> pages(size_t(count / 1000 + 2));
    for (int k = 0; k < count; ++k) {
        const Line& l = e.hits[size_t(k)];
        QString& page = pages[size_t(k / 1000 + 1)];
        page += codec.decode(QByteArrayView(list.constData() + l.start, l.length));
        page += u' ';
    }
    return pages;
}

// The pages of the store: 1 to curpage as the hits fill them, every other slot empty.
void checkPages(const PageStore& store, const std::vector<QString>& pages) {
    check(store.results[0].isEmpty(), "slot 0 holds text");
    for (int p = 1; p < PageStore::Slots; ++p) {
        const QString expected =
            p <= store.curpage && size_t(p) < pages.size() ? pages[size_t(p)] : QString();
        check(store.results[size_t(p)] == expected, "a page differs from the model's");
    }
}

// Hits and pages of any scan: the counter's limit, at most 33 pages of at most 1000 hits,
// and a page opened beyond the hits only right after a full page.
void checkShape(const ScanOutcome& outcome, const PageStore& store) {
    const int h = outcome.hits;
    check(h >= 0 && h <= MaxHits, "hits outside 0 to 32767");
    check(store.curpage >= 1 && store.curpage <= MaxHits / 1000 + 1, "curpage outside 1 to 33");
    const int filled = h == 0 ? 1 : (h + 999) / 1000;
    check(store.curpage == filled || (h > 0 && h % 1000 == 0 && store.curpage == filled + 1),
          "curpage does not fit the number of hits");
    check(outcome.stop != ScanStop::EmptyList || h == 0, "hits in an empty list");
    check(outcome.stop != ScanStop::Overload || h == MaxHits, "overload below 32767 hits");
}

// The ending: the word's last n code points, a surrogate pair never split.
void checkEnding(const QString& word, const QString& ending, int n) {
    check(word.endsWith(ending), "the ending is not the word's end");
    const qsizetype start = word.size() - ending.size();
    check(start == 0 || !(word.at(start).isLowSurrogate() && word.at(start - 1).isHighSurrogate()),
          "the ending splits a surrogate pair");
    auto codePoints = [](QStringView text) {
        qsizetype count = 0;
        for (qsizetype i = 0; i < text.size(); ++i, ++count)
            if (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
                text.at(i + 1).isLowSurrogate())
                ++i;
        return count;
    };
    check(codePoints(ending) == std::min<qsizetype>(n, codePoints(word)),
          "the ending has the wrong number of characters");
}

// The first line's text and its break (LF, CR LF or CR; none when the list has none).
std::pair<QByteArray, QByteArray> firstLine(const QByteArray& list) {
    qsizetype end = 0;
    while (end < list.size() && list[end] != '\n' && list[end] != '\r')
        ++end;
    qsizetype next = end;
    if (next < list.size())
        next += (list[next] == '\r' && next + 1 < list.size() && list[next + 1] == '\n') ? 2 : 1;
    return {list.first(end), list.sliced(end, next - end)};
}

// Lines before the list up to about one block, each the first line's text repeated to at
// least 1 KiB, so that the lines keep the first line's ending and stay few. As one long
// line instead, the text runs on into the list's first line.
// A reader that holds a list already: a failed opening must leave it as it was. One reader
// serves every input, as the program's does every search: allocating its 1 MiB block afresh
// would cost more than most inputs' scans, and an opening starts it over anyway.
WordListReader& reader() {
    static WordListReader dic;
    check(dic.open(std::make_unique<FuzzSource>(QByteArray("keep\n"), std::make_shared<Failure>()),
                   QStringLiteral("keep")),
          "a list in memory does not open");
    return dic;
}

// Opens list in dic, failing from the failCall-th read on; false when the opening failed as
// it may.
bool openList(WordListReader& dic, const QByteArray& list, const std::shared_ptr<Failure>& fault,
              int failCall) {
    fault->call = failCall;
    if (dic.open(std::make_unique<FuzzSource>(list, fault), QStringLiteral("fuzz.lexik"))) {
        check(dic.isOpen() && dic.fileName() == QStringLiteral("fuzz.lexik"),
              "the opened list has another name");
        return true;
    }
    check(failCall >= 0 && fault->happened, "an opening fails without a read failure");
    check(!dic.errorString().isEmpty(), "a failed opening gives no reason");
    check(dic.isOpen() && dic.fileName() == QStringLiteral("keep"),
          "a failed opening dropped the list in hand");
    ListLine line;
    check(dic.readLine(line) == WordListReader::Status::Line && dic.bytes(line) == "keep",
          "the list in hand cannot be read after a failed opening");
    return false;
}

void checkScan(const QByteArray& list, qint64 failOffset, int failCall, const QString& ending,
               const QString& word) {
    WordListReader& dic = reader();
    const auto fault = std::make_shared<Failure>();
    if (!openList(dic, list, fault, failCall))
        return;
    fault->offset = failOffset; // only now: the opening reads the whole list

    PageStore store;
    store.numpages = -7;
    store.results[PageStore::Slots - 1] = QStringLiteral("left over from the last scan");
    const ScanOutcome outcome = scanWordList(dic, ending, word, store);
    checkShape(outcome, store);
    check(store.numpages == -7, "the scan changed numpages");
    check((outcome.stop == ScanStop::ReadError) == fault->happened,
          "a read error without a failing read, or a failing read without the error");

    const Expected e = model(list, ending, word, failOffset);
    check(dic.encoding() == e.encoding, "the list's encoding differs from the model's");
    if (failCall >= 0 && fault->happened) {
        // The failure can come at any read: the scan has a prefix of the model's hits.
        check(outcome.hits <= int(e.hits.size()), "more hits than the whole list holds");
        checkPages(store, expectedPages(list, e, outcome.hits));
        return;
    }
    check(outcome.stop == e.stop, "the scan stopped otherwise than the model");
    check(outcome.hits == int(e.hits.size()), "the number of hits differs from the model's");
    check(store.curpage == e.curpage, "curpage differs from the model's");
    checkPages(store, expectedPages(list, e, outcome.hits));
}

// The reader by itself: every line's place, length and bytes, its tail and its comparison,
// then the end or the failure where the model puts it.
void checkReader(const QByteArray& list, qint64 failOffset, int failCall, int tailSize) {
    WordListReader& dic = reader();
    const auto fault = std::make_shared<Failure>();
    if (!openList(dic, list, fault, failCall))
        return;
    fault->offset = failOffset;
    std::vector<Line> lines = splitLines(list);
    const bool failing = failOffset >= 0 && failOffset <= list.size();
    if (failing)
        lines.erase(
            std::find_if(lines.begin(), lines.end(),
                         [&](const Line& l) { return l.breakAt < 0 || l.breakAt >= failOffset; }),
            lines.end());
    ListLine line;
    for (const Line& expected : lines) {
        const WordListReader::Status status = dic.readLine(line);
        if (status == WordListReader::Status::Error && failCall >= 0 && fault->happened)
            return;
        check(status == WordListReader::Status::Line, "a line is missing");
        check(line.offset == expected.start && line.length == expected.length,
              "a line has another place or length");
        const QByteArrayView text(list.constData() + expected.start, expected.length);
        if (line.length < WordListReader::BlockSize)
            check(line.inBlock() && line.view == text, "a line within a block is not in view");
        if (line.length > WordListReader::BlockSize)
            check(!line.inBlock(), "a line longer than a block is in view");
        // A long line's tail lives in the reader's scratch space until its next re-read.
        const QByteArray tail = dic.tail(line, tailSize).toByteArray();
        const QByteArray bytes = dic.bytes(line);
        const bool same = dic.equals(line, text);
        if (failCall >= 0 && fault->happened) {
            check(dic.failed(), "a failed read of a long line goes unnoticed");
            return;
        }
        check(!dic.failed(), "the reader failed without a failing read");
        check(tail == text.last(std::min<qsizetype>(tailSize, text.size())),
              "a line's tail differs");
        check(bytes == text, "a line's bytes differ");
        check(same, "a line does not equal its own text");
    }
    const WordListReader::Status last = dic.readLine(line);
    if (failCall >= 0 && fault->happened) {
        check(last == WordListReader::Status::Error, "a failed read ends the list quietly");
        return;
    }
    check(last == (failing ? WordListReader::Status::Error : WordListReader::Status::End),
          "the list ends otherwise than the model");
    check(dic.atEndOfStream() == !failing, "atEndOfStream differs from the model");
}

QByteArray acrossTheBorder(const QByteArray& list, unsigned v, bool oneLongLine) {
    const auto [text, lineBreak] = firstLine(list);
    if (text.isEmpty())
        return list;
    QByteArray unit = text.repeated((1023 + text.size()) / text.size());
    if (!oneLongLine)
        unit += lineBreak.isEmpty() ? QByteArray("\n") : lineBreak;
    // The list's byte number v lands on the first block's border, which is also a border of
    // the reads that detect the encoding.
    const qsizetype target = WordListReader::BlockSize - qsizetype(v % (list.size() + 1));
    QByteArray bytes = unit.repeated(target / unit.size() + 1);
    bytes.truncate(target);
    return bytes + list;
}

// The first line, with its break, 32700 to 32835 times before the list.
QByteArray manyLines(const QByteArray& list, unsigned v) {
    const auto [text, lineBreak] = firstLine(list);
    const QByteArray unit = text + (lineBreak.isEmpty() ? QByteArray("\n") : lineBreak);
    return unit.repeated(32700 + qsizetype(v % 136)) + list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4)
        return 0;
    const int n = 1 + (data[0] + 5) % 9;
    const unsigned mode = data[1];
    const unsigned v = data[2] + 256u * data[3];
    const auto* rest = reinterpret_cast<const char*>(data + 4);
    const size_t restSize = size - 4;
    const auto* lf = static_cast<const char*>(std::memchr(rest, '\n', restSize));
    const qsizetype wordSize = lf ? lf - rest : qsizetype(restSize);
    const QByteArrayView wordBytes(rest, wordSize);
    QByteArray list = lf ? QByteArray(lf + 1, rest + restSize - (lf + 1)) : QByteArray();
    // Rarely, as long lists take long to scan.
    if ((mode & 0xE8) == 0x48)
        list = acrossTheBorder(list, v, mode & 16);
    else if ((mode & 0xE8) == 0x68)
        list = manyLines(list, v);

    const QString typed =
        (mode & 1) ? QString::fromLatin1(wordBytes) : QString::fromUtf8(wordBytes);
    const QString word = composedWord(typed);
    const QString ending = lastCharacters(word, n);
    checkEnding(word, ending, n);

    const int failure = (mode >> 1) & 3;
    qint64 failOffset = -1;
    if (failure == 1) {
        const qint64 size = list.size();
        // In a long list, near its end: where the input's own lines are.
        failOffset = size > 65536 ? size - qint64(v % 4097) : qint64(v % (size + 1));
    }

    const int failCall = failure == 2 ? int(v % 8) + 1 : -1;
    checkScan(list, failOffset, failCall, ending, word);
    checkReader(list, failOffset, failCall, int(v % 10));
    return 0;
}
