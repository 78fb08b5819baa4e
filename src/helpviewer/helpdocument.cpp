/*
 * Builds the viewer's help document from HTML and answers lookups on it. fromHtml() refuses text
 * holding NUL, reads the tree and splits it into topics. It stores these with the style sheet
 * stripped of @import. builtIn() does this once for the resource, with a one-topic fallback.
 * topicForAnchor(), index() and find() then search the stored topics.
 */
#include "helpviewer/helpdocument.h"

#include "helpviewer/helpreader.h"
#include "helpviewer/helptopics.h"

#include <QCollator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace versifex::help {

namespace {

// Style sheets may name no other style sheet.
QString withoutImports(QString styleSheet) {
    // Each @import is removed up to and including its semicolon, or to the end of the text when
    // none follows, in any letter case.
    static const QRegularExpression imports(QStringLiteral(R"(@import[^;]*;?)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return styleSheet.remove(imports);
}

} // namespace

QStringList HelpDocument::wordsOf(const QString& text) {
    // A word is a run of letters, marks and digits, so "don't" yields "don" and "t". Case folding
    // makes "Rhyme" and "RHYME" the same word.
    static const QRegularExpression word(QStringLiteral(R"([\p{L}\p{M}\p{N}]+)"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words.append(it.next().captured().toCaseFolded());
    return words;
}

QString HelpDocument::fromHtml(const QString& source, HelpDocument* document) {
    const QString notHelp =
        QStringLiteral("it is not a help file (an HTML document with <h2> topics)");
    // NUL is looked for in the text, not the bytes: UTF-16 text holds zero bytes.
    if (source.contains(QChar()))
        return notHelp;
    const HelpTree tree = readHelp(source);
    if (!tree.problem.isEmpty())
        return tree.problem;
    QList<HelpTopic> topics = topicsOf(tree.body);
    if (topics.isEmpty())
        return notHelp;
    document->topics_ = std::move(topics);
    document->styleSheet_ = withoutImports(tree.styleSheet);
    return {};
}

HelpDocument HelpDocument::builtIn() {
    // Built on the first call only; every call returns a copy of it.
    static const HelpDocument document = [] {
        HelpDocument help;
        QFile file(QStringLiteral(":/versifex/help/vxhelp.html"));
        if (file.open(QIODevice::ReadOnly) &&
            fromHtml(QString::fromUtf8(file.readAll()), &help).isEmpty())
            return help;
        fromHtml(QStringLiteral("<h2 id=\"missing\">Help</h2><p>The built-in help is missing from "
                                "this copy of the help viewer.</p>"),
                 &help);
        return help;
    }();
    return document;
}

int HelpDocument::topicForAnchor(const QString& id) const {
    if (id.isEmpty())
        return -1;
    const auto named = [&](auto has) {
        const auto it = std::find_if(topics_.cbegin(), topics_.cend(), has);
        return it == topics_.cend() ? -1 : static_cast<int>(it - topics_.cbegin());
    };
    // A topic's own id wins over an anchor in an earlier topic; among anchors, the first topic
    // holding the id is chosen.
    const int topic = named([&](const HelpTopic& topic) { return topic.id == id; });
    if (topic >= 0)
        return topic;
    return named([&](const HelpTopic& topic) { return topic.anchors.contains(id); });
}

QList<IndexEntry> HelpDocument::index() const {
    QList<IndexEntry> entries;
    for (qsizetype i = 0; i < topics_.size(); ++i) {
        for (const QString& keyword : topics_.at(i).keywords)
            entries.append({keyword, static_cast<int>(i)});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // A stable sort keeps topic order among keywords the collator ranks equal, e.g. "Rhyme" in
    // topic 3 before "rhyme" in topic 7.
    std::stable_sort(entries.begin(), entries.end(), [&](const IndexEntry& a, const IndexEntry& b) {
        return collator.compare(a.keyword, b.keyword) < 0;
    });
    return entries;
}

QList<int> HelpDocument::find(const QString& query) const {
    QStringList wanted = wordsOf(query);
    wanted.removeDuplicates();
    QList<int> found;
    if (wanted.isEmpty())
        return found;
    for (qsizetype i = 0; i < topics_.size(); ++i) {
        const QStringList& words = topics_.at(i).words;
        const bool all = std::all_of(wanted.cbegin(), wanted.cend(), [&](const QString& start) {
            // Since words is sorted, lower_bound lands on the first word not before the typed one.
            // If any word starts with it, this one does, e.g. "rhy" finds "rhyme".
            const auto it = std::lower_bound(words.cbegin(), words.cend(), start);
            return it != words.cend() && it->startsWith(start);
        });
        if (all)
            found.append(static_cast<int>(i));
    }
    return found;
}

} // namespace versifex::help
