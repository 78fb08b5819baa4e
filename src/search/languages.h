#pragma once

#include <QString>
#include <array>

// A language as the language box names it, and its word list's file name.
struct Language {
    const char16_t* name;
    const char* wordList;
};

// The four languages. Names compare exactly: case-sensitive, without trimming.
inline constexpr std::array<Language, 4> Languages{{
    {u"English", "diceng.lexik"},
    {u"Español", "dicesp.lexik"},
    {u"Italiano", "dicita.lexik"},
    {u"Deutsch", "dicdeu.lexik"},
}};

// The language that text names exactly, or nullptr when it names none.
const Language* findLanguage(const QString& text);
