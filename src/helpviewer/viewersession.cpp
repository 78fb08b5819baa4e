#include "helpviewer/viewersession.h"

#include "helpviewer/controlescapes.h"
#include "helpviewer/requestlistener.h"

#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

#include <memory>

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
    if (!lock.tryLock(LockTimeoutMs))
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
    socket.write(encodedRequest(request));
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
    listener_ = new RequestListener(this);
    // A socket that no viewer answered on under the lock was left by one that ended (or hangs):
    // the listener replaces it.
    if (!listener_->listen(name))
        qWarning("versifex-help: cannot listen on %s: %s", qPrintable(withControlsEscaped(name)),
                 qPrintable(listener_->errorString()));
    connect(listener_, &RequestListener::connected, this, &ViewerSession::serve);
}

// Reads one request as it arrives, answers it and closes the connection; a connection that
// stays silent for IdleTimeoutMs or sends no request is closed without an answer.
void ViewerSession::serve(QLocalSocket* socket) {
    auto reader = std::make_shared<RequestReader>();
    auto* idle = new QTimer(socket);
    idle->setSingleShot(true);
    const auto close = [socket] {
        socket->abort();
        socket->deleteLater();
    };
    connect(idle, &QTimer::timeout, socket, close);
    const auto readRequest = [this, socket, reader, idle, close] {
        idle->start(IdleTimeoutMs);
        switch (reader->readFrom(socket)) {
        case RequestReader::State::Incomplete:
            return;
        case RequestReader::State::Invalid:
            close();
            return;
        case RequestReader::State::Complete:
            disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
            emit requested(reader->request());
            socket->putChar(Taken);
            socket->flush();
            socket->disconnectFromServer();
            return;
        }
    };
    connect(socket, &QLocalSocket::readyRead, this, readRequest);
    readRequest();
}

} // namespace versifex::help
