#pragma once

#include "search/blocksource.h"

#include <QByteArray>
#include <algorithm>

// A word list held in memory that can fail as a disk does that breaks part-way through a file
// (from an offset on, views stop short there, then fail; or from the k-th view on), and that
// can shrink or grow after it was opened. Its size at opening is the size it was made with.
class MemorySource : public BlockSource {
public:
    explicit MemorySource(QByteArray bytes)
        : bytes_(std::move(bytes)), size_(bytes_.size()), available_(size_) {}

    void failFrom(qint64 offset) { failAt_ = offset; }
    void failFromRead(int k) { failRead_ = k; }
    // The bytes stay where they are, so that views already handed out stay valid.
    void shrinkTo(qint64 size) { available_ = std::min(available_, size); }
    // Only before the first view: the bytes may move.
    void append(const QByteArray& bytes) {
        bytes_ += bytes;
        available_ = bytes_.size();
    }
    void setFingerprint(std::optional<ListFingerprint> fingerprint) { fingerprint_ = fingerprint; }
    // Whether a view has failed.
    bool failed() const { return failed_; }
    // How far the views have reached.
    qint64 bytesRead() const { return viewedTo_; }

    qint64 viewAt(qint64 offset, qint64 size, const char** data) override {
        ++reads_;
        qint64 end = std::min(offset + size, available_);
        if ((failRead_ > 0 && reads_ >= failRead_) || (failAt_ >= 0 && offset >= failAt_)) {
            failed_ = true;
            return -1;
        }
        if (failAt_ >= 0)
            end = std::min(end, failAt_);
        const qint64 n = std::max<qint64>(0, end - offset);
        *data = bytes_.constData() + offset;
        viewedTo_ = std::max(viewedTo_, offset + n);
        return n;
    }
    QString errorString() const override { return QStringLiteral("Input/output error"); }
    qint64 size() const override { return size_; }
    std::optional<ListFingerprint> fingerprint() const override { return fingerprint_; }

private:
    QByteArray bytes_;
    qint64 size_;
    qint64 available_; // the list's bytes now
    qint64 failAt_ = -1;
    int failRead_ = 0;
    int reads_ = 0;
    qint64 viewedTo_ = 0;
    bool failed_ = false;
    std::optional<ListFingerprint> fingerprint_;
};
