#pragma once

#include "commandline/programrequest.h"
#include "search/folding.h"
#include "search/languages.h"

#include <QString>
#include <QStringList>

// What versifex-find is asked to do.
struct FindRequest {
    versifex::ProgramRequest request = versifex::ProgramRequest::Show; // Show: search
    QString error;                      // why the arguments were wrong
    bool usageError = false;            // the error is one of form: the usage follows it
    QString word;                       // in composed form
    int ending = 0;                     // 1 to 9
    const Language* language = nullptr; // the language whose list is read, unless list is set
    QString list;                       // --list FILE: the list file to read
    bool countOnly = false;             // -c, --count
    MatchOptions matching;              // -i, --ignore-case; --ignore-accents
};

// Reads the arguments (the program itself first): WORD ENDING LANGUAGE, or --list FILE WORD
// ENDING, and the options.
FindRequest readFindRequest(const QStringList& arguments);

// The usage text, ending with a newline.
QString findUsage();
