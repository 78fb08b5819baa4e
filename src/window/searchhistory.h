#pragma once

#include "search/folding.h"

#include <QList>
#include <QString>
#include <optional>

// One search as the main window's boxes and options held it.
struct SearchEntry {
    QString word;
    QString ending; // the ending box's text
    QString language;
    MatchOptions options;
    bool operator==(const SearchEntry&) const = default;
};

// The searches of this run, for Back and Forward, as a browser keeps the pages of a tab.
class SearchHistory {
public:
    // A search that reached its word list. The entries after the current one go; the same
    // search as the current one again is not kept twice.
    void record(const SearchEntry& entry);
    // The window shows none of the searches (after File > New): Back goes to the current one.
    void leave();
    // The entry to go back or forward to, now the current one; nothing at either end.
    std::optional<SearchEntry> back();
    std::optional<SearchEntry> forward();
    bool canGoBack() const;
    bool canGoForward() const;

private:
    QList<SearchEntry> entries_;
    qsizetype current_ = -1;
    bool away_ = false; // from the current entry
};
