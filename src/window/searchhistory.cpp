/*
 * Keeps a run's searches as a list and a current index, -1 while empty, plus an away flag set by
 * leave: when away, back returns the current entry itself, not the one before, and record drops
 * every entry after the current one first.
 */
#include "window/searchhistory.h"

void SearchHistory::record(const SearchEntry& entry) {
    away_ = false;
    if (current_ >= 0 && entries_[current_] == entry)
        return;
    entries_.resize(current_ + 1);
    entries_ << entry;
    current_ = entries_.size() - 1;
}

void SearchHistory::leave() {
    away_ = current_ >= 0;
}

std::optional<SearchEntry> SearchHistory::back() {
    if (!canGoBack())
        return std::nullopt;
    if (!away_)
        --current_;
    away_ = false;
    return entries_[current_];
}

std::optional<SearchEntry> SearchHistory::forward() {
    if (!canGoForward())
        return std::nullopt;
    away_ = false;
    return entries_[++current_];
}

bool SearchHistory::canGoBack() const {
    return away_ || current_ > 0;
}

bool SearchHistory::canGoForward() const {
    return current_ + 1 < entries_.size();
}
