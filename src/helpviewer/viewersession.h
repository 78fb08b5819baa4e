#pragma once

#include "helpviewer/viewerrequest.h"

#include <QObject>
#include <QString>

class QLocalSocket;

namespace versifex::help {

class RequestListener;

// One viewer for each user session: the first start of the viewer listens on a local socket in
// the session's runtime folder, and each later start hands its request over to it and ends.
class ViewerSession : public QObject {
    Q_OBJECT
public:
    // How long a start waits for the lock file: a start that holds it and hangs leaves the
    // later ones to be viewers of their own after this.
    static constexpr int LockTimeoutMs = 2000;
    // A connection that sends nothing for this long is closed.
    static constexpr int IdleTimeoutMs = 2000;

    // `folder` holds the socket and a lock file: the user's runtime folder (XDG_RUNTIME_DIR).
    explicit ViewerSession(const QString& folder, QObject* parent = nullptr);

    // Hands `request` to the viewer already listening and returns true once it has taken it.
    // Otherwise this viewer listens from now on (a socket left behind by a viewer that ended
    // is replaced) and false is returned. A lock file makes the choice one start at a time.
    // Without a folder, or when the lock cannot be had within LockTimeoutMs, it only returns
    // false.
    bool handOverOrListen(const ViewerRequest& request);

signals:
    // A later start asked this viewer to show `request`.
    void requested(const versifex::help::ViewerRequest& request);

private:
    bool handOver(const ViewerRequest& request) const;
    void listen();
    void serve(QLocalSocket* socket);

    QString folder_;
    RequestListener* listener_ = nullptr;
};

} // namespace versifex::help
