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

// Where a word list's bytes come from: read at any offset, in blocks.
class BlockSource {
public:
    virtual ~BlockSource() = default;
    // Reads up to size bytes at offset: the count read, 0 at the end, -1 on failure.
    virtual qint64 readAt(qint64 offset, char* data, qint64 size) = 0;
    // The system's reason for the last failure.
    virtual QString errorString() const = 0;
    // The size the list had when it was opened: a list is read that far and no further.
    virtual qint64 size() const = 0;
    // The source's fingerprint, where it has one that tells an unchanged list.
    virtual std::optional<ListFingerprint> fingerprint() const { return std::nullopt; }
};

// A regular file opened for reading.
class FileSource final : public BlockSource {
public:
    // Opens path for reading; on failure returns null and puts the system's reason into error.
    static std::unique_ptr<FileSource> open(const QString& path, QString* error);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    qint64 readAt(qint64 offset, char* data, qint64 size) override;
    QString errorString() const override { return error_; }
    qint64 size() const override { return size_; }
    std::optional<ListFingerprint> fingerprint() const override { return fingerprint_; }

private:
    FileSource(int fd, qint64 size, std::optional<ListFingerprint> fingerprint)
        : fd_(fd), size_(size), fingerprint_(fingerprint) {}
    int fd_;
    qint64 size_;
    std::optional<ListFingerprint> fingerprint_; // none while the file may still be changing
    QString error_;
};
