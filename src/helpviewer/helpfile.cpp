#include "helpviewer/controlescapes.h"
#include "helpviewer/filenames.h"
#include "helpviewer/helpdocument.h"

#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace versifex::help {

namespace {

// The text in the encoding that a byte-order mark or a <meta> charset names, else UTF-8 when it
// is valid, else Windows-1252.
QString decodedHelp(const QByteArray& data) {
    QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
    if (decoder.isValid()) {
        QString text = decoder.decode(data);
        if (!decoder.hasError())
            return text;
    }
    // Not valid UTF-8 and no other character set named: read as Windows-1252.
    QStringDecoder windows("windows-1252");
    if (windows.isValid())
        return windows.decode(data);
    return QString::fromLatin1(data);
}

LoadedHelp builtInBecause(const QString& problem, bool missing = false) {
    return {HelpDocument::builtIn(), true, problem, missing};
}

// A file descriptor that is closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Reads up to `limit` bytes; the system's error code, or 0.
int readUpTo(int fd, qint64 limit, QByteArray* data) {
    data->resize(limit);
    qint64 got = 0;
    while (got < limit) {
        const ssize_t read = ::read(fd, data->data() + got, limit - got);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return errno;
        if (read == 0)
            break;
        got += read;
    }
    data->truncate(got);
    return 0;
}

} // namespace

LoadedHelp loadHelp(const QString& path) {
    if (path.isEmpty())
        return builtInBecause({});
    const auto cannotRead = [&](int error) {
        return builtInBecause(
            QStringLiteral("%1 cannot be read: %2.").arg(path, qt_error_string(error)));
    };
    // Without waiting for a writer, should the name be a pipe; the checks below are made on
    // what was opened, so nothing can be swapped in between.
    const Descriptor file(
        ::open(encodedFileName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.fd() < 0 && (errno == ENOENT || errno == ENOTDIR))
        return builtInBecause(QStringLiteral("%1 does not exist.").arg(path), true);
    if (file.fd() < 0)
        return cannotRead(errno);
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0)
        return cannotRead(errno);
    if (!S_ISREG(info.st_mode))
        return builtInBecause(QStringLiteral("%1 is not a file.").arg(path));
    const QString tooLarge =
        QStringLiteral("%1 is larger than %2 MB.").arg(path).arg(MaxHelpFileSize / (1024 * 1024));
    if (info.st_size > MaxHelpFileSize)
        return builtInBecause(tooLarge);
    QByteArray data;
    // Read to the size at opening, and a byte past it: a file grown past the bound since is
    // refused too.
    if (const int error =
            readUpTo(file.fd(), std::min<qint64>(info.st_size, MaxHelpFileSize) + 1, &data))
        return cannotRead(error);
    if (data.size() > MaxHelpFileSize)
        return builtInBecause(tooLarge);
    HelpDocument document;
    const QString problem = HelpDocument::fromHtml(decodedHelp(data), &document);
    if (!problem.isEmpty())
        return builtInBecause(QStringLiteral("%1 cannot be shown: %2.").arg(path, problem));
    return {document, false, {}};
}

QString LoadedHelp::message() const {
    return problem.isEmpty()
               ? QString()
               : withControlsEscaped(problem + QStringLiteral(" Showing the built-in help."));
}

} // namespace versifex::help
