/*
 * Finds a word list by file name across the folders, in listFolders order, and opens it or says
 * why not. locateList stops at the first folder that has any entry of that name. openFoundList
 * calls it, then the reader's open, and chooses the missing or unopenable message.
 */
#include "search/listlocation.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>

namespace {

// Whether the folder has an entry of that name. An entry that cannot even be looked at (a
// folder without search permission) counts as there: opening it tells why.
bool hasEntry(const QString& folder, const QString& fileName) {
    struct stat info {};
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(fileName));
    // lstat looks at the entry itself, so a dangling symbolic link still counts as there; only
    // ENOENT and ENOTDIR mean absent.
    return ::lstat(path.constData(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

} // namespace

QStringList listFolders() {
    QStringList folders{QDir::currentPath()};
    const QString below = QStringLiteral("/versifex/wordlists");
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir::cleanPath(data + below);
    // removeDuplicates keeps the first occurrence, so the working directory stays first even when
    // a data folder is the same path.
    folders.removeDuplicates();
    return folders;
}

ListLocation locateList(const QString& fileName) {
    ListLocation location;
    for (const QString& folder : listFolders()) {
        location.tried << QDir::toNativeSeparators(folder);
        if (hasEntry(folder, fileName)) {
            // The folder is kept in native separators, as the message shows it.
            location.folder = location.tried.last();
            location.path = QDir(folder).filePath(fileName);
            break;
        }
    }
    return location;
}

std::optional<QString> openFoundList(WordListReader& dic, const QString& fileName) {
    const ListLocation location = locateList(fileName);
    if (location.path.isEmpty())
        return listMissingMessage(fileName, location.tried);
    if (dic.open(location.path))
        return std::nullopt;
    return listUnopenableMessage(fileName, location.folder, dic.errorString());
}

QString listMissingMessage(const QString& fileName, const QStringList& tried) {
    return QStringLiteral("Word list \"%1\" was found in none of %2.")
        .arg(fileName, tried.join(QStringLiteral(", ")));
}

QString listUnopenableMessage(const QString& fileName, const QString& folder,
                              const QString& reason) {
    return QStringLiteral("Word list \"%1\" could not be opened in %2: %3.")
        .arg(fileName, folder, reason);
}
