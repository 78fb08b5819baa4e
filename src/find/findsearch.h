#pragma once

#include "find/findrequest.h"
#include "search/wordlistreader.h"

// Runs one search from the terminal: finds and opens the list, writes the hits (or their
// number) to standard output and any error to standard error as one sentence. Returns the
// exit status, as grep's: 0 when a word was found, 1 when none was, 2 on an error.
int findRhymes(const FindRequest& request);

// The same for a list already open, writing the hits or their number to out.
int searchList(WordListReader& dic, const FindRequest& request, int out);
