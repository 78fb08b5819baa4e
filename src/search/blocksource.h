#pragma once

#include <QString>
#include <memory>
#include <optional>

// A list's file as the file system describes it: while these stay the same, so do its bytes.
struct ListFingerprint {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    qint64 changed = 0;  //   likewise: any write sets it, and nothing sets it back
    bool operator==(const ListFingerprint&) const = default;
};

// Where a word list's bytes come from: seen in place at any offset, in blocks.
class BlockSource {
public:
    virtual ~BlockSource() = default;
    // Up to size bytes at offset, seen in place: their count, 0 at the end, -1 on failure.
    // *data points at them until the next call.
    virtual qint64 viewAt(qint64 offset, qint64 size, const char** data) = 0;
    // The system's reason for the last failure.
    virtual QString errorString() const = 0;
    // The size the list had when it was opened: a list is read that far and no further.
    virtual qint64 size() const = 0;
    // The source's fingerprint, where it has one that tells an unchanged list.
    virtual std::optional<ListFingerprint> fingerprint() const { return std::nullopt; }
};

// A regular file opened for reading, seen through a mapped window that moves along as it is
// read: the bytes are read where the system keeps them, without a copy into a buffer, which
// over a list of hundreds of megabytes was most of the cost. A file that shrinks under the
// window reads as zeros past its new end and fails at the next view.
class FileSource final : public BlockSource {
public:
    // The bytes mapped at once: large enough that mapping costs little, small enough that
    // memory stays flat.
    static constexpr qint64 WindowSize = 4 << 20;

    // Opens path for reading; on failure returns null and puts the system's reason into error.
    static std::unique_ptr<FileSource> open(const QString& path, QString* error);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    qint64 viewAt(qint64 offset, qint64 size, const char** data) override;
    QString errorString() const override { return error_; }
    qint64 size() const override { return size_; }
    std::optional<ListFingerprint> fingerprint() const override { return fingerprint_; }

private:
    FileSource(int fd, qint64 size, std::optional<ListFingerprint> fingerprint)
        : fd_(fd), size_(size), fingerprint_(fingerprint) {}
    bool mapWindow(qint64 offset, qint64 end, qint64 available);
    void unmapWindow();
    qint64 fail(const QString& reason);

    int fd_;
    qint64 size_;
    std::optional<ListFingerprint> fingerprint_; // none while the file may still be changing
    QString error_;
    char* window_ = nullptr; // the bytes [windowFrom_, windowFrom_ + windowLength_) mapped
    qint64 windowFrom_ = 0;
    qint64 windowLength_ = 0;
    int guard_ = -1; // the window's slot in the map guard
};
