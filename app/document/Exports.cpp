#include "document/Exports.h"

#include "card/ChannelCard.h"
#include "plan/ChannelTable.h"
#include "plan/ChirpCsv.h"
#include "plan/RtSystemsCsv.h"

#include <QDate>

namespace Exports {

namespace {

QString LeftOutLine(const ChirpCsv::Skipped& entry) {
    return QStringLiteral("%1 \"%2\": %3")
        .arg(ChannelPlan::ChannelName(entry.channel), entry.text, entry.reason);
}

Written WriteChirpCsv(const ChannelTable& table, const QString& /*planTitle*/,
                      const QString& path) {
    QList<ChirpCsv::Skipped> skipped;
    const int written = ChirpCsv::Write(table.Entries(), table.AllDetails(), path, &skipped);
    Written result{QStringLiteral("Exported %1 channels to %2").arg(written).arg(path), {}};
    for (const ChirpCsv::Skipped& entry : skipped)
        result.leftOut << LeftOutLine(entry);
    if (written == 0) {
        result.status = QStringLiteral("Nothing exported: CHIRP can take none of the plan's "
                                       "channels, and %1 was not written")
                            .arg(path);
        if (result.leftOut.isEmpty())
            result.leftOut << QStringLiteral("The plan holds no channel");
    } else if (!skipped.isEmpty()) {
        result.status += QStringLiteral(" (%1 left out)").arg(skipped.size());
    }
    return result;
}

Written WriteRtSystemsCsv(const ChannelTable& table, const QString& /*planTitle*/,
                          const QString& path) {
    RtSystemsCsv::LeftOut left;
    const int written = RtSystemsCsv::Write(table.Entries(), table.AllDetails(), path, &left);
    Written result{QStringLiteral("Exported %1 channels to %2").arg(written).arg(path), {}};
    for (const ChirpCsv::Skipped& entry : left.channels)
        result.leftOut << LeftOutLine(entry);
    for (const ChirpCsv::Skipped& entry : left.settings)
        result.leftOut << LeftOutLine(entry);
    if (written == 0) {
        result.status = QStringLiteral("Nothing exported: RT Systems' CSV can take none of the "
                                       "plan's channels, and %1 was not written")
                            .arg(path);
        if (result.leftOut.isEmpty())
            result.leftOut << QStringLiteral("The plan holds no channel");
    } else if (!left.channels.isEmpty() || !left.settings.isEmpty()) {
        QStringList parts;
        if (!left.channels.isEmpty())
            parts << QStringLiteral("%1 left out").arg(left.channels.size());
        if (!left.settings.isEmpty())
            parts << QStringLiteral("%1 without its power").arg(left.settings.size());
        result.status += QStringLiteral(" (%1)").arg(parts.join(QStringLiteral(", ")));
    }
    return result;
}

Written WriteChannelCard(const ChannelTable& table, const QString& planTitle, const QString& path) {
    ChannelCard::WritePdf(path, table, planTitle, QDate::currentDate());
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

const Format& ChirpCsv() {
    return All().at(0);
}

const Format& RtSystemsCsv() {
    return All().at(1);
}

const Format& ChannelCard() {
    return All().at(2);
}

} // namespace Exports
