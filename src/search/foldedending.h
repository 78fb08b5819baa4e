#pragma once

#include "search/folding.h"
#include "search/lastbytes.h"
#include "search/listcodec.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// The typed word and its ending as the matching options fold them, and the test of a list's
// lines against them, read straight from the list's bytes in its encoding.
class FoldedEnding {
public:
    // ending is the typed word's last characters, as many as the ending number asks or the whole
    // word: the folded ending is as many of the folded word's last characters.
    FoldedEnding(const QString& ending, const QString& word, MatchOptions options,
                 ListEncoding encoding);

    // The bytes a line may end with to end in the folded ending: the byte searches pass most
    // lines over by this alone.
    const LastBytes& lastBytes() const { return lastBytes_; }
    // Whether the line's last characters, folded, are the folded ending.
    bool endsWithEnding(QByteArrayView line) const;
    // Whether the whole line, folded, is the folded word.
    bool isWord(QByteArrayView line) const;

private:
    bool endsWith(QByteArrayView line, const QList<uint>& folded, bool whole) const;

    const FoldTables& tables_;
    ListEncoding encoding_;
    QList<uint> ending_; // the folded ending, code point by code point
    QList<uint> word_;   // the folded word
    LastBytes lastBytes_;
};
