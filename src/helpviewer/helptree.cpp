/*
 * Maps the help format's tags and attributes to and from their HTML names, and says which tags are
 * void, blocks, headings or cells and which attributes a tag may carry. Each name lives in an
 * array kept in the order of its enum, so a value's name is found by using the enum value as an
 * index, and a name's value is the index where a linear search finds it. An element's attributes
 * are a list of pairs, searched in order.
 */
#include "helpviewer/helptree.h"

#include <algorithm>
#include <array>

namespace versifex::help {

namespace {

using namespace Qt::Literals::StringLiterals;

// In the order of HelpTag.
constexpr std::array TagNames{
    "body"_L1, "#text"_L1, "h1"_L1, "h2"_L1,    "h3"_L1,  "p"_L1,   "br"_L1,     "div"_L1,
    "span"_L1, "ul"_L1,    "ol"_L1, "li"_L1,    "dl"_L1,  "dt"_L1,  "dd"_L1,     "table"_L1,
    "tr"_L1,   "td"_L1,    "th"_L1, "b"_L1,     "i"_L1,   "em"_L1,  "strong"_L1, "code"_L1,
    "pre"_L1,  "kbd"_L1,   "tt"_L1, "small"_L1, "sub"_L1, "sup"_L1, "a"_L1,      "img"_L1};
// The assert checks only that there is one name per enum value; keeping the names in enum order is
// left to hand, since the count alone cannot show a swap.
static_assert(TagNames.size() == static_cast<size_t>(HelpTag::Img) + 1);

// In the order of HelpAttribute.
constexpr std::array AttributeNames{"id"_L1,   "class"_L1, "title"_L1,        "href"_L1,
                                    "name"_L1, "src"_L1,   "data-keywords"_L1};
static_assert(AttributeNames.size() == static_cast<size_t>(HelpAttribute::Keywords) + 1);

// Searches from index `from` and casts the index found to the enum, which is why each array must
// follow its enum's order: "p" is found at index 5, giving HelpTag::P.
template <typename Enum, size_t Size>
std::optional<Enum> named(const std::array<QLatin1StringView, Size>& names, QStringView name,
                          size_t from) {
    for (size_t i = from; i < Size; ++i) {
        if (name == names[i])
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

} // namespace

// Returns the value of the first pair with that name, so an attribute present with an empty value
// reads the same as one that is absent.
QString attributeValue(const HelpAttributes& attributes, HelpAttribute name) {
    const auto it = std::find_if(attributes.cbegin(), attributes.cend(),
                                 [name](const auto& attribute) { return attribute.first == name; });
    return it == attributes.cend() ? QString() : it->second;
}

QString HelpElement::attribute(HelpAttribute name) const {
    return attributeValue(attributes, name);
}

std::optional<HelpTag> helpTagNamed(QStringView name) {
    // Body and Text are no names a file can use.
    return named<HelpTag>(TagNames, name, static_cast<size_t>(HelpTag::H1));
}

std::optional<HelpAttribute> helpAttributeNamed(QStringView name) {
    return named<HelpAttribute>(AttributeNames, name, 0);
}

// No range check: `tag` must be one of HelpTag's values, which the static_assert ties to TagNames'
// size.
QLatin1StringView tagName(HelpTag tag) {
    return TagNames[static_cast<size_t>(tag)];
}

QLatin1StringView attributeName(HelpAttribute name) {
    return AttributeNames[static_cast<size_t>(name)];
}

// Id, Class and Title fall to the default, so every tag may carry them.
bool takesAttribute(HelpTag tag, HelpAttribute name) {
    switch (name) {
    case HelpAttribute::Href:
    case HelpAttribute::Name:
        return tag == HelpTag::A;
    case HelpAttribute::Src:
        return tag == HelpTag::Img;
    case HelpAttribute::Keywords:
        return tag == HelpTag::H2;
    default:
        return true;
    }
}

bool isVoid(HelpTag tag) {
    return tag == HelpTag::Br || tag == HelpTag::Img;
}

// Br counts as a block although it is void: the reader resets its word length at it, and topic
// text puts it on a line of its own, so a word never runs across it.
bool isBlock(HelpTag tag) {
    switch (tag) {
    case HelpTag::Body:
    case HelpTag::H1:
    case HelpTag::H2:
    case HelpTag::H3:
    case HelpTag::P:
    case HelpTag::Br:
    case HelpTag::Div:
    case HelpTag::Ul:
    case HelpTag::Ol:
    case HelpTag::Li:
    case HelpTag::Dl:
    case HelpTag::Dt:
    case HelpTag::Dd:
    case HelpTag::Table:
    case HelpTag::Tr:
    case HelpTag::Td:
    case HelpTag::Th:
    case HelpTag::Pre:
        return true;
    default:
        return false;
    }
}

bool isHeading(HelpTag tag) {
    return tag == HelpTag::H1 || tag == HelpTag::H2 || tag == HelpTag::H3;
}

bool isCell(HelpTag tag) {
    return tag == HelpTag::Td || tag == HelpTag::Th;
}

} // namespace versifex::help
