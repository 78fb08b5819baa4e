#pragma once

#include "search/blocksource.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

// A word list held in memory that can fail as a disk does that breaks part-way through a file
// (from an offset on, reads stop short there, then fail; or from the k-th read on), and that
// can shrink or grow after it was opened. Its size at opening is the size it was made with.
class MemorySource : public BlockSource {
public:
    explicit MemorySource(QByteArray bytes) : bytes_(std::move(bytes)), size_(bytes_.size()) {}

    void failFrom(qint64 offset) { failAt_ = offset; }
    void failFromRead(int k) { failRead_ = k; }
    void shrinkTo(qint64 size) { bytes_.truncate(size); }
    void append(const QByteArray& bytes) { bytes_ += bytes; }
    void setFingerprint(std::optional<ListFingerprint> fingerprint) { fingerprint_ = fingerprint; }
    // Whether a read has failed.
    bool failed() const { return failed_; }
    // The bytes handed out by all reads together.
    qint64 bytesRead() const { return bytesRead_; }

    qint64 readAt(qint64 offset, char* data, qint64 size) override {
        ++reads_;
        qint64 end = std::min<qint64>(offset + size, bytes_.size());
        if ((failRead_ > 0 && reads_ >= failRead_) || (failAt_ >= 0 && offset >= failAt_)) {
            failed_ = true;
            return -1;
        }
        if (failAt_ >= 0)
            end = std::min(end, failAt_);
        const qint64 n = std::max<qint64>(0, end - offset);
        std::memcpy(data, bytes_.constData() + offset, static_cast<size_t>(n));
        bytesRead_ += n;
        return n;
    }
    QString errorString() const override { return QStringLiteral("Input/output error"); }
    qint64 size() const override { return size_; }
    std::optional<ListFingerprint> fingerprint() const override { return fingerprint_; }

private:
    QByteArray bytes_;
    qint64 size_;
    qint64 failAt_ = -1;
    int failRead_ = 0;
    int reads_ = 0;
    qint64 bytesRead_ = 0;
    bool failed_ = false;
    std::optional<ListFingerprint> fingerprint_;
};
