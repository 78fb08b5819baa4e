#include "search/foldedending.h"

#include "search/inputcheck.h"

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The code point that ends bytes[0, *end) in UTF-8, *end moved to its start. A broken sequence
// gives U+FFFD for its last byte, as the list's decoder shows it.
char32_t previousUtf8(const unsigned char* bytes, qsizetype* end) {
    qsizetype start = *end - 1;
    while (start > 0 && *end - start < 4 && isContinuation(bytes[start]))
        --start;
    const unsigned char lead = bytes[start];
    const qsizetype length = lead < 0x80    ? 1
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC2 ? 2
                                            : 0;
    if (length != *end - start) {
        --*end;
        return bytes[*end] < 0x80 ? bytes[*end] : Replacement;
    }
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (qsizetype k = start + 1; k < *end; ++k)
        c = c << 6 | (bytes[k] & 0x3F);
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    const bool valid = length == 1 || (c >= least && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF));
    if (!valid) {
        --*end;
        return Replacement;
    }
    *end = start;
    return c;
}

} // namespace

FoldedEnding::FoldedEnding(const QString& ending, const QString& word, MatchOptions options,
                           ListEncoding encoding)
    : tables_(FoldTables::of(options)), encoding_(encoding) {
    const QString folded = foldText(word, options);
    word_ = folded.toUcs4();
    ending_ = lastCharacters(folded, static_cast<int>(ending.toUcs4().size())).toUcs4();
    if (ending_.isEmpty()) {
        lastBytes_ = LastBytes::every();
        return;
    }
    // An ending that holds a line break ends no line.
    if (ending_.contains(u'\n') || ending_.contains(u'\r'))
        return;
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        // In UTF-8, a line that ends in a byte beyond ASCII is looked at whole: its last
        // character, or a mark after it, may fold to anything.
        const char32_t last = encoding == ListEncoding::Windows1252 ? tables_.windows1252(byte)
                              : byte < 0x80                         ? tables_.shortCodePoint(byte)
                                                                    : 0;
        if (last == 0 || last == ending_.last())
            lastBytes_.add(static_cast<char>(byte));
    }
}

bool FoldedEnding::endsWithEnding(QByteArrayView line) const {
    return endsWith(line, ending_, false);
}

bool FoldedEnding::isWord(QByteArrayView line) const {
    return endsWith(line, word_, true);
}

// Whether the line, folded, ends in folded, or, when whole, is folded: read backwards, a
// character at a time, the dropped marks passed over.
bool FoldedEnding::endsWith(QByteArrayView line, const QList<uint>& folded, bool whole) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
    qsizetype end = line.size();
    qsizetype matched = 0;
    while (end > 0) {
        char32_t c = 0;
        if (encoding_ == ListEncoding::Windows1252) {
            c = tables_.windows1252(bytes[--end]);
        } else {
            const char32_t read = previousUtf8(bytes, &end);
            c = read < 0x800 ? tables_.shortCodePoint(read)
                             : foldCharacter(read, tables_.options());
        }
        if (c == 0)
            continue;
        if (matched == folded.size())
            return !whole;
        if (c != folded.at(folded.size() - 1 - matched))
            return false;
        ++matched;
    }
    return matched == folded.size();
}
