#include "plan/CsvText.h"

#include <utility>

namespace CsvText {

QStringList Fields(const QString& line) {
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
        } else if (c == u',') {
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

} // namespace CsvText
