#pragma once

// Reading and writing text files line by line. The reader streams: a line at a time is in
// memory, however large the file. The writer replaces the file atomically: the new content goes
// to a temporary file beside it, which takes the old file's place only when fully written (in
// a folder where no file can be made, a writable file is written in place instead). Only
// regular files are read or written. Every failure raises FileAccessError with the system's
// error code.

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <optional>

class TextFileReader {
public:
    // How much of a line is kept: the rest of a longer one is read past, so that no file can
    // fill the memory. A list file's line is some 15 bytes.
    static constexpr qint64 kKeptLineBytes = 1024 * 1024;

    explicit TextFileReader(const QString& path);
    bool AtEnd() const;
    // The next line without its line end (LF or CR LF); a lone CR is dropped from the text.
    QString ReadLine();
    // How many lone CRs were dropped so far: a file with old Mac line ends reads as one line.
    qint64 LoneCarriageReturns() const { return m_loneCarriageReturns; }

private:
    void SkipRestOfLine();

    QString m_path;
    QFile m_file;
    QByteArray m_buffer;
    qint64 m_loneCarriageReturns = 0;
};

class TextFileWriter {
public:
    explicit TextFileWriter(const QString& path);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Writes the text followed by CR LF.
    void WriteLine(const QString& text);
    void Write(const QByteArray& bytes);
    // Makes the written content the file's content. Without it the old file stays as it was.
    void Commit();

private:
    [[noreturn]] void Fail(const QString& action);
    void KeepOwnership();

    QString m_path;
    QSaveFile m_file;
    std::optional<uint> m_owner; // the old file's, when there was one
    std::optional<uint> m_group;
    bool m_committed = false;
};
