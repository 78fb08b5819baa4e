#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <optional>

// The two encodings a word list may have.
enum class ListEncoding { Windows1252, Utf8 };

// Converts between the typed text and a list's bytes. Endings and words are compared as
// bytes of the list's encoding, which is the same as comparing characters: both encodings
// map each character to one fixed byte sequence, and UTF-8 suffixes start on a character.
class ListCodec {
public:
    // A hit keeps at most this many characters: longer ones are shortened to "…" and their
    // last HitCharacters - 1.
    static constexpr qsizetype HitCharacters = 256;
    // The bytes of a hit line that are enough to show it, whatever its length and encoding.
    static constexpr qsizetype HitBytes = 4 * HitCharacters;

    explicit ListCodec(ListEncoding encoding);
    ListEncoding encoding() const { return encoding_; }
    // The text in the list's encoding, or nothing when a character has no form there.
    std::optional<QByteArray> encode(QStringView text) const;
    // The bytes as text, every character as it is.
    QString decode(QByteArrayView bytes) const;
    // Decodes a hit onto the end of page, shortened and with its control characters shown
    // as U+FFFD. bytes are the line's last bytes; cut tells that the line had more before.
    void appendHit(QString& page, QByteArrayView bytes, bool cut) const;

private:
    ListEncoding encoding_;
    mutable QStringDecoder utf8_;
};

// Tells, block by block, whether a list is valid UTF-8 holding multi-byte sequences.
class Utf8Detector {
public:
    void feed(QByteArrayView bytes);
    // False as soon as an invalid sequence was seen; stop feeding then.
    bool stillValid() const { return valid_; }
    // Valid so far and holding a multi-byte sequence: UTF-8, unless later bytes say otherwise.
    bool looksUtf8() const { return valid_ && multibyte_; }
    // After the last block: read the list as UTF-8?
    bool isUtf8() const { return looksUtf8() && pending_ == 0; }

private:
    const unsigned char* feedTwoByteText(const unsigned char* p, const unsigned char* end);
    void feedByte(unsigned char b);
    void feedLead(unsigned char b);

    bool valid_ = true;
    bool multibyte_ = false;
    int pending_ = 0;
    unsigned char low_ = 0x80;
    unsigned char high_ = 0xBF;
};
