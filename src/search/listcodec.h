#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// The two encodings a word list may have.
enum class ListEncoding { Windows1252, Utf8 };

// Converts between the typed text and a list's bytes. Endings and words are compared as
// bytes of the list's encoding, which is the same as comparing characters: both encodings
// map each character to one fixed byte sequence, and UTF-8 suffixes start on a character.
class ListCodec {
public:
    explicit ListCodec(ListEncoding encoding) : encoding_(encoding) {}
    // The text in the list's encoding, or nothing when a character has no form there.
    std::optional<QByteArray> encode(QStringView text) const;
    QString decode(QByteArrayView bytes) const;

private:
    ListEncoding encoding_;
};

// Tells, block by block, whether a list is valid UTF-8 holding multi-byte sequences.
class Utf8Detector {
public:
    void feed(QByteArrayView bytes);
    // False as soon as an invalid sequence was seen; stop feeding then.
    bool stillValid() const { return valid_; }
    // After the last block: read the list as UTF-8?
    bool isUtf8() const { return valid_ && pending_ == 0 && multibyte_; }

private:
    bool valid_ = true;
    bool multibyte_ = false;
    int pending_ = 0;
    unsigned char low_ = 0x80;
    unsigned char high_ = 0xBF;
};
