#include "helpviewer/helpdocument.h"

#include "helpviewer/htmlbounds.h"
#include "helpviewer/outsideresources.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocument>

#include <algorithm>

namespace versifex::help {

namespace {

constexpr auto Caseless = QRegularExpression::CaseInsensitiveOption;

// A document that reads no picture or style sheet: nothing is read while a topic's words are
// gathered.
class InertDocument : public QTextDocument {
protected:
    QVariant loadResource(int type, const QUrl&) override { return outsideResource(type); }
};

QString plainText(const QString& html) {
    InertDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// The value of an attribute with its character references resolved.
QString attributeText(const QString& value) {
    QString escaped = value;
    escaped.replace(u'<', QStringLiteral("&lt;"));
    return plainText(QStringLiteral("<p>") + escaped + QStringLiteral("</p>")).simplified();
}

QString attribute(const QString& attributes, const QString& name) {
    static const QRegularExpression pattern(QStringLiteral(
        R"re(([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'=<>`]+)))re"));
    for (auto it = pattern.globalMatch(attributes); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(1).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        for (int group = 2; group <= 4; ++group) {
            if (match.capturedStart(group) >= 0)
                return attributeText(match.captured(group));
        }
    }
    return {};
}

// Drops what a help file may not bring in: comments, scripts, frames, embedded objects, links
// to outside style sheets, base addresses and meta tags (refreshes among them).
QString withoutActiveContent(QString html) {
    static const QRegularExpression comments(QStringLiteral(R"(<!--[\s\S]*?(?:-->|$))"));
    static const QRegularExpression elements(
        QStringLiteral(
            R"(<(script|iframe|object|applet|frameset|noframes|template)\b[\s\S]*?(?:</\1\s*>|$))"),
        Caseless);
    static const QRegularExpression voids(
        QStringLiteral(R"(<(?:embed|link|base|meta|frame|param)\b[^>]*>)"), Caseless);
    html.remove(comments);
    html.remove(elements);
    html.remove(voids);
    return html;
}

QString bodyOf(const QString& html) {
    static const QRegularExpression bodyStart(QStringLiteral(R"(<body\b[^>]*>)"), Caseless);
    static const QRegularExpression bodyEnd(QStringLiteral(R"(</body\s*>)"), Caseless);
    static const QRegularExpression headEnd(QStringLiteral(R"(</head\s*>)"), Caseless);
    qsizetype from = 0;
    if (const auto start = bodyStart.match(html); start.hasMatch()) {
        from = start.capturedEnd();
    } else if (const auto head = headEnd.match(html); head.hasMatch()) {
        from = head.capturedEnd();
    }
    const auto end = bodyEnd.match(html, from);
    return html.mid(from, end.hasMatch() ? end.capturedStart() - from : -1);
}

} // namespace

QStringList HelpDocument::wordsOf(const QString& text) {
    static const QRegularExpression word(QStringLiteral(R"([\p{L}\p{M}\p{N}]+)"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words.append(it.next().captured().toCaseFolded());
    return words;
}

namespace {

QString notHelpFile() {
    return QStringLiteral("it is not a help file (an HTML document with <h2> topics)");
}

// An <h2> heading: its attributes, its text and where it starts.
struct Heading {
    qsizetype start = 0;
    QString attributes;
    QString text;
};

// The <h2> headings that are closed, in one pass: each search goes on from where the last ended.
QList<Heading> headingsOf(const QString& body) {
    QList<Heading> headings;
    for (qsizetype from = 0;;) {
        const qsizetype start = body.indexOf(QStringLiteral("<h2"), from, Qt::CaseInsensitive);
        if (start < 0)
            break;
        const QChar after = start + 3 < body.size() ? body.at(start + 3) : QChar();
        if (!(after.isSpace() || after == u'>' || after == u'/')) {
            from = start + 3;
            continue;
        }
        const qsizetype tagEnd = body.indexOf(u'>', start);
        const qsizetype close =
            tagEnd < 0 ? -1 : body.indexOf(QStringLiteral("</h2"), tagEnd, Qt::CaseInsensitive);
        const qsizetype closeEnd = close < 0 ? -1 : body.indexOf(u'>', close);
        if (closeEnd < 0)
            break;
        headings.append({start, body.mid(start + 3, tagEnd - start - 3),
                         body.mid(tagEnd + 1, close - tagEnd - 1)});
        from = closeEnd + 1;
    }
    return headings;
}

// Titles and keywords longer than this are cut: they fill one line of a list.
constexpr qsizetype MaxLabelLength = 200;

QString label(const QString& text) {
    if (text.size() <= MaxLabelLength)
        return text;
    return text.left(MaxLabelLength - 1) + u'\u2026';
}

} // namespace

QString HelpDocument::fromHtml(const QString& source, HelpDocument* document) {
    static const QRegularExpression styles(
        QStringLiteral(R"(<style\b[^>]*>([\s\S]*?)(?:</style\s*>|$))"), Caseless);
    static const QRegularExpression imports(QStringLiteral(R"(@import[^;]*;?)"), Caseless);

    const BoundedHtml bounded = boundedHtml(withoutActiveContent(source));
    if (!bounded.problem.isEmpty())
        return bounded.problem;
    const QString& html = bounded.html;
    QString styleSheet;
    for (auto it = styles.globalMatch(html); it.hasNext();)
        styleSheet += it.next().captured(1) + u'\n';
    styleSheet.remove(imports);

    QString body = bodyOf(html);
    body.remove(styles);

    const QList<Heading> headings = headingsOf(body);
    if (headings.isEmpty())
        return notHelpFile();

    HelpDocument result;
    result.styleSheet_ = styleSheet;
    for (qsizetype i = 0; i < headings.size(); ++i) {
        const Heading& heading = headings.at(i);
        const qsizetype end = i + 1 < headings.size() ? headings.at(i + 1).start : body.size();
        HelpTopic topic;
        topic.html = body.mid(heading.start, end - heading.start);
        topic.title = label(plainText(heading.text).simplified());
        if (topic.title.isEmpty())
            topic.title = QStringLiteral("Topic %1").arg(i + 1);
        topic.id = attribute(heading.attributes, QStringLiteral("id"));
        if (topic.id.isEmpty())
            topic.id = QStringLiteral("topic-%1").arg(i + 1);
        const QStringList keywords =
            attribute(heading.attributes, QStringLiteral("data-keywords")).split(u';');
        for (const QString& keyword : keywords) {
            if (!keyword.trimmed().isEmpty())
                topic.keywords.append(label(keyword.trimmed()));
        }
        topic.words = wordsOf(topic.title + u'\n' + plainText(topic.html));
        std::sort(topic.words.begin(), topic.words.end());
        topic.words.erase(std::unique(topic.words.begin(), topic.words.end()), topic.words.end());
        result.topics_.append(topic);
    }
    *document = std::move(result);
    return {};
}

HelpDocument HelpDocument::builtIn() {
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
    for (qsizetype i = 0; i < topics_.size(); ++i) {
        if (topics_.at(i).id == id)
            return static_cast<int>(i);
    }
    const QRegularExpression anchor(
        QStringLiteral(R"re(<[^>]*\s(?:id|name)\s*=\s*(?:"%1"|'%1'|%1[\s>/]))re")
            .arg(QRegularExpression::escape(id)),
        Caseless);
    for (qsizetype i = 0; i < topics_.size(); ++i) {
        if (anchor.match(topics_.at(i).html).hasMatch())
            return static_cast<int>(i);
    }
    return -1;
}

QList<IndexEntry> HelpDocument::index() const {
    QList<IndexEntry> entries;
    for (qsizetype i = 0; i < topics_.size(); ++i) {
        for (const QString& keyword : topics_.at(i).keywords)
            entries.append({keyword, static_cast<int>(i)});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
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
            const auto it = std::lower_bound(words.cbegin(), words.cend(), start);
            return it != words.cend() && it->startsWith(start);
        });
        if (all)
            found.append(static_cast<int>(i));
    }
    return found;
}

namespace {

// The text in the encoding that a byte-order mark or a <meta> charset names, else UTF-8 when it
// is valid, else Windows-1252.
QString decodedHelp(const QByteArray& data) {
    QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
    if (decoder.isValid()) {
        QString text = decoder.decode(data);
        if (!decoder.hasError())
            return text;
    }
    // Not valid UTF-8 and no other character set named: read as Windows-1252.
    QStringDecoder windows("windows-1252");
    if (windows.isValid())
        return windows.decode(data);
    return QString::fromLatin1(data);
}

LoadedHelp builtInBecause(const QString& problem, bool missing = false) {
    return {HelpDocument::builtIn(), true, problem, missing};
}

} // namespace

LoadedHelp loadHelp(const QString& path) {
    if (path.isEmpty())
        return builtInBecause({});
    const QFileInfo info(path);
    if (!info.exists())
        return builtInBecause(QStringLiteral("%1 does not exist.").arg(path), true);
    if (!info.isFile())
        return builtInBecause(QStringLiteral("%1 is not a file.").arg(path));
    const QString tooLarge =
        QStringLiteral("%1 is larger than %2 MB.").arg(path).arg(MaxHelpFileSize / (1024 * 1024));
    if (info.size() > MaxHelpFileSize)
        return builtInBecause(tooLarge);
    QFile file(path);
    const QByteArray data =
        file.open(QIODevice::ReadOnly) ? file.read(MaxHelpFileSize + 1) : QByteArray();
    if (file.error() != QFileDevice::NoError)
        return builtInBecause(
            QStringLiteral("%1 cannot be read: %2.").arg(path, file.errorString()));
    if (data.size() > MaxHelpFileSize)
        return builtInBecause(tooLarge);
    // NUL is looked for in the text, not the bytes: UTF-16 text holds zero bytes.
    const QString text = decodedHelp(data);
    HelpDocument document;
    const QString problem =
        text.contains(QChar()) ? notHelpFile() : HelpDocument::fromHtml(text, &document);
    if (!problem.isEmpty())
        return builtInBecause(QStringLiteral("%1 cannot be shown: %2.").arg(path, problem));
    return {document, false, {}};
}

QString LoadedHelp::message() const {
    return problem.isEmpty() ? QString() : problem + QStringLiteral(" Showing the built-in help.");
}

} // namespace versifex::help
