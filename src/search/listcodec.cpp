#include "search/listcodec.h"

#include <QHash>
#include <QStringDecoder>
#include <array>

namespace {

// Windows-1252 as the system's converter decodes it, byte by byte, and the way back.
struct Windows1252Table {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, char> fromUnicode;

    Windows1252Table() {
        QStringDecoder decoder("windows-1252");
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString text = decoder.decode(QByteArrayView(&byte, 1));
            const char16_t unit = text.size() == 1 ? text.at(0).unicode() : u'\uFFFD';
            toUnicode[b] = unit;
            if (unit != u'\uFFFD')
                fromUnicode.insert(unit, byte);
        }
    }
};

const Windows1252Table& windows1252() {
    static const Windows1252Table table;
    return table;
}

} // namespace

std::optional<QByteArray> ListCodec::encode(QStringView text) const {
    if (encoding_ == ListEncoding::Utf8)
        return text.toUtf8();
    const auto& table = windows1252().fromUnicode;
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const auto it = table.constFind(c.unicode());
        if (it == table.constEnd())
            return std::nullopt;
        bytes.append(*it);
    }
    return bytes;
}

QString ListCodec::decode(QByteArrayView bytes) const {
    if (encoding_ == ListEncoding::Utf8)
        return QString::fromUtf8(bytes);
    const auto& table = windows1252().toUnicode;
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes)
        *out++ = QChar(table[static_cast<unsigned char>(b)]);
    return text;
}

void Utf8Detector::feed(QByteArrayView bytes) {
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (pending_ > 0) {
            if (b < low_ || b > high_) {
                valid_ = false;
                return;
            }
            low_ = 0x80;
            high_ = 0xBF;
            --pending_;
            continue;
        }
        if (b < 0x80)
            continue;
        multibyte_ = true;
        // Lead bytes with the ranges their first continuation byte may take, so that
        // overlong forms, surrogates and values beyond U+10FFFF are refused.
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
        else {
            valid_ = false;
            return;
        }
    }
}
