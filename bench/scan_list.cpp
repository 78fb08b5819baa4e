// scan-list LIST WORD N: scans a word list the way the program does and prints the number of
// hits, so that the whole process can be timed against other line tools.
#include "search/inputcheck.h"
#include "search/pagestore.h"
#include "search/rhymescan.h"
#include "search/wordlistreader.h"

#include <QString>
#include <cstdio>
#include <cstring>

namespace {

int fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "scan-list: %s%s\n", what, qPrintable(detail));
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4)
        return fail("usage: scan-list LIST WORD N (N from 1 to 9)", QString());
    const char* n = argv[3];
    if (std::strlen(n) != 1 || n[0] < '1' || n[0] > '9')
        return fail("the ending's length must be one of 1 to 9, not ", QString::fromLocal8Bit(n));
    const QString list = QString::fromLocal8Bit(argv[1]);
    const QString word = composedWord(QString::fromLocal8Bit(argv[2]));

    WordListReader dic;
    if (!dic.open(list))
        return fail("cannot open the list: ", list + QStringLiteral(": ") + dic.errorString());
    PageStore store;
    const ScanOutcome outcome = scanWordList(dic, lastCharacters(word, n[0] - '0'), word, store);
    if (outcome.stop == ScanStop::ReadError)
        return fail("cannot read the list to its end: ",
                    list + QStringLiteral(": ") + dic.errorString());
    std::printf("%d\n", static_cast<int>(outcome.hits));
    return 0;
}
