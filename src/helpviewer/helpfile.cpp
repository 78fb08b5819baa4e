#include "helpviewer/helpdocument.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace versifex::help {

namespace {

// The text in the encoding that a byte-order mark or a <meta> charset names, else UTF-8 when it
// is valid, else Windows-1252.
QString decodedHelp(const QByteArray& data) {
    QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
    if (decoder.isValid()) {
        QString text = decoder.decode(data);
        if (!decoder.hasError())
            return text;
    }
    // Not valid UTF-8 and no other character set named: read as Windows-1252.
    QStringDecoder windows("windows-1252");
    if (windows.isValid())
        return windows.decode(data);
    return QString::fromLatin1(data);
}

LoadedHelp builtInBecause(const QString& problem, bool missing = false) {
    return {HelpDocument::builtIn(), true, problem, missing};
}

} // namespace

LoadedHelp loadHelp(const QString& path) {
    if (path.isEmpty())
        return builtInBecause({});
    const QFileInfo info(path);
    if (!info.exists())
        return builtInBecause(QStringLiteral("%1 does not exist.").arg(path), true);
    if (!info.isFile())
        return builtInBecause(QStringLiteral("%1 is not a file.").arg(path));
    const QString tooLarge =
        QStringLiteral("%1 is larger than %2 MB.").arg(path).arg(MaxHelpFileSize / (1024 * 1024));
    if (info.size() > MaxHelpFileSize)
        return builtInBecause(tooLarge);
    QFile file(path);
    const QByteArray data =
        file.open(QIODevice::ReadOnly) ? file.read(MaxHelpFileSize + 1) : QByteArray();
    if (file.error() != QFileDevice::NoError)
        return builtInBecause(
            QStringLiteral("%1 cannot be read: %2.").arg(path, file.errorString()));
    if (data.size() > MaxHelpFileSize)
        return builtInBecause(tooLarge);
    HelpDocument document;
    const QString problem = HelpDocument::fromHtml(decodedHelp(data), &document);
    if (!problem.isEmpty())
        return builtInBecause(QStringLiteral("%1 cannot be shown: %2.").arg(path, problem));
    return {document, false, {}};
}

QString LoadedHelp::message() const {
    return problem.isEmpty() ? QString() : problem + QStringLiteral(" Showing the built-in help.");
}

} // namespace versifex::help
