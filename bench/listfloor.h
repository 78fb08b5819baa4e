// The least any search of a word list must do, shared by the benchmarks as their reference:
// read the list's bytes once, in blocks of the reader's size, and count its lines.
#pragma once

#include "search/wordlistreader.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <numeric>
#include <unistd.h>
#include <vector>

namespace listfloor {

// Counts the line feeds sixteen bytes at a time (GCC and Clang vector extensions: SSE2 on
// x86-64). Each lane of the sum counts at most 255 blocks before it is emptied.
inline qint64 countLineFeeds(const char* bytes, qsizetype size) {
    using Lanes = char __attribute__((vector_size(16)));
    constexpr qsizetype Width = sizeof(Lanes);
    constexpr qsizetype Run = 255 * Width;
    qint64 count = 0;
    qsizetype i = 0;
    for (; i + Run <= size; i += Run) {
        Lanes sum = {};
        for (qsizetype j = i; j < i + Run; j += Width) {
            Lanes lanes;
            std::memcpy(&lanes, bytes + j, Width);
            sum -= reinterpret_cast<Lanes>(lanes == '\n'); // a match is -1 in its lane
        }
        unsigned char counts[Width];
        std::memcpy(counts, &sum, Width);
        count += std::accumulate(counts, counts + Width, 0);
    }
    return count + std::count(bytes + i, bytes + size, '\n');
}

// Reads path in blocks of the reader's size and hands each block to use; false when the list
// cannot be read.
template <typename Use> bool readBlocks(const char* path, std::vector<char>& block, Use use) {
    block.resize(WordListReader::BlockSize);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    ssize_t got = 0;
    while ((got = ::read(fd, block.data(), block.size())) > 0)
        use(block.data(), static_cast<qsizetype>(got));
    ::close(fd);
    return got == 0;
}

// The lines of the list at path, read once; -1 when it cannot be read.
inline qint64 readAndCountLines(const char* path, std::vector<char>& block) {
    qint64 lines = 0;
    const bool read =
        readBlocks(path, block, [&](const char* p, qsizetype n) { lines += countLineFeeds(p, n); });
    return read ? lines : -1;
}

} // namespace listfloor
