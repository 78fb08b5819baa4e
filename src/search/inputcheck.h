#pragma once

#include <QString>
#include <optional>

// The ending box's text as a number: one of the digits "0" to "9", or nothing.
std::optional<int> endingNumber(const QString& text);

// The last n characters of word (the whole word when it is shorter). Characters are code
// points, so a letter outside the basic plane is never split.
QString lastCharacters(const QString& word, int n);

// The typed word in composed form, so that a letter typed as letter plus accent compares
// equal with the same letter in a list.
QString composedWord(const QString& text);
