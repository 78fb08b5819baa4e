/*
 * Frames a ViewerRequest with a four-byte big-endian size. RequestReader first gathers those four
 * bytes into size_, then exactly size_ more bytes, and only then parses them. For example, a
 * helpFile of "/a" is written as a 4-byte length and 4 bytes of UTF-16, and the command takes 4
 * more, so the header holds 12.
 */
#include "helpviewer/viewerrequest.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace versifex::help {

namespace {

constexpr qint64 SizeBytes = 4;

} // namespace

QByteArray encodedRequest(const ViewerRequest& request) {
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out << request.helpFile << static_cast<qint32>(request.command);
    QByteArray size(SizeBytes, '\0');
    qToBigEndian(static_cast<quint32>(payload.size()), size.data());
    return size + payload;
}

RequestReader::State RequestReader::readFrom(QIODevice* device) {
    if (size_ < 0) {
        received_ += device->read(SizeBytes - received_.size());
        if (received_.size() < SizeBytes)
            return State::Incomplete;
        size_ = qFromBigEndian<quint32>(received_.constData());
        // A size of 0 passes this check; parse() then reads past the end and reports Invalid.
        if (size_ > MaxRequestSize)
            return State::Invalid;
        received_.clear();
    }
    received_ += device->read(size_ - received_.size());
    return received_.size() < size_ ? State::Incomplete : parse();
}

RequestReader::State RequestReader::parse() {
    QDataStream in(received_);
    qint32 command = 0;
    in >> request_.helpFile >> command;
    request_.command = command;
    return in.status() == QDataStream::Ok && in.atEnd() ? State::Complete : State::Invalid;
}

} // namespace versifex::help
