#pragma once

#include <QString>
#include <array>

// The result pages of the last scan: slot p holds the text of page p, slot 0 is never
// filled. The pages stay until the next scan empties them.
struct PageStore {
    static constexpr int Slots = 51;
    static constexpr int PageSize = 1000;

    std::array<QString, Slots> results;
    int curpage = 0;
    int numpages = 0;

    void clear();
    // Page p's text; a slot outside 0 to 50 reads as the empty text, like an empty slot.
    QString page(int p) const;
    static bool isSlot(int p) { return p >= 0 && p < Slots; }
};

// "2 of 3": the page on display and the number of pages.
QString pageIndicator(int curpage, int numpages);
