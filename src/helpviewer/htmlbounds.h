#pragma once

#include <QString>

namespace versifex::help {

// What a help file may hold at most. Qt's HTML reader recurses once per nesting level, lays out
// nested tables in time that doubles with each level, takes
// tens of microseconds for each element (list items: time growing with the square of the
// list), and lays out a word without break opportunities in time that grows with the square of
// its length; the lists of topics and keywords are built in full. These bounds keep any file of
// at most 4 MB to about two seconds (figures in DEVELOPMENT.md).
inline constexpr int MaxNesting = 64;
inline constexpr int MaxTableNesting = 6;
inline constexpr int MaxWordLength = 100;
inline constexpr int MaxElements = 20000;
inline constexpr int MaxTopicElements = 2000;
inline constexpr int MaxTopics = 1000;
inline constexpr int MaxKeywords = 10000;

struct BoundedHtml {
    QString html;    // the text, with a break opportunity inside every longer word
    QString problem; // the bound the text breaks, as a sentence without a full stop; else empty
};

// Checks nesting, elements, topics (<h2> headings) and index keywords against the bounds in one
// pass over the text, before any HTML reader sees it, and breaks words longer than MaxWordLength
// with zero width spaces. Elements that HTML closes by themselves (<p>, <li>, <td>, headings, ...)
// do not deepen the nesting when the next one of their kind starts.
BoundedHtml boundedHtml(const QString& html);

} // namespace versifex::help
