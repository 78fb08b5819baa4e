/*
 * Checks boundedHtml against table-driven rows: each _data slot fills columns and rows, and its
 * paired slot fetches one row per run and compares what boundedHtml returns. The first pair checks
 * text. A run of letters over 100 characters gets a break character after each full 100. Tags,
 * attribute values, style sheets and character references stay whole. The second pair checks that
 * the input is refused, with a fixed problem text, once its elements nest more than 64 levels
 * deep, where depth is counted as HTML closes elements.
 */
#include "helpviewer/htmlbounds.h"

#include <QTest>

using namespace versifex::help;

namespace {

// A zero-width space, the character the bound inserts so a long word can wrap.
const QChar Break(0x200B);

QString word(qsizetype length) {
    // A run of the given number of 'a' letters with no space or tag, so it counts as one word.
    return QString(length, u'a');
}

} // namespace

class HtmlBoundsTest : public QObject {
    Q_OBJECT
private slots:
    void breaksLongWordsInTextOnly_data();
    void breaksLongWordsInTextOnly();
    void countsNestingAsHtmlCloses_data();
    void countsNestingAsHtmlCloses();
};

void HtmlBoundsTest::breaksLongWordsInTextOnly_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("bounded");
    // One full run of 100 letters plus its break: 250 letters become 100, break, 100, break, 50,
    // and no break follows the last 50 since it stays under the bound.
    const QString at100 = word(100) + Break;
    QTest::newRow("word at the bound") << u"<p>" + word(100) << u"<p>" + word(100);
    QTest::newRow("word over it, twice") << u"<p>" + word(250) << u"<p>" + at100 + at100 + word(50);
    QTest::newRow("a space starts a new word")
        << u"<p>" + word(90) + u' ' + word(90) << u"<p>" + word(90) + u' ' + word(90);
    QTest::newRow("a tag starts a new word")
        << u"<p>" + word(90) + u"<b>" + word(90) << u"<p>" + word(90) + u"<b>" + word(90);
    QTest::newRow("character reference kept whole")
        << u"<p>" + word(98) + u"&amp;b" << u"<p>" + word(98) + u"&amp;" + Break + u'b';
    QTest::newRow("attribute values untouched")
        << u"<a href=\"" + word(300) + u"\">x</a>" << u"<a href=\"" + word(300) + u"\">x</a>";
    QTest::newRow("style sheet untouched")
        << u"<style>" + word(300) + u"</style>" << u"<style>" + word(300) + u"</style>";
}

void HtmlBoundsTest::breaksLongWordsInTextOnly() {
    QFETCH(QString, html);
    QFETCH(QString, bounded);
    const BoundedHtml result = boundedHtml(html);
    // An empty problem means the input was accepted.
    QCOMPARE(result.problem, QString());
    QCOMPARE(result.html, bounded);
}

void HtmlBoundsTest::countsNestingAsHtmlCloses_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("refused");
    // Repeats a fragment, so a row's depth is the fragment's depth times the count: "<ul><li>x" 33
    // times is 66 levels, over the 64 allowed.
    const auto repeated = [](const QString& text, int times) { return text.repeated(times); };
    QTest::newRow("64 levels") << repeated(QStringLiteral("<div>"), 64) << false;
    // 64 open divs pass and the 65th is refused, so the bound is inclusive.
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
    QTest::newRow("a paragraph in a box does not close")
        << repeated(QStringLiteral("<p><div>x"), 33) << true;
    QTest::newRow("a close tag ends what it holds")
        << repeated(QStringLiteral("<div><span><i>x</div>"), 500) << false;
}

void HtmlBoundsTest::countsNestingAsHtmlCloses() {
    QFETCH(QString, html);
    QFETCH(bool, refused);
    // A closed heading comes first, so the rows also show that elements closed before them add no
    // depth.
    const BoundedHtml result = boundedHtml(u"<h2>T</h2>" + html);
    QCOMPARE(result.problem.isEmpty(), !refused);
    if (refused)
        QCOMPARE(result.problem, QStringLiteral("its elements nest more than 64 levels deep"));
}

// No QApplication is needed, since only a free function is tested.
QTEST_APPLESS_MAIN(HtmlBoundsTest)
#include "tst_htmlbounds.moc"
