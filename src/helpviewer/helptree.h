#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

namespace versifex::help {

// The elements of the help format. A help file's other elements are dropped, keeping their text.
enum class HelpTag : quint8 {
    Body, // the document: the root of the tree, never written
    Text, // a run of text
    H1,
    H2,
    H3,
    P,
    Br,
    Div,
    Span,
    Ul,
    Ol,
    Li,
    Dl,
    Dt,
    Dd,
    Table,
    Tr,
    Td,
    Th,
    B,
    I,
    Em,
    Strong,
    Code,
    Pre,
    Kbd,
    Tt,
    Small,
    Sub,
    Sup,
    A,
    Img,
};

// The attributes kept, in the order they are written.
enum class HelpAttribute : quint8 { Id, Class, Title, Href, Name, Src, Keywords };

// An element's attributes, in the order of HelpAttribute.
using HelpAttributes = QList<std::pair<HelpAttribute, QString>>;

// The attribute's value; empty when there is none.
QString attributeValue(const HelpAttributes& attributes, HelpAttribute name);

// One node of a help document as the viewer reads it: an element or a run of text.
struct HelpElement {
    HelpTag tag = HelpTag::Body;
    QString text; // a Text node's characters
    HelpAttributes attributes;
    QList<HelpElement> children;

    // The attribute's value; empty when the element has none.
    QString attribute(HelpAttribute name) const;
    bool operator==(const HelpElement&) const = default;
};

// The tag an element name (in lower case) stands for; none for the elements that are dropped.
std::optional<HelpTag> helpTagNamed(QStringView name);
// The attribute a name (in lower case) stands for; none for the attributes that are dropped.
std::optional<HelpAttribute> helpAttributeNamed(QStringView name);

QLatin1StringView tagName(HelpTag tag);
QLatin1StringView attributeName(HelpAttribute name);

// Whether `name` may stand on `tag`: links (href, name) on <a>, the picture on <img>, index
// keywords on topic headings, and id, class and title (a tool tip) anywhere.
bool takesAttribute(HelpTag tag, HelpAttribute name);

// Elements without content or end tag.
bool isVoid(HelpTag tag);
// Elements that start a line of their own and end it: a word never runs on across them.
bool isBlock(HelpTag tag);
bool isHeading(HelpTag tag);
bool isCell(HelpTag tag);

} // namespace versifex::help
