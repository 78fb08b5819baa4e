#pragma once

#include "results/resultfilter.h"

#include <QAbstractListModel>

// The words of one search as the list shows them: those that pass the filter, in list order,
// one a row. A row points into the words, so a change of the filter copies no word.
class ResultList : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // New words, shown through the filter in force.
    void setWords(FilterableWords words);
    void setFilter(const ResultFilter& filter);

    int total() const { return static_cast<int>(words_.words().size()); }
    QString word(int row) const;
    // The words shown, or those of rows, in list order.
    QStringList shownWords() const;
    QStringList wordsOf(QList<int> rows) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void refilter();

    FilterableWords words_;
    ResultFilter filter_;
    QList<int> shown_; // rows of words_
};
