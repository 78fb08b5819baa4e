#pragma once

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

// Files under names given in bytes, which need not be text: QFile and QProcess take names as
// text and would change such bytes.

// Writes `content` to the file at `path`.
inline void writeRawFile(const QByteArray& path, const QByteArray& content) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, content.constData(), content.size()) != content.size())
        qFatal("cannot write %s", path.constData());
    ::close(fd);
}

// The bytes as a POSIX shell's printf format writes them, all but plain ASCII in octal: a
// program started as /bin/sh -c 'exec "$0" "$(printf FORMAT)"' PROGRAM gets them as they are.
inline QString printfFormat(const QByteArray& bytes) {
    QString format;
    for (const char byte : bytes) {
        const auto u = static_cast<uchar>(byte);
        if (u >= 0x20 && u < 0x7F && byte != '\'' && byte != '\\' && byte != '%')
            format += QLatin1Char(byte);
        else
            format += QStringLiteral("\\%1").arg(u, 3, 8, QLatin1Char('0'));
    }
    return format;
}
