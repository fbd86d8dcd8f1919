#pragma once

// A CSV file's records, one at a time, as the import reads them: UTF-8 text (a file in UTF-16
// is refused by name), lines ending in LF, CR LF or a CR alone, the lines of a quoted field
// that holds line breaks joined into its record, and a line that is not UTF-8 text (a file
// written in Windows' Western code page) read as Latin-1, so that "Caf\xE9" stays "Café".

#include "plan/CsvText.h"
#include "platform/TextFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

class CsvRecords {
public:
    // Raises FileAccessError, or FormatError for a file in UTF-16. The progress hears of each
    // block read and may stop the reading.
    CsvRecords(const QString& path, const TextFileReader::Progress& progress);

    struct Record {
        QByteArrayView bytes; // valid until the next record is read
        qint64 line = 0;      // where it starts in the file
        bool cut = false;     // it was longer than what is read of a record
        bool quoted = false;  // it holds a quote: its fields are not cut at every comma
    };
    // The next record; nothing at the file's end, or where the progress stopped the reading.
    // Raises FormatError for a quoted field that is never closed.
    std::optional<Record> Next();

    bool Stopped() const { return m_file.Stopped(); }
    qint64 CarriageReturnLineEnds() const { return m_file.CarriageReturnLineEnds(); }
    qint64 Latin1Lines() const { return m_latin1Lines; }

private:
    QString m_path;
    TextFileReader m_file;
    qint64 m_lineNumber = 0;
    CsvText::QuoteState m_quotes;
    QByteArray m_joined; // a record whose quoted field holds line breaks
    QByteArray m_latin1; // a record read as Latin-1, in UTF-8
    qint64 m_latin1Lines = 0;
};
