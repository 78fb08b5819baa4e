#pragma once

#include "search/blocksource.h"
#include "search/listcodec.h"

#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>

// A stretch of a word list: whole lines, each with its line break, except where the flags
// say otherwise.
struct ListBlock {
    QByteArrayView bytes;
    bool continuesLine = false; // the first line began in an earlier block
    bool lineGoesOn = false;    // one piece of a line longer than a block: no break in bytes
    bool last = false;          // the list ends here; its last line may lack a break
};

// Streams a word list in large blocks of whole lines, each seen in place in its source. LF, CR LF
// and CR each end a line; a final line break adds no empty line; a UTF-8 byte-order mark at the
// start is no part of the first line. Memory stays at its source's window whatever the list's size.
// The list is read to the size it had when it was opened: a list that grows meanwhile is read that
// far, one that ends before is a read error. The encoding of the last list settled is kept: opened
// again unchanged, it is known at once.
class WordListReader {
public:
#ifdef VERSIFEX_LIST_BLOCK_SIZE
    static constexpr qsizetype BlockSize = VERSIFEX_LIST_BLOCK_SIZE; // small, to test the edges
#else
    static constexpr qsizetype BlockSize = 1 << 17; // 128 KiB: a few visits of the scan's loop
#endif
    static_assert(BlockSize >= 4, "a block holds a byte-order mark and more");

    // Opens a list by name, relative to the working directory. On failure the stream in hand
    // stays as it was and errorString() tells the system's reason.
    bool open(const QString& name);
    // Takes a source already opened.
    void open(std::unique_ptr<BlockSource> source, const QString& name);

    bool isOpen() const {
        return source_ != nullptr;
    }
    QString fileName() const {
        return name_;
    }
    QString errorString() const {
        return error_;
    }

    // The next block; nothing when the list cannot be read to its size at opening. The
    // block's bytes stay valid until the next call on the reader.
    std::optional<ListBlock> nextBlock();
    // Starts again at the first line; what was learnt of the encoding is kept.
    void rewind();

    // The encoding: settled once every byte was seen or an invalid UTF-8 sequence was, until
    // then what the bytes read so far suggest.
    ListEncoding encoding() const;
    bool encodingSettled() const {
        return !detector_.stillValid() || validated_ == size_;
    }
    // Reads on to the end only to settle the encoding, leaving the reader at the end. False
    // when the list cannot be read.
    bool settleEncoding();

private:
    bool readMore(qsizetype* end);
    void validate(const char* bytes, qint64 size);
    qsizetype lastBreak(qsizetype from, qsizetype end) const;

    // A list whose encoding was settled, with the detector as it ended.
    struct KnownList {
        ListFingerprint fingerprint;
        Utf8Detector detector;
    };

    std::unique_ptr<BlockSource> source_; // the list in hand; null before the first opening
    QString name_;                        // the name it was opened by
    QString error_;                       // the reason for the last failure
    const char* window_ = nullptr;        // the bytes seen from offset base_ on, up to readTo_
    qint64 base_ = 0;
    qint64 size_ = 0;                // the list's size at opening: no read goes beyond
    qint64 readTo_ = 0;              // the file offset of the next byte to read
    qsizetype keptFrom_ = 0;         // window_[keptFrom_, keptTo_) is the start of a line
    qsizetype keptTo_ = 0;           //   not yet handed out; the next window starts there
    bool continues_ = false;         // the next block's first line began in this one
    bool skipLf_ = false;            // the last block ended in CR: a first LF is its break
    bool atStart_ = true;            // nothing handed out yet: a byte-order mark may come
    Utf8Detector detector_;          // has seen every byte before offset validated_
    qint64 validated_ = 0;           // the bytes from here on are new to the detector
    std::optional<KnownList> known_; // the last list settled: opened unchanged, not read
                                     //   again to settle its encoding
};
