/*
 * Checks each prepared word against a filter. passing() folds the filter's texts once with the
 * search's options and splits Without letters into single code points. passes() then tests each
 * row's precomputed length and folded form.
 */
#include "results/resultfilter.h"

#include <algorithm>

namespace {

int letterCount(const QString& word) {
    // A low surrogate ends a pair that is one code point, so it is not counted: a word made of one
    // letter outside the BMP has size 2 and 1 letter.
    const auto trailing =
        std::count_if(word.begin(), word.end(), [](QChar c) { return c.isLowSurrogate(); });
    return static_cast<int>(word.size() - trailing);
}

// The typed letters one by one, each a code point; spaces between them only separate them.
QStringList lettersOf(const QString& typed, MatchOptions options) {
    QStringList letters;
    // The letters are folded first, so a typed letter matches its folded form in the words.
    for (const char32_t letter : foldText(typed, options).toUcs4())
        if (letter != U' ')
            letters << QString::fromUcs4(&letter, 1);
    return letters;
}

bool containsAny(const QString& word, const QStringList& letters) {
    return std::any_of(letters.begin(), letters.end(),
                       [&word](const QString& letter) { return word.contains(letter); });
}

} // namespace

bool ResultFilter::active() const {
    return shortest > 0 || longest > 0 || !startsWith.isEmpty() || !contains.isEmpty() ||
           !withoutLetters.isEmpty() || hideCompounds;
}

FilterableWords::FilterableWords(const QStringList& words, const QString& typedWord,
                                 MatchOptions options)
    : words_(words), folded_(words), typedWord_(foldText(typedWord, options)), options_(options) {
    lengths_.reserve(words.size());
    for (const QString& word : words)
        lengths_ << letterCount(word);
    if (options.any())
        for (QString& word : folded_)
            word = foldText(word, options);
}

QList<int> FilterableWords::passing(const ResultFilter& filter) const {
    ResultFilter folded = filter;
    folded.startsWith = foldText(filter.startsWith, options_);
    folded.contains = foldText(filter.contains, options_);
    const QStringList letters = lettersOf(filter.withoutLetters, options_);
    QList<int> rows;
    // The rows are indices into words(), in list order.
    for (qsizetype row = 0; row < words_.size(); ++row)
        if (passes(row, folded, letters))
            rows << static_cast<int>(row);
    return rows;
}

// An empty typed word would make every word a compound of it: then nothing is hidden.
bool FilterableWords::passes(qsizetype row, const ResultFilter& folded,
                             const QStringList& letters) const {
    // The lengths were counted on the unfolded words.
    const int length = lengths_[row];
    const QString& word = folded_[row];
    // A length limit of 0 is no limit: shortest 3 with longest 0 keeps every word of 3 letters or
    // more.
    return (folded.shortest == 0 || length >= folded.shortest) &&
           (folded.longest == 0 || length <= folded.longest) &&
           word.startsWith(folded.startsWith) && word.contains(folded.contains) &&
           !containsAny(word, letters) &&
           !(folded.hideCompounds && !typedWord_.isEmpty() && word.endsWith(typedWord_));
}
