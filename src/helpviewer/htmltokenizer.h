#pragma once

#include "helpviewer/helptree.h"

#include <QString>
#include <QStringView>

namespace versifex::help {

// A piece of HTML as HTML's tokenizer reads it: text or a tag. Comments, declarations (<!...>)
// and processing instructions (<?...>) are no tokens.
struct HtmlToken {
    enum Kind { Text, StartTag, EndTag };
    Kind kind = Text;
    QString text; // Text: the characters, references decoded; a tag: its name in lower case
    // A start tag's attributes of the help format, the first of each name, values decoded.
    HelpAttributes attributes;
    bool selfClosing = false; // the start tag ends in "/>"
};

// Whether the content of the element named `name` (in lower case) is raw text: script, style,
// title, textarea, xmp, iframe, noembed and noframes.
bool hasRawText(QStringView name);

// Reads HTML text into tokens by HTML's rules: a quote opens a quoted run only as an attribute
// value begins; a comment ends at "-->", "--!>" or right after "<!--" at ">" or "->"; other
// declarations, processing instructions and "</" without a name end at the first '>'; a tag cut
// off by the end of the text is dropped. The content of an element of raw text is text up to
// its end tag, with no tags in it.
class HtmlTokenizer {
public:
    // `html` must outlive the tokenizer.
    explicit HtmlTokenizer(QStringView html) : in_(html) {}

    // Reads the next token into *token; false at the end of the text.
    bool next(HtmlToken* token);

private:
    enum class Markup { None, Skipped, Tag };
    bool startsMarkup() const;
    Markup readMarkup(HtmlToken* token);
    void skipComment();
    void skipTo(QChar end);
    bool readTag(HtmlToken* token);
    void readAttribute(HtmlToken* token);
    bool readValue(QString* value);
    void readRawText(HtmlToken* token);
    void readText(HtmlToken* token);
    void appendDecoded(QStringView text, bool inAttribute, QString* out) const;
    void skipSpace();
    QChar at(qsizetype i) const { return i < in_.size() ? in_.at(i) : QChar(); }

    QStringView in_;
    qsizetype at_ = 0;
    QString rawTextOf_; // the element whose raw text comes next
};

} // namespace versifex::help
