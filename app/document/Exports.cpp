#include "document/Exports.h"

#include "card/ChannelCard.h"
#include "formats/FileKind.h"
#include "formats/chirp/ChirpCsv.h"
#include "plan/ChannelTable.h"
#include "platform/Errors.h"

#include <QDate>

namespace Exports {

namespace {

QString LeftOutLine(const ChirpCsv::Skipped& entry) {
    return QStringLiteral("%1 \"%2\": %3")
        .arg(ChannelPlan::ChannelName(entry.channel), entry.text, entry.reason);
}

// What a CSV export did: the channels written, each one left out and each written without
// a setting, and whether a file was written at all.
Written CsvWritten(const QString& reader, const FileKind::Written& wrote, const QString& path) {
    Written result{QStringLiteral("Exported %1 channels to %2").arg(wrote.channels).arg(path), {}};
    for (const QList<ChirpCsv::Skipped>* entries :
         {&wrote.leftOut, &wrote.writtenWithout, &wrote.chirpCannotRead})
        for (const ChirpCsv::Skipped& entry : *entries)
            result.leftOut << LeftOutLine(entry);
    if (wrote.channels == 0) {
        result.status = QStringLiteral("Nothing exported: %1 can take none of the plan's "
                                       "channels, and %2 was not written")
                            .arg(reader, path);
        if (result.leftOut.isEmpty())
            result.leftOut << QStringLiteral("The plan holds no channel");
        return result;
    }
    QStringList parts;
    if (!wrote.leftOut.isEmpty())
        parts << QStringLiteral("%1 left out").arg(wrote.leftOut.size());
    if (!wrote.writtenWithout.isEmpty())
        parts
            << QStringLiteral("%1 without %2").arg(wrote.writtenWithout.size()).arg(wrote.without);
    if (!wrote.chirpCannotRead.isEmpty())
        parts << QStringLiteral("%1 CHIRP cannot read").arg(wrote.chirpCannotRead.size());
    if (!parts.isEmpty())
        result.status += QStringLiteral(" (%1)").arg(parts.join(QStringLiteral(", ")));
    return result;
}

// The row of a format of the registry: its dialog asks for its files, and `reader` (what
// reads them) is named when it could take no channel.
Format FormatRow(const char* name, const char* caption, QList<QKeySequence> keys, const char* after,
                 const char* key, const char* reader, const Setting<QString>* folder) {
    const FileKind::Format* format = FileKind::FormatNamed(QLatin1String(key));
    if (!format)
        throw QuarnError(QStringLiteral("No format named %1").arg(QLatin1String(key)));
    const QString formatName = QString::fromLatin1(format->name);
    const QString suffix = format->suffixes.constFirst();
    return {name,
            caption,
            std::move(keys),
            after,
            QStringLiteral("Export ") + formatName,
            {QStringLiteral("Export %1 File").arg(formatName),
             QStringLiteral("%1 Files (*.%2)").arg(formatName, suffix), suffix, true},
            folder,
            [format, reader = QString::fromUtf8(reader)](
                const ChannelTable& table, const QString& /*planTitle*/,
                const Services::Reading& reading, const QString& path) {
                return CsvWritten(
                    reader,
                    format->write(table.Entries(), table.AllDetails(), {}, {}, reading, path),
                    path);
            }};
}

Written WriteChannelCard(const ChannelTable& table, const QString& planTitle,
                         const Services::Reading& reading, const QString& path) {
    ChannelCard::WritePdf(path, table, planTitle, reading, QDate::currentDate());
    return {QStringLiteral("Channel card saved to ") + path, {}};
}

} // namespace

const QList<Format>& All() {
    static const QList<Format> formats = {
        FormatRow("ExportChirp1", "&Export CHIRP CSV...", {Qt::CTRL | Qt::Key_E}, "Save1", "chirp",
                  "CHIRP", &ChirpCsvFolder),
        FormatRow("ExportRtSystems1", "Export R&T Systems CSV...", {}, "ExportChirp1", "rt-systems",
                  "RT Systems' CSV", &RtSystemsCsvFolder),
        {"ExportCard1",
         "Export Channel Card as P&DF...",
         {Qt::CTRL | Qt::SHIFT | Qt::Key_P},
         "PrintCard1",
         QStringLiteral("Export Channel Card as PDF"),
         {QStringLiteral("Export Channel Card as PDF"), QStringLiteral("PDF Files (*.pdf)"),
          QStringLiteral("pdf"), false},
         &ChannelCardFolder,
         WriteChannelCard},
    };
    return formats;
}

namespace {

// The row of the command of that name: a row added anywhere does not change which one it is.
const Format& Named(const char* name) {
    for (const Format& format : All())
        if (qstrcmp(format.name, name) == 0)
            return format;
    throw QuarnError(QStringLiteral("No export named %1").arg(QLatin1String(name)));
}

} // namespace

const Format& ChirpCsv() {
    return Named("ExportChirp1");
}

const Format& RtSystemsCsv() {
    return Named("ExportRtSystems1");
}

const Format& ChannelCard() {
    return Named("ExportCard1");
}

} // namespace Exports
