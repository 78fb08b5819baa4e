#include "search/blocksource.h"

#include "search/mapguard.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemReason(int code) {
    return qt_error_string(code);
}

qint64 nanoseconds(const timespec& t) {
    return static_cast<qint64>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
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
    unmapWindow();
    ::close(fd_);
}

qint64 FileSource::viewAt(qint64 offset, qint64 size, const char** data) {
    if (guard_ >= 0 && mapguard::faulted(guard_))
        return fail(QStringLiteral("The list became shorter"));
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        return fail(systemReason(errno));
    // Nothing past the size at opening, nor past the end the file has now.
    const qint64 available = std::min(size_, static_cast<qint64>(info.st_size));
    const qint64 end = std::min(offset + size, available);
    if (end <= offset)
        return 0;
    if ((window_ == nullptr || offset < windowFrom_ || end > windowFrom_ + windowLength_) &&
        !mapWindow(offset, end, available))
        return -1;
    *data = window_ + (offset - windowFrom_);
    return end - offset;
}

// Maps a window from the page that holds offset on, to end at least and as far as the window
// reaches and bytes are available.
bool FileSource::mapWindow(qint64 offset, qint64 end, qint64 available) {
    unmapWindow();
    static const qint64 page = ::sysconf(_SC_PAGESIZE);
    const qint64 from = offset / page * page;
    const qint64 length = std::max(end, std::min(from + WindowSize, available)) - from;
    void* const mapped = ::mmap(nullptr, static_cast<size_t>(length), PROT_READ,
                                MAP_PRIVATE | MAP_POPULATE, fd_, static_cast<off_t>(from));
    if (mapped == MAP_FAILED) {
        fail(systemReason(errno));
        return false;
    }
    window_ = static_cast<char*>(mapped);
    windowFrom_ = from;
    windowLength_ = length;
    guard_ = mapguard::watch(window_, static_cast<size_t>(length));
    if (guard_ < 0) {
        unmapWindow();
        fail(QStringLiteral("Too many lists are being read at once"));
        return false;
    }
    return true;
}

void FileSource::unmapWindow() {
    if (window_ == nullptr)
        return;
    if (guard_ >= 0)
        mapguard::unwatch(guard_);
    ::munmap(window_, static_cast<size_t>(windowLength_));
    window_ = nullptr;
    windowLength_ = 0;
    guard_ = -1;
}

qint64 FileSource::fail(const QString& reason) {
    error_ = reason;
    return -1;
}
