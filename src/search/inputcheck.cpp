/*
 * Reads the ending box's digit, and cuts or composes the typed word.
 */
#include "search/inputcheck.h"

std::optional<int> endingNumber(const QString& text) {
    if (text.size() != 1 || text.at(0) < u'0' || text.at(0) > u'9')
        return std::nullopt;
    return text.at(0).unicode() - u'0';
}

QString lastCharacters(const QString& word, int n) {
    qsizetype start = word.size();
    for (int taken = 0; taken < n && start > 0; ++taken) {
        --start;
        // A low surrogate right after a high one steps back once more, so a pair counts as one of
        // the n.
        if (start > 0 && word.at(start).isLowSurrogate() && word.at(start - 1).isHighSurrogate())
            --start;
    }
    return word.mid(start);
}

QString composedWord(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}
