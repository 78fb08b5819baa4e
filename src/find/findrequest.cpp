/*
 * Turns versifex-find's arguments into a FindRequest and builds the usage text. readFindRequest
 * declares the options to a QCommandLineParser and then decides in a fixed order: help, version, a
 * parse error, the count of positional arguments, and last the positional values themselves. Every
 * error sets request to Error together with a sentence, and usageError also marks it as an error
 * of form. The language names and codes in the usage and in the error messages are listed in the
 * order of the Languages table.
 */
#include "find/findrequest.h"

#include "search/inputcheck.h"

#include <QCommandLineParser>

using versifex::ProgramRequest;

namespace {

// "English, Español, Italiano or Deutsch" and "en, es, it or de".
QString languageChoices(const char16_t* Language::*field) {
    // The member pointer reads the same field from each entry, so one function lists either the
    // names or the codes. The last entry is split off so that it is joined with "or".
    QStringList names;
    for (const Language& language : Languages)
        names << QString::fromUtf16(language.*field);
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

QString endingError(const QString& text) {
    return QStringLiteral("The ending must be a number from 1 to 9, not \"%1\".").arg(text);
}

QString languageError(const QString& text) {
    return QStringLiteral("Unknown language \"%1\": use %2, or %3.")
        .arg(text, languageChoices(&Language::name), languageChoices(&Language::code));
}

// The word, the ending and, without a list of its own, the language.
void readPositional(const QStringList& positional, FindRequest* read) {
    // The word is stored in composed form with no check here; only the ending and the language can
    // make this step fail.
    read->word = composedWord(positional.at(0));
    const std::optional<int> ending = endingNumber(positional.at(1));
    // A value that endingNumber rejects and an ending of 0 both give the same error, so a stored
    // ending is never 0.
    if (!ending || *ending == 0) {
        read->request = ProgramRequest::Error;
        read->error = endingError(positional.at(1));
        return;
    }
    read->ending = *ending;
    // With --list only two positionals were accepted, so there is no language argument and
    // language stays null.
    if (!read->list.isEmpty())
        return;
    read->language = findLanguageOrCode(positional.at(2));
    // A null result means the text matched no language, and the message offers both the names and
    // the codes.
    if (!read->language) {
        read->request = ProgramRequest::Error;
        read->error = languageError(positional.at(2));
    }
}

void usageError(const QString& error, FindRequest* read) {
    read->request = ProgramRequest::Error;
    read->error = error;
    read->usageError = true;
}

} // namespace

FindRequest readFindRequest(const QStringList& arguments) {
    QCommandLineParser parser;
    // The descriptions are left empty because the parser's own help text is never shown; findUsage
    // supplies the text instead.
    const QCommandLineOption help(
        {QStringLiteral("?"), QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption count({QStringLiteral("c"), QStringLiteral("count")}, QString());
    const QCommandLineOption list(QStringLiteral("list"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption ignoreCase({QStringLiteral("i"), QStringLiteral("ignore-case")},
                                        QString());
    const QCommandLineOption ignoreAccents(QStringLiteral("ignore-accents"), QString());
    parser.addOptions({help, version, count, list, ignoreCase, ignoreAccents});

    FindRequest read;
    // parse, unlike process, returns false on an unknown option or a --list without its value
    // rather than exiting, so the error can be reported through FindRequest.
    const bool parsed = parser.parse(arguments);
    // Help and version are checked before the parse result, so they win over a parse error.
    if (parser.isSet(help)) {
        read.request = ProgramRequest::Usage;
        return read;
    }
    if (parser.isSet(version)) {
        read.request = ProgramRequest::Version;
        return read;
    }
    if (!parsed) {
        usageError(parser.errorText(), &read);
        return read;
    }
    read.countOnly = parser.isSet(count);
    read.matching = {parser.isSet(ignoreCase), parser.isSet(ignoreAccents)};
    read.list = parser.value(list);
    const QStringList positional = parser.positionalArguments();
    // "haus 3 de" is three positionals; "--list words.txt haus 3" leaves two, "haus 3".
    const qsizetype wanted = read.list.isEmpty() ? 3 : 2;
    if (positional.size() < wanted)
        usageError(QStringLiteral("Too few arguments."), &read);
    else if (positional.size() > wanted)
        usageError(QStringLiteral("Unexpected argument '%1'.").arg(positional.at(wanted)), &read);
    else
        readPositional(positional, &read);
    return read;
}

// The two placeholders are filled with the language names and the language codes.
QString findUsage() {
    return QStringLiteral(
               "Usage: versifex-find [options] WORD ENDING LANGUAGE\n"
               "       versifex-find [options] --list FILE WORD ENDING\n"
               "Prints every word of a word list whose last ENDING letters (1 to 9) are those of\n"
               "WORD, one per line in UTF-8, in the list's order. WORD itself is left out.\n"
               "\n"
               "LANGUAGE is %1, or %2, in any letter case.\n"
               "Its list is looked up in the working directory, then in\n"
               "$XDG_DATA_HOME/versifex/wordlists (~/.local/share/versifex/wordlists), then in\n"
               "versifex/wordlists under each of $XDG_DATA_DIRS, where the bundled lists are.\n"
               "\n"
               "Options:\n"
               "  -c, --count    Print only the number of words found.\n"
               "  -i, --ignore-case\n"
               "                 Compare letters without their case: Haus rhymes with Rathaus.\n"
               "  --ignore-accents\n"
               "                 Compare letters without their accents: e as é, è, ê and ë.\n"
               "  --list FILE    Read FILE (Windows-1252 or UTF-8) instead of a language's list.\n"
               "  -h, --help     Print this text and exit.\n"
               "  -v, --version  Print the version and exit.\n"
               "\n"
               "Exit status: 0 when a word was found, 1 when none was, 2 on an error.\n")
        .arg(languageChoices(&Language::name), languageChoices(&Language::code));
}
