#pragma once

#include <QObject>
#include <QString>

#include <sys/types.h>

class QLocalSocket;
class QSocketNotifier;
class QTimer;

namespace versifex::help {

// The socket the session's viewer listens on, for clients of the same user. It keeps at most
// MaxConnections connections open: more wait in the system's queue until one ends. When
// accepting fails (no file descriptors left, say), it tries again a moment later: the socket
// file stays and the viewer goes on listening, unlike a QLocalServer, which then closes and
// removes its socket.
class RequestListener : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxConnections = 4;

    explicit RequestListener(QObject* parent = nullptr);
    // Removes the socket file, unless another viewer has put its own in its place.
    ~RequestListener() override;

    // Listens on a new socket at `path` (a socket left there is replaced), which only this user
    // may use. False with errorString() when the system refuses.
    bool listen(const QString& path);
    QString errorString() const { return error_; }

signals:
    // A client connected; the socket is a child of the listener, deleted when it ends.
    void connected(QLocalSocket* socket);

private:
    void acceptWaiting();
    void take(int client);
    void pause();
    void closed();

    QString path_;
    QString error_;
    int fd_ = -1;
    dev_t device_ = 0; // the socket file made, told from one put in its place
    ino_t inode_ = 0;
    int open_ = 0;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* retry_ = nullptr;
};

} // namespace versifex::help
