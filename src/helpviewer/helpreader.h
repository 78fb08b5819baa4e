#pragma once

#include "helpviewer/helptree.h"

#include <QString>
#include <QStringView>

namespace versifex::help {

// A help document as the viewer reads it.
struct HelpTree {
    HelpElement body;   // the elements of the help format and their text
    QString styleSheet; // the text of the document's <style> elements
    QString problem;    // the bound the document breaks (helpbounds.h), as a sentence without
                        // its full stop; then body and styleSheet are empty
};

// Reads a help document into the tree of the help format: HTML's tokens (htmltokenizer.h) and
// its rules for elements that end by themselves (a paragraph ends where a block starts, an
// item where the next item starts, a cell where the next cell or row starts, ...). Elements of
// other kinds are dropped and their text kept; scripts, frames, embedded objects and templates
// are dropped whole. A start tag ending in "/>" ends its element. Text outside a table's cells
// goes into a cell of its own. Only the attributes of the help format are kept (takesAttribute),
// cut to MaxLabelLength but for index keywords, and a link to anything but a place in the
// document leads nowhere ("#"). Words get a break opportunity every MaxWordLength characters,
// counted in the text as shown. Reading stops at the first bound the document breaks.
HelpTree readHelp(QStringView html);

} // namespace versifex::help
