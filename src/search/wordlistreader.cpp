/*
 * Streams a list in blocks viewed in place from a BlockSource. nextBlock moves a window over the
 * source, readMore views it again from base_ as it grows, and lastBreak finds where whole lines
 * end; the unfinished line left over is carried into the next window through keptFrom_ and
 * keptTo_. Each byte seen for the first time goes once through the UTF-8 detector, counted by
 * validated_. A settled detector is stored with the source's fingerprint, so reopening the
 * unchanged list skips the check; rewind keeps the detector.
 */
#include "search/wordlistreader.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
constexpr qsizetype ByteOrderMarkSize = 3;
} // namespace

bool WordListReader::open(const QString& name) {
    QString reason;
    auto source = FileSource::open(name, &reason);
    if (!source) {
        error_ = reason;
        return false;
    }
    open(std::move(source), name);
    return true;
}

void WordListReader::open(std::unique_ptr<BlockSource> source, const QString& name) {
    source_ = std::move(source);
    name_ = name;
    error_.clear();
    size_ = source_->size();
    const std::optional<ListFingerprint> fingerprint = source_->fingerprint();
    // A matching fingerprint restores the settled detector and counts all size_ bytes as
    // validated, so encodingSettled() holds at once and no byte is fed again.
    const bool known = known_ && fingerprint && known_->fingerprint == *fingerprint;
    detector_ = known ? known_->detector : Utf8Detector();
    validated_ = known ? size_ : 0;
    rewind();
}

void WordListReader::rewind() {
    window_ = nullptr;
    base_ = readTo_ = 0;
    keptFrom_ = keptTo_ = 0;
    continues_ = skipLf_ = false;
    atStart_ = true;
}

ListEncoding WordListReader::encoding() const {
    const bool utf8 = encodingSettled() ? detector_.isUtf8() : detector_.looksUtf8();
    return utf8 ? ListEncoding::Utf8 : ListEncoding::Windows1252;
}

// Sees the window again from its start, as far as a block reaches: *end grows to the bytes
// seen. The bytes new to the detector are validated.
bool WordListReader::readMore(qsizetype* end) {
    const qint64 want = std::min<qint64>(BlockSize, size_ - base_);
    const char* data = nullptr;
    const qint64 n = source_->viewAt(base_, want, &data);
    // A view that does not grow past the bytes already seen is a failure: a negative count is the
    // source's error, anything else means the list ended before its size at opening.
    if (n <= *end) {
        error_ = n < 0 ? source_->errorString() : QStringLiteral("The list became shorter");
        return false;
    }
    window_ = data;
    readTo_ = base_ + n;
    // Only bytes past both the old end and validated_ are fed: with base_ 100, *end 20, n 50 and
    // validated_ 130, fresh is min(30, 20) = 20, the bytes at offsets 130 to 149, which are the
    // tail of the view.
    const qint64 fresh = std::min(n - *end, readTo_ - validated_);
    if (fresh > 0 && detector_.stillValid())
        validate(window_ + n - fresh, fresh);
    *end = n;
    return true;
}

// Feeds the detector the bytes up to validated_ + size, and keeps the outcome once settled.
void WordListReader::validate(const char* bytes, qint64 size) {
    detector_.feed(QByteArrayView(bytes, size));
    validated_ += size;
    if (!encodingSettled())
        return;
    if (const std::optional<ListFingerprint> fingerprint = source_->fingerprint())
        known_ = KnownList{*fingerprint, detector_};
}

qsizetype WordListReader::lastBreak(qsizetype from, qsizetype end) const {
    const char* const b = window_;
    const auto* lf =
        static_cast<const char*>(::memrchr(b + from, '\n', static_cast<size_t>(end - from)));
    // The CR search starts after the last LF, so the CR of a CR LF pair is passed over and its LF
    // ends the line, while a lone CR after it ends a later line: in ab CR LF cd CR ef the LF is at
    // 3 and the CR at 6, so 6 is returned.
    const qsizetype afterLf = lf ? lf - b + 1 : from;
    const auto* cr =
        static_cast<const char*>(::memrchr(b + afterLf, '\r', static_cast<size_t>(end - afterLf)));
    if (cr)
        return cr - b;
    return lf ? lf - b : -1;
}

std::optional<ListBlock> WordListReader::nextBlock() {
    // The window moves on to the start of the line the last block left over.
    window_ += keptFrom_;
    base_ += keptFrom_;
    // end is the length of the leftover line; readMore views those bytes again and adds to them.
    qsizetype end = keptTo_ - keptFrom_;
    keptFrom_ = keptTo_ = 0;
    qsizetype begin = 0;
    qsizetype searched = end; // no line break lies before it
    ListBlock block;
    block.continuesLine = continues_;
    for (;;) {
        // The window is refilled until it holds a full block or reaches the list's end; a failed
        // read drops the block.
        if (readTo_ < size_ && end < BlockSize && !readMore(&end))
            return std::nullopt;
        const char* const b = window_;
        if (atStart_) {
            // Wait for more only while the bytes may still be a byte-order mark.
            if (end < ByteOrderMarkSize && readTo_ < size_ &&
                std::memcmp(b, ByteOrderMark, static_cast<size_t>(end)) == 0)
                continue;
            if (end >= ByteOrderMarkSize && std::memcmp(b, ByteOrderMark, ByteOrderMarkSize) == 0)
                begin = ByteOrderMarkSize;
            atStart_ = false;
        }
        // A CR that closed the last block may be the first half of a CR LF, so a leading LF is
        // swallowed; with no byte in the window yet, the check waits for the next read.
        if (skipLf_ && begin < end) {
            begin += b[begin] == '\n' ? 1 : 0;
            skipLf_ = false;
        }
        searched = std::max(searched, begin);
        // Once every byte is in view, the rest goes out as the last block; with keptFrom_ at end,
        // the next call hands out an empty last block.
        if (readTo_ == size_) {
            block.bytes = QByteArrayView(b + begin, end - begin);
            block.last = true;
            keptFrom_ = keptTo_ = end;
            continues_ = false;
            return block;
        }
        const qsizetype at = lastBreak(searched, end);
        if (at >= 0) {
            block.bytes = QByteArrayView(b + begin, at + 1 - begin);
            keptFrom_ = at + 1;
            keptTo_ = end;
            continues_ = false;
            // Only a CR at the very end of the bytes seen can have an LF still unread after it; a
            // CR found earlier has no LF after it, since lastBreak chose it after the last LF.
            skipLf_ = b[at] == '\r' && at + 1 == end;
            return block;
        }
        searched = end;
        // begin is above zero only after a byte-order mark or a swallowed LF; dropping those bytes
        // lets the next read fill a whole block of the line before it is split.
        if (end == BlockSize && begin > 0) {
            // The window starts again where the line does, to see a whole block of it.
            window_ += begin;
            base_ += begin;
            end -= begin;
            searched = end;
            begin = 0;
        } else if (end == BlockSize) {
            block.bytes = QByteArrayView(b, end);
            block.lineGoesOn = true;
            keptFrom_ = keptTo_ = end;
            continues_ = true;
            return block;
        }
    }
}

bool WordListReader::settleEncoding() {
    // Each pass views the next block from readTo_ with nothing kept, only so that readMore feeds
    // its bytes to the detector.
    while (!encodingSettled()) {
        window_ = nullptr;
        base_ = readTo_;
        qsizetype end = 0;
        if (!readMore(&end))
            return false;
    }
    // The reader is left at the end, so until rewind nextBlock hands out only an empty last block.
    window_ = nullptr;
    base_ = readTo_ = size_;
    keptFrom_ = keptTo_ = 0;
    continues_ = skipLf_ = atStart_ = false;
    return true;
}
