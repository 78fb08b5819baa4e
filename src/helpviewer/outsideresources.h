#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

class QImage;
class QTextDocument;

namespace versifex::help {

// Whether `url` names one of the viewer's own resources (qrc:), the only ones its documents read.
bool isViewerResource(const QUrl& url);

// The answer to a document's request for anything that is not the viewer's own: the placeholder
// picture for a picture, an empty style sheet otherwise. The answer is never null or empty: on
// such an answer Qt reads the named file itself.
QVariant outsideResource(int type);

// The picture shown in place of every picture a help file names.
const QImage& placeholderPicture();

// A tool tip that shows `text` as written: markup in it is shown, never interpreted.
QString plainToolTip(const QString& text);

// Makes every tool tip inside `document` (from title attributes) plain, see plainToolTip().
void makeToolTipsPlain(QTextDocument* document);

} // namespace versifex::help
