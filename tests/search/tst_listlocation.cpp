// Where the word lists are found: the working directory, the user's list folder and the
// system's data folders, each a temporary folder here.
#include "search/listlocation.h"
#include "search/wordlistreader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

class ListLocationTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before each test function and cleanup after it, so every test gets a fresh
    // tree, environment and working directory.
    void init();
    void cleanup();
    void foldersInOrder();
    void folderNamedOnce();
    void firstFolderWins_data();
    void firstFolderWins();
    void unreadableEntryStopsTheLookup_data();
    void unreadableEntryStopsTheLookup();
    void messages();

private:
    // The folder a row names: "work", "home", "first system" or "second system".
    QString folder(const QString& which) const;

    // Held by pointer so that init can make a new temporary tree each time and cleanup can delete
    // it.
    std::unique_ptr<QTemporaryDir> root_;
    QString previousDir_;
};

void ListLocationTest::init() {
    root_ = std::make_unique<QTemporaryDir>();
    for (const char* path : {"work", "home/versifex/wordlists", "system1/versifex/wordlists",
                             "system2/versifex/wordlists"})
        QVERIFY(QDir(root_->path()).mkpath(QString::fromLatin1(path)));
    // Pointing XDG_DATA_HOME and XDG_DATA_DIRS into the tree makes "home", "system1" and "system2"
    // the user's and the system's data folders, in that order. The lookup looks in the wordlists
    // subfolder that init made under each of them.
    qputenv("XDG_DATA_HOME", QFile::encodeName(root_->filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root_->filePath(QStringLiteral("system1")) + u':' +
                                               root_->filePath(QStringLiteral("system2"))));
    // The current directory is saved before it changes, so cleanup can restore it.
    previousDir_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder(QStringLiteral("work"))));
}

void ListLocationTest::cleanup() {
    // The old directory is restored before the tree is removed, so the process never sits in a
    // deleted folder.
    QDir::setCurrent(previousDir_);
    root_.reset();
}

QString ListLocationTest::folder(const QString& which) const {
    if (which == u"work")
        return root_->filePath(QStringLiteral("work"));
    // Any name but "work", "home" and "first system" gives the second system folder.
    const QString data = which == u"home"           ? QStringLiteral("home")
                         : which == u"first system" ? QStringLiteral("system1")
                                                    : QStringLiteral("system2");
    return root_->filePath(data + QStringLiteral("/versifex/wordlists"));
}

void ListLocationTest::foldersInOrder() {
    const QStringList expected{folder(QStringLiteral("work")), folder(QStringLiteral("home")),
                               folder(QStringLiteral("first system")),
                               folder(QStringLiteral("second system"))};
    // The order is the working directory, the user's list folder, then the system folders in their
    // XDG_DATA_DIRS order.
    QCOMPARE(listFolders(), expected);
}

// Started in the user's own list folder, that folder is looked in once.
void ListLocationTest::folderNamedOnce() {
    QVERIFY(QDir::setCurrent(folder(QStringLiteral("home"))));
    const ListLocation location = locateList(QStringLiteral("dicdeu.lexik"));
    // The working directory is the user's folder here, so listFolders drops the repeat and leaves
    // three. No folder has the list, so every one is tried.
    QCOMPARE(location.tried, listFolders());
    QCOMPARE(location.tried.count(folder(QStringLiteral("home"))), 1);
    QCOMPARE(location.tried.size(), 3);
}

void ListLocationTest::firstFolderWins_data() {
    QTest::addColumn<QStringList>("holders"); // the folders that have the list
    QTest::addColumn<QString>("found");       // empty: none
    QTest::newRow("only the working directory") << QStringList{u"work"_s} << "work";
    QTest::newRow("the working directory before all")
        << QStringList{u"work"_s, u"home"_s, u"first system"_s} << "work";
    QTest::newRow("the user's list before the bundled one")
        << QStringList{u"home"_s, u"first system"_s, u"second system"_s} << "home";
    QTest::newRow("the first system folder")
        << QStringList{u"first system"_s, u"second system"_s} << "first system";
    QTest::newRow("the last system folder") << QStringList{u"second system"_s} << "second system";
    QTest::newRow("nowhere") << QStringList{} << QString();
}

void ListLocationTest::firstFolderWins() {
    QFETCH(QStringList, holders);
    QFETCH(QString, found);
    for (const QString& holder : holders) {
        QFile list(QDir(folder(holder)).filePath(QStringLiteral("dicdeu.lexik")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // Each copy holds its own folder's name, so the first block read tells which copy was
        // opened.
        list.write(holder.toUtf8() + '\n');
    }
    const ListLocation location = locateList(QStringLiteral("dicdeu.lexik"));
    if (found.isEmpty()) {
        QVERIFY(location.path.isEmpty());
        QCOMPARE(location.tried, listFolders());
        return;
    }
    // The lookup stops at the folder that has it.
    QCOMPARE(location.tried.last(), folder(found));
    // tried must be the leading part of listFolders, so no folder was skipped or looked in out of
    // order.
    QCOMPARE(location.tried, listFolders().first(location.tried.size()));
    QCOMPARE(location.folder, folder(found));
    QCOMPARE(location.path, QDir(folder(found)).filePath(QStringLiteral("dicdeu.lexik")));
    WordListReader dic;
    QVERIFY(dic.open(location.path));
    const std::optional<ListBlock> block = dic.nextBlock();
    QVERIFY(block);
    QCOMPARE(block->bytes, QByteArray(found.toUtf8() + '\n'));
}

// An entry that cannot be read is the list all the same: the user learns why it failed, and
// no list of a later folder stands in for it.
void ListLocationTest::unreadableEntryStopsTheLookup_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder") << "folder"
                              << "Is a directory";
    QTest::newRow("a FIFO") << "fifo"
                            << "Not a regular file";
    QTest::newRow("a link to nothing") << "dangling link"
                                       << "No such file or directory";
}

void ListLocationTest::unreadableEntryStopsTheLookup() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // The user's folder gets the unreadable entry under the list's name. The first system folder
    // gets a real file, created empty by opening it for writing, which must not be chosen instead.
    const QString mine =
        QDir(folder(QStringLiteral("home"))).filePath(QStringLiteral("dicdeu.lexik"));
    if (kind == u"folder")
        QVERIFY(QDir().mkdir(mine));
    else if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(mine).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(root_->filePath(QStringLiteral("gone")), mine));
    QFile bundled(
        QDir(folder(QStringLiteral("first system"))).filePath(QStringLiteral("dicdeu.lexik")));
    QVERIFY(bundled.open(QIODevice::WriteOnly));

    const ListLocation location = locateList(QStringLiteral("dicdeu.lexik"));
    // The lookup takes the unreadable entry as the list and stops there.
    QCOMPARE(location.path, mine);
    WordListReader dic;
    QVERIFY(!dic.open(location.path));
    // The reason for the failed open says what kind of entry stood in the list's place.
    QCOMPARE(dic.errorString(), reason);
}

void ListLocationTest::messages() {
    // The missing-list message names the list and every tried folder, joined by ", ", and ends
    // with a period.
    QCOMPARE(listMissingMessage(QStringLiteral("diceng.lexik"),
                                {QStringLiteral("/home/ana"),
                                 QStringLiteral("/home/ana/.local/share/versifex/wordlists"),
                                 QStringLiteral("/usr/share/versifex/wordlists")}),
             QStringLiteral("Word list \"diceng.lexik\" was found in none of /home/ana, "
                            "/home/ana/.local/share/versifex/wordlists, "
                            "/usr/share/versifex/wordlists."));
    // The unopenable message names the list, the folder and the reason, and ends with a period.
    QCOMPARE(listUnopenableMessage(QStringLiteral("dicesp.lexik"), QStringLiteral("/home/ana"),
                                   QStringLiteral("Permission denied")),
             QStringLiteral("Word list \"dicesp.lexik\" could not be opened in /home/ana: "
                            "Permission denied."));
}

QTEST_GUILESS_MAIN(ListLocationTest)
#include "tst_listlocation.moc"
