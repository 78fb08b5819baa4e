#include "search/blocksource.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemReason(int code) {
    return qt_error_string(code);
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
    return std::unique_ptr<FileSource>(new FileSource(fd, info.st_size));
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
