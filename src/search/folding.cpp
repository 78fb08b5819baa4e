/*
 * Folds characters for matching. When accents are ignored, combining marks fold to nothing and
 * other characters fold to their base letters. When case is ignored, characters are case-folded.
 * FoldTables precomputes folds for every Windows-1252 byte and for the short code points, and of()
 * hands out one shared table for each pair of options.
 */
#include "search/folding.h"

#include "search/listcodec.h"

#include <algorithm>

namespace {

// Marks of all three categories count, and foldCharacter drops every one of them.
bool isMark(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// The base letter of c's canonical decomposition when the rest of it is combining marks, else
// c itself. Decompositions are followed down, as U+1E69 gives U+1E63 and a mark, and U+1E63 "s"
// and another.
char32_t baseLetter(char32_t c) {
    // Only canonical decompositions are followed, so compatibility forms such as ligatures stay
    // whole.
    while (QChar::decompositionTag(c) == QChar::Canonical) {
        const QList<uint> parts = QChar::decomposition(c).toUcs4();
        // A decomposition with any non-mark after its first part keeps c unchanged.
        if (parts.isEmpty() ||
            !std::all_of(parts.begin() + 1, parts.end(), [](uint p) { return isMark(p); }))
            break;
        c = parts.first();
    }
    return c;
}

} // namespace

char32_t foldCharacter(char32_t c, MatchOptions options) {
    if (options.ignoreAccents) {
        // A result of 0 means the character folds to nothing, and foldText skips it.
        if (isMark(c))
            return 0;
        c = baseLetter(c);
    }
    return options.ignoreCase ? QChar::toCaseFolded(c) : c;
}

QString foldText(QStringView text, MatchOptions options) {
    QString folded;
    folded.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        if (const char32_t f = foldCharacter(c, options))
            folded += QChar::fromUcs4(f);
    return folded;
}

FoldTables::FoldTables(MatchOptions options) : options_(options) {
    const ListCodec codec(ListEncoding::Windows1252);
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const QString c = codec.decode(QByteArrayView(&byte, 1));
        // The first character each single byte decodes to is folded and stored under that byte's
        // value.
        windows1252_[static_cast<size_t>(b)] = foldCharacter(c.at(0).unicode(), options);
    }
    for (char32_t c = 0; c < short_.size(); ++c)
        short_[c] = foldCharacter(c, options);
}

const FoldTables& FoldTables::of(MatchOptions options) {
    // Four tables are built once each, on first use, and shared, so a held reference stays valid
    // for the program's life.
    static const FoldTables caseOnly({true, false});
    static const FoldTables accentsOnly({false, true});
    static const FoldTables both({true, true});
    static const FoldTables none({false, false});
    if (options.ignoreCase && options.ignoreAccents)
        return both;
    if (options.ignoreCase)
        return caseOnly;
    return options.ignoreAccents ? accentsOnly : none;
}
