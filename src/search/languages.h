#pragma once

#include <QString>
#include <QStringList>
#include <array>

// A language as the language box names it, its code on the command line, and its word
// list's file name.
struct Language {
    const char16_t* name;
    const char16_t* code;
    const char* wordList;
};

// The four languages.
inline constexpr std::array<Language, 4> Languages{{
    {u"English", u"en", "diceng.lexik"},
    {u"Español", u"es", "dicesp.lexik"},
    {u"Italiano", u"it", "dicita.lexik"},
    {u"Deutsch", u"de", "dicdeu.lexik"},
}};

// The languages' names in their alphabetical order, as the language box lists them.
QStringList languageNames();

// The language that text names exactly, case-sensitive and without trimming, as the language
// box is read; nullptr when it names none.
const Language* findLanguage(const QString& text);

// The language that text names or gives the code of, in any letter case, as a command line is
// read; nullptr when it names none.
const Language* findLanguageOrCode(const QString& text);
