/*
 * Copies help HTML in one forward pass, checking it against the bounds in htmlbounds.h and putting
 * zero width spaces into long words. run() walks the text with at_: a '<' that starts markup goes
 * to tag(), which copies the markup unchanged and keeps the names of open elements in open_; every
 * other character goes through text(). The counters and open_ are shared by the tag steps, and
 * every tag resets wordLength_. The first bound broken is kept in problem_, which ends the pass
 * and empties the output.
 */
#include "helpviewer/htmlbounds.h"

#include <QList>
#include <QStringView>

#include <algorithm>

namespace versifex::help {

namespace {

// Inserted between characters of a long word so the layout may wrap there without drawing
// anything.
constexpr QChar ZeroWidthSpace(0x200B);

bool isOneOf(QStringView name, std::initializer_list<QLatin1StringView> names) {
    return std::any_of(names.begin(), names.end(),
                       [&](QLatin1StringView other) { return name == other; });
}

bool isVoidElement(QStringView name) {
    using namespace Qt::Literals::StringLiterals;
    return isOneOf(name, {"area"_L1, "base"_L1, "br"_L1, "col"_L1, "embed"_L1, "hr"_L1, "img"_L1,
                          "input"_L1, "link"_L1, "meta"_L1, "param"_L1, "source"_L1, "track"_L1,
                          "wbr"_L1});
}

// Elements that end where the next one of their kind starts, when only such elements and
// text-level ones lie between.
bool endsAtItsLike(QStringView name) {
    using namespace Qt::Literals::StringLiterals;
    return isOneOf(name, {"p"_L1, "li"_L1, "dt"_L1, "dd"_L1, "tr"_L1, "td"_L1, "th"_L1, "option"_L1,
                          "h1"_L1, "h2"_L1, "h3"_L1, "h4"_L1, "h5"_L1, "h6"_L1});
}

// Text-level elements, which the start of a paragraph, item or cell closes with the one before.
bool isTextLevel(QStringView name) {
    using namespace Qt::Literals::StringLiterals;
    return isOneOf(name, {"a"_L1, "b"_L1, "big"_L1, "code"_L1, "em"_L1, "font"_L1, "i"_L1, "s"_L1,
                          "small"_L1, "span"_L1, "strong"_L1, "sub"_L1, "sup"_L1, "tt"_L1, "u"_L1});
}

bool isNameStart(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isNameChar(QChar c) {
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u':';
}

// Holds a reference to the text it reads, so that text must outlive the scanner.
class Scanner {
public:
    explicit Scanner(const QString& html) : in_(html) {
        // Room for the breaks: 6400 characters reserve 6500, one more per 64, while a word gets at
        // most one break per 100 of its characters.
        out_.reserve(html.size() + html.size() / 64);
    }

    BoundedHtml run() {
        // The loop stops at the first problem, so the rest of the text is not read.
        while (at_ < in_.size() && problem_.isEmpty()) {
            // A '<' that starts no markup, as in "a < b", falls through and is copied as text.
            if (in_.at(at_) == u'<' && tag())
                continue;
            text(in_.at(at_));
            ++at_;
        }
        // With a problem the text is dropped, so no partly checked HTML reaches a reader.
        return {problem_.isEmpty() ? out_ : QString(), problem_};
    }

private:
    // Copies the tag, comment or declaration at at_; false when the '<' starts none.
    bool tag() {
        const QChar next = at_ + 1 < in_.size() ? in_.at(at_ + 1) : QChar();
        // A comment without "-->" runs to the end of the text; comments change neither the nesting
        // nor the counts.
        if (QStringView(in_).mid(at_).startsWith(u"<!--")) {
            const qsizetype end = in_.indexOf(QStringLiteral("-->"), at_ + 4);
            copyTo(end < 0 ? in_.size() : end + 3);
        } else if (next == u'!' || next == u'?') {
            copyTo(tagEnd());
        } else if (next == u'/' && at_ + 2 < in_.size() && isNameStart(in_.at(at_ + 2))) {
            closeElement(nameAt(at_ + 2));
            copyTo(tagEnd());
        } else if (isNameStart(next)) {
            const QString name = nameAt(at_ + 1);
            const qsizetype end = tagEnd();
            // The whole start tag, from '<' to just past '>', lets openElement look for "/>" and
            // for the keywords of an <h2>.
            const QStringView whole = QStringView(in_).mid(at_, end - at_);
            copyTo(end);
            openElement(name, whole);
            // The content of <style> is copied whole, so it is neither counted as words nor read
            // as tags; its end tag is read in the next round of run().
            if (name == u"style")
                copyRawText(name);
        } else {
            return false;
        }
        // Markup ends the word: in "aaa<b>bbb" each side counts from zero.
        wordLength_ = 0;
        return true;
    }

    QString nameAt(qsizetype from) const {
        qsizetype end = from;
        while (end < in_.size() && isNameChar(in_.at(end)))
            ++end;
        // Lower case, so <P> and <p> meet the same lists; the name runs through every name
        // character, so "h2x" gives "h2x", not "h2".
        return in_.mid(from, end - from).toLower();
    }

    // Just past the '>' that ends the tag at at_ ('>' inside quotes does not), or the end.
    qsizetype tagEnd() const {
        QChar quote;
        // A quote opened anywhere in the tag hides '>' until it closes; an unclosed quote carries
        // the tag to the end of the text.
        for (qsizetype i = at_ + 1; i < in_.size(); ++i) {
            const QChar c = in_.at(i);
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'>') {
                return i + 1;
            }
        }
        return in_.size();
    }

    void copyTo(qsizetype end) {
        out_ += QStringView(in_).mid(at_, end - at_);
        at_ = end;
    }

    // The content of a <style> element is no text to break.
    void copyRawText(const QString& name) {
        const qsizetype end = in_.indexOf(QStringLiteral("</") + name, at_, Qt::CaseInsensitive);
        copyTo(end < 0 ? in_.size() : end);
    }

    void openElement(const QString& name, QStringView tag) {
        if (name == u"h2")
            countTopic(tag);
        countElement();
        // Void and self-closed elements are counted but never join open_, so they deepen nothing.
        if (isVoidElement(name) || tag.endsWith(u"/>"))
            return;
        if (endsAtItsLike(name)) {
            // Walks down open_ only through elements of this kind and text-level ones; meeting the
            // same name, it closes that element and all above it. For open_ [body, ul, li, b] a
            // new <li> stops at index 2 and leaves [body, ul] before it is pushed; for [p, div] a
            // new <p> stops at div and nests.
            for (qsizetype i = open_.size() - 1;
                 i >= 0 && (endsAtItsLike(open_.at(i)) || isTextLevel(open_.at(i))); --i) {
                if (open_.at(i) == name) {
                    open_.resize(i);
                    break;
                }
            }
        }
        // Counted before the push: with six tables open, the seventh fails.
        if (name == u"table" && open_.count(name) >= MaxTableNesting)
            fail(QStringLiteral("its tables nest more than %1 levels deep").arg(MaxTableNesting));
        open_.append(name);
        // The 65th open element fails.
        if (open_.size() > MaxNesting)
            fail(QStringLiteral("its elements nest more than %1 levels deep").arg(MaxNesting));
    }

    void closeElement(const QString& name) {
        // Closes the innermost element of that name together with every element opened inside it;
        // an end tag with no open element of its name changes nothing.
        const qsizetype i = open_.lastIndexOf(name);
        if (i >= 0)
            open_.resize(i);
    }

    // Each start tag counts toward the whole file and toward the current topic.
    void countElement() {
        if (++elements_ > MaxElements)
            fail(QStringLiteral("it has more than %1 elements").arg(MaxElements));
        if (++topicElements_ > MaxTopicElements)
            fail(QStringLiteral("a topic has more than %1 elements").arg(MaxTopicElements));
    }

    void countTopic(QStringView tag) {
        // countTopic runs before countElement, so the <h2> itself is the first element of its
        // topic; elements before the first <h2> are counted as a topic of their own.
        topicElements_ = 0;
        if (++topics_ > MaxTopics)
            fail(QStringLiteral("it has more than %1 topics").arg(MaxTopics));
        // Keywords are counted as the semicolons in the whole tag plus one: data-keywords="a;b;c"
        // adds 3.
        if (tag.contains(u"data-keywords", Qt::CaseInsensitive))
            keywords_ += tag.count(u';') + 1;
        if (keywords_ > MaxKeywords)
            fail(QStringLiteral("it has more than %1 index keywords").arg(MaxKeywords));
    }

    // Copies one character of text; a word reaching MaxWordLength gets a break opportunity,
    // never inside a character reference.
    void text(QChar c) {
        if (c.isSpace()) {
            wordLength_ = 0;
            inReference_ = false;
        } else {
            // No break goes inside a reference, even past the limit; the first character after it
            // gets the break. A word of 98 letters followed by "&amp;x" reaches 103 at the ';' and
            // has its break before the 'x'.
            if (!inReference_ && wordLength_ >= MaxWordLength) {
                out_ += ZeroWidthSpace;
                wordLength_ = 0;
            }
            if (c == u'&')
                inReference_ = true;
            else if (inReference_ && !(c.isLetterOrNumber() || c == u'#'))
                inReference_ = false;
            ++wordLength_;
        }
        out_ += c;
    }

    // Keeps only the first bound broken; run() stops on it.
    void fail(const QString& problem) {
        if (problem_.isEmpty())
            problem_ = problem;
    }

    const QString& in_;
    QString out_;
    qsizetype at_ = 0;
    QStringList open_;
    int topics_ = 0;
    int elements_ = 0;
    int topicElements_ = 0;
    qsizetype keywords_ = 0;
    qsizetype wordLength_ = 0;
    bool inReference_ = false;
    QString problem_;
};

} // namespace

// A fresh Scanner for each call, so no counts carry over from one file to the next.
BoundedHtml boundedHtml(const QString& html) {
    return Scanner(html).run();
}

} // namespace versifex::help
