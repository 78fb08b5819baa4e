#pragma once

#include "search/wordlistreader.h"

#include <QString>
#include <QStringList>
#include <optional>

// Where a word list is looked for, in order: the working directory, where a list always wins;
// the user's own list folder, versifex/wordlists under $XDG_DATA_HOME; then the bundled lists,
// versifex/wordlists under each of $XDG_DATA_DIRS. A folder named twice is looked in once.
QStringList listFolders();

// A word list looked up by its file name in listFolders().
struct ListLocation {
    QString path;      // the file to open; empty when no folder has one of that name
    QString folder;    // the folder that has it
    QStringList tried; // every folder looked in, in order
};

// The first folder that has an entry of that name holds the list, even when the entry cannot
// be read (a directory, a FIFO, no permission): opening it then tells why, and a bundled list
// never stands in silently for the user's own.
ListLocation locateList(const QString& fileName);

// Looks the list of that file name up and opens it into dic. Nothing when it opened; else why
// not, as one sentence: the folders tried for a missing list, or the folder and the system's
// reason for one that cannot be opened. A failed opening leaves the stream in hand as it was.
std::optional<QString> openFoundList(WordListReader& dic, const QString& fileName);

// The messages of a list that cannot be had, as one sentence each.
QString listMissingMessage(const QString& fileName, const QStringList& tried);
QString listUnopenableMessage(const QString& fileName, const QString& folder,
                              const QString& reason);
