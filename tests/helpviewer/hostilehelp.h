#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Help files of at most 4 MB made to choke Qt's HTML reader and text layout, and files at the
// viewer's bounds, each with the reason the viewer refuses it (empty: the file is shown).
struct HostileHelp {
    const char* name;
    QByteArray content;
    QString refusal;
};

inline QList<HostileHelp> hostileHelpFiles() {
    const QByteArray sixTables = QByteArray("<table><tr><td>").repeated(6) + "deep" +
                                 QByteArray("</td></tr></table>").repeated(6);
    return {
        {"4000 nested tables",
         "<h2>Tables</h2>" + QByteArray("<table><tr><td>").repeated(4000) + "deep" +
             QByteArray("</td></tr></table>").repeated(4000),
         QStringLiteral("its tables nest more than 6 levels deep")},
        {"one 1 MB word", "<h2>Word</h2><p>" + QByteArray(1 << 20, 'a') + "</p>", {}},
        {"20,000 unclosed headings", QByteArray("<h2>Topic ").repeated(20000),
         QStringLiteral("it has more than 1000 topics")},
        {"200,000 nested div", "<h2>Boxes</h2>" + QByteArray("<div>").repeated(200000) + "deep",
         QStringLiteral("its elements nest more than 64 levels deep")},
        {"2 million keywords in one heading",
         "<h2 data-keywords=\"" + QByteArray("k;").repeated(2000000) + "\">Keys</h2><p>x</p>",
         QStringLiteral("it has more than 10000 index keywords")},
        {"seven nested tables", "<h2>Tables</h2><table><tr><td>" + sixTables + "</td></tr></table>",
         QStringLiteral("its tables nest more than 6 levels deep")},
        {"100,000 list items",
         "<h2>Notes</h2><ul>" + QByteArray("<li>note").repeated(100000) + "</ul>",
         QStringLiteral("a topic has more than 2000 elements")},
        {"200,000 bold words in 200 topics",
         QByteArray("<h2>Bold</h2><p>" + QByteArray("<b>x</b> ").repeated(1000)).repeated(200),
         QStringLiteral("it has more than 20000 elements")},
        // At the bounds: what the viewer still shows.
        {"4 MB word", "<h2>Word</h2><p>" + QByteArray(4000000, 'a') + "</p>", {}},
        {"80 tables six deep", "<h2>Tables</h2>" + sixTables.repeated(80), {}},
        {"1999 list items in one topic",
         "<h2>Notes</h2><ul>" + QByteArray("<li>note").repeated(1998) + "</ul>",
         {}},
        {"1000 topics of 19 elements",
         QByteArray("<h2>Topic</h2><p>" + QByteArray("<b>word</b> ").repeated(18)).repeated(1000),
         {}},
        {"unclosed paragraphs and items are no nesting",
         "<h2>Notes</h2><ul>" + QByteArray("<li><p>note <b>bold</b>").repeated(600) + "</ul>",
         {}},
    };
}
