/*
 * Tests the help viewer: how loadHelp reads or refuses a help file, and how a HelpWindow built
 * from the resulting LoadedHelp behaves under real key presses, mouse clicks, palette changes and
 * accessibility queries. Each test function builds a window, finds its widgets by object name
 * through Parts, then checks the lists, the shown topic text and the status line. init rewrites
 * garden.hlp in the shared temporary folder before every test function, so each one starts from
 * the same three-topic file. OpenWatch uses Linux inotify to prove that showing a file naming
 * outside resources opens nothing in that folder.
 */
#include "helpviewer/helpdocument.h"
#include "helpviewer/helpwindow.h"
#include "helpviewer/outsideresources.h"
#include "helpviewer/viewercolours.h"
#include "hostilehelp.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace versifex::help;

namespace {

// Three topics; the third heading has no id. The script must not reach the topic text.
const char gardenHelp[] =
    "<html><head><title>Garden help</title>\n"
    "<style>h2 { color: green; }</style>\n"
    "</head><body>\n"
    "<h1>Garden help</h1>\n"
    "<h2 id=\"roses\" data-keywords=\"roses; Thorns; pruning\">Roses</h2>\n"
    "<p>Roses need sun and water. Read about <a href=\"#tulip-bulbs\">the tulips</a> or see\n"
    "<a href=\"https://example.com/roses\">the web</a>.</p>\n"
    "<h2 id=\"tulips\" data-keywords=\"tulips; bulbs\">Tulips</h2>\n"
    "<p>Tulips grow from bulbs planted in autumn.</p>\n"
    "<script>document.write(\"evil\");</script>\n"
    "<p><a name=\"tulip-bulbs\">Planted bulbs</a> need water.</p>\n"
    "<h2 data-keywords=\"Apple trees; pruning\">Apple trees</h2>\n"
    "<p>Apple trees need pruning in winter and water in summer.</p>\n"
    "</body></html>\n";

// The titles of the three h2 headings of gardenHelp in file order; the Contents list and the
// "water" find row expect exactly this list.
const QStringList gardenTitles{QStringLiteral("Roses"), QStringLiteral("Tulips"),
                               QStringLiteral("Apple trees")};

// Writes `data` to `name` in `dir`, replacing any earlier file of that name, and returns the full
// path. A failed open or a short write aborts the whole run with qFatal, so no test ever runs
// against a partial file.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& data) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Returns the item texts in row order. With visibleOnly set, hidden rows are skipped, which is how
// the index filter is observed: the filter hides rows, and the full list stays in place.
QStringList itemTexts(const QListWidget* list, bool visibleOnly = false) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        if (!visibleOnly || !list->item(row)->isHidden())
            texts.append(list->item(row)->text());
    }
    return texts;
}

// The names of the files in one folder that any process opens while the watch lasts.
class OpenWatch {
public:
    // The inotify queue is non-blocking so that opened() can drain it and stop. IN_OPEN on the
    // folder reports an open of any file inside it. Failing to create or attach the watch aborts
    // the run.
    explicit OpenWatch(const QString& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ < 0 || ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN) < 0)
            qFatal("cannot watch %s", qPrintable(folder));
    }
    ~OpenWatch() { ::close(fd_); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // Drains every event queued so far. Because of IN_NONBLOCK, read returns -1 once the queue is
    // empty, which ends the outer loop. Each event is a header followed by `len` name bytes, so
    // `at` advances by both. An event about the folder itself has no name and is listed as
    // "(folder)". The events are consumed, so a later call reports only newer opens.
    QStringList opened() const {
        QStringList names;
        // Aligned for inotify_event so that casting into the buffer at each event start is valid.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size; (size = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                names.append(QFile::decodeName(event->len > 0 ? event->name : "(folder)"));
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

private:
    int fd_;
};

// The viewer's parts, found by their object names.
struct Parts {
    // Looks up every widget once. A missing object name aborts the run inside find.
    explicit Parts(const HelpWindow& window)
        : tabs(find<QTabWidget>(window, "helpTabs")),
          contents(find<QListWidget>(window, "contentsList")),
          indexLine(find<QLineEdit>(window, "indexLine")),
          indexList(find<QListWidget>(window, "indexList")),
          findLine(find<QLineEdit>(window, "findLine")),
          findList(find<QListWidget>(window, "findList")),
          text(find<QTextBrowser>(window, "topicText")),
          status(find<QLabel>(window, "helpStatus")) {}

    // findChild searches all descendants, not only direct children. A null result aborts the run,
    // so test bodies can use the pointers without checking them.
    template <typename T> static T* find(const HelpWindow& window, const char* name) {
        auto* part = window.findChild<T*>(QString::fromLatin1(name));
        if (!part)
            qFatal("the help window has no %s", name);
        return part;
    }

    // The widgets belong to the window; these pointers are valid only while that HelpWindow lives.
    QTabWidget* tabs;
    QListWidget* contents;
    QLineEdit* indexLine;
    QListWidget* indexList;
    QLineEdit* findLine;
    QListWidget* findList;
    QTextBrowser* text;
    QLabel* status;
};

// Types `text` as keys through the window: they reach the widget with the focus.
void typeInto(const HelpWindow& window, const QString& text) {
    // Each character is sent as one key click to the window handle. toLatin1 turns characters
    // outside Latin-1 into 0, so callers pass plain ASCII words.
    for (const QChar c : text)
        QTest::keyClick(window.windowHandle(), c.toLatin1());
}

// Looks the browser up again on each call and returns the plain text of the topic shown right now.
QString shownText(const HelpWindow& window) {
    return Parts::find<QTextBrowser>(window, "topicText")->toPlainText();
}

} // namespace

// QTest runs the private slots in declaration order. Each _data slot fills a table, and the test
// of the same name then runs once per row.
class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void showsHelpFile();
    void readsHelpInItsEncoding_data();
    void readsHelpInItsEncoding();
    void fallsBackToBuiltInHelp_data();
    void fallsBackToBuiltInHelp();
    void boundsWhatQtChokesOn_data();
    void boundsWhatQtChokesOn();
    void indexLeadsToTopics();
    void findListsTopicsWithEveryWord_data();
    void findListsTopicsWithEveryWord();
    void loadsNothingFromOutside_data();
    void loadsNothingFromOutside();
    void ownColoursKeepTheirContrast_data();
    void ownColoursKeepTheirContrast();
    void builtInHelpDocumentsTheProgram();
    void opensWithinItsScreen();
    void screenReadersNameTheLists();
    void screenReadersReadTheTopicText();

private:
    // One folder for the whole test object, removed when the object is destroyed. Rows reuse file
    // names such as encoded.hlp and hostile.hlp, so each row overwrites the previous row's file.
    QTemporaryDir dir_;
    QString gardenPath_;
};

// Runs before every test function, so garden.hlp is restored even if a test changed it.
void HelpWindowTest::init() {
    QVERIFY(dir_.isValid());
    gardenPath_ = writeFile(dir_, QStringLiteral("garden.hlp"), gardenHelp);
}

void HelpWindowTest::showsHelpFile() {
    // The garden file must load as itself; on failure the check prints the loader's problem
    // sentence.
    const LoadedHelp help = loadHelp(gardenPath_);
    QVERIFY2(!help.builtIn, qPrintable(help.problem));

    HelpWindow window(help, HelpFinderCommand);
    const Parts parts(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Versifex Help"));
    // The program's icon, drawn at each size rather than scaled.
    const QList<QSize> iconSizes = window.windowIcon().availableSizes();
    // The icon must carry separate 16 and 256 pixel images, not just one image scaled.
    QVERIFY(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(256, 256)));
    QCOMPARE(itemTexts(parts.contents), gardenTitles);
    QCOMPARE(parts.contents->currentRow(), 0);
    QVERIFY(shownText(window).contains(QStringLiteral("Roses need sun and water.")));
    // Only the selected topic is shown, not the whole file.
    QVERIFY(!shownText(window).contains(QStringLiteral("Tulips grow")));

    // The finder command puts the focus on the Contents list; the arrow keys browse topics.
    QCOMPARE(QApplication::focusWidget(), parts.contents);
    // Down moves the Contents selection, and changing the selection shows that topic.
    QTest::keyClick(window.windowHandle(), Qt::Key_Down);
    QCOMPARE(parts.contents->currentRow(), 1);
    QVERIFY(
        shownText(window).contains(QStringLiteral("Tulips grow from bulbs planted in autumn.")));
    // The script element's text never reaches the shown topic.
    QVERIFY(!shownText(window).contains(QStringLiteral("evil")));
    QTest::keyClick(window.windowHandle(), Qt::Key_Down);
    QVERIFY(shownText(window).contains(QStringLiteral("Apple trees need pruning")));

    // A link to an anchor inside another topic shows that topic; an outside address is not
    // followed. Tab picks the links of the topic text in turn, Enter follows one.
    window.showTopic(0);
    // The second topic is on screen at this point, so topic 0 is shown again before the keyboard
    // takes over the browser.
    parts.text->setFocus();
    // The first Tab selects "the tulips" link. Its target #tulip-bulbs is an anchor in the
    // paragraph after the Tulips heading, so Enter must select Contents row 1.
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    QCOMPARE(parts.contents->currentRow(), 1);
    QCOMPARE(parts.contents->currentRow(), 1);

    // Back to Roses, so that the second link can be reached from the start of the text.
    window.showTopic(0);
    parts.text->setFocus();
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    // The second Tab moves past the internal link to the outside one; the selection check confirms
    // which link Enter will follow.
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    QCOMPARE(parts.text->textCursor().selectedText(), QStringLiteral("the web"));
    // Following the outside address must leave both the selection and the text on Roses.
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    QCOMPARE(parts.contents->currentRow(), 0);
    QVERIFY(shownText(window).contains(QStringLiteral("Roses need sun and water.")));
}

// Every row encodes the same heading, and every row must yield the title "Café €". withMark writes
// the byte order mark in front of the encoded text.
void HelpWindowTest::readsHelpInItsEncoding_data() {
    QTest::addColumn<QByteArray>("content");
    const QString help = QStringLiteral("<h2>Caf\u00e9 \u20ac</h2><p>Text.</p>");
    const auto withMark = [&](QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder.encode(help));
    };
    QTest::newRow("UTF-8") << help.toUtf8();
    QTest::newRow("UTF-8 with its mark") << withMark(QStringConverter::Utf8);
    QTest::newRow("UTF-16 LE with its mark") << withMark(QStringConverter::Utf16LE);
    QTest::newRow("UTF-16 BE with its mark") << withMark(QStringConverter::Utf16BE);
    // This row has no mark and names no charset, so the loader has to choose the encoding itself.
    QTest::newRow("Windows-1252") << QByteArray("<h2>Caf\xe9 \x80</h2><p>Text.</p>");
    // Here the encoding is named only by the meta element at the top of the file.
    QTest::newRow("charset named in the file")
        << QByteArray("<meta charset=\"iso-8859-15\"><h2>Caf\xe9 \xa4</h2><p>Text.</p>");
}

void HelpWindowTest::readsHelpInItsEncoding() {
    QFETCH(QByteArray, content);
    const LoadedHelp help = loadHelp(writeFile(dir_, QStringLiteral("encoded.hlp"), content));
    QVERIFY2(!help.builtIn, qPrintable(help.problem));
    // The title comes from the h2, so comparing it checks that both non-ASCII characters were
    // decoded.
    QCOMPARE(help.document.topics().at(0).title, QStringLiteral("Caf\u00e9 \u20ac"));
}

// Each row names a path that loadHelp must refuse, replacing it with the built-in help.
void HelpWindowTest::fallsBackToBuiltInHelp_data() {
    QTest::addColumn<QString>("path");
    const QString valid = QString::fromUtf8(gardenHelp);

    QTest::newRow("missing") << dir_.filePath(QStringLiteral("none.hlp"));
    QTest::newRow("directory") << dir_.path();
    // A file of zero bytes.
    QTest::newRow("empty") << writeFile(dir_, QStringLiteral("empty.hlp"), {});
    QTest::newRow("HTML without topics")
        << writeFile(dir_, QStringLiteral("plain.hlp"),
                     "<html><body><h1>Notes</h1><p>No topics.</p></body></html>");
    // The only heading sits inside an HTML comment, so it must not count as a topic.
    QTest::newRow("topic only inside a comment") << writeFile(
        dir_, QStringLiteral("comment.hlp"), "<body><!-- <h2>Hidden</h2> --><p>x</p></body>");
    // The explicit length of 17 (14 characters of markup plus three bytes) keeps the NUL and the
    // bytes after it; without it, QByteArray would stop at the NUL.
    QTest::newRow("binary") << writeFile(dir_, QStringLiteral("binary.hlp"),
                                         QByteArray("<h2>Roses</h2>\0\x01\x02", 17));

    // A valid help file made larger than the cap by trailing blank space.
    const QString large = writeFile(dir_, QStringLiteral("large.hlp"), valid.toUtf8());
    // Extends the valid file to MaxHelpFileSize + 1 bytes, one byte over the cap. The content
    // itself is fine, so only the size can cause the refusal.
    QFile file(large);
    if (!file.resize(MaxHelpFileSize + 1))
        qFatal("cannot grow %s", qPrintable(large));
    QTest::newRow("too large") << large;

    // The file is valid; its read permission is taken away in the test function, only for this
    // row.
    QTest::newRow("unreadable") << writeFile(dir_, QStringLiteral("locked.hlp"), valid.toUtf8());
}

void HelpWindowTest::fallsBackToBuiltInHelp() {
    QFETCH(QString, path);
    // Leaves the owner only write permission. If access still grants reading, for example when
    // running with full rights, the refusal cannot happen, so the row is skipped.
    if (QByteArray(QTest::currentDataTag()) == "unreadable") {
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        if (::access(QFile::encodeName(path).constData(), R_OK) == 0)
            QSKIP("running with rights that read any file");
    }

    const LoadedHelp help = loadHelp(path);
    // Every row must fall back.
    QVERIFY(help.builtIn);
    // One sentence naming the file, then what is shown instead.
    QVERIFY2(help.problem.startsWith(path) && help.problem.endsWith(u'.'),
             qPrintable(help.problem));
    // message() is the problem sentence followed by the fixed fallback sentence.
    QCOMPARE(help.message(), help.problem + QStringLiteral(" Showing the built-in help."));

    HelpWindow window(help, HelpFinderCommand);
    window.show();
    const Parts parts(window);
    // A missing file is the usual case, no fault: only a file that is there is reported.
    QCOMPARE(parts.status->isVisible(), QByteArray(QTest::currentDataTag()) != "missing");
    // The status text is checked only when the label is shown, since the missing row keeps it
    // hidden.
    if (parts.status->isVisible())
        QCOMPARE(parts.status->text(), help.message());
    const QStringList titles = itemTexts(parts.contents);
    // The Contents list now holds the built-in topics: same count and the expected first title.
    QCOMPARE(titles.value(0), QStringLiteral("Getting started"));
    QCOMPARE(titles.size(), HelpDocument::builtIn().topics().size());
    QVERIFY(shownText(window).contains(QStringLiteral("Versifex finds rhymes by word ending.")));
}

// hostileHelpFiles supplies a name, the file's bytes and the expected refusal reason for each row.
void HelpWindowTest::boundsWhatQtChokesOn_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("refusal"); // empty: the file is shown
    for (const HostileHelp& file : hostileHelpFiles())
        QTest::newRow(file.name) << file.content << file.refusal;
}

// Hostile help files are refused, with the reason on the status line, or shown bounded. The
// time bound is generous: only a hang fails; the benchmark records the real times.
void HelpWindowTest::boundsWhatQtChokesOn() {
    QFETCH(QByteArray, content);
    QFETCH(QString, refusal);
    const QString path = writeFile(dir_, QStringLiteral("hostile.hlp"), content);
    // Every file is within the size cap, so any refusal must come from the content, not the size.
    QVERIFY(content.size() <= MaxHelpFileSize);

    // The timer covers loading, building the window, showing it and rendering it.
    QElapsedTimer timer;
    timer.start();
    const LoadedHelp help = loadHelp(path);
    HelpWindow window(help, HelpFinderCommand);
    const Parts parts(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // grab paints the whole window once, so layout and drawing of the shown content are timed too.
    window.grab();
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));

    QLabel* status = parts.status;
    // Refusal, fallback and a visible status line go together: an empty refusal means the file is
    // shown and the status stays hidden.
    QCOMPARE(help.builtIn, !refusal.isEmpty());
    QCOMPARE(status->isVisible(), !refusal.isEmpty());
    if (refusal.isEmpty())
        return;
    // For example, with path /tmp/x/hostile.hlp and refusal R, the line reads "/tmp/x/hostile.hlp
    // cannot be shown: R. Showing the built-in help."
    QCOMPARE(
        status->text(),
        QStringLiteral("%1 cannot be shown: %2. Showing the built-in help.").arg(path, refusal));
    QCOMPARE(help.message(), status->text());
}

void HelpWindowTest::indexLeadsToTopics() {
    HelpWindow window(loadHelp(gardenPath_), HelpFinderCommand);
    const Parts parts(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTabBar* tabBar = parts.tabs->tabBar();
    // Clicks the centre of the second tab, mapped from the tab bar into window coordinates.
    // Switching to that tab puts the focus on the index line.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      tabBar->mapTo(&window, tabBar->tabRect(1).center()));
    QCOMPARE(parts.tabs->currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), parts.indexLine);

    // Sorted without regard to letter case; a keyword of two topics names each topic.
    const QStringList sorted{QStringLiteral("Apple trees"),
                             QStringLiteral("bulbs"),
                             QStringLiteral("pruning \u2014 Roses"),
                             QStringLiteral("pruning \u2014 Apple trees"),
                             QStringLiteral("roses"),
                             QStringLiteral("Thorns"),
                             QStringLiteral("tulips")};
    // Case is ignored when sorting, so "Apple trees" comes before "bulbs". "pruning" belongs to
    // Roses and Apple trees, so it appears twice, each entry naming its topic, Roses first in file
    // order. The third topic has no id, yet its keywords are still listed.
    QCOMPARE(itemTexts(parts.indexList), sorted);

    // Only "Thorns" matches "th". The current item follows the filter to the first visible match,
    // so Enter shows Roses, row 0.
    typeInto(window, QStringLiteral("th"));
    QCOMPARE(itemTexts(parts.indexList, true), QStringList{QStringLiteral("Thorns")});
    QCOMPARE(parts.indexList->currentItem()->text(), QStringLiteral("Thorns"));
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    QCOMPARE(parts.contents->currentRow(), 0);

    // Ctrl+A selects the whole line, so the next typing replaces "th". Upper-case "PR" still
    // matches both pruning entries. Down picks the second one, which leads to Apple trees, row 2.
    QTest::keyClick(window.windowHandle(), Qt::Key_A, Qt::ControlModifier);
    typeInto(window, QStringLiteral("PR"));
    QCOMPARE(itemTexts(parts.indexList, true).size(), 2);
    QTest::keyClick(window.windowHandle(), Qt::Key_Down);
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    QCOMPARE(parts.contents->currentRow(), 2);
    QVERIFY(shownText(window).contains(QStringLiteral("Apple trees need pruning")));

    // Emptying the line shows every keyword again; a click on one shows its topic.
    QTest::keyClick(window.windowHandle(), Qt::Key_Backspace);
    // Two Backspaces erase "PR", leaving the line empty.
    QTest::keyClick(window.windowHandle(), Qt::Key_Backspace);
    QCOMPARE(itemTexts(parts.indexList, true), sorted);
    QListWidget* list = parts.indexList;
    // The list order equals `sorted`, so the keyword's index in `sorted` is also its row. The item
    // rectangle is in viewport coordinates, so it is mapped into the window before clicking.
    const QRect tulips = list->visualItemRect(list->item(sorted.indexOf(QStringLiteral("tulips"))));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      list->viewport()->mapTo(&window, tulips.center()));
    QCOMPARE(parts.contents->currentRow(), 1);
    QVERIFY(shownText(window).contains(QStringLiteral("Tulips grow")));
}

// Each row gives the words typed into the find line and the titles expected in the results, in
// file order.
void HelpWindowTest::findListsTopicsWithEveryWord_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("topics");
    // Every topic's text mentions water.
    QTest::newRow("word in every topic") << "water" << gardenTitles;
    QTest::newRow("both words in one topic") << "water sun" << QStringList{QStringLiteral("Roses")};
    QTest::newRow("any letter case")
        << "WATER Pruning" << QStringList{QStringLiteral("Apple trees")};
    // "bulb" matches as the start of "bulbs".
    QTest::newRow("start of a word") << "bulb" << QStringList{QStringLiteral("Tulips")};
    QTest::newRow("title words count") << "apple" << QStringList{QStringLiteral("Apple trees")};
    // "sun" appears only in Roses and "winter" only in Apple trees; each topic must contain every
    // word.
    QTest::newRow("words never together") << "sun winter" << QStringList{};
    // The script element's text is not searched.
    QTest::newRow("script text is not help") << "evil" << QStringList{};
    // Only separators means no words at all, and that must give an empty list, not every topic.
    QTest::newRow("no word") << " , " << QStringList{};
}

void HelpWindowTest::findListsTopicsWithEveryWord() {
    QFETCH(QString, words);
    QFETCH(QStringList, topics);

    HelpWindow window(loadHelp(gardenPath_), HelpFinderCommand);
    const Parts parts(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Alt+F opens the third tab and puts the focus on the find line.
    QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(parts.tabs->currentIndex(), 2);
    QCOMPARE(QApplication::focusWidget(), parts.findLine);

    typeInto(window, words);
    QCOMPARE(itemTexts(parts.findList), topics);
    if (topics.isEmpty())
        return;

    // Enter shows the topic chosen in the list, the first one unless the arrows moved.
    QTest::keyClick(window.windowHandle(), Qt::Key_Down);
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    const QString chosen = topics.value(1, topics.first());
    // The topic text starts with its heading, so startsWith checks which topic is shown.
    QVERIFY(shownText(window).startsWith(chosen));
    QCOMPARE(parts.contents->currentItem()->text(), chosen);
}

// The targets are a real picture, a FIFO and an endless device. Reading the FIFO would block, and
// reading the device would never end.
void HelpWindowTest::loadsNothingFromOutside_data() {
    QTest::addColumn<QString>("target");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = dir_.filePath(QStringLiteral("pic.png"));
    QVERIFY(picture.save(path));
    const QString fifo = dir_.filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    QTest::newRow("picture file") << path;
    // A relative name is resolved against the current folder, which the test sets to dir_.
    QTest::newRow("picture file, relative") << QStringLiteral("pic.png");
    QTest::newRow("picture file as URL") << QUrl::fromLocalFile(path).toString();
    QTest::newRow("FIFO") << fifo;
    QTest::newRow("endless device") << QStringLiteral("/dev/zero");
}

// The help file names `target` as a picture, a background and, as markup, in a topic title, an
// index keyword and an element's title. A FIFO opened for reading would block the viewer for
// good, so that row fails by hanging; the others are watched for opens.
void HelpWindowTest::loadsNothingFromOutside() {
    QFETCH(QString, target);
    // The target wrapped as escaped markup. Titles, keywords and element titles therefore hold a
    // literal tag; with pic.png the title reads `<img src="pic.png">` as text.
    const QString markup = QStringLiteral("&lt;img src=&quot;%1&quot;&gt;").arg(target);
    const QString html =
        QStringLiteral("<h2 id=\"a\" data-keywords=\"%2\">%2</h2>"
                       "<p><img src=\"%1\"> <span title=\"%2\">hover here</span></p>"
                       "<table background=\"%1\"><tr><td style=\"background-image: url(%1)\">"
                       "cell</td></tr></table><h2>Second</h2><p>More.</p>")
            .arg(target, markup);
    // The help file is written before the watch starts, so this write is not reported as an open.
    const LoadedHelp help = loadHelp(writeFile(dir_, QStringLiteral("outside.hlp"), html.toUtf8()));
    QVERIFY2(!help.builtIn, qPrintable(help.problem));
    const QString title = QStringLiteral("<img src=\"%1\">").arg(target);
    QCOMPARE(help.document.topics().at(0).title, title);

    // Makes relative targets resolve inside the watched folder.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    // The watch starts before the window exists, so every open made by building, showing and
    // painting the viewer is caught.
    const OpenWatch watch(dir_.path());
    HelpWindow window(help, HelpFinderCommand);
    const Parts parts(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grab();

    // Sends a tooltip request at `at` and grabs any tooltip label, which forces it to render its
    // rich text. It then hides the tip and returns the tip as plain text, so escaped markup reads
    // back as the literal tag.
    const auto toolTipOf = [](QWidget* viewport, QPoint at) {
        QHelpEvent event(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QCoreApplication::sendEvent(viewport, &event);
        const QString shown = QToolTip::text();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QTipLabel"))
                widget->grab();
        }
        QToolTip::hideText();
        return QTextDocumentFragment::fromHtml(shown).toPlainText();
    };
    QListWidget* contents = parts.contents;
    // A topic title given as markup shows as text in the Contents tooltip.
    QCOMPARE(toolTipOf(contents->viewport(), contents->visualItemRect(contents->item(0)).center()),
             title);
    // Switching to the Index tab shows the index list, so its first item has a place on screen to
    // hover over.
    parts.tabs->setCurrentIndex(1);
    QListWidget* index = parts.indexList;
    QCOMPARE(toolTipOf(index->viewport(), index->visualItemRect(index->item(0)).center()), title);
    QTextBrowser* browser = parts.text;
    // The cursor from find covers the word "hover", which lies inside the span whose title
    // attribute holds the markup.
    QTextCursor hover = browser->document()->find(QStringLiteral("hover"));
    QCOMPARE(toolTipOf(browser->viewport(), browser->cursorRect(hover).center()), title);
    QDir::setCurrent(previous);

    // Not a single open event is allowed, not even one about the folder itself.
    QCOMPARE(watch.opened(), QStringList());
    // The viewer answers the image request for `target` with placeholderPicture instead of the
    // file's picture.
    const QVariant picture = browser->document()->resource(QTextDocument::ImageResource, target);
    QCOMPARE(picture.value<QImage>(), placeholderPicture());
}

// Four desktop palettes: the style's standard light one, a dark one, pure black, and a mid grey.
void HelpWindowTest::ownColoursKeepTheirContrast_data() {
    QTest::addColumn<QPalette>("palette");
    // QPalette(window) derives every role from the window colour. The helper then overrides the
    // base, both text roles and the link colour.
    const auto palette = [](QColor window, QColor base, QColor text, QColor link) {
        QPalette result(window);
        result.setColor(QPalette::Base, base);
        result.setColor(QPalette::Text, text);
        result.setColor(QPalette::WindowText, text);
        result.setColor(QPalette::Link, link);
        return result;
    };
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << palette(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a),
                                     QColor(0xee, 0xee, 0xee), QColor(0x2a, 0x82, 0xda));
    QTest::newRow("black") << palette(Qt::black, Qt::black, Qt::white, Qt::blue);
    QTest::newRow("mid grey") << palette(QColor(0x60, 0x60, 0x60), QColor(0x6e, 0x6e, 0x6e),
                                         Qt::white, QColor(0x2a, 0x82, 0xda));
}

// Headings, examples and links of the built-in help against the topic's background, after the
// desktop's palette changes under an open window.
void HelpWindowTest::ownColoursKeepTheirContrast() {
    QFETCH(QPalette, palette);
    // These two checks fix the scale: black on white gives 21, and #777777 on white falls below
    // MinContrast.
    QVERIFY(qFuzzyCompare(contrastRatio(Qt::black, Qt::white), 21.0));
    QVERIFY(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) < MinContrast);

    // An empty path gives the built-in help, which has headings, examples and links to check.
    HelpWindow window(loadHelp({}), HelpFinderCommand);
    const Parts parts(window);
    window.show();
    const QPalette before = QApplication::palette();
    // The palette changes only after the window is shown. The scope guard restores it even when a
    // check fails, and sendPostedEvents delivers the palette change before anything is measured.
    QApplication::setPalette(palette);
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    QCoreApplication::sendPostedEvents();

    QTextBrowser* browser = parts.text;
    const QColor base = browser->palette().color(QPalette::Base);
    // The topic's background must follow the new palette.
    QCOMPARE(base, palette.color(QPalette::Base));
    int headings = 0, examples = 0, links = 0;
    for (int topic = 0; topic < parts.contents->count(); ++topic) {
        window.showTopic(topic);
        QTextDocument* document = browser->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // Fragments without their own foreground use the palette's text colour, so only
                // the viewer's own colours are checked.
                if (format.foreground().style() == Qt::NoBrush)
                    continue;
                const QColor colour = format.foreground().color();
                QVERIFY2(contrastRatio(colour, base) >= MinContrast,
                         qPrintable(it.fragment().text() + u' ' + colour.name()));
                // Only coloured fragments are counted. The counts prove that headings, examples
                // (fixed pitch or their own font families) and links were all actually met, so the
                // loop cannot pass on empty.
                headings += block.blockFormat().headingLevel() > 0;
                examples += format.fontFixedPitch() || format.fontFamilies().isValid();
                links += format.isAnchor();
            }
        }
    }
    QVERIFY(headings > 0 && examples > 0 && links > 0);
}

// Checks the built-in topics in order, that each has keywords, that its links resolve, and that
// its Messages topic quotes the program's messages.
void HelpWindowTest::builtInHelpDocumentsTheProgram() {
    const HelpDocument help = HelpDocument::builtIn();
    QStringList titles;
    for (const HelpTopic& topic : help.topics()) {
        titles.append(topic.title);
        QVERIFY2(!topic.keywords.isEmpty(), qPrintable(topic.title));
    }
    const QStringList expected{QStringLiteral("Getting started"),
                               QStringLiteral("The word box, the ending box, the language box"),
                               QStringLiteral("How endings are counted"),
                               QStringLiteral("Ignoring case and accents"),
                               QStringLiteral("Languages and word lists"),
                               QStringLiteral("Results and pages"),
                               QStringLiteral("All Results"),
                               QStringLiteral("Messages"),
                               QStringLiteral("The keyboard"),
                               QStringLiteral("The mouse"),
                               QStringLiteral("Menus"),
                               QStringLiteral("In a terminal"),
                               QStringLiteral("Using this help")};
    QCOMPARE(titles, expected);

    // Every internal link of the built-in help leads to a topic.
    for (const HelpTopic& topic : help.topics()) {
        // Captures the anchor name of each href="#…"; topicForAnchor returns a negative value when
        // no topic holds that anchor.
        static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
        for (auto it = link.globalMatch(topic.html); it.hasNext();) {
            const QString anchor = it.next().captured(1);
            QVERIFY2(help.topicForAnchor(anchor) >= 0, qPrintable(topic.title + u": " + anchor));
        }
    }

    // The messages are quoted exactly as the program shows them.
    HelpWindow window(loadHelp({}), HelpFinderCommand);
    const Parts parts(window);
    // The window is never shown; showTopic alone fills the topic text.
    window.showTopic(titles.indexOf(QStringLiteral("Messages")));
    // simplified collapses line breaks and runs of spaces, so messages wrapped in the HTML still
    // match as one line.
    const QString messages = shownText(window).simplified();
    for (const char* message :
         {"Type a number in the ending box.", "Ending number must be greater than 0.",
          "Choose a language.", "Searching, please wait...", "No results were found in search",
          "Word list \"dicesp.lexik\" was found in none of /home/ana, "
          "/home/ana/.local/share/versifex/wordlists, /usr/local/share/versifex/wordlists, "
          "/usr/share/versifex/wordlists.",
          "Word list \"dicesp.lexik\" could not be opened in /home/ana: Permission denied.",
          "Memory limit reached, 32767 results found.",
          "Could not read /usr/share/versifex/wordlists/dicdeu.lexik to its end. N results found.",
          "Search error"})
        QVERIFY2(messages.contains(QString::fromUtf8(message)), message);
}

// The offscreen screen, 800 by 600, is smaller than the viewer's first size.
void HelpWindowTest::opensWithinItsScreen() {
    // The frame, title bar included, must fit in the screen's available area; on failure the check
    // prints both sizes.
    HelpWindow window(loadHelp({}), HelpFinderCommand);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect room = window.screen()->availableGeometry();
    QVERIFY2(room.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("%1x%2 in %3x%4")
                            .arg(window.frameGeometry().width())
                            .arg(window.frameGeometry().height())
                            .arg(room.width())
                            .arg(room.height())));
}

// Each list must carry an accessible name for screen readers.
void HelpWindowTest::screenReadersNameTheLists() {
    HelpWindow window(loadHelp({}), HelpFinderCommand);
    const Parts parts(window);
    const auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    QCOMPARE(name(parts.contents), QStringLiteral("Contents"));
    QCOMPARE(name(parts.indexList), QStringLiteral("Index"));
    QCOMPARE(name(parts.findList), QStringLiteral("Topics found"));
}

// The topic text is a document a screen reader reads through: its text, the topic's, a caret
// and a selection.
void HelpWindowTest::screenReadersReadTheTopicText() {
    // Checks the role, the read-only state and the text interface of the topic text.
    HelpWindow window(loadHelp(gardenPath_), HelpFinderCommand);
    const Parts parts(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(parts.text);
    QCOMPARE(text->role(), QAccessible::Document);
    QVERIFY(text->state().readOnly);
    QAccessibleTextInterface* reading = text->textInterface();
    QVERIFY(reading);
    // The interface must give the same text as the widget's plain text, from 0 to its character
    // count.
    QCOMPARE(reading->text(0, reading->characterCount()), parts.text->toPlainText());
    // Moving the caret through the interface moves the widget's own cursor.
    reading->setCursorPosition(5);
    QCOMPARE(parts.text->textCursor().position(), 5);
    QCOMPARE(reading->cursorPosition(), 5);
    // Selection 0 from offset 0 to 4 selects the first four characters of the text.
    reading->setSelection(0, 0, 4);
    QCOMPARE(parts.text->textCursor().selectedText(), parts.text->toPlainText().first(4));
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(HelpWindowTest)
#include "tst_helpwindow.moc"
