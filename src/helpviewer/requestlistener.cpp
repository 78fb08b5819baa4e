/*
 * Listens on a Unix socket file through the system calls directly, so that it decides itself what
 * happens when accepting fails. listen() binds the socket and records the socket file's device and
 * inode. A QSocketNotifier then calls acceptWaiting(), which accepts clients until the queue is
 * empty, wraps each in a QLocalSocket through take() and counts it in open_. At MaxConnections, or
 * after a failed accept, the notifier is turned off; closed() or the retry timer turns accepting
 * on again.
 */
#include "helpviewer/requestlistener.h"

#include "helpviewer/filenames.h"

#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace versifex::help {

namespace {

// How long accepting rests after it failed for want of resources.
constexpr int RetryMs = 250;
// The length of the system's queue of clients not yet accepted, as given to ::listen().
constexpr int Backlog = 64;

} // namespace

RequestListener::RequestListener(QObject* parent) : QObject(parent), retry_(new QTimer(this)) {
    retry_->setSingleShot(true);
    retry_->setInterval(RetryMs);
    connect(retry_, &QTimer::timeout, this, &RequestListener::acceptWaiting);
}

RequestListener::~RequestListener() {
    // Nothing was bound when listen() never succeeded, so there is no file to remove.
    if (fd_ < 0)
        return;
    ::close(fd_);
    const QByteArray path = encodedFileName(path_);
    struct stat info {};
    // lstat, so a link put at the path is not followed; only a file with the recorded device and
    // inode, the socket made here, is unlinked.
    if (::lstat(path.constData(), &info) == 0 && info.st_dev == device_ && info.st_ino == inode_)
        ::unlink(path.constData());
}

bool RequestListener::listen(const QString& path) {
    const QByteArray name = encodedFileName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path needs room for the name and the zero after it, which the zeroed address supplies:
    // with Linux's 108 bytes, a name of 107 bytes fits and one of 108 is refused.
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
        error_ = QStringLiteral("the socket's path is too long");
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    ::unlink(name.constData());
    struct stat info {};
    // No client can connect before listen(): the access is set first.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(name.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, Backlog) != 0 ||
        ::stat(name.constData(), &info) != 0) {
        error_ = qt_error_string(errno);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    path_ = path;
    fd_ = fd;
    device_ = info.st_dev;
    inode_ = info.st_ino;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &RequestListener::acceptWaiting);
    return true;
}

void RequestListener::acceptWaiting() {
    for (;;) {
        // At MaxConnections further clients stay queued; closed() turns the notifier on again when
        // a connection ends.
        if (open_ >= MaxConnections) {
            notifier_->setEnabled(false);
            return;
        }
        const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client >= 0) {
            take(client);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            notifier_->setEnabled(true);
            return;
        } else if (errno != EINTR && errno != ECONNABORTED) {
            pause();
            return;
        }
    }
}

void RequestListener::take(int client) {
    auto* socket = new QLocalSocket(this);
    if (!socket->setSocketDescriptor(client)) {
        ::close(client);
        delete socket;
        return;
    }
    ++open_;
    connect(socket, &QObject::destroyed, this, &RequestListener::closed);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    emit connected(socket);
}

// Accepting failed for want of a resource: the waiting client stays queued, and the notifier,
// which would report it again at once, rests for a moment.
void RequestListener::pause() {
    notifier_->setEnabled(false);
    retry_->start();
}

void RequestListener::closed() {
    --open_;
    if (!retry_->isActive())
        notifier_->setEnabled(true);
}

} // namespace versifex::help
