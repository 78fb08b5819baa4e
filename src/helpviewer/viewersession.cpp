#include "helpviewer/viewersession.h"

#include "helpviewer/controlescapes.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace versifex::help {

namespace {

// How long a start waits for the running viewer, which may be busy opening a large help file.
constexpr int HandOverTimeoutMs = 10000;
constexpr char Taken = '1';

// The socket on which the session's viewer listens.
QString socketIn(const QString& folder) {
    return folder + QStringLiteral("/versifex-help.socket");
}

} // namespace

ViewerSession::ViewerSession(const QString& folder, QObject* parent)
    : QObject(parent), folder_(folder) {}

bool ViewerSession::handOverOrListen(const ViewerRequest& request) {
    // Without a runtime folder each start is a viewer of its own.
    if (folder_.isEmpty())
        return false;
    QLockFile lock(folder_ + QStringLiteral("/versifex-help.lock"));
    if (!lock.lock())
        return false;
    if (handOver(request))
        return true;
    listen();
    return false;
}

bool ViewerSession::handOver(const ViewerRequest& request) const {
    QLocalSocket socket;
    socket.connectToServer(socketIn(folder_));
    if (!socket.waitForConnected(HandOverTimeoutMs))
        return false;
    QDataStream out(&socket);
    out << request.helpFile << static_cast<qint32>(request.command);
    socket.flush();
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(HandOverTimeoutMs))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == Taken;
}

void ViewerSession::listen() {
    const QString name = socketIn(folder_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket that no viewer answered on under the lock was left by one that ended (or hangs).
    QLocalServer::removeServer(name);
    if (!server_->listen(name))
        qWarning("versifex-help: cannot listen on %s: %s", qPrintable(withControlsEscaped(name)),
                 qPrintable(server_->errorString()));
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this,
                    [this, socket] { readRequest(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            readRequest(socket);
        }
    });
}

void ViewerSession::readRequest(QLocalSocket* socket) {
    QDataStream in(socket);
    in.startTransaction();
    ViewerRequest request;
    qint32 command = 0;
    in >> request.helpFile >> command;
    if (!in.commitTransaction())
        return;
    request.command = command;
    emit requested(request);
    socket->putChar(Taken);
    socket->flush();
    socket->disconnectFromServer();
}

} // namespace versifex::help
