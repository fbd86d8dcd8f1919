#include "plan/CsvRecords.h"

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QUtf8StringView>

namespace {

const QString& Utf8Only(const QString& path) {
    if (CsvText::Utf16Of(path))
        throw FormatError(
            QCoreApplication::translate("CsvRecords",
                                        "%1 is UTF-16 text, which the import does not read: save "
                                        "it as UTF-8, as CHIRP writes its CSV files")
                .arg(path));
    return path;
}

} // namespace

// CHIRP reads old Mac line ends (a CR alone) as line ends too, as CSV readers do.
CsvRecords::CsvRecords(const QString& path, const TextFileReader::Progress& progress)
    : m_path(path), m_file(Utf8Only(path), progress, TextFileReader::LineEnds::Any) {}

std::optional<CsvRecords::Record> CsvRecords::Next() {
    if (m_file.AtEnd())
        return std::nullopt;
    QByteArrayView line = m_file.ReadLineBytes();
    const qint64 firstLine = ++m_lineNumber;
    bool cut = m_file.LastLineCut();
    m_quotes.NewRecord();
    m_quotes.Scan(line);
    // What follows a line cut short is not known: the record ends there.
    if (m_quotes.InsideQuotes() && !cut) {
        m_joined = line.toByteArray();
        while (m_quotes.InsideQuotes()) {
            if (m_file.AtEnd()) {
                if (m_file.Stopped())
                    break;
                throw FormatError(QCoreApplication::translate(
                                      "CsvRecords", "%1, line %2: a quoted field is never closed")
                                      .arg(m_path)
                                      .arg(firstLine));
            }
            const QByteArrayView next = m_file.ReadLineBytes();
            ++m_lineNumber;
            m_quotes.Scan(next);
            // Past what is read of a row, the record is only followed to its end.
            cut = cut || m_file.LastLineCut() ||
                  m_joined.size() + 1 + next.size() > TextFileReader::kKeptLineBytes;
            if (!cut) {
                m_joined += '\n';
                m_joined += next;
            }
        }
        line = m_joined;
    }
    if (m_file.Stopped())
        return std::nullopt;
    if (!QUtf8StringView(line).isValidUtf8()) {
        m_latin1 = QString::fromLatin1(line).toUtf8();
        line = m_latin1;
        ++m_latin1Lines;
    }
    return Record{line, firstLine, cut, m_quotes.QuoteSeen()};
}
