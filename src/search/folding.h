#pragma once

#include <QList>
#include <QString>
#include <array>

// How letters compare in a search. With both off, exactly, as the lists write them.
struct MatchOptions {
    bool ignoreCase = false;    // by simple Unicode case folding: ß stays ß
    bool ignoreAccents = false; // a letter as its base letter: é, è, ê and ë as e
    bool any() const { return ignoreCase || ignoreAccents; }
    bool operator==(const MatchOptions&) const = default;
};

// A code point as the options fold it, one letter to one letter: with accents ignored, a letter
// whose canonical decomposition is a base letter and combining marks becomes that base letter,
// and a combining mark by itself becomes 0, dropped; with case ignored, the letter is then
// case-folded. A letter that decomposes otherwise (a Hangul syllable) stays as it is.
char32_t foldCharacter(char32_t c, MatchOptions options);

// The text folded code point by code point, the dropped marks left out. The one fold that the
// search, the results window and the terminal program use.
QString foldText(QStringView text, MatchOptions options);

// The folds of every Windows-1252 byte and of every code point of one or two bytes in UTF-8
// (U+0000 to U+07FF, the Latin letters and the combining accents among them), worked out once
// for each set of options, so that the scan folds most characters by looking them up.
class FoldTables {
public:
    static const FoldTables& of(MatchOptions options);
    char32_t windows1252(unsigned char b) const { return windows1252_[b]; }
    // c below 0x800.
    char32_t shortCodePoint(char32_t c) const { return short_[c]; }
    MatchOptions options() const { return options_; }

private:
    explicit FoldTables(MatchOptions options);
    MatchOptions options_;
    std::array<char32_t, 256> windows1252_{};
    std::array<char32_t, 0x800> short_{};
};
