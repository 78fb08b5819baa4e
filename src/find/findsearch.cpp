/*
 * Runs versifex-find's search on a request that has already been read and returns the exit status:
 * 0 when a word was found, 1 when none was, 2 on trouble. findRhymes opens the list and passes it
 * to searchList, which takes the ending from the word and lets scanList feed either a HitCounter
 * or a HitPrinter. Each failure is written as one line on standard error through fail before 2 is
 * returned.
 */
#include "find/findsearch.h"

#include "find/hitoutput.h"
#include "search/inputcheck.h"
#include "search/listlocation.h"

#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int Found = 0;
constexpr int NoneFound = 1;
constexpr int Trouble = 2;

// Returning Trouble lets each caller report an error and produce its exit status in one return.
int fail(const QString& sentence) {
    std::fprintf(stderr, "versifex-find: %s\n", qPrintable(sentence));
    return Trouble;
}

// Opens the list the request names: its own file, or its language's list wherever the lists
// are looked up. Reports why it cannot.
bool openList(const FindRequest& request, WordListReader* dic) {
    // When a list file is named, its message gives the file's name and its absolute folder apart,
    // together with the reader's error.
    if (!request.list.isEmpty()) {
        if (dic->open(request.list))
            return true;
        const QFileInfo file(request.list);
        fail(listUnopenableMessage(file.fileName(), file.absolutePath(), dic->errorString()));
        return false;
    }
    // openFoundList gives a message when no list could be opened and nothing on success.
    const std::optional<QString> problem =
        openFoundList(*dic, QString::fromLatin1(request.language->wordList));
    if (problem)
        fail(*problem);
    return !problem;
}

int readError(const WordListReader& dic) {
    return fail(QStringLiteral("Word list \"%1\" could not be read to its end: %2.")
                    .arg(dic.fileName(), dic.errorString()));
}

int statusOf(qint64 hits) {
    return hits > 0 ? Found : NoneFound;
}

int countRhymes(WordListReader& dic, const FindRequest& request, const QString& ending, int out) {
    HitCounter counter;
    const ScanStop stop = scanList(dic, ending, request.word, request.matching, counter);
    ::dprintf(out, "%lld\n", static_cast<long long>(counter.hits()));
    return stop == ScanStop::ReadError ? readError(dic) : statusOf(counter.hits());
}

int printRhymes(WordListReader& dic, const FindRequest& request, const QString& ending, int out) {
    HitPrinter printer(dic, out);
    const ScanStop stop = scanList(dic, ending, request.word, request.matching, printer);
    // Flushing comes before the checks, so that a closed output or a failed write is known.
    const bool written = printer.flush();
    // A closed output writes no error, not even a read error, and the hits found so far decide the
    // status.
    if (printer.closed())
        return statusOf(printer.hits());
    // A failed write is reported in place of a read error.
    if (!written)
        return fail(
            QStringLiteral("The words could not be written: %1.").arg(printer.errorString()));
    return stop == ScanStop::ReadError ? readError(dic) : statusOf(printer.hits());
}

} // namespace

int findRhymes(const FindRequest& request) {
    WordListReader dic;
    if (!openList(request, &dic))
        return Trouble;
    // The words go to standard output by its file descriptor; searchList accepts any descriptor.
    return searchList(dic, request, STDOUT_FILENO);
}

int searchList(WordListReader& dic, const FindRequest& request, int out) {
    // The ending is the last request.ending characters of the word, as lastCharacters takes them;
    // scanList compares against it and is also given the word itself.
    const QString ending = lastCharacters(request.word, request.ending);
    return request.countOnly ? countRhymes(dic, request, ending, out)
                             : printRhymes(dic, request, ending, out);
}
