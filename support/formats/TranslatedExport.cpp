#include "formats/TranslatedExport.h"

#include "plan/CsvText.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace TranslatedExport {

namespace {

QString Quoted(const QString& field) {
    return u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString RecordOf(const QStringList& fields, bool quoteEveryField) {
    if (!quoteEveryField)
        return CsvText::Record(fields);
    QStringList quoted;
    for (const QString& field : fields)
        quoted << Quoted(field);
    return quoted.join(u',');
}

} // namespace

FileKind::Written Write(const Dialect& dialect, const QStringList& entries,
                        const QList<ChannelDetails>& details, const Services::Reading& reading,
                        const QString& path) {
    FileKind::Written written;
    written.without = dialect.without;
    QList<QStringList> rows;
    for (const ChirpCsv::Exported& memory :
         ChirpCsv::Memories(entries, details, reading, &written.leftOut)) {
        const Row row = dialect.rowOf(memory);
        if (!row.cannot.isEmpty()) {
            written.leftOut.append({memory.channel, memory.text, row.cannot});
            continue;
        }
        rows << row.fields;
        if (!row.without.isEmpty())
            written.writtenWithout.append({memory.channel, memory.text, row.without});
    }
    std::sort(written.leftOut.begin(), written.leftOut.end(),
              [](const ChirpCsv::Skipped& a, const ChirpCsv::Skipped& b) {
                  return a.channel < b.channel;
              });
    written.channels = int(rows.size());
    if (rows.isEmpty())
        return written;
    TextFileWriter file(path);
    file.Write(RecordOf(dialect.header, dialect.quoteEveryField).toUtf8() + "\r\n");
    for (const QStringList& row : rows)
        file.Write(RecordOf(row, dialect.quoteEveryField).toUtf8() + "\r\n");
    file.Commit();
    return written;
}

std::pair<QString, QString> DuplexOf(const QString& receive, const QString& transmit) {
    constexpr qint64 kFarthestOffset = 50'000'000;
    const std::optional<qint64> from = Details::HertzOf(receive);
    const std::optional<qint64> to = Details::HertzOf(transmit);
    if (!to)
        return {QStringLiteral("off"), QString()};
    if (!from || *from == *to)
        return {QString(), QString()};
    if (std::llabs(*to - *from) > kFarthestOffset)
        return {QStringLiteral("split"), Details::MegahertzText(*to)};
    return {*to > *from ? QStringLiteral("+") : QStringLiteral("-"),
            Details::MegahertzText(std::llabs(*to - *from))};
}

std::optional<QString> FiveDecimals(qint64 hertz) {
    if (hertz % 10 != 0)
        return std::nullopt;
    return QStringLiteral("%1.%2")
        .arg(hertz / 1'000'000)
        .arg((hertz % 1'000'000) / 10, 5, 10, QLatin1Char('0'));
}

} // namespace TranslatedExport
