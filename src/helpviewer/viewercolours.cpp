/*
 * Builds a style sheet with one rule per role, in the form "a { color: #rrggbb; }". Each colour
 * comes from the light or the dark set, chosen by the background, and is replaced by the theme's
 * text colour when it contrasts too little with the background.
 */
#include "helpviewer/viewercolours.h"

#include <QStringList>

namespace versifex::help {

namespace {

struct Role {
    const char* selector;
    QColor onLight;
    QColor onDark;
};

} // namespace

QString viewerStyleSheet(const QColor& base, const QColor& text) {
    static const Role roles[] = {{"h1, h2, h3", QColor(0x1d, 0x4f, 0x91), QColor(0x8f, 0xb8, 0xff)},
                                 {"code", QColor(0x7a, 0x2e, 0x00), QColor(0xff, 0xb3, 0x80)},
                                 {".note", QColor(0x50, 0x50, 0x50), QColor(0xb8, 0xb8, 0xb8)},
                                 {"a", QColor(0x1a, 0x56, 0x99), QColor(0x7c, 0xb6, 0xff)}};
    // The background counts as dark when white stands out more than black on it.
    const bool dark = contrastRatio(base, Qt::white) > contrastRatio(base, Qt::black);
    QString styleSheet;
    for (const Role& role : roles) {
        QColor colour = dark ? role.onDark : role.onLight;
        if (contrastRatio(colour, base) < MinContrast)
            colour = text;
        styleSheet += QString::fromLatin1(role.selector) + QStringLiteral(" { color: ") +
                      colour.name() + QStringLiteral("; }\n");
    }
    return styleSheet;
}

} // namespace versifex::help
