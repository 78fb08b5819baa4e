#pragma once

#include "helpviewer/helptree.h"

#include <QString>
#include <QStringView>

namespace versifex::help {

// What a help document may hold at most, counted on the tree the viewer reads. Qt's layout
// takes tens of microseconds for each element, lays out the cells of nested tables again for
// each level (each level doubles the time), lays out a paragraph in time growing with its text,
// and a word without break opportunities in time growing with the square of its length; the
// lists of topics and keywords are built in full. Within these bounds any help file opens in
// about two seconds or less, as the help benchmark measures on the worst files within them.
inline constexpr int MaxNesting = 64;
inline constexpr int MaxTableNesting = 6;
inline constexpr int MaxElements = 20000;
inline constexpr int MaxTopicElements = 2000;
inline constexpr int MaxTopics = 1000;
inline constexpr int MaxKeywords = 10000;
// What Qt lays out for one topic: each character of text counts 1 when it is a Latin letter,
// a digit or common punctuation, else OtherScriptLayoutCost (a character no font has sends Qt
// through every font, and bidirectional controls cost it as much), and each element
// ElementLayoutCost, all doubled for every table around them.
inline constexpr qint64 MaxTopicLayout = 1500000;
inline constexpr qint64 OtherScriptLayoutCost = 20;
inline constexpr qint64 ElementLayoutCost = 20;
// Qt matches every rule of the style sheets against every element of a topic.
inline constexpr qsizetype MaxStyleSheetLength = 4096;
// Longer words get a zero-width space, a break opportunity, after every MaxWordLength characters.
inline constexpr qsizetype MaxWordLength = 100;
// Titles, keywords and attribute values longer than this are cut: they fill one line of a list.
inline constexpr qsizetype MaxLabelLength = 200;

// `text` cut to MaxLabelLength characters, the last an ellipsis; shorter text as it is.
QString label(const QString& text);

// Counts what a help document holds as its tree is built; the first bound it breaks is the
// problem. The part before the first topic counts as a topic.
class HelpBudget {
public:
    // An element `depth` levels below the document, inside `tables` tables (itself included).
    void countElement(HelpTag tag, qsizetype depth, int tables);
    // A topic's heading with `keywords` index entries, below `ancestors` elements that the
    // topic opens again, inside `tables` tables.
    void countTopic(qsizetype keywords, qsizetype ancestors, int tables);
    // Text inside `tables` tables.
    void countText(QStringView text, int tables);
    void countStyleSheet(qsizetype length);

    bool exceeded() const { return !problem_.isEmpty(); }
    // The bound broken, as a sentence without its full stop; empty while none is.
    const QString& problem() const { return problem_; }

private:
    void fail(const QString& problem);
    void countLayout(qint64 cost, int tables);

    int elements_ = 0;
    int topicElements_ = 0;
    int topics_ = 0;
    qsizetype keywords_ = 0;
    qint64 topicLayout_ = 0;
    qsizetype styleSheet_ = 0;
    QString problem_;
};

} // namespace versifex::help
