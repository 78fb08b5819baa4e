#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace versifex::help {

// What one start of the viewer asks to show.
struct ViewerRequest {
    QString helpFile; // an absolute path; empty: the built-in help
    int command = 0;
};

// The most a request may take on the socket: a path as long as the system allows, and more.
inline constexpr quint32 MaxRequestSize = 16 * 1024;

// A request as it is sent: its size (32 bits, big-endian), then the help file and the command
// as QDataStream writes them.
QByteArray encodedRequest(const ViewerRequest& request);

// Gathers one request from a connection as its bytes arrive, taking only what it still needs,
// so that each byte is read once.
class RequestReader {
public:
    enum class State { Incomplete, Complete, Invalid };

    // Reads what `device` has of the request. Invalid: the request is larger than
    // MaxRequestSize or is no request.
    State readFrom(QIODevice* device);
    // The request, once readFrom() said Complete.
    const ViewerRequest& request() const { return request_; }

private:
    State parse();

    QByteArray received_;
    qint64 size_ = -1; // the size the request gave; -1 until its first four bytes are here
    ViewerRequest request_;
};

} // namespace versifex::help
