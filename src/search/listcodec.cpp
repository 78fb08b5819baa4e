#include "search/listcodec.h"

#include "search/bytechunks.h"

#include <algorithm>
#include <array>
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

// The code page as a table; for hits, with the control characters already replaced.
constexpr std::array<char16_t, 256> windows1252Table(bool forHits) {
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        const char16_t c = b >= 0x80 && b < 0xA0 ? HighHalf[static_cast<size_t>(b - 0x80)]
                                                 : static_cast<char16_t>(b);
        table[static_cast<size_t>(b)] = forHits && isControl(c) ? Replacement : c;
    }
    return table;
}
constexpr std::array<char16_t, 256> Windows1252 = windows1252Table(false);
constexpr std::array<char16_t, 256> Windows1252Hit = windows1252Table(true);

void decodeWindows1252(QChar* out, QByteArrayView bytes, const std::array<char16_t, 256>& table) {
    for (const char b : bytes)
        *out++ = QChar(table[static_cast<unsigned char>(b)]);
}

bool isContinuation(char b) {
    return (static_cast<unsigned char>(b) & 0xC0) == 0x80;
}

QChar hitCharacter(char16_t c) {
    return QChar(isControl(c) ? Replacement : c);
}

// Decodes a hit's ASCII and two-byte sequences, most of any list, itself, and hands the rest
// from the first other byte on to decoder, which also shows broken sequences as U+FFFD.
QChar* decodeUtf8Hit(QChar* out, QByteArrayView bytes, QStringDecoder& decoder) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        if (*p < 0x80) {
            *out++ = QChar(Windows1252Hit[*p++]); // ASCII, the controls already replaced
        } else if (*p >= 0xC2 && *p <= 0xDF && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
            // U+0080 to U+07FF: the controls among them are the C1 controls, below U+00A0.
            const auto c = static_cast<char16_t>((p[0] & 0x1F) << 6 | (p[1] & 0x3F));
            *out++ = QChar(c < 0xA0 ? Replacement : c);
            p += 2;
        } else {
            QChar* const from = out;
            out = decoder.appendToBuffer(out, QByteArrayView(p, end));
            std::transform(from, out, from, [](QChar c) { return hitCharacter(c.unicode()); });
            break;
        }
    }
    return out;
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
    std::memmove(out + from + 1, out + keepFrom, static_cast<size_t>(kept) * sizeof(QChar));
    out[from] = QChar(Ellipsis);
    page.truncate(from + 1 + kept);
}

#ifdef __SSE2__
// Runs of ASCII and two-byte sequences, as most lists hold, sixty-four bytes at a time: every
// continuation byte follows a lead byte C2 to DF, and every such lead byte is followed by one.
// Stops before a run with any other byte, and at an invalid sequence, clearing *valid.
// *carry: the last byte looked at is a lead byte; *seen tells that a lead byte was seen.
// Every run is checked whole, ASCII or not, as a branch on which it is would be mispredicted
// half the time.
template <typename Chunk>
const unsigned char* twoByteText(const unsigned char* p, const unsigned char* end, quint32* carry,
                                 quint32* seen, bool* valid) {
    // As signed bytes: continuation 0x80 to 0xBF is below -64, lead 0xC2 to 0xDF is -62 to -33.
    const auto masks = [](const Chunk& low, const Chunk& high, auto question) {
        return static_cast<quint64>(question(low)) | static_cast<quint64>(question(high)) << 32;
    };
    quint64 leadBefore = *carry;
    quint64 leads = 0;
    for (; end - p >= 64; p += 64) {
        const Chunk low = Chunk::load(p);
        const Chunk high = Chunk::load(p + 32);
        const quint64 continuation = masks(low, high, [](const Chunk& c) { return c.below(-64); });
        const quint64 lead = masks(low, high, [](const Chunk& c) { return c.between(-63, -32); });
        const quint64 nonAscii = masks(low, high, [](const Chunk& c) { return c.nonAscii(); });
        const bool other = (continuation | lead) != nonAscii;
        const bool broken = continuation != (lead << 1 | leadBefore);
        if (other || broken) {
            *valid = other;
            break;
        }
        leads |= lead;
        leadBefore = lead >> 63;
    }
    *carry = static_cast<quint32>(leadBefore);
    *seen = leads != 0;
    return p;
}

[[gnu::target("avx2"), gnu::flatten]] const unsigned char*
twoByteTextAvx2(const unsigned char* p, const unsigned char* end, quint32* carry, quint32* seen,
                bool* valid) {
    return twoByteText<bytechunks::Avx2Chunk>(p, end, carry, seen, valid);
}

const unsigned char* twoByteTextSse2(const unsigned char* p, const unsigned char* end,
                                     quint32* carry, quint32* seen, bool* valid) {
    return twoByteText<bytechunks::Sse2Chunk>(p, end, carry, seen, valid);
}
#endif

} // namespace

ListCodec::ListCodec(ListEncoding encoding)
    : encoding_(encoding),
      // A U+FEFF where the decoder is handed the rest of a hit is a character of the word.
      utf8_(QStringDecoder::Utf8,
            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom) {}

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

QString ListCodec::decode(QByteArrayView bytes) const {
    if (encoding_ == ListEncoding::Utf8)
        return QString::fromUtf8(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    decodeWindows1252(text.data(), bytes, Windows1252);
    return text;
}

void ListCodec::appendHit(QString& page, QByteArrayView bytes, bool cut) const {
    const qsizetype from = page.size();
    if (encoding_ == ListEncoding::Utf8) {
        // A cut may fall inside a character: its trailing bytes go.
        while (cut && !bytes.isEmpty() && isContinuation(bytes.front()))
            bytes = bytes.sliced(1);
        page.resize(from + bytes.size());
        const QChar* end = decodeUtf8Hit(page.data() + from, bytes, utf8_);
        page.truncate(end - page.constData());
    } else {
        page.resize(from + bytes.size());
        decodeWindows1252(page.data() + from, bytes, Windows1252Hit);
    }
    // No character takes less than a byte: most hits are too short to shorten.
    if (cut || bytes.size() > HitCharacters)
        shorten(page, from, cut);
}

void Utf8Detector::feed(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (valid_ && p < end) {
        p = feedTwoByteText(p, end);
        // Past the character that stopped it, then back to the fast path: one run's bytes.
        for (const auto* const stop = std::min(end, p + 64); valid_ && p < stop; ++p)
            feedByte(*p);
    }
}

const unsigned char* Utf8Detector::feedTwoByteText(const unsigned char* p,
                                                   const unsigned char* end) {
#ifdef __SSE2__
    if (pending_ > 1 || (pending_ == 1 && (low_ != 0x80 || high_ != 0xBF)))
        return p;
    quint32 carry = static_cast<quint32>(pending_);
    quint32 seen = 0;
    p = bytechunks::useAvx2() ? twoByteTextAvx2(p, end, &carry, &seen, &valid_)
                              : twoByteTextSse2(p, end, &carry, &seen, &valid_);
    pending_ = static_cast<int>(carry);
    multibyte_ = multibyte_ || seen != 0;
#else
    Q_UNUSED(end);
#endif
    return p;
}

void Utf8Detector::feedByte(unsigned char b) {
    if (pending_ > 0) {
        if (b < low_ || b > high_) {
            valid_ = false;
            return;
        }
        low_ = 0x80;
        high_ = 0xBF;
        --pending_;
    } else if (b >= 0x80) {
        feedLead(b);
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
