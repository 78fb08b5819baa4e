#pragma once

// Word lists for the tests, the benchmarks and the fuzzer, and the rules they are read by,
// written apart from the reader.
#include "search/wordlistreader.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

// The example list of the ending "ol": with the word "sol" and ending 2, the hits are farol,
// girasol, col, árbol and ol.
inline const QString SolList = QStringLiteral("sol\nfarol\ngirasol\ncol\nárbol\nol\nl\n");

// hits lines ending in "ar" ("w0ar", "w1ar", ...), then misses lines ending in "xo".
inline QByteArray hitList(int hits, int misses = 0) {
    QByteArray bytes;
    for (int i = 0; i < hits; ++i)
        bytes += "w" + QByteArray::number(i) + "ar\n";
    for (int i = 0; i < misses; ++i)
        bytes += "m" + QByteArray::number(i) + "xo\n";
    return bytes;
}

// The hits from to to - 1 of hitList, as a page shows them.
inline QString hitPage(int from, int to) {
    QString page;
    for (int i = from; i < to; ++i)
        page += QStringLiteral("w%1ar ").arg(i);
    return page;
}

// A line of a list: where it starts, its length, and where its break is (-1 for a last line
// without one).
struct ListLineSpan {
    qsizetype start;
    qsizetype length;
    qsizetype breakAt;
};

// LF, CR LF and CR each end a line; a final break adds no empty line.
inline std::vector<ListLineSpan> splitLines(const QByteArray& bytes) {
    std::vector<ListLineSpan> lines;
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype j = start;
        while (j < size && bytes[j] != '\n' && bytes[j] != '\r')
            ++j;
        if (j == size) {
            lines.push_back({start, size - start, -1});
            break;
        }
        lines.push_back({start, j - start, j});
        start = bytes[j] == '\r' && j + 1 < size && bytes[j + 1] == '\n' ? j + 2 : j + 1;
    }
    return lines;
}

// Reads a list to its end with the reader: its lines, whether it ended cleanly, and the first
// way in which a block broke its flags (null when none did): a piece of a long line with a
// break, a block that ends inside a line, a continuation of no line.
struct ReadLines {
    QList<QByteArray> lines;
    bool clean = false;
    const char* wrong = nullptr;
};

inline ReadLines readLines(WordListReader& reader) {
    ReadLines read;
    QByteArray longLine; // the pieces so far of a line longer than a block
    bool goesOn = false;
    const auto fault = [&](bool broken, const char* what) {
        if (broken && !read.wrong)
            read.wrong = what;
    };
    while (const std::optional<ListBlock> block = reader.nextBlock()) {
        const QByteArray bytes = block->bytes.toByteArray();
        fault(block->continuesLine != goesOn, "a block continues no line, or one not begun");
        fault(block->lineGoesOn && (bytes.contains('\n') || bytes.contains('\r')),
              "a piece of a long line holds a break");
        fault(!block->last && !block->lineGoesOn && !bytes.endsWith('\n') && !bytes.endsWith('\r'),
              "a block ends inside a line");
        fault(!block->last && bytes.isEmpty(), "an empty block before the end");
        const QByteArray text = (block->continuesLine ? longLine : QByteArray()) + bytes;
        goesOn = block->lineGoesOn;
        if (goesOn) {
            longLine = text;
            continue;
        }
        for (const ListLineSpan& line : splitLines(text))
            read.lines.append(text.mid(line.start, line.length));
        if (block->last) {
            read.clean = true;
            break;
        }
    }
    return read;
}
