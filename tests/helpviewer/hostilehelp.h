/*
 * Builds in memory a table of help files sized up to about 4 MB, each paired with the refusal the
 * viewer is expected to give, or an empty refusal when the file must be shown. hostileHelpFiles
 * assembles every file from repeated byte strings with two local builders, one for nested tables
 * and one for plain words, so no file is read from disk. The rows come in three groups: files that
 * break a bound, files whose stray quotes, declarations or references would change the parse if
 * markup were read differently, and files that sit just inside the bounds. Nothing is shared
 * between calls: each call builds the whole list again.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Help files of at most 4 MB made to choke Qt's HTML reader and text layout, or to step around
// the viewer's bounds, and the worst files within the bounds, each with the reason the viewer
// refuses it (empty: the file is shown).
struct HostileHelp {
    // Label for the row; a string literal, so the row holds only the pointer.
    const char* name;
    // The file's bytes as the viewer gets them; characters outside ASCII are written in UTF-8.
    QByteArray content;
    // Empty when the viewer must show the file; otherwise the reason it is expected to give for
    // refusing it.
    QString refusal;
};

// Every call allocates all the rows again, several of which run to millions of bytes, so callers
// should keep the returned list rather than call this repeatedly.
inline QList<HostileHelp> hostileHelpFiles() {
    // Opens `depth` levels of table, row and cell around `inside` and closes them all afterwards.
    // For example, depth 2 gives
    // <table><tr><td><table><tr><td>deep</td></tr></table></td></tr></table>.
    const auto tables = [](int depth, const QByteArray& inside) -> QByteArray {
        return QByteArray("<table><tr><td>").repeated(depth) + inside +
               QByteArray("</td></tr></table>").repeated(depth);
    };
    // Ordinary words, about `size` bytes of them.
    const auto words = [](qsizetype size) -> QByteArray {
        // The phrase is 17 bytes, so the result never exceeds `size` bytes: words(22000) is 1294
        // copies, which is 21998 bytes.
        return QByteArray("rhyme and reason ").repeated(size / 17);
    };
    // Six levels is the deepest nesting tooDeep still allows. It is reused for the seven-level
    // row, by wrapping it in one more table, and for the 80-tables row.
    const QByteArray sixTables = tables(6, "deep");
    // Shared by every row that nests tables too deep, so the rows cannot drift apart in wording.
    const QString tooDeep = QStringLiteral("its tables nest more than 6 levels deep");
    // Shared by the rows that exceed the layout bound; it must match the viewer's text word for
    // word.
    const QString tooLarge = QStringLiteral(
        "a topic holds more than the viewer lays out in time (1500000 Latin letters, where "
        "another character counts 20, an element 20, and each table level doubles what it "
        "holds)");
    // Worked bounds: "200,000 bold words in 200 topics" gives each topic a heading, a paragraph
    // and 1000 bold elements, 1002 in all, which is under 2000 per topic, but 200 × 1002 = 200,400
    // exceeds 20,000 overall. Each "1.9 MB" topic passes the 1,500,000-letter layout bound on its
    // own, while the "1.3 MB" topics stay under it because each topic starts its own count. The
    // 600 repeats of <li><p>…<b> stay shallow only because each new <li> and <p> closes the open
    // one of its kind.
    return {
        {"4000 nested tables", "<h2>Tables</h2>" + tables(4000, "deep"), tooDeep},
        {"one 1 MB word", "<h2>Word</h2><p>" + QByteArray(1 << 20, 'a') + "</p>", {}},
        {"20,000 unclosed headings", QByteArray("<h2>Topic ").repeated(20000),
         QStringLiteral("it has more than 1000 topics")},
        {"200,000 nested div", "<h2>Boxes</h2>" + QByteArray("<div>").repeated(200000) + "deep",
         QStringLiteral("its elements nest more than 64 levels deep")},
        {"2 million keywords in one heading",
         "<h2 data-keywords=\"" + QByteArray("k;").repeated(2000000) + "\">Keys</h2><p>x</p>",
         QStringLiteral("it has more than 10000 index keywords")},
        {"seven nested tables", "<h2>Tables</h2><table><tr><td>" + sixTables + "</td></tr></table>",
         tooDeep},
        {"100,000 list items",
         "<h2>Notes</h2><ul>" + QByteArray("<li>note").repeated(100000) + "</ul>",
         QStringLiteral("a topic has more than 2000 elements")},
        {"200,000 bold words in 200 topics",
         QByteArray("<h2>Bold</h2><p>" + QByteArray("<b>x</b> ").repeated(1000)).repeated(200),
         QStringLiteral("it has more than 20000 elements")},
        {"4 MB word", "<h2>Word</h2><p>" + QByteArray(4000000, 'a') + "</p>", tooLarge},
        // Quotes, declarations, references and attribute values that another reading of the
        // markup would take otherwise.
        {"a stray quote, then 4000 nested tables",
         "<h2>Tables</h2><p a=b\">" + tables(4000, "deep"), tooDeep},
        {"a declaration with a quote, then 4000 nested tables",
         "<h2>Tables</h2><!x \"" + tables(4000, "deep"), tooDeep},
        {"a stray quote, then 18 nested tables", "<h2>Tables</h2><p a=b\">" + tables(18, "deep"),
         tooDeep},
        {"an ampersand, then a 1 MB word", "<h2>Word</h2><p>&" + QByteArray(1 << 20, 'a'), {}},
        {"a 4 MB word cut by stray end tags",
         "<h2>Word</h2><p>" + QByteArray(QByteArray(99, 'a') + "</b>").repeated(40000), tooLarge},
        {"100,000 headings inside a title",
         "<h2>Title</h2><p title=\"" + QByteArray("<h2>x</h2>").repeated(100000) +
             "\">hover here</p>",
         {}},
        {"a stray quote, then 20,000 list items",
         "<h2>Notes</h2><p a=b\"><ul>" + QByteArray("<li>note").repeated(20000),
         QStringLiteral("a topic has more than 2000 elements")},
        {"4 MB of words in six nested tables", "<h2>Tables</h2>" + tables(6, words(4000000)),
         tooLarge},
        // At the bounds: what the viewer still shows.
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
        {"1.4 MB word", "<h2>Word</h2><p>" + QByteArray(1400000, 'a') + "</p>", {}},
        {"1.4 MB of words in one paragraph", "<h2>Words</h2><p>" + words(1400000) + "</p>", {}},
        {"1.4 MB of words unwrapped",
         "<style>p { white-space: nowrap }</style><h2>Words</h2><p>" + words(1400000) + "</p>",
         {}},
        {"74,000 characters without a font",
         "<h2>Glyphs</h2><p>" + QString(74000, QChar(0xE000)).toUtf8() + "</p>",
         {}},
        {"72,000 bidirectional isolates",
         "<h2>Isolates</h2><p>" + QStringLiteral("\u2067a\u2069").repeated(36000).toUtf8(),
         {}},
        {"22 KB of words in six nested tables", "<h2>Tables</h2>" + tables(6, words(22000)), {}},
        {"1100 cells six tables deep",
         "<h2>Cells</h2>" +
             tables(5, "<table><tr>" + QByteArray("<td>x").repeated(1100) + "</table>"),
         {}},
        {"10,000 keywords in one heading",
         "<h2 data-keywords=\"" + QByteArray("keyword;").repeated(10000) + "\">Keys</h2><p>x</p>",
         {}},
        {"4 KB of style rules on 1999 elements",
         "<style>" + QByteArray("* { color: red }").repeated(256) + "</style><h2>Styled</h2><p>" +
             QByteArray("<b>x</b>").repeated(1998),
         {}},
        {"4 KB of style rules, 1999 elements and 1.4 MB of words unwrapped",
         "<style>" + QByteArray("* { white-space: nowrap }").repeated(160) +
             "</style><h2>Styled</h2><p>" + QByteArray("<b>x</b> " + words(700)).repeated(1998),
         {}},
        {"two topics of 1.9 MB of words",
         QByteArray("<h2>Words</h2><p>" + words(1900000)).repeated(2), tooLarge},
        {"three topics of 1.3 MB of words",
         QByteArray("<h2>Words</h2><p>" + words(1300000)).repeated(3),
         {}},
        {"6000 keywords of 200 characters without a font",
         "<h2 data-keywords=\"" +
             QString(QString(200, QChar(0xE000)) + u';').repeated(6000).toUtf8() +
             "\">Keys</h2><p>x</p>",
         {}},
    };
}
