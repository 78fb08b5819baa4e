/*
 * Serializes a help tree by recursion: writeElement() writes a start tag, then each child in
 * order, then the end tag. A Text node and attribute values go through the same escaping, with
 * double quotes escaped only inside attributes. Body writes neither tag, and void elements get no
 * end tag.
 */
#include "helpviewer/canonicalhtml.h"

namespace versifex::help {

namespace {

void writeEscaped(QStringView text, bool inAttribute, QString* out) {
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out->append(u"&amp;");
            break;
        case u'<':
            out->append(u"&lt;");
            break;
        case u'>':
            out->append(u"&gt;");
            break;
        // In text content '"' stays as it is, since only a quoted attribute value can be ended by
        // one.
        case u'"':
            if (inAttribute)
                out->append(u"&quot;");
            else
                out->append(c);
            break;
        default:
            out->append(c);
        }
    }
}

void writeElement(const HelpElement& element, QString* out) {
    if (element.tag == HelpTag::Text) {
        writeText(element.text, out);
        return;
    }
    writeStartTag(element, out);
    for (const HelpElement& child : element.children)
        writeElement(child, out);
    writeEndTag(element, out);
}

} // namespace

QString canonicalHtml(const HelpElement& element) {
    QString out;
    writeElement(element, &out);
    return out;
}

void writeStartTag(const HelpElement& element, QString* out) {
    if (element.tag == HelpTag::Body)
        return;
    out->append(u'<');
    out->append(tagName(element.tag));
    // Attributes are written in the order element.attributes yields them, each value quoted and
    // escaped, so title a"b becomes title="a&quot;b".
    for (const auto& [name, value] : element.attributes) {
        out->append(u' ');
        out->append(attributeName(name));
        out->append(u"=\"");
        writeEscaped(value, true, out);
        out->append(u'"');
    }
    out->append(u'>');
    // A reader drops a line break right after <pre>: a leading one is written twice.
    if (element.tag == HelpTag::Pre && !element.children.isEmpty() &&
        element.children.first().tag == HelpTag::Text &&
        element.children.first().text.startsWith(u'\n'))
        out->append(u'\n');
}

void writeEndTag(const HelpElement& element, QString* out) {
    if (element.tag == HelpTag::Body || isVoid(element.tag))
        return;
    out->append(u"</");
    out->append(tagName(element.tag));
    out->append(u'>');
}

void writeText(QStringView text, QString* out) {
    writeEscaped(text, false, out);
}

} // namespace versifex::help
