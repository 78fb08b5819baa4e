/*
 * Collects hits as decoded text and writes them out in blocks through write(), which retries after
 * partial or interrupted writes. take() counts or skips each hit, flush() writes the held text and
 * records how many hits are out, and restart() rewinds the count to that number, so a rescan
 * passes over hits already written.
 */
#include "find/hitoutput.h"

#include <cerrno>
#include <unistd.h>

namespace {
// Characters held before they are written: up to 192 KiB of UTF-8.
constexpr qsizetype WriteAt = 1 << 16;
} // namespace

bool HitPrinter::take(QByteArrayView bytes, bool cut, const ListCodec& codec) {
    if (state_ != State::Open)
        return false;
    if (skip_ > 0) {
        --skip_;
        return true;
    }
    ++hits_;
    codec.appendHit(held_, bytes, cut);
    held_ += u'\n';
    // Read as Windows-1252 while unsettled, the list has shown nothing beyond ASCII yet.
    const bool certain = dic_.encodingSettled() || codec.encoding() == ListEncoding::Windows1252;
    // Held text goes out only once it reaches WriteAt characters and its decoding can no longer
    // change; until then it stays held.
    return held_.size() < WriteAt || !certain || flush();
}

void HitPrinter::restart() {
    held_.clear();
    hits_ = written_;
    skip_ = written_;
}

bool HitPrinter::flush() {
    if (state_ != State::Open)
        return false;
    if (!held_.isEmpty() && !write(held_.toUtf8()))
        return false;
    held_.clear();
    written_ = hits_;
    return true;
}

bool HitPrinter::write(const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, data, static_cast<size_t>(left));
        if (n >= 0) {
            data += n;
            left -= n;
        } else if (errno == EPIPE) {
            state_ = State::Closed;
            return false;
        } else if (errno != EINTR) {
            state_ = State::Failed;
            error_ = qt_error_string(errno);
            return false;
        }
    }
    return true;
}
