#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The result pages of the last scan: slot p holds the text of page p, slot 0 is never
// filled. The pages stay until the next scan empties them.
struct PageStore {
    static constexpr int PageSize = 1000;
    // The hit counter's limit: the hits of one scan fill at most MaxHits / PageSize + 1 pages,
    // 33, each in its slot from 1 on. The store has 51 slots, 0 to 50, as its pages are
    // numbered; the scan writes a slot without a check, which this assertion makes safe.
    static constexpr int MaxHits = 32767;
    static constexpr int Slots = 51;
    static_assert(Slots > MaxHits / PageSize + 1, "every page the limit allows has its slot");

    std::array<QString, Slots> results;
    // Where each hit ends in its page's text, the space after it not counted: a hit may hold
    // spaces itself, so the words of a page are told apart by these, never by the spaces.
    std::array<QList<qsizetype>, Slots> hitEnds;
    int curpage = 0;
    int numpages = 0;

    void clear();
    // Page p's text; a slot outside 0 to 50 reads as the empty text, like an empty slot.
    QString page(int p) const;
    // Every hit of pages 1 to numpages, in list order.
    QStringList hits() const;
    static bool isSlot(int p) { return p >= 0 && p < Slots; }
};

// "2 of 3": the page on display and the number of pages.
QString pageIndicator(int curpage, int numpages);
