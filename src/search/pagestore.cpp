#include "search/pagestore.h"

void PageStore::clear() {
    for (QString& slot : results)
        slot = QString();
}

QString PageStore::page(int p) const {
    return isSlot(p) ? results[static_cast<size_t>(p)] : QString();
}

QString pageIndicator(int curpage, int numpages) {
    return QStringLiteral("%1 of %2").arg(curpage).arg(numpages);
}
