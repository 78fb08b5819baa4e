/*
 * Keeps shown_ as the indices of the words that pass the filter, rebuilt whenever the words or the
 * filter change. A view's row is mapped through it: row 0 of the list is words().at(shown_.at(0)).
 */
#include "results/resultlist.h"

#include <algorithm>

void ResultList::setWords(FilterableWords words) {
    words_ = std::move(words);
    refilter();
}

void ResultList::setFilter(const ResultFilter& filter) {
    filter_ = filter;
    refilter();
}

// A reset, not row by row: the view then lays out only the rows it shows.
void ResultList::refilter() {
    beginResetModel();
    shown_ = words_.passing(filter_);
    endResetModel();
}

QString ResultList::word(int row) const {
    return words_.words().at(shown_.at(row));
}

QStringList ResultList::shownWords() const {
    QStringList words;
    words.reserve(shown_.size());
    for (const int row : shown_)
        words << words_.words().at(row);
    return words;
}

QStringList ResultList::wordsOf(QList<int> rows) const {
    // Sorted, so the words come in list order whatever order the rows were selected in.
    std::sort(rows.begin(), rows.end());
    QStringList words;
    words.reserve(rows.size());
    for (const int row : rows)
        words << word(row);
    return words;
}

int ResultList::rowCount(const QModelIndex& parent) const {
    // A flat list: only the root has rows.
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant ResultList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return word(index.row());
}
