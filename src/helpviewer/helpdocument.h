#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace versifex::help {

// One topic of a help document: the section that an <h2> heading starts.
struct HelpTopic {
    QString id;           // the heading's id attribute, or "topic-N" when it has none
    QString title;        // the heading's text
    QString html;         // the section's canonical HTML, heading included
    QStringList keywords; // index entries, from the heading's data-keywords attribute
    QStringList words;    // the distinct case-folded words of title and text, sorted
    QStringList anchors;  // the ids and <a> names of the section's elements
};

// One line of the index: a keyword and the topic it leads to.
struct IndexEntry {
    QString keyword;
    int topic = -1;
};

// A help document in the viewer's format: one HTML document whose <h2> headings start topics.
class HelpDocument {
public:
    // Reads a help document from HTML text with the viewer's own reader (helpreader.h): only
    // the elements and attributes of the help format are kept, and Qt is given the canonical
    // HTML written from them. Returns why the text is not used (a sentence without its full
    // stop), leaving *document untouched, when it holds no topic or breaks a bound of
    // helpbounds.h; else an empty text.
    static QString fromHtml(const QString& html, HelpDocument* document);

    // The help built into the viewer.
    static HelpDocument builtIn();

    const QList<HelpTopic>& topics() const { return topics_; }
    // The CSS of the document's <style> elements, applied to every topic.
    const QString& styleSheet() const { return styleSheet_; }

    // The topic whose id is `id`, else the topic holding an element with that id or an
    // <a name="...">; -1 when there is none.
    int topicForAnchor(const QString& id) const;

    // Every keyword of every topic, sorted case-insensitively (topic order breaks ties).
    QList<IndexEntry> index() const;

    // The topics, in document order, that contain every word of `query`. A typed word matches
    // a word of the topic that starts with it, in any letter case. No words: no topics.
    QList<int> find(const QString& query) const;

    // Splits text into words (runs of letters and digits), case-folded.
    static QStringList wordsOf(const QString& text);

private:
    QList<HelpTopic> topics_;
    QString styleSheet_;
};

// Help files larger than this are not read.
inline constexpr qint64 MaxHelpFileSize = 4 * 1024 * 1024;

struct LoadedHelp {
    HelpDocument document;
    bool builtIn = true;
    QString problem;      // why the file was not used; empty when it was used or no file was given
    bool missing = false; // no file is at the path: the usual case, not shown as a fault

    // The problem and that the built-in help is shown instead, with control characters and
    // bytes of the file's name that are no text escaped; empty when there is no problem.
    QString message() const;
};

// Reads the help file at `path` (a local path, see localHelpPath(); see filenames.h for names
// that are not valid in the system's encoding). When the path is empty, or the file is missing,
// is not a regular file, is too large, cannot be read, holds no topic or breaks a bound, the
// result is the built-in help. The file is opened without waiting, so that a pipe cannot stall
// the viewer, and checked on the opened file, so that nothing is swapped in between.
LoadedHelp loadHelp(const QString& path);

} // namespace versifex::help
