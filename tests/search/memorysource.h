#pragma once

#include "search/blocksource.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

// A word list held in memory that can be made to fail from a given offset on, as a disk
// does that breaks part-way through a file: reads stop short there, then fail.
class MemorySource : public BlockSource {
public:
    explicit MemorySource(QByteArray bytes) : bytes_(std::move(bytes)) {}

    void failFrom(qint64 offset) { failAt_ = offset; }

    qint64 readAt(qint64 offset, char* data, qint64 size) override {
        qint64 end = std::min<qint64>(offset + size, bytes_.size());
        if (failAt_ >= 0) {
            if (offset >= failAt_)
                return -1;
            end = std::min(end, failAt_);
        }
        const qint64 n = std::max<qint64>(0, end - offset);
        std::memcpy(data, bytes_.constData() + offset, size_t(n));
        return n;
    }
    QString errorString() const override { return QStringLiteral("Input/output error"); }

private:
    QByteArray bytes_;
    qint64 failAt_ = -1;
};
