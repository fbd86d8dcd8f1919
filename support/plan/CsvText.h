#pragma once

// CSV text as CSV readers practise RFC 4180 (CHIRP's among them): fields separated by commas; a
// field that starts with a double quote is quoted up to the next single quote, a doubled quote
// inside standing for one and a comma or line break inside belonging to the field; a quote
// anywhere else is text.

#include "platform/Errors.h"

#include <QByteArrayView>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <initializer_list>
#include <optional>

namespace CsvText {

// Which UTF-16 a file is in, told from its first 4 KiB (its byte-order mark, or the NUL bytes
// in every other place of ASCII text); nothing for UTF-8 text, or a file that cannot be read.
std::optional<QStringConverter::Encoding> Utf16Of(const QString& path);

// The lines that begin a CSV file, within its first 64 KiB, as text: UTF-8, or UTF-16 as
// Utf16Of tells it, so that a file of another encoding is told by its header too, and its
// reading then refuses it by name. Empty for a file that cannot be read.
QStringList FirstLines(const QString& path);

// Whether the file's first line that is not blank is a header with all of those columns.
bool HeaderHas(const QString& path, std::initializer_list<const char*> columns);

// The error of a row with fewer fields than its header, to throw.
FormatError ShortRow(const QString& path, qint64 line, qsizetype fields);

// The fields of one record.
QStringList Fields(const QString& record);
// The same, of a record whose fields another character separates (";" where "," is the decimal
// point).
QStringList Fields(const QString& record, QChar delimiter);

// A record of those fields, as CHIRP writes it: a field holding a comma, a quote or a line end
// is quoted, its quotes doubled.
QString Record(const QStringList& fields);

// Follows the quotes of a record as its lines are read, each byte once, by the rules of Fields:
// whether the record's last line ended inside a quoted field, whose line break then belongs to
// the field and the record goes on.
class QuoteState {
public:
    void NewRecord() {
        m_state = State::FieldStart;
        m_quoteSeen = false;
    }
    void Scan(QByteArrayView line);
    bool InsideQuotes() const { return m_state == State::Quoted; }
    // Whether the record so far holds a quote at all: one without is cut at its commas.
    bool QuoteSeen() const { return m_quoteSeen; }

private:
    enum class State { FieldStart, Text, Quoted, QuoteInQuoted };
    State m_state = State::FieldStart;
    bool m_quoteSeen = false;
};

} // namespace CsvText
