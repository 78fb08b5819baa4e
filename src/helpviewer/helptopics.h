#pragma once

#include "helpviewer/helpdocument.h"
#include "helpviewer/helptree.h"

#include <QList>

namespace versifex::help {

// The topics of a help document: each <h2> starts one, which runs to the next <h2> in document
// order or the end; what comes before the first is no topic. A topic's HTML is canonical
// (canonicalhtml.h): a heading inside other elements opens them again at the top of its topic,
// and they are closed at its end.
QList<HelpTopic> topicsOf(const HelpElement& body);

} // namespace versifex::help
