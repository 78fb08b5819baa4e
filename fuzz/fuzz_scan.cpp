// libFuzzer target for the word-list reader and the rhyme scan.
//
// The input is:   [n] [mode] [v0] [v1] word '\n' list
//   n     the ending's length: '1' to '9' read as 1 to 9, any other byte wraps into 1..9
//   mode  bit 0: the word's bytes are Latin-1 (else UTF-8)
//         bits 1-2: 1 = the list fails from a byte offset on (after it was opened),
//                   2 = the list fails from the k-th read on,
//                   3 = the list shrinks to a byte offset after it was opened
//         bit 3 with bits 5-7 = 010: put lines made of the first line's text before the
//         list, so that the list's byte number v (modulo its size + 1) lands on the border
//         of the first read block; with bit 4 as well, a single line of that text instead,
//         running on into the list's first line: a line about as long as a block
//         bit 3 with bits 5-7 = 011: put the first line 32700 to 32835 times before the list,
//         around the hit counter's limit
//         bit 3 with bits 5-7 = 100: put 1 or 2 MB of short CR-only lines made of the first
//         line's first bytes before the list
//         bit 3 with bits 5-7 = 101: the list grows after it was opened
//   v     a number (v0 + 256 v1) that places the failure, the border and the repetitions
// In printable seeds the mode is a letter: '@' plain, 'A' Latin-1 word, 'B' failing from an
// offset, 'D' failing from a read, 'F' shrinking, 'H' across the border, 'X' a line over a
// block, 'h' many lines, '\x88' CR lines, '\xa8' growing.
//
// Each scan is checked against a model written here from scratch: line splitting (shared
// with the tests), encoding detection, matching, paging, stopping and the text of a hit, the
// word encoded and the hits decoded by the system's converters, never the program's codec. Any
// difference aborts. The fuzz build reads in tiny blocks, so that an input crosses many block
// borders.
#include "memorysource.h"
#include "search/inputcheck.h"
#include "search/listcodec.h"
#include "search/pagestore.h"
#include "search/rhymescan.h"
#include "search/wordlistreader.h"
#include "wordlists.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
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
// The page size is the store's own: the model checks how the scan fills pages of that size.
constexpr int PageSize = PageStore::PageSize;
constexpr qsizetype MaxCharacters = 256;

[[noreturn]] void violated(const char* what) {
    std::fprintf(stderr, "fuzz_scan: invariant violated: %s\n", what);
    std::abort();
}

void check(bool holds, const char* what) {
    if (!holds)
        violated(what);
}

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

// Hits and pages of any scan: the counter's limit, at most 33 pages of at most PageSize hits,
// and a page opened beyond the hits only right after a full page.
void checkShape(const ScanOutcome& outcome, const PageStore& store) {
    const int h = outcome.hits;
    check(h >= 0 && h <= MaxHits, "hits outside 0 to 32767");
    check(store.curpage >= 1 && store.curpage <= MaxHits / PageSize + 1,
          "curpage beyond the last page");
    const int filled = h == 0 ? 1 : (h + PageSize - 1) / PageSize;
    check(store.curpage == filled || (h > 0 && h % PageSize == 0 && store.curpage == filled + 1),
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

ListEncoding encodingOf(const QByteArray& list) {
    const bool multibyte = std::any_of(
        list.begin(), list.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return multibyte && isStrictUtf8(list) ? ListEncoding::Utf8 : ListEncoding::Windows1252;
}

// Where the first line starts: after a UTF-8 byte-order mark.
qsizetype firstLineStart(const QByteArray& list) {
    return list.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

// The lines of the list that are ever seen whole: with a failure from byte cut on, only those
// whose break came in before it.
std::vector<ListLineSpan> seenLines(const QByteArray& list, qint64 cut) {
    const qsizetype skip = firstLineStart(list);
    std::vector<ListLineSpan> lines = splitLines(list.sliced(skip));
    for (ListLineSpan& line : lines) {
        line.start += skip;
        line.breakAt += line.breakAt < 0 ? 0 : skip;
    }
    if (cut >= 0)
        lines.erase(
            std::find_if(lines.begin(), lines.end(),
                         [&](const ListLineSpan& l) { return l.breakAt < 0 || l.breakAt >= cut; }),
            lines.end());
    return lines;
}

// Where the last count code points of text start: 0 when it has no more than count.
qsizetype lastCharactersStart(const QString& text, qsizetype count) {
    qsizetype start = text.size();
    for (; start > 0 && count > 0; --count) {
        const bool pair = start > 1 && text.at(start - 1).isLowSurrogate() &&
                          text.at(start - 2).isHighSurrogate();
        start -= pair ? 2 : 1;
    }
    return start;
}

// A hit as the results box shows it: decoded by the system's converter, control characters
// but TAB as U+FFFD, and a hit over 256 characters as "…" and its last 255.
QString hitText(QByteArrayView bytes, ListEncoding encoding) {
    static QStringDecoder windows1252("windows-1252", QStringConverter::Flag::Stateless);
    // A U+FEFF that starts a line other than the first is a character of the word.
    static QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                         QStringConverter::Flag::ConvertInitialBom);
    QString text = encoding == ListEncoding::Utf8 ? utf8.decode(bytes) : windows1252.decode(bytes);
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t') || (u >= 0x7F && u < 0xA0) || u == 0x2028 || u == 0x2029)
            c = QChar(0xFFFD);
    }
    // Cut from the text itself: converted back from UCS-4, a U+FEFF at the start of the last
    // 255 characters would be taken for a byte-order mark and dropped.
    if (lastCharactersStart(text, MaxCharacters) == 0)
        return text;
    return QStringLiteral("…") + text.sliced(lastCharactersStart(text, MaxCharacters - 1));
}

// The text in the list's encoding, by the system's converter, not the program's codec: nothing
// when a character has no form there.
std::optional<QByteArray> encodeAs(ListEncoding encoding, const QString& text) {
    QStringEncoder encoder = encoding == ListEncoding::Utf8 ? QStringEncoder(QStringEncoder::Utf8)
                                                            : QStringEncoder("windows-1252");
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

// What the scan should give for the lines seen, matched in one encoding.
struct Expected {
    ScanStop stop = ScanStop::Finished;
    int hits = 0;
    int curpage = 1;
    std::vector<QString> texts; // the hits' texts, in list order
};

Expected model(const QByteArray& list, const std::vector<ListLineSpan>& lines, bool failing,
               ListEncoding encoding, const QString& ending, const QString& word) {
    Expected e;
    if (lines.empty() && !failing && list.size() == firstLineStart(list)) {
        e.stop = ScanStop::EmptyList;
        return e;
    }
    const std::optional<QByteArray> endingBytes = encodeAs(encoding, ending);
    const std::optional<QByteArray> wordBytes = encodeAs(encoding, word);
    e.stop = failing ? ScanStop::ReadError : ScanStop::Finished;
    bool moreAfterLastHit = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const QByteArrayView text(list.constData() + lines[i].start, lines[i].length);
        const bool isWord = wordBytes && text == QByteArrayView(*wordBytes);
        if (isWord || !endingBytes || !text.endsWith(*endingBytes))
            continue;
        if (e.hits == MaxHits) {
            e.stop = ScanStop::Overload;
            break;
        }
        e.texts.push_back(hitText(text, encoding));
        ++e.hits;
        moreAfterLastHit = i + 1 < lines.size() || failing;
    }
    const int h = e.hits;
    // A page that has just been filled up opens the next one when the list goes on.
    e.curpage =
        h == 0 ? 1
               : (h + PageSize - 1) / PageSize + (h % PageSize == 0 && moreAfterLastHit ? 1 : 0);
    return e;
}

// The store holds the first count hits of the model on pages 1 to curpage, and nothing else.
bool samePages(const PageStore& store, const Expected& e, int count) {
    std::vector<QString> pages(PageStore::Slots);
    for (int k = 0; k < count; ++k)
        pages[static_cast<size_t>(k / PageSize + 1)] += e.texts[static_cast<size_t>(k)] + u' ';
    for (int p = 0; p < PageStore::Slots; ++p) {
        const QString expected = p <= store.curpage ? pages[static_cast<size_t>(p)] : QString();
        if (store.results[static_cast<size_t>(p)] != expected)
            return false;
    }
    return true;
}

bool matches(const ScanOutcome& outcome, const PageStore& store, const Expected& e) {
    return outcome.stop == e.stop && outcome.hits == e.hits && store.curpage == e.curpage &&
           samePages(store, e, e.hits);
}

// How an input makes its list fail.
struct Fault {
    enum Kind { None, Offset, Read, Shrink } kind = None;
    qint64 offset = -1; // Offset, Shrink: where the list ends early
    int read = -1;      // Read: the first read that fails
    QByteArray growth;  // bytes added after opening
};

// One reader serves every input, as the program's does every search: its block is allocated
// once.
WordListReader& reader() {
    static WordListReader dic;
    return dic;
}

MemorySource* openList(const QByteArray& list, const Fault& fault) {
    auto source = std::make_unique<MemorySource>(list);
    MemorySource* memory = source.get();
    reader().open(std::move(source), QStringLiteral("fuzz.lexik"));
    check(reader().isOpen() && reader().fileName() == QStringLiteral("fuzz.lexik"),
          "the opened list has another name");
    if (fault.kind == Fault::Offset)
        memory->failFrom(fault.offset);
    if (fault.kind == Fault::Read)
        memory->failFromRead(fault.read);
    if (fault.kind == Fault::Shrink)
        memory->shrinkTo(fault.offset);
    else
        memory->append(fault.growth);
    return memory;
}

// The byte from which on the list cannot be read, or -1.
qint64 cutOf(const QByteArray& list, const Fault& fault) {
    const bool early =
        (fault.kind == Fault::Offset || fault.kind == Fault::Shrink) && fault.offset < list.size();
    return early ? fault.offset : -1;
}

void checkScan(const QByteArray& list, const Fault& fault, const QString& ending,
               const QString& word) {
    WordListReader& dic = reader();
    const MemorySource* source = openList(list, fault);
    PageStore store;
    store.numpages = -7;
    store.results[PageStore::Slots - 1] = QStringLiteral("left over from the last scan");
    const ScanOutcome outcome = scanWordList(dic, ending, word, store);
    checkShape(outcome, store);
    check(store.numpages == -7, "the scan changed numpages");

    const qint64 cut = cutOf(list, fault);
    const std::vector<ListLineSpan> lines = seenLines(list, cut);
    const Expected asWindows1252 =
        model(list, lines, cut >= 0, ListEncoding::Windows1252, ending, word);
    const Expected asUtf8 = model(list, lines, cut >= 0, ListEncoding::Utf8, ending, word);
    if (fault.kind == Fault::Read && source->failed()) {
        // The failure can come at any read: the scan has a prefix of the model's hits.
        check(outcome.stop == ScanStop::ReadError, "a failed read gives no read error");
        const bool prefix = [&](const Expected& e) {
            return outcome.hits <= e.hits && samePages(store, e, outcome.hits);
        }(encodingOf(list) == ListEncoding::Utf8 ? asUtf8 : asWindows1252);
        check(prefix || (outcome.hits <= asUtf8.hits && samePages(store, asUtf8, outcome.hits)) ||
                  (outcome.hits <= asWindows1252.hits &&
                   samePages(store, asWindows1252, outcome.hits)),
              "the hits before a failed read are no prefix of the model's");
        return;
    }
    if (cut >= 0) {
        // The encoding of a list that cannot be read to its end is what its start suggests;
        // the overload may come before the failure.
        check(matches(outcome, store, asWindows1252) || matches(outcome, store, asUtf8),
              "a scan that failed part-way differs from the model's in either encoding");
        return;
    }
    const ListEncoding encoding = encodingOf(list);
    check(dic.encoding() == encoding, "the list's encoding differs from the model's");
    const Expected& e = encoding == ListEncoding::Utf8 ? asUtf8 : asWindows1252;
    check(outcome.stop == e.stop, "the scan stopped otherwise than the model");
    check(outcome.hits == e.hits, "the number of hits differs from the model's");
    check(store.curpage == e.curpage, "curpage differs from the model's");
    check(samePages(store, e, e.hits), "a page differs from the model's");
}

// The reader by itself: its blocks hold whole lines as their flags say, give the model's
// lines, read every byte once, and end or fail where the model says.
void checkReader(const QByteArray& list, const Fault& fault) {
    WordListReader& dic = reader();
    const MemorySource* source = openList(list, fault);
    const ReadLines read = readLines(dic);
    if (read.wrong)
        violated(read.wrong);
    const qint64 cut = cutOf(list, fault);
    check(source->bytesRead() <= list.size(), "a byte past the size at opening was seen");
    if (fault.kind == Fault::Read && source->failed()) {
        check(!read.clean, "a failed read ends the list quietly");
        return;
    }
    check(read.clean == (cut < 0), "the list ends otherwise than the model");
    check(source->bytesRead() == (cut < 0 ? list.size() : cut), "the bytes seen differ");
    const std::vector<ListLineSpan> expected = seenLines(list, cut);
    check(read.lines.size() == static_cast<qsizetype>(expected.size()),
          "the reader gives another number of lines");
    for (size_t i = 0; i < expected.size(); ++i)
        check(read.lines[static_cast<qsizetype>(i)] ==
                  list.mid(expected[i].start, expected[i].length),
              "a line differs from the model's");
    if (cut < 0)
        check(dic.encodingSettled() && dic.encoding() == encodingOf(list),
              "the reader's encoding differs from the model's");
}

QByteArray acrossTheBorder(const QByteArray& list, unsigned v, bool oneLongLine) {
    const auto [text, lineBreak] = firstLine(list);
    if (text.isEmpty())
        return list;
    QByteArray unit = text.repeated((1023 + text.size()) / text.size());
    if (!oneLongLine)
        unit += lineBreak.isEmpty() ? QByteArray("\n") : lineBreak;
    // The list's byte number v lands on the first block's border.
    const qsizetype target =
        WordListReader::BlockSize - static_cast<qsizetype>(v % (list.size() + 1));
    QByteArray bytes = unit.repeated(target / unit.size() + 1);
    bytes.truncate(target);
    return bytes + list;
}

// The first line, with its break, 32700 to 32835 times before the list.
QByteArray manyLines(const QByteArray& list, unsigned v) {
    const auto [text, lineBreak] = firstLine(list);
    const QByteArray unit = text + (lineBreak.isEmpty() ? QByteArray("\n") : lineBreak);
    return unit.repeated(32700 + static_cast<qsizetype>(v % 136)) + list;
}

// Short CR-only lines, 1 or 2 MB of them, made of the first line's first bytes.
QByteArray crLines(const QByteArray& list, unsigned v) {
    const QByteArray text = firstLine(list).first.first(
        std::min<qsizetype>(firstLine(list).first.size(), 1 + static_cast<qsizetype>(v % 7)));
    const qsizetype megabytes = 1 + static_cast<qsizetype>(v % 2);
    return (text + "\r").repeated(megabytes * 1'000'000 / (text.size() + 1)) + list;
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
    const qsizetype wordSize = lf ? lf - rest : static_cast<qsizetype>(restSize);
    const QByteArrayView wordBytes(rest, wordSize);
    QByteArray list = lf ? QByteArray(lf + 1, rest + restSize - (lf + 1)) : QByteArray();
    Fault fault;
    // Rarely, as long lists take long to scan.
    switch (mode & 0xE8) {
    case 0x48:
        list = acrossTheBorder(list, v, mode & 16);
        break;
    case 0x68:
        list = manyLines(list, v);
        break;
    case 0x88:
        list = crLines(list, v);
        break;
    case 0xA8:
        fault.growth = list.isEmpty() ? QByteArray("ar\n") : list;
        break;
    }

    const QString typed =
        (mode & 1) ? QString::fromLatin1(wordBytes) : QString::fromUtf8(wordBytes);
    const QString word = composedWord(typed);
    const QString ending = lastCharacters(word, n);
    checkEnding(word, ending, n);

    switch ((mode >> 1) & 3) {
    case 1:
    case 3: {
        fault.kind = (mode >> 1 & 3) == 1 ? Fault::Offset : Fault::Shrink;
        const qint64 size = list.size();
        // In a long list, near its end: where the input's own lines are.
        fault.offset = size > 65536 ? size - static_cast<qint64>(v % 4097)
                                    : static_cast<qint64>(v % (size + 1));
        break;
    }
    case 2:
        fault.kind = Fault::Read;
        fault.read = static_cast<int>(v % 8) + 1;
        break;
    }
    checkScan(list, fault, ending, word);
    checkReader(list, fault);
    return 0;
}
