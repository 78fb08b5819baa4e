/*
 * Tests readHelp, which parses help HTML into a HelpTree holding a body, a style sheet and a
 * problem; canonicalHtml, which writes a body out again; and topicsOf, which splits a body into
 * titled topics. Most rows compare the canonical rewriting made by the local canonical helper, so
 * each row pins down both how tags, attributes, comments and references are read and which
 * elements and attributes survive. Other rows check the bounds readHelp enforces: element nesting,
 * table depth, topic, element and keyword counts, style sheet length and layout cost. A refusal is
 * expected to leave the body with no children.
 */
#include "helpviewer/canonicalhtml.h"
#include "helpviewer/helpbounds.h"
#include "helpviewer/helpreader.h"
#include "helpviewer/helptopics.h"

#include <QTest>

using namespace versifex::help;

namespace {

// U+200B, the zero-width space; the expected output of the rows below shows the reader inserting
// it inside long words.
const QChar Break(0x200B);

// `length` copies of the letter a, used to build words of a given size.
QString word(qsizetype length) {
    return QString(length, u'a');
}

// The help file as the viewer reads it, written out again.
QString canonical(const QString& html) {
    // A refused file aborts the whole run through qFatal instead of failing one row, so every row
    // passed to canonical must lie within the bounds.
    const HelpTree tree = readHelp(html);
    if (!tree.problem.isEmpty())
        qFatal("refused: %s", qPrintable(tree.problem));
    return canonicalHtml(tree.body);
}

} // namespace

class HelpReaderTest : public QObject {
    Q_OBJECT
private slots:
    void readsMarkupAsHtmlDoes_data();
    void readsMarkupAsHtmlDoes();
    void endsElementsAsHtmlDoes_data();
    void endsElementsAsHtmlDoes();
    void breaksLongWordsAsShown_data();
    void breaksLongWordsAsShown();
    void countsNestingAsHtmlCloses_data();
    void countsNestingAsHtmlCloses();
    void refusesWhatBreaksABound_data();
    void refusesWhatBreaksABound();
    void keepsTheStyleSheetApart();
    void splitsTopicsOnTheTree_data();
    void splitsTopicsOnTheTree();
};

// Worked cases: in <p a=b"> the quote is part of the value b", and the attribute a is dropped, so
// "x" stays text. A declaration ends at its first '>', which leaves b">c as text. &#150; becomes
// U+2013, as HTML maps numbers in that range. Zero, numbers above 0x10FFFF, surrogates and
// overflowing numbers all become U+FFFD. In text, a legacy name such as &not matches even when
// more letters follow; inside an attribute, &copy followed by '=' is left as it is.
void HelpReaderTest::readsMarkupAsHtmlDoes_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("canonical");
    QTest::newRow("a quote inside an unquoted value") << "<p a=b\">x<b>y</b>"
                                                      << "<p>x<b>y</b></p>";
    QTest::newRow("a quote inside an attribute name") << "<p a\"b=c>x"
                                                      << "<p>x</p>";
    QTest::newRow("'>' inside a quoted value") << "<p title='a>b' id=\"c>d\">x"
                                               << "<p id=\"c&gt;d\" title=\"a&gt;b\">x</p>";
    QTest::newRow("the first of two attributes of a name") << "<p id=one ID=two>x"
                                                           << "<p id=\"one\">x</p>";
    QTest::newRow("a declaration ends at its first '>'") << "<!x \"a>b\">c"
                                                         << "b\"&gt;c";
    QTest::newRow("a processing instruction too") << "<?x a=\">\"?>b"
                                                  << "\"?&gt;b";
    QTest::newRow("a comment ends at -->") << "a<!-- <h2>b</h2> --x -->c"
                                           << "ac";
    QTest::newRow("or at --!>") << "a<!-- b --!>c"
                                << "ac";
    QTest::newRow("or closes at once") << "a<!-->b<!--->c"
                                       << "abc";
    QTest::newRow("an open comment runs to the end") << "a<!-- b"
                                                     << "a";
    QTest::newRow("an end tag without a name") << "a</>b</ x>c"
                                               << "abc";
    QTest::newRow("'<' that starts no tag") << "a < b <1 <"
                                            << "a &lt; b &lt;1 &lt;";
    QTest::newRow("a tag cut off by the end") << "a<p title=\"x"
                                              << "a";
    QTest::newRow("an end tag's quoted value holds '>'") << "<b>x</b a=\">\">y"
                                                         << "<b>x</b>y";
    QTest::newRow("script and title text is no markup")
        << "<title><h2>t</h2></title><script>\"</script\" <h2>x</h2></script>y"
        << "y";
    QTest::newRow("references") << "&amp;&lt;&eacute;&eacute &#233;&#xe9;&#X00E9"
                                << QString::fromUtf8("&amp;&lt;\u00e9\u00e9 \u00e9\u00e9\u00e9");
    QTest::newRow("numbers HTML replaces") << "&#0;&#x110000;&#xD800;&#150;&#99999999999999999999;"
                                           << QString::fromUtf8("\ufffd\ufffd\ufffd\u2013\ufffd");
    QTest::newRow("a legacy name runs on in text")
        << "&notit; &copy2" << QString::fromUtf8("\u00acit; \u00a92");
    QTest::newRow("but not in an attribute")
        << "<a href=\"#x?a=1&copy=2&not;\">y</a>"
        << QString::fromUtf8("<a href=\"#x?a=1&amp;copy=2\u00ac\">y</a>");
    QTest::newRow("no reference") << u"&bogus; & &# &#x; &" + word(20)
                                  << u"&amp;bogus; &amp; &amp;# &amp;#x; &amp;" + word(20);
    // Both CR LF and a lone CR become a single LF.
    QTest::newRow("line breaks") << "a\r\nb\rc\n"
                                 << "a\nb\nc\n";
}

void HelpReaderTest::readsMarkupAsHtmlDoes() {
    QFETCH(QString, html);
    QFETCH(QString, canonical);
    QCOMPARE(::canonical(html), canonical);
}

// Worked cases: <table> closes an open paragraph and leaves it empty. A cell with no row gets a
// row added around it. Whitespace between rows is dropped, while the text "b" is put into a row
// and cell of its own. Only id, class and title survive on <p>, only src on <img>, and only href
// and name on <a>. An href that points outside the file becomes "#". A value longer than
// MaxLabelLength is cut to MaxLabelLength - 1 characters followed by an ellipsis. Only the first
// newline after <pre> is dropped.
void HelpReaderTest::endsElementsAsHtmlDoes_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("canonical");
    QTest::newRow("a block ends a paragraph") << "<p>a<div>b<p>c</div>"
                                              << "<p>a</p><div>b<p>c</p></div>";
    QTest::newRow("with what was left open in it") << "<p><b>a<p>b"
                                                   << "<p><b>a</b></p><p>b</p>";
    QTest::newRow("but not in a cell")
        << "<p><table><td><p>a<div>b</table>"
        << "<p></p><table><tr><td><p>a</p><div>b</div></td></tr></table>";
    QTest::newRow("an item ends the one before") << "<ul><li>a<div>b<li>c</ul>"
                                                 << "<ul><li>a<div>b</div></li><li>c</li></ul>";
    QTest::newRow("a nested list does not") << "<ul><li>a<ol><li>b</ol><li>c</ul>"
                                            << "<ul><li>a<ol><li>b</li></ol></li><li>c</li></ul>";
    QTest::newRow("terms and definitions") << "<dl><dt>a<dd>b<dt>c</dl>"
                                           << "<dl><dt>a</dt><dd>b</dd><dt>c</dt></dl>";
    QTest::newRow("cells and rows")
        << "<table><tr><th>a<td>b<tr><td>c</table>"
        << "<table><tr><th>a</th><td>b</td></tr><tr><td>c</td></tr></table>";
    QTest::newRow("a cell without a row") << "<table><td>a</table>"
                                          << "<table><tr><td>a</td></tr></table>";
    QTest::newRow("text outside the cells")
        << "<table>\n<tr>\n<td>a</td>\n</tr>b<tr><td>c</table>"
        << "<table><tr><td>a</td></tr><tr><td>b</td></tr><tr><td>c</td></tr></table>";
    QTest::newRow("rows and cells outside tables") << "<tr><td>a</td></tr>"
                                                   << "a";
    QTest::newRow("an end tag ends nothing outside its cell")
        << "<div><table><tr><td>a</div>b</table>c"
        << "<div><table><tr><td>ab</td></tr></table>c</div>";
    QTest::newRow("a heading ends a heading") << "<h2>a<h3>b</h2>c"
                                              << "<h2>a</h2><h3>b</h3>c";
    QTest::newRow("a link ends a link") << "<a name=x>a<a name=y>b"
                                        << "<a name=\"x\">a</a><a name=\"y\">b</a>";
    QTest::newRow("\"/>\" ends an element") << "<span/>a<br/>b<a name=x />c"
                                            << "<span></span>a<br>b<a name=\"x\"></a>c";
    QTest::newRow("</br> is a line break") << "a</br>b"
                                           << "a<br>b";
    QTest::newRow("other elements keep their text") << "<font color=red>a</font><blink>b<hr>c"
                                                    << "abc";
    QTest::newRow("objects and frames go whole")
        << "<object><object>a</object>b</object><iframe>c</iframe><svg/>d<template>e"
        << "d";
    QTest::newRow("the attributes of the help format")
        << "<p id=i class=c title=t style=\"color:red\" onclick=x align=left>a"
           "<img src=\"p.png\" width=9000><a href=\"#b\" name=n target=_top>b</a>"
        << "<p id=\"i\" class=\"c\" title=\"t\">a<img src=\"p.png\"><a href=\"#b\" "
           "name=\"n\">b</a></p>";
    QTest::newRow("a link elsewhere leads nowhere") << "<a href=\"https://example.com\">a</a>"
                                                    << "<a href=\"#\">a</a>";
    QTest::newRow("keywords on topic headings only")
        << "<h2 data-keywords=k>a</h2><h3 data-keywords=k>b</h3>"
        << "<h2 data-keywords=\"k\">a</h2><h3>b</h3>";
    QTest::newRow("a long value is cut")
        << u"<p title=\"" + word(300) + u"\">"
        << u"<p title=\"" + word(MaxLabelLength - 1) + u'\u2026' + u"\"></p>";
    QTest::newRow("the line break after <pre>") << "<pre>\na</pre><pre>\n\nb</pre>"
                                                << "<pre>a</pre><pre>\n\nb</pre>";
}

// Each row also reads its canonical form again: it gives the same tree.
void HelpReaderTest::endsElementsAsHtmlDoes() {
    QFETCH(QString, html);
    QFETCH(QString, canonical);
    QCOMPARE(::canonical(html), canonical);
    // Reading the canonical form again must give the same tree, not just the same text.
    QCOMPARE(readHelp(canonical).body, readHelp(html).body);
}

// Words are broken every 100 characters. The count runs through inline elements and stray end
// tags, and starts again after a space or at a block. Tracing "a word over it, twice": 250 letters
// become 100 + Break + 100 + Break + 50.
void HelpReaderTest::breaksLongWordsAsShown_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("canonical");
    const QString at100 = word(100) + Break;
    QTest::newRow("a word at the bound") << u"<p>" + word(100) << u"<p>" + word(100) + u"</p>";
    QTest::newRow("a word over it, twice")
        << u"<p>" + word(250) << u"<p>" + at100 + at100 + word(50) + u"</p>";
    QTest::newRow("a space starts a new word")
        << u"<p>" + word(90) + u' ' + word(90) << u"<p>" + word(90) + u' ' + word(90) + u"</p>";
    // 90 letters before <b>, so the break falls after the tenth letter inside it, making 90 + 10 =
    // 100.
    QTest::newRow("a word runs on through bold")
        << u"<p>" + word(90) + u"<b>" + word(20)
        << u"<p>" + word(90) + u"<b>" + word(10) + Break + word(10) + u"</b></p>";
    QTest::newRow("and through stray end tags") << u"<p>" + QString(word(60) + u"</b>").repeated(2)
                                                << u"<p>" + word(100) + Break + word(20) + u"</p>";
    QTest::newRow("a block starts a new word")
        << u"<p>" + word(90) + u"<p>" + word(90)
        << u"<p>" + word(90) + u"</p><p>" + word(90) + u"</p>";
    // The '&' with no name after it is one literal character, so with 99 letters it reaches 100.
    // The break then comes before &amp;, which also counts as one character.
    QTest::newRow("a reference is one character")
        << u"<p>&" + word(99) + u"&amp;b" << u"<p>&amp;" + word(99) + Break + u"&amp;b</p>";
    QTest::newRow("keywords untouched") << u"<h2 data-keywords=\"" + word(300) + u"\">x</h2>"
                                        << u"<h2 data-keywords=\"" + word(300) + u"\">x</h2>";
}

void HelpReaderTest::breaksLongWordsAsShown() {
    QFETCH(QString, html);
    QFETCH(QString, canonical);
    QCOMPARE(::canonical(html), canonical);
}

// The bound is 64 levels, counted on the tree after implied closes. 33 repeats of <ul><li> nest 66
// levels, so they are refused. <p><div> repeated 60 times nests 60 divs, because each div closes
// the paragraph it starts in, and 60 is under 64. <div><p> repeated 65 times nests 65 divs.
// Dropped elements such as <font> add no level at all.
void HelpReaderTest::countsNestingAsHtmlCloses_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("refused");
    const auto repeated = [](const QString& text, int times) { return text.repeated(times); };
    QTest::newRow("64 levels") << repeated(QStringLiteral("<div>"), 64) << false;
    QTest::newRow("65 levels") << repeated(QStringLiteral("<div>"), 65) << true;
    QTest::newRow("closed elements")
        << repeated(QStringLiteral("<div><b>x</b></div>"), 500) << false;
    QTest::newRow("void and self-closed elements")
        << u"<div>" + repeated(QStringLiteral("<br><img src=x><span/>"), 100) << false;
    QTest::newRow("paragraphs and items close their like")
        << u"<ul>" + repeated(QStringLiteral("<li><p>x<p>y"), 500) << false;
    QTest::newRow("a row closes the cell and row before it")
        << u"<table>" + repeated(QStringLiteral("<tr><td>x<td>y"), 500) << false;
    QTest::newRow("nested lists do nest") << repeated(QStringLiteral("<ul><li>x"), 33) << true;
    QTest::newRow("a paragraph closes bold left open in the one before")
        << repeated(QStringLiteral("<p><b>x"), 500) << false;
    QTest::newRow("a box ends the paragraph it starts in")
        << repeated(QStringLiteral("<p><div>x"), 60) << false;
    QTest::newRow("boxes nest") << repeated(QStringLiteral("<div><p>x"), 65) << true;
    QTest::newRow("a close tag ends what it holds")
        << repeated(QStringLiteral("<div><span><i>x</div>"), 500) << false;
    QTest::newRow("elements that are dropped do not nest")
        << repeated(QStringLiteral("<font>"), 1000) << false;
}

void HelpReaderTest::countsNestingAsHtmlCloses() {
    QFETCH(QString, html);
    QFETCH(bool, refused);
    // The heading puts each row's markup inside a topic, so only the nesting bound is under test.
    const HelpTree tree = readHelp(QString(u"<h2>T</h2>" + html));
    QCOMPARE(tree.problem.isEmpty(), !refused);
    if (refused)
        QCOMPARE(tree.problem, QStringLiteral("its elements nest more than 64 levels deep"));
}

// Each builder sits at or just past one bound. fullTopics(1) holds a heading, a list and 1998
// items, exactly 2000 elements. In "elements opened again", the first topic holds the div and 1999
// items, 2000 in all. The div is then opened again in the second topic, which gets the div, the
// heading and 1999 items, 2001 in all. keywords(n) writes n keywords "k" plus empty entries, and
// the rows show the empty entries are not counted.
void HelpReaderTest::refusesWhatBreaksABound_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("problem"); // empty: within the bounds
    const auto tables = [](int depth, const QString& inside) -> QString {
        return QStringLiteral("<table><tr><td>").repeated(depth) + inside;
    };
    const auto topics = [](int count) { return QStringLiteral("<h2>T</h2>").repeated(count); };
    const auto items = [](int count) { return QStringLiteral("<li>x").repeated(count); };
    // A topic of 2000 elements: its heading, a list and 1998 items.
    const auto fullTopics = [&](int count) {
        return QString(u"<h2>T</h2><ul>" + items(1998) + u"</ul>").repeated(count);
    };
    const auto keywords = [](int count) -> QString {
        return u"<h2 data-keywords=\"" + QStringLiteral("k; ").repeated(count) + u";\">T</h2>";
    };
    const auto styles = [](qsizetype length) -> QString {
        return u"<style>" + QString(length, u'*') + u"</style><h2>T</h2>";
    };
    // A topic whose heading and title take 21 units, then `units` more in spaces.
    const auto text = [](qint64 units) -> QString { return u"<h2>T</h2>" + QString(units, u' '); };
    const QString tooLarge = QStringLiteral(
        "a topic holds more than the viewer lays out in time (1500000 Latin letters, where "
        "another character counts 20, an element 20, and each table level doubles what it "
        "holds)");
    QTest::newRow("six tables deep") << tables(6, {}) << QString();
    QTest::newRow("seven") << tables(7, {}) << "its tables nest more than 6 levels deep";
    QTest::newRow("1000 topics") << topics(1000) << QString();
    QTest::newRow("1001") << topics(1001) << "it has more than 1000 topics";
    QTest::newRow("2000 elements in a topic") << fullTopics(1) << QString();
    QTest::newRow("2001") << fullTopics(1) + u"<li>" << "a topic has more than 2000 elements";
    QTest::newRow("elements before the first topic count as a topic")
        << items(2001) + u"<h2>T</h2>" << "a topic has more than 2000 elements";
    QTest::newRow("elements opened again count in the topic")
        << u"<div>" + items(1999) + u"<h2>T</h2>" + items(1999)
        << "a topic has more than 2000 elements";
    QTest::newRow("20000 elements") << fullTopics(10) << QString();
    QTest::newRow("20001") << fullTopics(10) + u"<b>" << "it has more than 20000 elements";
    QTest::newRow("10000 keywords") << keywords(5000) + keywords(5000) << QString();
    QTest::newRow("10001") << keywords(5000) + keywords(5001)
                           << "it has more than 10000 index keywords";
    QTest::newRow("a style sheet of 4096 characters") << styles(4096) << QString();
    QTest::newRow("4097") << styles(4097) << "its style sheets hold more than 4096 characters";
    QTest::newRow("Latin text at the bound") << text(MaxTopicLayout - 21) << QString();
    QTest::newRow("over it") << text(MaxTopicLayout - 20) << tooLarge;
    // Each U+4E00 costs 20 and its space 1, so MaxTopicLayout / 21 pairs plus the heading's 21
    // units come to more than MaxTopicLayout.
    QTest::newRow("other text counts 20")
        << u"<h2>T</h2>" + QStringLiteral("\u4E00 ").repeated(MaxTopicLayout / 21) << tooLarge;
    // Six table levels multiply the cost of the spaces by 2^6 = 64, so MaxTopicLayout / 64 spaces
    // alone reach about the whole bound before the tables' own elements are counted.
    QTest::newRow("each table level doubles")
        << tables(6, QString(MaxTopicLayout / 64, u' ')) << tooLarge;
    QTest::newRow("a topic starts a new count")
        << text(MaxTopicLayout - 21) + text(MaxTopicLayout - 21) << QString();
}

void HelpReaderTest::refusesWhatBreaksABound() {
    QFETCH(QString, html);
    QFETCH(QString, problem);
    const HelpTree tree = readHelp(html);
    QCOMPARE(tree.problem, problem);
    // A refused file keeps no body; an accepted one keeps at least one child.
    QCOMPARE(tree.body.children.isEmpty(), !problem.isEmpty());
}

// The text of every <style> is joined with no separator. A style inside a dropped <object> goes
// with the object. "</ br" inside a style is plain text, because a style's content ends only at
// its end tag. Only the heading is left in the body.
void HelpReaderTest::keepsTheStyleSheetApart() {
    const HelpTree tree =
        readHelp(QStringLiteral("<style>h2 { color: green }</style><h2>T</h2><style>p</ br "
                                "{ margin: 0 }</style><object><style>hidden</style></object>"));
    QCOMPARE(tree.styleSheet, QStringLiteral("h2 { color: green }p</ br { margin: 0 }"));
    QCOMPARE(canonicalHtml(tree.body), QStringLiteral("<h2>T</h2>"));
}

// Topics are split on the parsed tree, so a heading inside an attribute or a comment starts no
// topic. A heading nested in elements reopens them in its topic: B's topic repeats the div, table,
// row and cell around it. Text before the first heading, such as "lead", belongs to no topic. A
// title is the heading's text with references decoded and whitespace collapsed; an empty title
// becomes "Topic" followed by the topic's number.
void HelpReaderTest::splitsTopicsOnTheTree_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("topicHtml");
    QTest::newRow("headings inside attributes and comments are no topics")
        << "<h2 id=a>A</h2><p title=\"<h2>B</h2>\">a<!--<h2>C</h2>-->"
        << QStringList{QStringLiteral("A")}
        << QStringList{
               QStringLiteral("<h2 id=\"a\">A</h2><p title=\"&lt;h2&gt;B&lt;/h2&gt;\">a</p>")};
    QTest::newRow("a heading's tag in a link's title, between two topics")
        << "<h2>One</h2><p>a <a title=\"the <h2> tag\">x</a> b</p><h2>Two</h2><p>c</p>"
        << QStringList{QStringLiteral("One"), QStringLiteral("Two")}
        << QStringList{
               QStringLiteral("<h2>One</h2><p>a <a title=\"the &lt;h2&gt; tag\">x</a> b</p>"),
               QStringLiteral("<h2>Two</h2><p>c</p>")};
    QTest::newRow("a heading inside elements opens them again")
        << "<p>lead<div class=c><h2>A</h2>a<table><tr><td><h2>B</h2>b</table>c</div>"
        << QStringList{QStringLiteral("A"), QStringLiteral("B")}
        << QStringList{QStringLiteral("<div class=\"c\"><h2>A</h2>a<table><tr><td></td></tr>"
                                      "</table></div>"),
                       QStringLiteral("<div class=\"c\"><table><tr><td><h2>B</h2>b</td></tr>"
                                      "</table>c</div>")};
    QTest::newRow("titles are text as shown")
        << "<h2>&lt;b&gt; <b>bold</b>\n  <i>x</i></h2><h2> </h2>"
        << QStringList{QStringLiteral("<b> bold x"), QStringLiteral("Topic 2")}
        << QStringList{QStringLiteral("<h2>&lt;b&gt; <b>bold</b>\n  <i>x</i></h2>"),
                       QStringLiteral("<h2> </h2>")};
}

void HelpReaderTest::splitsTopicsOnTheTree() {
    QFETCH(QString, html);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, topicHtml);
    QStringList readTitles;
    QStringList readHtml;
    for (const HelpTopic& topic : topicsOf(readHelp(html).body)) {
        readTitles.append(topic.title);
        readHtml.append(topic.html);
    }
    QCOMPARE(readTitles, titles);
    QCOMPARE(readHtml, topicHtml);
}

// No application object is created, so readHelp, canonicalHtml and topicsOf run here without one.
QTEST_APPLESS_MAIN(HelpReaderTest)
#include "tst_helpreader.moc"
