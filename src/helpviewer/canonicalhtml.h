#pragma once

#include "helpviewer/helptree.h"

#include <QString>

namespace versifex::help {

// Writes the tree as canonical HTML: each element with its end tag but <br> and <img>, each
// attribute value in double quotes, and '&', '<', '>' and '"' as references. Reading the HTML
// again (readHelp) gives the same tree; Qt reads it as the viewer does. The document's own
// element (Body) writes its content only, a Text node its text.
QString canonicalHtml(const HelpElement& element);

// The parts of canonicalHtml(), for writing part of a tree.
void writeStartTag(const HelpElement& element, QString* out);
void writeEndTag(const HelpElement& element, QString* out);
void writeText(QStringView text, QString* out);

} // namespace versifex::help
