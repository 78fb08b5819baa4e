#pragma once

#include "search/rhymescan.h"
#include "search/wordlistreader.h"

#include <QByteArray>
#include <QString>

// Writes the hits to a file descriptor, one per line in UTF-8, in blocks of about 64 KiB. A
// hit reads as the results box shows it: control characters as U+FFFD, a long one shortened.
// Hits decoded as UTF-8 are held until the list's encoding is settled, since a list that
// proves to be Windows-1252 is scanned again.
class HitPrinter final : public HitSink {
public:
    HitPrinter(const WordListReader& dic, int fd) : dic_(dic), fd_(fd) {}

    bool take(QByteArrayView bytes, bool cut, const ListCodec& codec) override;
    void restart() override;
    // Writes what is held. False when the output failed or was closed.
    bool flush();

    qint64 hits() const { return hits_; }
    // The reader of the output went away: no more is written, and that is no error.
    bool closed() const { return state_ == State::Closed; }
    // Why the output failed, when it did and was not closed.
    QString errorString() const { return error_; }

private:
    enum class State { Open, Closed, Failed };
    bool write(const QByteArray& bytes);

    const WordListReader& dic_;
    int fd_;
    QString held_;       // decoded hits not yet written, each followed by a line feed
    qint64 hits_ = 0;    // hits taken, written or held
    qint64 written_ = 0; // hits written out, all read before any doubt about the encoding
    qint64 skip_ = 0;    // after a restart: hits written already, passed over once more
    State state_ = State::Open;
    QString error_;
};

// Counts the hits.
class HitCounter final : public HitSink {
public:
    bool take(QByteArrayView, bool, const ListCodec&) override {
        ++hits_;
        return true;
    }
    void restart() override { hits_ = 0; }
    qint64 hits() const { return hits_; }

private:
    qint64 hits_ = 0;
};
