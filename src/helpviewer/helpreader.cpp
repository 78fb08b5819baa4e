#include "helpviewer/helpreader.h"

#include "helpviewer/helpbounds.h"
#include "helpviewer/htmltokenizer.h"

#include <QLatin1StringView>

#include <algorithm>

namespace versifex::help {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr QChar ZeroWidthSpace(0x200B);

// Elements dropped with everything inside them: those of raw text, and embedded objects.
bool isHidden(QStringView name) {
    static constexpr QLatin1StringView Names[] = {"object"_L1,   "applet"_L1, "template"_L1,
                                                  "frameset"_L1, "svg"_L1,    "math"_L1};
    return hasRawText(name) ||
           std::find(std::begin(Names), std::end(Names), name) != std::end(Names);
}

// Elements whose start ends an open paragraph.
bool endsParagraph(HelpTag tag) {
    return isBlock(tag) && tag != HelpTag::Br && tag != HelpTag::Td && tag != HelpTag::Th &&
           tag != HelpTag::Tr;
}

// Characters between words.
bool isWordBreak(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == ZeroWidthSpace;
}

bool isBlank(QStringView text) {
    return std::all_of(text.begin(), text.end(), isWordBreak);
}

qsizetype keywordCount(QStringView keywords) {
    qsizetype count = 0;
    for (const QStringView entry : keywords.tokenize(u';'))
        count += !entry.trimmed().isEmpty();
    return count;
}

// Line breaks as HTML reads them: CR LF and CR are LF. NUL is the replacement character.
QString normalised(QStringView html) {
    QString text;
    text.reserve(html.size());
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (c == u'\r') {
            text.append(u'\n');
            if (i + 1 < html.size() && html.at(i + 1) == u'\n')
                ++i;
        } else {
            text.append(c.isNull() ? QChar(QChar::ReplacementCharacter) : c);
        }
    }
    return text;
}

class TreeBuilder {
public:
    TreeBuilder() { open_.append(&tree_.body); }

    HelpTree run(QStringView html) {
        const QString text = normalised(html);
        HtmlTokenizer tokenizer(text);
        HtmlToken token;
        while (!budget_.exceeded() && tokenizer.next(&token)) {
            const bool afterPre = afterPre_;
            afterPre_ = false;
            if (hidden(token))
                continue;
            if (token.kind == HtmlToken::StartTag)
                startTag(token);
            else if (token.kind == HtmlToken::EndTag)
                endTag(token);
            else
                addText(token.text, afterPre);
        }
        if (budget_.exceeded())
            return {{}, {}, budget_.problem()};
        return std::move(tree_);
    }

private:
    HelpTag top() const { return open_.last()->tag; }

    // Whether the token belongs to an element dropped whole; the style sheet is kept.
    bool hidden(const HtmlToken& token) {
        if (hiddenDepth_ > 0) {
            if (token.kind == HtmlToken::Text && hiddenBy_ == u"style") {
                tree_.styleSheet += token.text;
                budget_.countStyleSheet(token.text.size());
            } else if (token.text == hiddenBy_ && token.kind == HtmlToken::StartTag) {
                hiddenDepth_ += !token.selfClosing;
            } else if (token.text == hiddenBy_ && token.kind == HtmlToken::EndTag) {
                --hiddenDepth_;
            }
            return true;
        }
        if (token.kind == HtmlToken::StartTag && isHidden(token.text)) {
            hiddenBy_ = token.text;
            // Raw text runs to its end tag whatever the start tag says.
            hiddenDepth_ = token.selfClosing && !hasRawText(hiddenBy_) ? 0 : 1;
            return true;
        }
        return false;
    }

    void startTag(const HtmlToken& token) {
        const std::optional<HelpTag> tag = helpTagNamed(token.text);
        if (!tag || !makeRoomFor(*tag))
            return;
        HelpAttributes attributes = attributesFor(*tag, token);
        if (*tag == HelpTag::H2)
            budget_.countTopic(keywordCount(attributeValue(attributes, HelpAttribute::Keywords)),
                               open_.size() - 1, tables_);
        HelpElement& element = append(*tag, std::move(attributes));
        if (!isVoid(*tag) && !token.selfClosing)
            push(&element);
    }

    void endTag(const HtmlToken& token) {
        const std::optional<HelpTag> tag = helpTagNamed(token.text);
        if (!tag)
            return;
        if (*tag == HelpTag::Br) {
            // </br> is read as <br>, as HTML does.
            if (makeRoomFor(HelpTag::Br))
                append(HelpTag::Br, {});
            return;
        }
        const qsizetype open = lastOpen(*tag);
        if (open > 0)
            popTo(open);
    }

    // The open element that an end tag of `tag` ends: the nearest of its kind (any heading for
    // a heading), not beyond the cell or table it is in, unless it ends a row or table; -1
    // when there is none.
    qsizetype lastOpen(HelpTag tag) const {
        for (qsizetype i = open_.size() - 1; i > 0; --i) {
            const HelpTag open = open_.at(i)->tag;
            if (open == tag || (isHeading(tag) && isHeading(open)))
                return i;
            if (open == HelpTag::Table && tag != HelpTag::Table)
                return -1;
            if (isCell(open) && tag != HelpTag::Tr && tag != HelpTag::Table)
                return -1;
        }
        return -1;
    }

    // The nearest open element that `matches`, not beyond a cell or table; -1 when none.
    template <typename Match> qsizetype inScope(Match matches) const {
        for (qsizetype i = open_.size() - 1; i > 0; --i) {
            const HelpTag open = open_.at(i)->tag;
            if (matches(open))
                return i;
            if (open == HelpTag::Table || isCell(open))
                return -1;
        }
        return -1;
    }

    // The open elements that a new element of `tag` ends, and the row and cell it needs:
    // false when the element has no place (a row or cell outside any table).
    bool makeRoomFor(HelpTag tag) {
        if (tag == HelpTag::Tr || isCell(tag))
            return makeRoomInTable(tag);
        if (endsParagraph(tag))
            closeIf(inScope([](HelpTag open) { return open == HelpTag::P; }));
        if (isHeading(tag))
            closeIf(inScope(isHeading));
        if (tag == HelpTag::A)
            closeIf(inScope([](HelpTag open) { return open == HelpTag::A; }));
        if (tag == HelpTag::Li)
            closeIf(openItem([](HelpTag open) { return open == HelpTag::Li; }));
        if (tag == HelpTag::Dt || tag == HelpTag::Dd)
            closeIf(
                openItem([](HelpTag open) { return open == HelpTag::Dt || open == HelpTag::Dd; }));
        openCell();
        return true;
    }

    // A row ends the rows and cells open in its table; a cell ends the cell open in its row,
    // and opens a row where none is.
    bool makeRoomInTable(HelpTag tag) {
        const qsizetype table = nearest(HelpTag::Table);
        if (table < 0)
            return false;
        const qsizetype row = nearest(HelpTag::Tr);
        if (isCell(tag) && row > table) {
            popTo(row + 1);
            return true;
        }
        popTo(table + 1);
        if (isCell(tag))
            push(&append(HelpTag::Tr, {}));
        return true;
    }

    // The open item of a list that a new item ends: the nearest one that `matches`, with only
    // text-level elements, paragraphs and boxes above it.
    template <typename Match> qsizetype openItem(Match matches) const {
        for (qsizetype i = open_.size() - 1; i > 0; --i) {
            const HelpTag open = open_.at(i)->tag;
            if (matches(open))
                return i;
            if (isBlock(open) && open != HelpTag::Div && open != HelpTag::P)
                return -1;
        }
        return -1;
    }

    qsizetype nearest(HelpTag tag) const {
        for (qsizetype i = open_.size() - 1; i > 0; --i) {
            if (open_.at(i)->tag == tag)
                return i;
        }
        return -1;
    }

    void closeIf(qsizetype open) {
        if (open > 0)
            popTo(open);
    }

    // Content directly in a table or row goes into a cell of its own.
    void openCell() {
        if (top() == HelpTag::Table)
            push(&append(HelpTag::Tr, {}));
        if (top() == HelpTag::Tr)
            push(&append(HelpTag::Td, {}));
    }

    void addText(const QString& text, bool afterPre) {
        // A line break right after <pre> is no text, as in HTML.
        QStringView rest = afterPre && text.startsWith(u'\n') ? QStringView(text).sliced(1) : text;
        if (rest.isEmpty())
            return;
        if (top() == HelpTag::Table || top() == HelpTag::Tr) {
            if (isBlank(rest))
                return;
            openCell();
        }
        HelpElement* parent = open_.last();
        if (parent->children.isEmpty() || parent->children.last().tag != HelpTag::Text)
            parent->children.append({HelpTag::Text, {}, {}, {}});
        QString& to = parent->children.last().text;
        const qsizetype before = to.size();
        appendBroken(rest, &to);
        budget_.countText(QStringView(to).sliced(before), tables_);
    }

    // Appends text with a break opportunity in every word at each MaxWordLength characters.
    void appendBroken(QStringView text, QString* to) {
        for (qsizetype from = 0; from < text.size();) {
            qsizetype at = from;
            while (at < text.size() && (isWordBreak(text.at(at)) || word_ < MaxWordLength)) {
                word_ = isWordBreak(text.at(at)) ? 0 : word_ + 1;
                ++at;
            }
            to->append(text.sliced(from, at - from));
            if (at < text.size()) {
                to->append(ZeroWidthSpace);
                word_ = 0;
            }
            from = at;
        }
    }

    static HelpAttributes attributesFor(HelpTag tag, const HtmlToken& token) {
        HelpAttributes kept;
        for (const auto& [name, value] : token.attributes) {
            if (!takesAttribute(tag, name))
                continue;
            // Links lead to places in the document only: a link elsewhere leads nowhere.
            if (name == HelpAttribute::Href && !value.startsWith(u'#'))
                kept.append({name, QStringLiteral("#")});
            else
                kept.append({name, name == HelpAttribute::Keywords ? value : label(value)});
        }
        std::sort(kept.begin(), kept.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        return kept;
    }

    HelpElement& append(HelpTag tag, HelpAttributes attributes) {
        HelpElement* parent = open_.last();
        parent->children.append({tag, {}, std::move(attributes), {}});
        budget_.countElement(tag, open_.size(), tables_ + (tag == HelpTag::Table));
        if (isBlock(tag))
            word_ = 0;
        return parent->children.last();
    }

    void push(HelpElement* element) {
        open_.append(element);
        tables_ += element->tag == HelpTag::Table;
        afterPre_ = element->tag == HelpTag::Pre;
    }

    // Ends the open elements from `index` on.
    void popTo(qsizetype index) {
        while (open_.size() > index) {
            const HelpTag tag = open_.takeLast()->tag;
            tables_ -= tag == HelpTag::Table;
            if (isBlock(tag))
                word_ = 0;
        }
    }

    HelpTree tree_;
    QList<HelpElement*> open_; // the document first
    int tables_ = 0;           // open tables
    qsizetype word_ = 0;       // characters of the word the text ends in
    bool afterPre_ = false;
    QString hiddenBy_; // the element dropped whole that is open, while hiddenDepth_ > 0
    int hiddenDepth_ = 0;
    HelpBudget budget_;
};

} // namespace

HelpTree readHelp(QStringView html) {
    return TreeBuilder().run(html);
}

} // namespace versifex::help
