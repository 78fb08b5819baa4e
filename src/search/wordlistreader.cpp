#include "search/wordlistreader.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr qint64 DetectChunk = 64 * 1024;
}

bool WordListReader::open(const QString& name) {
    QString reason;
    auto source = FileSource::open(name, &reason);
    if (!source) {
        error_ = reason;
        return false;
    }
    return open(std::move(source), name);
}

bool WordListReader::open(std::unique_ptr<BlockSource> source, const QString& name) {
    ListEncoding encoding = ListEncoding::Windows1252;
    QString reason;
    if (!detectEncoding(*source, &encoding, &reason)) {
        error_ = reason;
        return false;
    }
    source_ = std::move(source);
    name_ = name;
    error_.clear();
    encoding_ = encoding;
    block_.resize(BlockSize);
    blockOffset_ = 0;
    pos_ = end_ = 0;
    eof_ = failed_ = pendingLf_ = blockHasCr_ = false;
    return true;
}

bool WordListReader::detectEncoding(BlockSource& source, ListEncoding* encoding, QString* error) {
    std::vector<char> chunk(DetectChunk);
    Utf8Detector detector;
    for (qint64 offset = 0; detector.stillValid();) {
        const qint64 n = source.readAt(offset, chunk.data(), DetectChunk);
        if (n < 0) {
            *error = source.errorString();
            return false;
        }
        if (n == 0)
            break;
        detector.feed(QByteArrayView(chunk.data(), n));
        offset += n;
    }
    *encoding = detector.isUtf8() ? ListEncoding::Utf8 : ListEncoding::Windows1252;
    return true;
}

bool WordListReader::refill() {
    if (pos_ > 0) {
        std::memmove(block_.data(), block_.data() + pos_, size_t(end_ - pos_));
        blockOffset_ += pos_;
        end_ -= pos_;
        pos_ = 0;
    }
    const qint64 n = source_->readAt(blockOffset_ + end_, block_.data() + end_, BlockSize - end_);
    if (n < 0) {
        error_ = source_->errorString();
        failed_ = true;
        return false;
    }
    eof_ = n == 0;
    end_ += n;
    blockHasCr_ = std::memchr(block_.data(), '\r', size_t(end_)) != nullptr;
    return true;
}

bool WordListReader::settle() {
    for (;;) {
        if (pos_ < end_) {
            if (pendingLf_) {
                pendingLf_ = false;
                if (block_[pos_] == '\n') {
                    ++pos_;
                    continue;
                }
            }
            return true;
        }
        if (eof_) {
            pendingLf_ = false;
            return true;
        }
        if (!refill())
            return false;
    }
}

qsizetype WordListReader::findBreak(qsizetype from) const {
    const char* b = block_.data();
    const auto* lf = static_cast<const char*>(std::memchr(b + from, '\n', size_t(end_ - from)));
    const qsizetype limit = lf ? lf - b : end_;
    if (blockHasCr_) {
        const auto* cr =
            static_cast<const char*>(std::memchr(b + from, '\r', size_t(limit - from)));
        if (cr)
            return cr - b;
    }
    return lf ? limit : -1;
}

void WordListReader::consumeBreak(qsizetype at) {
    pos_ = at + 1;
    if (block_[at] == '\r')
        pendingLf_ = true; // CR LF: the LF is skipped before the next line
}

WordListReader::Status WordListReader::readLine(ListLine& line) {
    if (failed_ || !settle())
        return Status::Error;
    if (pos_ == end_)
        return Status::End;
    for (qsizetype from = pos_;;) {
        const qsizetype at = findBreak(from);
        if (at >= 0 || eof_) {
            const qsizetype stop = at >= 0 ? at : end_;
            line.offset = blockOffset_ + pos_;
            line.length = stop - pos_;
            line.view = QByteArrayView(block_.data() + pos_, line.length);
            if (at >= 0)
                consumeBreak(at);
            else
                pos_ = end_;
            return Status::Line;
        }
        if (pos_ == 0 && end_ == BlockSize)
            return readLongLine(line);
        from = end_ - pos_;
        if (!refill())
            return Status::Error;
    }
}

WordListReader::Status WordListReader::readLongLine(ListLine& line) {
    // The line is longer than a block: walk on to its end, keeping only its place.
    line.offset = blockOffset_;
    line.view = {};
    for (;;) {
        pos_ = end_;
        if (!refill())
            return Status::Error;
        const qsizetype at = findBreak(0);
        if (at >= 0 || eof_) {
            const qsizetype stop = at >= 0 ? at : end_;
            line.length = blockOffset_ + stop - line.offset;
            if (at >= 0)
                consumeBreak(at);
            else
                pos_ = end_;
            return Status::Line;
        }
    }
}

bool WordListReader::readFully(qint64 offset, char* data, qint64 size) {
    while (size > 0) {
        const qint64 n = source_->readAt(offset, data, size);
        if (n <= 0) {
            error_ = n < 0 ? source_->errorString() : QStringLiteral("The list became shorter");
            failed_ = true;
            return false;
        }
        offset += n;
        data += n;
        size -= n;
    }
    return true;
}

QByteArrayView WordListReader::tail(const ListLine& line, qsizetype n) {
    const qsizetype count = qsizetype(std::min<qint64>(n, line.length));
    if (line.inBlock())
        return line.view.last(count);
    scratch_.resize(size_t(count));
    if (!readFully(line.offset + line.length - count, scratch_.data(), count))
        return {};
    return QByteArrayView(scratch_.data(), count);
}

bool WordListReader::equals(const ListLine& line, QByteArrayView text) {
    if (line.length != text.size())
        return false;
    if (line.inBlock())
        return line.view == text;
    scratch_.resize(DetectChunk);
    for (qint64 done = 0; done < line.length;) {
        const qint64 n = std::min<qint64>(DetectChunk, line.length - done);
        if (!readFully(line.offset + done, scratch_.data(), n) ||
            std::memcmp(scratch_.data(), text.data() + done, size_t(n)) != 0)
            return false;
        done += n;
    }
    return true;
}

QByteArray WordListReader::bytes(const ListLine& line) {
    if (line.inBlock())
        return line.view.toByteArray();
    QByteArray whole(qsizetype(line.length), Qt::Uninitialized);
    if (!readFully(line.offset, whole.data(), line.length))
        return {};
    return whole;
}
