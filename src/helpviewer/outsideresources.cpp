/*
 * Gives a QTextDocument something to show for resources the viewer does not hold: a drawn
 * placeholder for pictures and a space for anything else. Only qrc URLs count as the viewer's own.
 * The tooltips of a document are rewritten as plain text, escaped so that their markup shows as
 * written.
 */
#include "helpviewer/outsideresources.h"

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace versifex::help {

namespace {

QImage drawPlaceholder() {
    constexpr int Side = 24;
    // A 24-pixel light grey square with a frame and both diagonals.
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xe4, 0xe4, 0xe4));
    QPainter painter(&image);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(0, 0, Side - 1, Side - 1);
    painter.drawLine(0, 0, Side - 1, Side - 1);
    painter.drawLine(0, Side - 1, Side - 1, 0);
    return image;
}

} // namespace

bool isViewerResource(const QUrl& url) {
    return url.scheme() == u"qrc";
}

QVariant outsideResource(int type) {
    if (type == QTextDocument::ImageResource)
        return placeholderPicture();
    return QString(u' ');
}

const QImage& placeholderPicture() {
    // Drawn on the first call and shared after that, since a function-local static is initialised
    // once.
    static const QImage image = drawPlaceholder();
    return image;
}

QString plainToolTip(const QString& text) {
    // Escapes markup, so a tooltip shows its text as written.
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

void makeToolTipsPlain(QTextDocument* document) {
    struct Span {
        int start;
        int end;
        QTextCharFormat format;
    };
    // Gathered first: changing a format can merge fragments under a running iterator.
    QList<Span> spans;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (format.toolTip().isEmpty())
                continue;
            format.setToolTip(plainToolTip(format.toolTip()));
            spans.append({fragment.position(), fragment.position() + fragment.length(), format});
        }
    }
    // Setting a format changes no text, so the gathered positions still hold.
    QTextCursor cursor(document);
    for (const Span& span : spans) {
        cursor.setPosition(span.start);
        cursor.setPosition(span.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(span.format);
    }
}

} // namespace versifex::help
