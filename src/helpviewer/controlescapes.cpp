#include "helpviewer/controlescapes.h"

#include "helpviewer/filenames.h"

namespace versifex::help {

namespace {

QString hexEscape(const char* prefix, uint value, int digits) {
    return QString::fromLatin1(prefix) +
           QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

QString escape(QChar c) {
    switch (c.unicode()) {
    case u'\n':
        return QStringLiteral("\\n");
    case u'\t':
        return QStringLiteral("\\t");
    case u'\r':
        return QStringLiteral("\\r");
    case 0x1B:
        return QStringLiteral("\\e");
    default:
        break;
    }
    if (const int byte = undecodedByte(c); byte >= 0)
        return hexEscape("\\x", static_cast<uint>(byte), 2);
    return c.unicode() < 0x80 ? hexEscape("\\x", c.unicode(), 2) : hexEscape("\\u", c.unicode(), 4);
}

bool needsEscape(QChar c) {
    return c.category() == QChar::Other_Control || undecodedByte(c) >= 0;
}

} // namespace

QString withControlsEscaped(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (needsEscape(c))
            escaped += escape(c);
        else
            escaped += c;
    }
    return escaped;
}

} // namespace versifex::help
