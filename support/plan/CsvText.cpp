#include "plan/CsvText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <utility>

namespace CsvText {

bool HeaderHas(const QString& path, std::initializer_list<const char*> columns) {
    for (const QString& line : FirstLines(path)) {
        if (line.trimmed().isEmpty())
            continue;
        QStringList names;
        for (const QString& name : Fields(line))
            names << name.trimmed();
        for (const char* column : columns)
            if (!names.contains(QLatin1String(column)))
                return false;
        return true;
    }
    return false;
}

FormatError ShortRow(const QString& path, qint64 line, qsizetype fields) {
    return FormatError(QCoreApplication::translate(
                           "CsvText", "%1, line %2: the row has %3 fields, fewer than its header")
                           .arg(path)
                           .arg(line)
                           .arg(fields));
}

QStringList Fields(const QString& line) {
    return Fields(line, u',');
}

QStringList Fields(const QString& line, QChar delimiter) {
    QStringList fields;
    QString field;
    bool quoted = false;
    bool fieldStart = true;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        const bool atStart = std::exchange(fieldStart, false);
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"' && atStart) {
            quoted = true;
        } else if (c == delimiter) {
            fields << field;
            field.clear();
            fieldStart = true;
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

void QuoteState::Scan(QByteArrayView line) {
    // Outside quotes, a line without a quote only moves between fields: where it ends is all
    // that counts (most lines of most files, found at memchr's speed).
    if (line.isEmpty())
        return;
    if (m_state != State::Quoted && !line.contains('"')) {
        m_state = line.back() == ',' ? State::FieldStart : State::Text;
        return;
    }
    m_quoteSeen = true; // in this line, or in an earlier one whose quoted field goes on
    for (const char c : line) {
        switch (m_state) {
        case State::FieldStart:
            m_state = c == '"' ? State::Quoted : c == ',' ? State::FieldStart : State::Text;
            break;
        case State::Text:
            if (c == ',')
                m_state = State::FieldStart;
            break;
        case State::Quoted:
            if (c == '"')
                m_state = State::QuoteInQuoted;
            break;
        case State::QuoteInQuoted: // closed, unless the quote is doubled
            m_state = c == '"' ? State::Quoted : c == ',' ? State::FieldStart : State::Text;
            break;
        }
    }
}

namespace {

QString Quoted(const QString& field) {
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') &&
        !field.contains(u'\r'))
        return field;
    QString quoted = field;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

QString Record(const QStringList& fields) {
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields)
        quoted << Quoted(field);
    return quoted.join(u',');
}

// Which UTF-16 a file's first bytes are: told by its byte-order mark, or, without one, by the
// NUL bytes in every other place of its ASCII text (where the first stands says which half of
// a character comes first); nothing for UTF-8 text, which holds none.
std::optional<QStringConverter::Encoding> Utf16Of(const QString& path) {
    constexpr qint64 kLooked = 4096;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray head = file.read(kLooked);
    if (head.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (head.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    const qsizetype nul = head.indexOf('\0');
    if (nul < 0)
        return std::nullopt;
    return nul % 2 == 1 ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
}

QStringList FirstLines(const QString& path) {
    constexpr qint64 kLooked = qint64(64) * 1024;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decoder(Utf16Of(path).value_or(QStringConverter::Utf8));
    QString text = decoder.decode(file.read(kLooked));
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text.split(u'\n');
}

} // namespace CsvText
