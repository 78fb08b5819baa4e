/*
 * Holds the pages' texts and hit ends; hits() cuts each page's text at its recorded ends.
 */
#include "search/pagestore.h"

void PageStore::clear() {
    for (QString& slot : results)
        slot = QString();
    for (QList<qsizetype>& ends : hitEnds)
        ends.clear();
}

QString PageStore::page(int p) const {
    return isSlot(p) ? results[static_cast<size_t>(p)] : QString();
}

QStringList PageStore::hits() const {
    QStringList all;
    for (int p = 1; p <= numpages && isSlot(p); ++p) {
        const QString& text = results[static_cast<size_t>(p)];
        qsizetype start = 0;
        for (const qsizetype end : hitEnds[static_cast<size_t>(p)]) {
            all << text.sliced(start, end - start);
            // Skips the space after each hit: for "apple pear " with ends 5 and 10, the hits are
            // [0,5) and [6,10).
            start = end + 1;
        }
    }
    return all;
}

QString pageIndicator(int curpage, int numpages) {
    return QStringLiteral("%1 of %2").arg(curpage).arg(numpages);
}
