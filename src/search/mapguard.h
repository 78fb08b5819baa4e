#pragma once

#include <cstddef>

// Keeps a mapped stretch of a file from crashing the program when the file shrinks under it.
// Touching a mapped page past a file's new end raises SIGBUS; for a watched stretch, the
// handler puts zero pages in place of the rest of the stretch, notes the fault and lets the
// read go on. A fault anywhere else is left to the handler that was there before, or to the
// default action. The handler is installed with the first watch.
namespace mapguard {

// A stretch watched from now on: its slot, or -1 when every slot is taken.
int watch(char* start, std::size_t length);
// Stops watching; the stretch may then be unmapped.
void unwatch(int slot);
// Whether a page of the stretch was past the file's end when touched: its bytes from there on
// read as zeros.
bool faulted(int slot);

} // namespace mapguard
