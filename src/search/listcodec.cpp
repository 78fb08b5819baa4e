#include "search/listcodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr char16_t Replacement = u'\uFFFD';
constexpr char16_t Ellipsis = u'\u2026';

// What the system's Windows-1252 converter gives for the bytes 0x80 to 0x9F; the other bytes
// are their own code points. The five bytes the code page leaves open come out as the C1
// controls of the same number.
constexpr std::array<char16_t, 32> HighHalf{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Characters that must not reach the results box as they are: the C0 controls but TAB, which
// shows as a space, DEL, the C1 controls, and the line and paragraph separators. A NUL would
// cut the text that screen readers get; the others break the run of words or show nothing.
constexpr bool isControl(char16_t c) {
    return (c < 0x20 && c != u'\t') || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

// The table a hit is decoded with: control characters already replaced.
constexpr std::array<char16_t, 256> windows1252HitTable() {
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        const char16_t c =
            b >= 0x80 && b < 0xA0 ? HighHalf[size_t(b - 0x80)] : static_cast<char16_t>(b);
        table[size_t(b)] = isControl(c) ? Replacement : c;
    }
    return table;
}
constexpr std::array<char16_t, 256> Windows1252Hit = windows1252HitTable();

bool isContinuation(char b) {
    return (static_cast<unsigned char>(b) & 0xC0) == 0x80;
}

// Shortens the hit at page[from..] to "…" and its last HitCharacters - 1 characters when it is
// longer than HitCharacters or was cut before. A character is a code point: a surrogate pair
// is never split.
void shorten(QString& page, qsizetype from, bool cut) {
    const QChar* text = page.constData();
    qsizetype start = page.size();
    qsizetype keepFrom = start;
    for (qsizetype count = 0; start > from && count < ListCodec::HitCharacters; ++count) {
        --start;
        if (start > from && text[start].isLowSurrogate() && text[start - 1].isHighSurrogate())
            --start;
        if (count + 1 == ListCodec::HitCharacters - 1)
            keepFrom = start;
    }
    if (!cut && start == from)
        return;
    const qsizetype kept = page.size() - keepFrom;
    QChar* out = page.data();
    std::memmove(out + from + 1, out + keepFrom, size_t(kept) * sizeof(QChar));
    out[from] = QChar(Ellipsis);
    page.truncate(from + 1 + kept);
}

} // namespace

ListCodec::ListCodec(ListEncoding encoding)
    : encoding_(encoding), utf8_(QStringDecoder::Utf8, QStringConverter::Flag::Stateless) {}

std::optional<QByteArray> ListCodec::encode(QStringView text) const {
    if (encoding_ == ListEncoding::Utf8)
        return text.toUtf8();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(static_cast<char>(u));
            continue;
        }
        const auto* at = std::find(HighHalf.begin(), HighHalf.end(), u);
        if (at == HighHalf.end())
            return std::nullopt;
        bytes.append(static_cast<char>(0x80 + (at - HighHalf.begin())));
    }
    return bytes;
}

void ListCodec::appendHit(QString& page, QByteArrayView bytes, bool cut) const {
    const qsizetype from = page.size();
    if (encoding_ == ListEncoding::Utf8) {
        // A cut may fall inside a character: its trailing bytes go.
        while (cut && !bytes.isEmpty() && isContinuation(bytes.front()))
            bytes = bytes.sliced(1);
        page.resize(from + bytes.size());
        const QChar* end = utf8_.appendToBuffer(page.data() + from, bytes);
        page.truncate(end - page.constData());
        QChar* text = page.data();
        for (qsizetype i = from; i < page.size(); ++i)
            if (isControl(text[i].unicode()))
                text[i] = QChar(Replacement);
    } else {
        page.resize(from + bytes.size());
        QChar* out = page.data() + from;
        for (const char b : bytes)
            *out++ = QChar(Windows1252Hit[static_cast<unsigned char>(b)]);
    }
    shorten(page, from, cut);
}

void Utf8Detector::feed(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (valid_ && p < end) {
        if (pending_ > 0) {
            if (*p < low_ || *p > high_) {
                valid_ = false;
                return;
            }
            low_ = 0x80;
            high_ = 0xBF;
            --pending_;
            ++p;
            continue;
        }
        // Word lists are mostly ASCII: skip it eight bytes at a time.
        for (std::uint64_t word = 0; end - p >= 8; p += 8) {
            std::memcpy(&word, p, sizeof word);
            if (word & 0x8080808080808080u)
                break;
        }
        while (p < end && *p < 0x80)
            ++p;
        if (p < end)
            feedLead(*p++);
    }
}

void Utf8Detector::feedLead(unsigned char b) {
    multibyte_ = true;
    // Lead bytes with the ranges their first continuation byte may take, so that overlong
    // forms, surrogates and values beyond U+10FFFF are refused.
    if (b >= 0xC2 && b <= 0xDF)
        pending_ = 1;
    else if (b == 0xE0)
        pending_ = 2, low_ = 0xA0;
    else if (b == 0xED)
        pending_ = 2, high_ = 0x9F;
    else if (b >= 0xE1 && b <= 0xEF)
        pending_ = 2;
    else if (b == 0xF0)
        pending_ = 3, low_ = 0x90;
    else if (b >= 0xF1 && b <= 0xF3)
        pending_ = 3;
    else if (b == 0xF4)
        pending_ = 3, high_ = 0x8F;
    else
        valid_ = false;
}
