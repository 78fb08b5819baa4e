/*
 * Splits help HTML into text and tag tokens. next() gathers text into the caller's token until it
 * reaches a '<' that starts markup; gathered text is returned first, and the markup is read on the
 * following call, with at_ left on the '<'. Comments, declarations and tags cut off by the end of
 * the text are skipped, and the loop goes on. A start tag of a raw-text element sets rawTextOf_,
 * which makes the next call return that element's content as text without reading it. Character
 * references in text and in attribute values are decoded by readCharacterReference.
 */
#include "helpviewer/htmltokenizer.h"

#include "helpviewer/htmlentities.h"

#include <QLatin1StringView>

#include <algorithm>

namespace versifex::help {

namespace {

using namespace Qt::Literals::StringLiterals;

bool isSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Lowers A to Z only; every other character stays as it is, whatever the locale.
QString asciiLower(QStringView text) {
    QString lower = text.toString();
    for (QChar& c : lower) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return lower;
}

} // namespace

bool hasRawText(QStringView name) {
    static constexpr QLatin1StringView Names[] = {"script"_L1,   "style"_L1,   "title"_L1,
                                                  "textarea"_L1, "xmp"_L1,     "iframe"_L1,
                                                  "noembed"_L1,  "noframes"_L1};
    // The comparison is case-sensitive, so callers pass names already lowered by asciiLower.
    return std::find(std::begin(Names), std::end(Names), name) != std::end(Names);
}

namespace {

// The caller's token is reused, so every field is reset before a read.
void clear(HtmlToken* token) {
    token->kind = HtmlToken::Text;
    token->text.clear();
    token->attributes.clear();
    token->selfClosing = false;
}

} // namespace

bool HtmlTokenizer::next(HtmlToken* token) {
    clear(token);
    if (!rawTextOf_.isEmpty()) {
        // An empty raw text, as in "<style></style>", gives no token, and the scan goes on to read
        // the end tag.
        readRawText(token);
        if (!token->text.isEmpty())
            return true;
    }
    while (at_ < in_.size()) {
        if (!startsMarkup()) {
            // Runs of text split by a '<' that starts nothing join in one token: "a < b" is one
            // token.
            readText(token);
            continue;
        }
        // Text gathered before markup is returned first; at_ stays on the '<' for the next call.
        if (!token->text.isEmpty())
            return true;
        if (readMarkup(token) == Markup::Tag)
            return true;
        // A skipped tag may already have set the kind or attributes.
        clear(token);
    }
    return !token->text.isEmpty();
}

// Whether the '<' at at_ starts a tag, a comment or a declaration, rather than being text.
bool HtmlTokenizer::startsMarkup() const {
    if (in_.at(at_) != u'<')
        return false;
    const QChar next = at(at_ + 1);
    // "</" as the last two characters of the text is text.
    return isAsciiLetter(next) || next == u'!' || next == u'?' ||
           (next == u'/' && at_ + 2 < in_.size());
}

HtmlTokenizer::Markup HtmlTokenizer::readMarkup(HtmlToken* token) {
    const QChar next = at(at_ + 1);
    if (isAsciiLetter(next)) {
        at_ += 1;
        token->kind = HtmlToken::StartTag;
        return readTag(token) ? Markup::Tag : Markup::Skipped;
    }
    // Otherwise "</" starts no tag: "</>" is skipped whole, and "</ x>" is skipped up to its '>'.
    if (next == u'/' && isAsciiLetter(at(at_ + 2))) {
        at_ += 2;
        token->kind = HtmlToken::EndTag;
        return readTag(token) ? Markup::Tag : Markup::Skipped;
    }
    if (in_.mid(at_).startsWith(u"<!--"))
        skipComment();
    else if (next == u'/' && at(at_ + 2) == u'>')
        at_ += 3;
    else
        skipTo(u'>');
    return Markup::Skipped;
}

void HtmlTokenizer::skipComment() {
    at_ += 4;
    // "<!-->" and "<!--->" are empty comments, closed at once.
    for (QStringView abrupt : {u">", u"->"}) {
        if (in_.mid(at_).startsWith(abrupt)) {
            at_ += abrupt.size();
            return;
        }
    }
    // Tries each "--" in turn; with neither ending found, the rest of the text is one comment and
    // is dropped.
    for (qsizetype dashes = in_.indexOf(u"--", at_); dashes >= 0;
         dashes = in_.indexOf(u"--", dashes + 1)) {
        for (QStringView end : {u"-->", u"--!>"}) {
            if (in_.mid(dashes).startsWith(end)) {
                at_ = dashes + end.size();
                return;
            }
        }
    }
    at_ = in_.size();
}

// Past the next `end`, or to the end of the text.
void HtmlTokenizer::skipTo(QChar end) {
    const qsizetype found = in_.indexOf(end, at_);
    at_ = found < 0 ? in_.size() : found + 1;
}

// Reads a tag from its name on; false when the text ends inside it.
bool HtmlTokenizer::readTag(HtmlToken* token) {
    const qsizetype nameFrom = at_;
    // The name runs to a space, '/' or '>', so "<a<b>" names an element "a<b".
    while (at_ < in_.size() && !isSpace(in_.at(at_)) && in_.at(at_) != u'/' && in_.at(at_) != u'>')
        ++at_;
    token->text = asciiLower(in_.sliced(nameFrom, at_ - nameFrom));
    for (;;) {
        skipSpace();
        // Cut off by the end of the text: at_ is at the end, and the token is dropped.
        if (at_ >= in_.size())
            return false;
        if (in_.at(at_) == u'>') {
            ++at_;
            break;
        }
        if (in_.at(at_) == u'/') {
            ++at_;
            if (at(at_) == u'>') {
                ++at_;
                token->selfClosing = true;
                break;
            }
            // A '/' that has no '>' after it is passed over, as in "<br / x>".
            continue;
        }
        readAttribute(token);
    }
    // This holds for "<style/>" as well: the text after it is read as raw text.
    if (token->kind == HtmlToken::StartTag && hasRawText(token->text))
        rawTextOf_ = token->text;
    return true;
}

// One attribute: its name (the first character may be '='), then '=' and a value, if any.
void HtmlTokenizer::readAttribute(HtmlToken* token) {
    // The first character is taken whatever it is, so "=x" is a name and the scan always moves
    // forward.
    const qsizetype nameFrom = at_++;
    while (at_ < in_.size() && !isSpace(in_.at(at_)) && in_.at(at_) != u'/' &&
           in_.at(at_) != u'>' && in_.at(at_) != u'=')
        ++at_;
    // Names outside the help format give no attribute, but their value is still read past.
    const std::optional<HelpAttribute> name =
        helpAttributeNamed(asciiLower(in_.sliced(nameFrom, at_ - nameFrom)));
    // Only the first attribute of each name is kept; later ones are read and dropped.
    const bool wanted =
        name && std::none_of(token->attributes.cbegin(), token->attributes.cend(),
                             [&](const auto& attribute) { return attribute.first == *name; });
    QString value;
    skipSpace();
    // Without '=', the attribute has an empty value.
    if (at(at_) == u'=') {
        ++at_;
        skipSpace();
        // An unclosed quote ends the text: the attribute is dropped, and readTag then drops the
        // tag.
        if (!readValue(wanted ? &value : nullptr))
            return;
    }
    if (wanted)
        token->attributes.append({*name, value});
}

// A value in double or single quotes, or unquoted up to a space or '>'; decoded into *value
// unless it is null. False when the text ends inside quotes.
bool HtmlTokenizer::readValue(QString* value) {
    const QChar quote = at(at_);
    qsizetype from = at_;
    qsizetype end = at_;
    if (quote == u'"' || quote == u'\'') {
        from = at_ + 1;
        end = in_.indexOf(quote, from);
        if (end < 0) {
            at_ = in_.size();
            return false;
        }
        at_ = end + 1;
    } else {
        // An unquoted value runs to a space or '>'; "x=>" gives an empty value.
        while (end < in_.size() && !isSpace(in_.at(end)) && in_.at(end) != u'>')
            ++end;
        at_ = end;
    }
    // Values of unwanted attributes are not decoded.
    if (value)
        appendDecoded(in_.sliced(from, end - from), true, value);
    return true;
}

// The text up to the end tag of the element whose content is raw text, or to the end.
void HtmlTokenizer::readRawText(HtmlToken* token) {
    qsizetype end = in_.size();
    // Each "</" is tried in turn: it ends the raw text only when the element's name follows in any
    // case, then a space, '/' or '>'. For <title>, "</TITLE >" ends it and "</titles>" does not.
    // With no match, the rest of the text is raw.
    for (qsizetype close = in_.indexOf(u"</", at_); close >= 0;
         close = in_.indexOf(u"</", close + 2)) {
        const QStringView name = in_.mid(close + 2, rawTextOf_.size());
        const QChar after = at(close + 2 + rawTextOf_.size());
        if (name.compare(rawTextOf_, Qt::CaseInsensitive) == 0 &&
            (isSpace(after) || after == u'/' || after == u'>')) {
            end = close;
            break;
        }
    }
    token->text = in_.sliced(at_, end - at_).toString();
    at_ = end;
    // Cleared so that the end tag is read as a tag on the next call.
    rawTextOf_.clear();
}

// Text up to the next '<' that starts markup.
void HtmlTokenizer::readText(HtmlToken* token) {
    // Searching from at_ + 1 takes the '<' at at_, which starts no markup, into the text, and so
    // the scan moves forward.
    qsizetype end = in_.indexOf(u'<', at_ + 1);
    if (end < 0)
        end = in_.size();
    appendDecoded(in_.sliced(at_, end - at_), false, &token->text);
    at_ = end;
}

void HtmlTokenizer::appendDecoded(QStringView text, bool inAttribute, QString* out) const {
    for (qsizetype from = 0;;) {
        // For "a&amp;b": the '&' at 1 appends "a", the reference "amp;" takes 4 characters and
        // appends '&', and then "b" follows. When the reference takes 0, the '&' is kept as a
        // character and the scan goes on after it.
        const qsizetype amp = text.indexOf(u'&', from);
        out->append(text.sliced(from, (amp < 0 ? text.size() : amp) - from));
        if (amp < 0)
            return;
        from = amp + 1;
        const qsizetype taken = readCharacterReference(text.sliced(from), inAttribute, out);
        if (taken == 0)
            out->append(u'&');
        from += taken;
    }
}

void HtmlTokenizer::skipSpace() {
    while (at_ < in_.size() && isSpace(in_.at(at_)))
        ++at_;
}

} // namespace versifex::help
