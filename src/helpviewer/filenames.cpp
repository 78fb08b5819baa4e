#include "helpviewer/filenames.h"

#include <QDir>
#include <QFile>
#include <QUtf8StringView>

#include <climits>
#include <unistd.h>

namespace versifex::help {

namespace {

// Bytes that stand for no text are kept as these characters (lone low surrogates, which no
// decoded text holds).
constexpr char16_t FirstByteCharacter = 0xDC80;

// The length of the UTF-8 sequence that starts at `from`, when it is valid; else 0.
qsizetype validSequence(const QByteArray& bytes, qsizetype from) {
    const auto lead = static_cast<uchar>(bytes.at(from));
    const qsizetype length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (from + length > bytes.size())
        return 0;
    return QUtf8StringView(bytes.constData() + from, length).isValidUtf8() ? length : 0;
}

} // namespace

QString decodedFileName(const QByteArray& name) {
    QString decoded;
    qsizetype run = 0; // where the run of text being read starts
    for (qsizetype at = 0; at < name.size();) {
        const qsizetype length = validSequence(name, at);
        if (length > 0) {
            at += length;
            continue;
        }
        decoded += QFile::decodeName(name.mid(run, at - run));
        decoded += QChar(FirstByteCharacter + static_cast<uchar>(name.at(at)) - 0x80);
        run = ++at;
    }
    return decoded + QFile::decodeName(name.mid(run));
}

QByteArray encodedFileName(const QString& name) {
    QByteArray encoded;
    qsizetype run = 0;
    for (qsizetype at = 0; at < name.size(); ++at) {
        const int byte = undecodedByte(name.at(at));
        if (byte < 0)
            continue;
        encoded += QFile::encodeName(name.mid(run, at - run));
        encoded += static_cast<char>(byte);
        run = at + 1;
    }
    return encoded + QFile::encodeName(name.mid(run));
}

int undecodedByte(QChar c) {
    const char16_t u = c.unicode();
    return u >= FirstByteCharacter && u <= FirstByteCharacter + 0x7F ? u - FirstByteCharacter + 0x80
                                                                     : -1;
}

QString absoluteFileName(const QString& name) {
    if (name.startsWith(u'/'))
        return name;
    char folder[PATH_MAX];
    if (!::getcwd(folder, sizeof folder))
        return name;
    return QDir::cleanPath(decodedFileName(folder) + u'/' + name);
}

} // namespace versifex::help
