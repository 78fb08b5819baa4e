#pragma once

#include "search/blocksource.h"
#include "search/listcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <vector>

// One line of a word list, without its line break. A line that fits into the read block is
// in view; a longer one is only located, and read again piecewise when it is needed.
struct ListLine {
    qint64 offset = 0;
    qint64 length = 0;
    QByteArrayView view; // empty unless the whole line is in the block
    bool inBlock() const { return view.size() == length; }
};

// Streams a word list line by line in large blocks. LF, CR LF and CR each end a line; a
// final line break adds no empty line. Memory stays at one block whatever the list's size.
class WordListReader {
public:
    static constexpr qint64 BlockSize = 1 << 20;

    enum class Status { Line, End, Error };

    // Opens a list by name, relative to the working directory. On failure the stream in hand
    // stays as it was and errorString() tells the system's reason.
    bool open(const QString& name);
    // Takes a source already opened; the encoding is found by reading it once.
    bool open(std::unique_ptr<BlockSource> source, const QString& name);

    bool isOpen() const { return source_ != nullptr; }
    QString fileName() const { return name_; }
    QString errorString() const { return error_; }
    ListEncoding encoding() const { return encoding_; }

    // The next line. End when none is left; Error when the list cannot be read. The line's
    // view stays valid until the next readLine or atEndOfStream.
    Status readLine(ListLine& line);
    // True once the last line has been read. False while a read failure waits to be
    // reported by the next readLine.
    bool atEndOfStream() {
        if (pos_ < end_ && !pendingLf_)
            return false; // the block holds at least one more line
        return !failed_ && settle() && pos_ == end_ && eof_;
    }

    // The last n bytes of the line (the whole line when it is shorter). For a line longer
    // than a block the view is valid until the next call on the reader.
    QByteArrayView tail(const ListLine& line, qsizetype n);
    bool equals(const ListLine& line, QByteArrayView text);
    QByteArray bytes(const ListLine& line);
    // A re-read of a long line failed: the list cannot be read to its end.
    bool failed() const { return failed_; }

private:
    bool detectEncoding(BlockSource& source, ListEncoding* encoding, QString* error);
    bool refill();
    bool settle();
    qsizetype findBreak(qsizetype from) const;
    void consumeBreak(qsizetype at);
    Status readLongLine(ListLine& line);
    bool readFully(qint64 offset, char* data, qint64 size);

    std::unique_ptr<BlockSource> source_;
    QString name_;
    QString error_;
    ListEncoding encoding_ = ListEncoding::Windows1252;
    std::vector<char> block_;
    std::vector<char> scratch_;
    qint64 blockOffset_ = 0; // file offset of block_[0]
    qsizetype pos_ = 0;
    qsizetype end_ = 0;
    bool eof_ = false;
    bool failed_ = false;
    bool pendingLf_ = false; // a line ended in CR at the block's end
    bool blockHasCr_ = false;
};
