#pragma once

// Reading and writing text files line by line (and any file the program writes). The reader
// streams: it reads the file in large blocks, and only a block and a line are in memory, however
// large the file. The writer replaces the file atomically: the new content goes to a temporary file
// beside it, which takes the old file's place only when fully written. In a folder where no file
// can be made, a writable file is written over in place once the whole content is known, and a
// write that fails on the way (a full disk) puts the old content back. Only regular files are
// read or written. Every failure raises FileAccessError with the system's error code.

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <functional>
#include <optional>

class TextFileReader {
public:
    // How much of a line is kept: the rest of a longer one is read past, so that no file can
    // fill the memory. A list file's line is some 15 bytes.
    static constexpr qint64 kKeptLineBytes = qint64(1024) * 1024;
    // How much is read from the file at a time.
    static constexpr qint64 kBlockBytes = qint64(1024) * 1024;

    // Told after each block read how far the reading is; answers false to stop it there.
    using Progress = std::function<bool(qint64 bytesRead, qint64 fileSize)>;

    // What ends a line: an LF (a CR before it is part of the line end, a lone CR is dropped
    // from the text), or any of LF, CR LF and a CR alone (old Mac line ends, as CSV readers
    // take them).
    enum class LineEnds { LineFeed, Any };

    explicit TextFileReader(const QString& path, Progress progress = nullptr,
                            LineEnds lineEnds = LineEnds::LineFeed);

    // The lines that begin a file, within its first `bytes` (a byte-order mark left out, a line
    // cut there kept as far as it goes), for a quick look at what kind of file it is: lines
    // end at LF, CR LF or a CR alone. Empty when the file cannot be read; raises nothing.
    static QList<QByteArray> FirstLines(const QString& path, qint64 bytes);
    // Reads ahead when it needs to: a line's bytes from ReadLineBytes are then gone.
    bool AtEnd();
    // The next line without its line end (LF or CR LF); a lone CR is dropped from the text.
    QString ReadLine();
    // The same line as its bytes, valid until the next call of the reader.
    QByteArrayView ReadLineBytes();
    // How many lone CRs so far ended a line that was read as one with the next: a file with
    // old Mac line ends reads as one line. (All lone CRs are dropped; those at a line's end,
    // such as the file's last byte, join nothing and are not counted.)
    qint64 LoneCarriageReturns() const { return m_loneCarriageReturns; }
    // With LineEnds::Any: how many lines so far ended in a CR alone.
    qint64 CarriageReturnLineEnds() const { return m_carriageReturnLineEnds; }
    // Whether the line read last was longer than what is kept of it.
    bool LastLineCut() const { return m_lastLineCut; }
    // True once the progress said to stop: the reader then stands at its end.
    bool Stopped() const { return m_stopped; }

private:
    struct Bytes {
        char* data;
        qsizetype size;
    };
    const char* FindLineEnd(const char* start, qsizetype size) const;
    Bytes NextLine();
    Bytes KeepLongLine();
    void SkipRestOfLine();
    void FillBuffer();
    [[noreturn]] void FailReading();

    QString m_path;
    QFile m_file;
    qint64 m_fileSize = 0;
    Progress m_progress;
    QByteArray m_buffer;   // holds the unread bytes [m_begin, m_end)
    QByteArray m_longLine; // what is kept of a line longer than the buffer holds
    qsizetype m_begin = 0;
    qsizetype m_end = 0;
    qint64 m_bytesRead = 0;
    bool m_fileEnded = false;
    bool m_stopped = false;
    qint64 m_loneCarriageReturns = 0;
    LineEnds m_lineEnds;
    qint64 m_carriageReturnLineEnds = 0;
    bool m_lineFeedMayFollow = false; // a long line's CR was the last byte read so far
    bool m_lastLineCut = false;
};

class TextFileWriter {
public:
    explicit TextFileWriter(const QString& path);
    ~TextFileWriter();
    // Raises the error a writer of `path` would raise before writing anything: the file is
    // marked read-only, or it is not a regular file (a pipe, a device, a folder).
    static void CheckTarget(const QString& path);
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Writes the text followed by CR LF.
    void WriteLine(const QString& text);
    void Write(const QByteArray& bytes);
    // The file being written, for a writer of another format (a PDF writer) to write to; it
    // takes the file's place only at Commit, with the same checks.
    QIODevice& Device() { return m_inPlace ? static_cast<QIODevice&>(m_pending) : m_file; }
    // Makes the written content the file's content. Without it the old file stays as it was.
    void Commit();

private:
    [[noreturn]] void Fail(const QString& action);
    void KeepOwnership();
    void CommitInPlace();

    QString m_path;
    QSaveFile m_file;
    bool m_inPlace = false;      // the folder takes no temporary file: written over at Commit
    QBuffer m_pending;           // what is to be written in place
    std::optional<uint> m_owner; // the old file's, when there was one
    std::optional<uint> m_group;
    bool m_committed = false;
};
