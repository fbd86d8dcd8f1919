#include "document/Exports.h"

#include "card/ChannelCard.h"
#include "plan/ChannelTable.h"
#include "plan/ChirpCsv.h"
#include "plan/RtSystemsCsv.h"
#include "platform/Errors.h"

#include <QDate>

namespace Exports {

namespace {

QString LeftOutLine(const ChirpCsv::Skipped& entry) {
    return QStringLiteral("%1 \"%2\": %3")
        .arg(ChannelPlan::ChannelName(entry.channel), entry.text, entry.reason);
}

// What a CSV export did: the channels written, each one left out and each written without
// a setting (`without` names the setting), and whether a file was written at all.
Written CsvWritten(const QString& reader, int written, const QString& path,
                   const QList<ChirpCsv::Skipped>& channels,
                   const QList<ChirpCsv::Skipped>& settings = {}, const QString& without = {},
                   const QList<ChirpCsv::Skipped>& notes = {}) {
    Written result{QStringLiteral("Exported %1 channels to %2").arg(written).arg(path), {}};
    for (const QList<ChirpCsv::Skipped>* entries : {&channels, &settings, &notes})
        for (const ChirpCsv::Skipped& entry : *entries)
            result.leftOut << LeftOutLine(entry);
    if (written == 0) {
        result.status = QStringLiteral("Nothing exported: %1 can take none of the plan's "
                                       "channels, and %2 was not written")
                            .arg(reader, path);
        if (result.leftOut.isEmpty())
            result.leftOut << QStringLiteral("The plan holds no channel");
        return result;
    }
    QStringList parts;
    if (!channels.isEmpty())
        parts << QStringLiteral("%1 left out").arg(channels.size());
    if (!settings.isEmpty())
        parts << QStringLiteral("%1 without %2").arg(settings.size()).arg(without);
    if (!notes.isEmpty())
        parts << QStringLiteral("%1 CHIRP cannot read").arg(notes.size());
    if (!parts.isEmpty())
        result.status += QStringLiteral(" (%1)").arg(parts.join(QStringLiteral(", ")));
    return result;
}

Written WriteChirpCsv(const ChannelTable& table, const QString& /*planTitle*/,
                      const Services::Reading& reading, const QString& path) {
    QList<ChirpCsv::Skipped> skipped;
    const int written =
        ChirpCsv::Write(table.Entries(), table.AllDetails(), reading, path, &skipped);
    return CsvWritten(QStringLiteral("CHIRP"), written, path, skipped);
}

Written WriteRtSystemsCsv(const ChannelTable& table, const QString& /*planTitle*/,
                          const Services::Reading& reading, const QString& path) {
    RtSystemsCsv::LeftOut left;
    const int written =
        RtSystemsCsv::Write(table.Entries(), table.AllDetails(), reading, path, &left);
    return CsvWritten(QStringLiteral("RT Systems' CSV"), written, path, left.channels,
                      left.settings, QStringLiteral("its power"), left.chirpCannotRead);
}

Written WriteChannelCard(const ChannelTable& table, const QString& planTitle,
                         const Services::Reading& reading, const QString& path) {
    ChannelCard::WritePdf(path, table, planTitle, reading, QDate::currentDate());
    return {QStringLiteral("Channel card saved to ") + path, {}};
}

} // namespace

const QList<Format>& All() {
    static const QList<Format> formats = {
        {"ExportChirp1",
         "&Export CHIRP CSV...",
         {Qt::CTRL | Qt::Key_E},
         "Save1",
         "Export CHIRP CSV",
         {"Export CHIRP CSV File", "CHIRP CSV Files (*.csv)", "csv", true},
         &ChirpCsvFolder,
         WriteChirpCsv},
        {"ExportRtSystems1",
         "Export R&T Systems CSV...",
         {},
         "ExportChirp1",
         "Export RT Systems CSV",
         {"Export RT Systems CSV File", "RT Systems CSV Files (*.csv)", "csv", true},
         &RtSystemsCsvFolder,
         WriteRtSystemsCsv},
        {"ExportCard1",
         "Export Channel Card as P&DF...",
         {Qt::CTRL | Qt::SHIFT | Qt::Key_P},
         "PrintCard1",
         "Export Channel Card as PDF",
         {"Export Channel Card as PDF", "PDF Files (*.pdf)", "pdf", false},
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
