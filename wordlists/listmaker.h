#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

// How one bundled list is made from a Debian word list.
struct ListRecipe {
    QLocale locale;
    bool dropApostropheForms = false;
};

// The lines of a Debian word list, empty ones left out. The list is read as the program reads
// its lists: UTF-8 when it is valid UTF-8 with multi-byte sequences, else Windows-1252, which
// decodes every letter of the ISO-8859-1 that older Debian lists used the same way.
QStringList decodeWords(QByteArrayView bytes);

// The words in the locale's dictionary order, each distinct word once, apostrophe forms left
// out when the recipe asks for it.
QStringList cleanWords(QStringList words, const ListRecipe& recipe);

// The words in Windows-1252, each ending in LF. Nothing when a word has a character that
// Windows-1252 lacks; that word is then put into *unencodable.
std::optional<QByteArray> encodeWords(const QStringList& words, QString* unencodable);
