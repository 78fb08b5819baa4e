#pragma once

#include <QTextBrowser>

namespace versifex::help {

// The topic text. It follows no link and loads nothing from outside the viewer: a picture named
// by a help file shows the placeholder; only the viewer's own resources (qrc:) are read. Screen
// readers meet it as a document they can read through, not as a label: Qt exposes a read-only
// text box as static text.
class TopicBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TopicBrowser(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace versifex::help
