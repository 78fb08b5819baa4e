#include "search/blocksource.h"

#include <QFile>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemReason(int code) {
    return qt_error_string(code);
}

qint64 nanoseconds(const timespec& t) {
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The file's fingerprint, unless it changed in the last two seconds: file systems stamp
// changes in steps, from the kernel's tick to FAT's two seconds, so a file written now may be
// written again, to the same size, under the same stamps.
std::optional<ListFingerprint> fingerprintOf(const struct stat& info) {
    constexpr qint64 CoarsestStamp = 2'000'000'000;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const qint64 changed = nanoseconds(info.st_ctim);
    if (nanoseconds(now) - changed < CoarsestStamp)
        return std::nullopt;
    return ListFingerprint{info.st_dev, info.st_ino, info.st_size, nanoseconds(info.st_mtim),
                           changed};
}
} // namespace

std::unique_ptr<FileSource> FileSource::open(const QString& path, QString* error) {
    // Non-blocking, so that a FIFO under a list's name cannot stall the opening.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        *error = systemReason(errno);
        return nullptr;
    }
    struct stat info {};
    QString reason;
    if (::fstat(fd, &info) != 0)
        reason = systemReason(errno);
    else if (S_ISDIR(info.st_mode))
        reason = systemReason(EISDIR);
    else if (!S_ISREG(info.st_mode))
        // A device or a pipe may never end: only regular files are word lists.
        reason = QStringLiteral("Not a regular file");
    if (!reason.isEmpty()) {
        ::close(fd);
        *error = reason;
        return nullptr;
    }
    return std::unique_ptr<FileSource>(new FileSource(fd, info.st_size, fingerprintOf(info)));
}

FileSource::~FileSource() {
    ::close(fd_);
}

qint64 FileSource::readAt(qint64 offset, char* data, qint64 size) {
    for (;;) {
        const ssize_t n = ::pread(fd_, data, static_cast<size_t>(size), static_cast<off_t>(offset));
        if (n >= 0)
            return n;
        if (errno != EINTR) {
            error_ = systemReason(errno);
            return -1;
        }
    }
}
