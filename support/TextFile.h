#pragma once

// Reading and writing text files line by line. The reader streams: a line at a time is in
// memory, however large the file. The writer replaces the file atomically: the new content goes
// to a temporary file beside it, which takes the old file's place only when fully written.
// Every failure raises FileAccessError with the system's error code.

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <memory>

class TextFileReader {
public:
    explicit TextFileReader(const QString& path);
    bool AtEnd() const;
    // The next line without its line end (LF or CR LF); a lone CR is dropped from the text.
    QString ReadLine();

private:
    QString m_path;
    QFile m_file;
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
    QFileDevice& Device();
    [[noreturn]] void Fail(const QString& action);

    QString m_path;
    std::unique_ptr<QSaveFile> m_atomic; // a regular file, or one still to be made
    std::unique_ptr<QFile> m_direct;     // a device or pipe, written in place
    bool m_committed = false;
};
