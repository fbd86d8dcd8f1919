#include "document/Exports.h"

#include "card/ChannelCard.h"
#include "formats/FileKind.h"
#include "formats/chirp/ChirpCsv.h"
#include "formats/sitelist/SiteLists.h"
#include "plan/ChannelTable.h"
#include "plan/Intermod.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QDate>
#include <QSet>

namespace Exports {

namespace {

QString LeftOutLine(const ChirpCsv::Skipped& entry) {
    return QStringLiteral("%1 \"%2\": %3")
        .arg(ChannelPlan::ChannelName(entry.channel), entry.text, entry.reason);
}

// What a CSV export did: the channels written, each one left out and each written without
// a setting, and whether a file was written at all.
Written CsvWritten(const QString& reader, const FileKind::Written& wrote, const QString& path) {
    Written result{QCoreApplication::translate("Exports", "Exported %1 channels to %2")
                       .arg(wrote.channels)
                       .arg(path),
                   {}};
    for (const QList<ChirpCsv::Skipped>* entries :
         {&wrote.leftOut, &wrote.writtenWithout, &wrote.chirpCannotRead})
        for (const ChirpCsv::Skipped& entry : *entries)
            result.leftOut << LeftOutLine(entry);
    if (wrote.channels == 0) {
        result.status = QCoreApplication::translate(
                            "Exports", "Nothing exported: %1 can take none of the plan's "
                                       "channels, and %2 was not written")
                            .arg(reader, path);
        if (result.leftOut.isEmpty())
            result.leftOut << QCoreApplication::translate("Exports", "The plan holds no channel");
        return result;
    }
    QStringList parts;
    if (!wrote.leftOut.isEmpty())
        parts << QCoreApplication::translate("Exports", "%1 left out").arg(wrote.leftOut.size());
    if (!wrote.writtenWithout.isEmpty())
        parts << QCoreApplication::translate("Exports", "%1 without %2")
                     .arg(wrote.writtenWithout.size())
                     .arg(wrote.without);
    if (!wrote.chirpCannotRead.isEmpty())
        parts << QCoreApplication::translate("Exports", "%1 CHIRP cannot read")
                     .arg(wrote.chirpCannotRead.size());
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
        throw QuarnError(
            QCoreApplication::translate("Exports", "No format named %1").arg(QLatin1String(key)));
    const QString formatName = QString::fromLatin1(format->name);
    const QString suffix = format->suffixes.constFirst();
    return {name,
            caption,
            std::move(keys),
            after,
            QStringLiteral("Export ") + formatName,
            {QCoreApplication::translate("Exports", "Export %1 File").arg(formatName),
             QCoreApplication::translate("Exports", "%1 Files (*.%2)").arg(formatName, suffix),
             suffix, true},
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
    return {QCoreApplication::translate("Exports", "Channel card saved to ") + path, {}};
}

// The site's frequencies for a coordination tool: where the plan's radios transmit, each named
// as the plan names its channel, then the site's other transmitters. A channel that only
// receives and a range kept out are no transmitter's frequency, and are told as left out.
Written WriteSiteList(SiteLists::Kind kind, const ChannelTable& table,
                      const Services::Reading& reading, const QString& path) {
    QList<SiteLists::Entry> entries;
    QSet<int> sending;
    for (const Intermod::Transmitter& transmitter :
         Intermod::TransmittersOf(table.Entries(), table.AllDetails(), reading)) {
        const QString name = table.Details(transmitter.channel).name;
        entries.append({transmitter.hertz,
                        name.isEmpty() ? ChannelPlan::ChannelName(transmitter.channel) : name});
        sending.insert(transmitter.channel);
    }
    QStringList leftOut;
    for (const Intermod::Receiver& receiver :
         Intermod::ReceiversOf(table.Entries(), table.AllDetails(), reading))
        if (!sending.contains(receiver.channel))
            leftOut << QCoreApplication::translate("Exports", "%1 \"%2\": it only receives")
                           .arg(ChannelPlan::ChannelName(receiver.channel),
                                table.Entry(receiver.channel));
    const Site& site = table.PlanSite();
    for (const Intermod::Transmitter& other : site.Transmitters())
        entries.append({other.hertz, other.name});
    for (const Site::Range& range : site.KeptOut())
        leftOut << QCoreApplication::translate("Exports",
                                               "%1, %2 to %3 MHz: a range kept out is no frequency")
                       .arg(range.name, Services::Megahertz(range.lowHertz),
                            Services::Megahertz(range.highHertz));
    if (entries.isEmpty()) {
        if (leftOut.isEmpty())
            leftOut << QCoreApplication::translate("Exports", "The plan holds no channel");
        return {QCoreApplication::translate(
                    "Exports", "Nothing exported: no radio transmits at the site, and %1 was not "
                               "written")
                    .arg(path),
                leftOut};
    }
    SiteLists::Write(path, kind, entries);
    QString status = QCoreApplication::translate("Exports", "Exported %1 frequencies to %2")
                         .arg(entries.size())
                         .arg(path);
    if (!leftOut.isEmpty())
        status += QCoreApplication::translate("Exports", " (%1 left out)").arg(leftOut.size());
    return {status, leftOut};
}

Format SiteListRow(const char* name, const char* caption, const char* after, SiteLists::Kind kind,
                   const QString& files, const QString& suffix) {
    const QString title = QString::fromUtf8(caption).remove(u'&').remove(QStringLiteral("..."));
    return {name,
            caption,
            {},
            after,
            title,
            {title + QStringLiteral(" File"), files, suffix, true},
            &SiteListFolder,
            [kind](const ChannelTable& table, const QString& /*planTitle*/,
                   const Services::Reading& reading,
                   const QString& path) { return WriteSiteList(kind, table, reading, path); }};
}

} // namespace

const QList<Format>& All() {
    static const QList<Format> formats = {
        FormatRow("ExportChirp1", QT_TRANSLATE_NOOP("Commands", "&Export CHIRP CSV..."),
                  {Qt::CTRL | Qt::Key_E}, "Save1", "chirp", "CHIRP", &ChirpCsvFolder),
        FormatRow("ExportRtSystems1", QT_TRANSLATE_NOOP("Commands", "Export R&T Systems CSV..."),
                  {}, "ExportChirp1", "rt-systems", "RT Systems' CSV", &RtSystemsCsvFolder),
        FormatRow("ExportAnytone1", QT_TRANSLATE_NOOP("Commands", "Export An&ytone CSV..."), {},
                  "ExportRtSystems1", "anytone", "Anytone's CSV", &CpsCsvFolder),
        FormatRow("ExportOpenGd771", QT_TRANSLATE_NOOP("Commands", "Export Open&GD77 CSV..."), {},
                  "ExportAnytone1", "opengd77", "OpenGD77's CSV", &CpsCsvFolder),
        {"ExportCard1",
         QT_TRANSLATE_NOOP("Commands", "Export Channel Card as P&DF..."),
         {Qt::CTRL | Qt::SHIFT | Qt::Key_P},
         "PrintCard1",
         QCoreApplication::translate("Exports", "Export Channel Card as PDF"),
         {QCoreApplication::translate("Exports", "Export Channel Card as PDF"),
          QCoreApplication::translate("Exports", "PDF Files (*.pdf)"), QStringLiteral("pdf"),
          false},
         &ChannelCardFolder,
         WriteChannelCard},
        SiteListRow("ExportSiteList1", QT_TRANSLATE_NOOP("Commands", "Export Site &Frequencies..."),
                    "ImportScan1", SiteLists::Kind::FrequencyList,
                    QCoreApplication::translate("Exports", "Frequency Lists (*.txt)"),
                    QStringLiteral("txt")),
        SiteListRow("ExportSiteWsm1", QT_TRANSLATE_NOOP("Commands", "Export Site as WS&M CSV..."),
                    "ExportSiteList1", SiteLists::Kind::WsmCsv,
                    QCoreApplication::translate("Exports", "WSM CSV Files (*.csv)"),
                    QStringLiteral("csv")),
    };
    return formats;
}

namespace {

// The row of the command of that name: a row added anywhere does not change which one it is.
const Format& Named(const char* name) {
    for (const Format& format : All())
        if (qstrcmp(format.name, name) == 0)
            return format;
    throw QuarnError(
        QCoreApplication::translate("Exports", "No export named %1").arg(QLatin1String(name)));
}

} // namespace

const Format& ChirpCsv() {
    return Named("ExportChirp1");
}

const Format& RtSystemsCsv() {
    return Named("ExportRtSystems1");
}

const Format& AnytoneCsv() {
    return Named("ExportAnytone1");
}

const Format& OpenGd77Csv() {
    return Named("ExportOpenGd771");
}

const Format& ChannelCard() {
    return Named("ExportCard1");
}

const Format& SiteFrequencies() {
    return Named("ExportSiteList1");
}

const Format& SiteWsmCsv() {
    return Named("ExportSiteWsm1");
}

} // namespace Exports
