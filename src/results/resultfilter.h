#pragma once

#include "search/folding.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the All Results window's filters ask for. An empty text or a length of 0 asks nothing.
struct ResultFilter {
    int shortest = 0; // the fewest letters a word may have
    int longest = 0;  // the most letters a word may have
    QString startsWith;
    QString contains;
    QString withoutLetters; // a word holding any of these letters is hidden
    bool hideCompounds = false;

    bool active() const;
};

// The words of one search, prepared once so that a change of the filters only compares: each
// word's length in letters (code points) and its form folded by the search's matching options.
// The filters' texts are folded the same way, so they compare as the search did.
class FilterableWords {
public:
    FilterableWords() = default;
    FilterableWords(const QStringList& words, const QString& typedWord, MatchOptions options);

    const QStringList& words() const { return words_; }
    // The rows of the words that pass filter, in list order.
    QList<int> passing(const ResultFilter& filter) const;

private:
    bool passes(qsizetype row, const ResultFilter& folded, const QStringList& letters) const;

    QStringList words_;
    QStringList folded_; // the words themselves when no option is on
    QList<int> lengths_;
    QString typedWord_; // folded
    MatchOptions options_;
};
