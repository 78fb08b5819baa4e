/*
 * Keeps running totals for a help document as its tree is built and records the first bound
 * broken. Later breaches are still counted but leave the problem unchanged. Elements, topics,
 * keywords and style-sheet length are summed over the whole document. A topic's element count and
 * layout cost start again at each countTopic(). Every layout cost is shifted left by the table
 * depth, so it doubles for each enclosing table.
 */
#include "helpviewer/helpbounds.h"

namespace versifex::help {

QString label(const QString& text) {
    if (text.size() <= MaxLabelLength)
        return text;
    // With MaxLabelLength at 200, 199 characters are kept before the ellipsis, or 198 when the
    // 199th is a high surrogate, so the result never exceeds 200.
    qsizetype kept = MaxLabelLength - 1;
    // A character outside the basic plane is kept whole or not at all.
    if (text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + u'\u2026';
}

void HelpBudget::countElement(HelpTag tag, qsizetype depth, int tables) {
    if (tag == HelpTag::Table && tables > MaxTableNesting)
        fail(QStringLiteral("its tables nest more than %1 levels deep").arg(MaxTableNesting));
    if (depth > MaxNesting)
        fail(QStringLiteral("its elements nest more than %1 levels deep").arg(MaxNesting));
    if (++elements_ > MaxElements)
        fail(QStringLiteral("it has more than %1 elements").arg(MaxElements));
    if (++topicElements_ > MaxTopicElements)
        fail(QStringLiteral("a topic has more than %1 elements").arg(MaxTopicElements));
    countLayout(ElementLayoutCost, tables);
}

void HelpBudget::countTopic(qsizetype keywords, qsizetype ancestors, int tables) {
    if (++topics_ > MaxTopics)
        fail(QStringLiteral("it has more than %1 topics").arg(MaxTopics));
    keywords_ += keywords;
    if (keywords_ > MaxKeywords)
        fail(QStringLiteral("it has more than %1 index keywords").arg(MaxKeywords));
    // A topic's element count starts from the elements it reopens, and these count toward its
    // layout again as well.
    topicElements_ = static_cast<int>(ancestors);
    topicLayout_ = 0;
    countLayout(ancestors * ElementLayoutCost, tables);
}

namespace {

// Latin letters and their marks, the zero-width space that breaks long words, punctuation
// (dashes, quotes, ellipsis, ...) and currency signs.
bool isCommonCharacter(char16_t c) {
    return c < 0x0300 || c == 0x200B || (c >= 0x2010 && c <= 0x2027) ||
           (c >= 0x2030 && c <= 0x205E) || (c >= 0x20A0 && c <= 0x20CF);
}

} // namespace

void HelpBudget::countText(QStringView text, int tables) {
    qint64 cost = 0;
    for (const QChar c : text)
        cost += isCommonCharacter(c.unicode()) ? 1 : OtherScriptLayoutCost;
    countLayout(cost, tables);
}

void HelpBudget::countStyleSheet(qsizetype length) {
    styleSheet_ += length;
    if (styleSheet_ > MaxStyleSheetLength)
        fail(QStringLiteral("its style sheets hold more than %1 characters")
                 .arg(MaxStyleSheetLength));
}

void HelpBudget::countLayout(qint64 cost, int tables) {
    // For example, an element (cost 20) inside two tables adds 20 << 2 = 80.
    topicLayout_ += cost << tables;
    if (topicLayout_ > MaxTopicLayout)
        fail(QStringLiteral("a topic holds more than the viewer lays out in time (%1 Latin "
                            "letters, where another character counts %2, an element %3, and "
                            "each table level doubles what it holds)")
                 .arg(MaxTopicLayout)
                 .arg(OtherScriptLayoutCost)
                 .arg(ElementLayoutCost));
}

void HelpBudget::fail(const QString& problem) {
    if (problem_.isEmpty())
        problem_ = problem;
}

} // namespace versifex::help
