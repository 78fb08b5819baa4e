#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace versifex::help {

// What one start of the viewer asks to show.
struct ViewerRequest {
    QString helpFile; // an absolute path; empty: the built-in help
    int command = 0;
};

// One viewer for each user session: the first start of the viewer listens on a local socket in
// the session's runtime folder, and each later start hands its request over to it and ends.
class ViewerSession : public QObject {
    Q_OBJECT
public:
    // `folder` holds the socket and a lock file: the user's runtime folder (XDG_RUNTIME_DIR).
    explicit ViewerSession(const QString& folder, QObject* parent = nullptr);

    // Hands `request` to the viewer already listening and returns true once it has taken it.
    // Otherwise this viewer listens from now on (a socket left behind by a viewer that ended
    // is replaced) and false is returned. A lock file makes the choice one start at a time.
    // Without a folder, or when the lock cannot be made, it only returns false.
    bool handOverOrListen(const ViewerRequest& request);

signals:
    // A later start asked this viewer to show `request`.
    void requested(const versifex::help::ViewerRequest& request);

private:
    bool handOver(const ViewerRequest& request) const;
    void listen();
    void readRequest(QLocalSocket* socket);

    QString folder_;
    QLocalServer* server_ = nullptr;
};

} // namespace versifex::help
