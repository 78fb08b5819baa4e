// versifex-find: the rhyme search of Versifex in a terminal, with Qt Core only.
#include "commandline/arguments.h"
#include "find/findrequest.h"
#include "find/findsearch.h"

#include <csignal>
#include <cstdio>

int main(int argc, char* argv[]) {
    // A reader that goes away (versifex-find ... | head) ends the search quietly.
    std::signal(SIGPIPE, SIG_IGN);
    const FindRequest asked = readFindRequest(versifex::argumentList(argc, argv));
    if (asked.request == versifex::ProgramRequest::Show)
        return findRhymes(asked);
    if (asked.request == versifex::ProgramRequest::Error && !asked.usageError) {
        std::fprintf(stderr, "versifex-find: %s\n", qPrintable(asked.error));
        return 2;
    }
    return versifex::answerRequest(
        asked.request, asked.error,
        {QStringLiteral("versifex-find"), findUsage(),
         QStringLiteral("versifex-find %1\n").arg(versifex::ProgramVersion)});
}
