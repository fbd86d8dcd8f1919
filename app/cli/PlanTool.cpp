#include "cli/PlanTool.h"

#include "card/ChannelCard.h"
#include "document/CoordinationSettings.h"
#include "formats/FileKind.h"
#include "formats/ReadReports.h"
#include "formats/chirp/ChirpCsv.h"
#include "formats/listfile/FreqList.h"
#include "formats/listfile/PlanFiles.h"
#include "formats/scan/ScanFile.h"
#include "plan/ChannelPlan.h"
#include "plan/ChannelTable.h"
#include "plan/PlanChecks.h"
#include "plan/PlanEntry.h"
#include "plan/Site.h"
#include "platform/Errors.h"
#include "platform/Product.h"
#include "platform/Version.h"
#include "report/CoordinationReport.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <optional>

namespace PlanTool {

namespace {

void Out(const QString& line) {
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
}
void Err(const QString& line) {
    std::fputs((QStringLiteral("quarn-plan: ") + line + u'\n').toUtf8().constData(), stderr);
}

// What the command line was wrong in: said with the usage, exit 2.
class UsageError : public QuarnError {
public:
    using QuarnError::QuarnError;
};

// The user's settings as the window reads them at start, never written: the region and
// licences, and how strictly intermodulation is graded. None yet: the defaults.
class UserSettings {
public:
    UserSettings() {
        if (QFileInfo(SettingsStore::DefaultPath()).isFile())
            m_store.Read(SettingsStore::DefaultPath());
    }
    Services::Reading Reading() const { return CoordinationSettings::ReadingOf(m_store); }
    Intermod::Margin Margin() const { return CoordinationSettings::MarginOf(m_store); }

private:
    SettingsStore m_store;
};

// A plan read from a file, as the window opens it: a list file with its companion, a CSV
// through the import's rules with every row its preview would take first.
struct Plan {
    QString title; // the file's name without its extension
    QStringList entries;
    QList<ChannelDetails> details;
    QStringList unplaced; // the companion's lines that name no channel, kept for a list file
    Site site;            // the other transmitters where the plan is used, a list file's
};

Plan ReadPlan(const QString& path, const Services::Reading& reading) {
    Plan plan{QFileInfo(path).completeBaseName(), {}, {}, {}, {}};
    if (const FileKind::Import* kind = FileKind::ImportOf(path)) {
        const RowsToTake rows = kind->read(path, reading, nullptr);
        if (rows.rowCount == 0)
            throw FormatError(
                QCoreApplication::translate("PlanTool", "%1 holds no memory to import").arg(path));
        const TakenRows taken = rows.Take(rows.firstChoice);
        for (const QString& line : ReadReports::ChirpImport(path, rows, taken))
            Err(line);
        plan.entries = taken.entries;
        plan.details = taken.details;
        return plan;
    }
    const PlanFiles::Read read = PlanFiles::ReadPlan(path);
    for (const QString& line : read.log)
        Err(line);
    if (const QString unused = ReadReports::ListFileRead(path, read.list); !unused.isEmpty())
        Err(unused);
    plan.entries = read.entries;
    plan.details = read.details;
    plan.unplaced = read.companion.unplaced;
    plan.site = read.companion.site;
    return plan;
}

// The format OUT is written in: the one --to names, else the one its name's suffix says.
const FileKind::Format& FormatOf(const QString& out, const std::optional<QString>& to) {
    QStringList keys;
    for (const FileKind::Format& format : FileKind::Formats())
        keys << QString::fromLatin1(format.key);
    if (to) {
        if (const FileKind::Format* format = FileKind::FormatNamed(*to))
            return *format;
        throw UsageError(QCoreApplication::translate("PlanTool", "--to %1: the formats are %2")
                             .arg(*to, keys.join(", ")));
    }
    if (const FileKind::Format* format = FileKind::FormatOfName(out))
        return *format;
    QStringList suffixes;
    for (const FileKind::Format& format : FileKind::Formats())
        for (const QString& suffix : format.suffixes)
            if (!suffixes.contains(u'.' + suffix))
                suffixes << u'.' + suffix;
    throw UsageError(QCoreApplication::translate(
                         "PlanTool", "%1: its name does not say its format (%2): say it with --to")
                         .arg(out, suffixes.join(QStringLiteral(", "))));
}

void LeftOut(const QList<ChirpCsv::Skipped>& skipped, const QString& what) {
    for (const ChirpCsv::Skipped& entry : skipped)
        Err(QStringLiteral("%1 %2 \"%3\": %4")
                .arg(what, ChannelPlan::ChannelName(entry.channel), entry.text, entry.reason));
}

int Convert(const QString& in, const QString& out, const std::optional<QString>& to) {
    const FileKind::Format& format = FormatOf(out, to);
    const Services::Reading reading = UserSettings().Reading();
    const Plan plan = ReadPlan(in, reading);
    // Only a list file is replaced by a list file: another file is the user's, whom nothing
    // here asks.
    if (!format.import && QFileInfo::exists(out) && !FreqList::LooksLikeListFile(out))
        throw FormatError(QCoreApplication::translate(
                              "PlanTool", "%1 exists and is no list file: it is left as it is")
                              .arg(out));
    const FileKind::Written written =
        format.write(plan.entries, plan.details, plan.unplaced, plan.site, reading, out);
    if (!format.keepsSite && !plan.site.IsEmpty())
        Err(QCoreApplication::translate(
                "PlanTool", "not written: the site's %1, which %2 has no place for; %3 keeps them")
                .arg(plan.site.Summary(), QString::fromLatin1(format.name), in));
    LeftOut(written.leftOut, QCoreApplication::translate("PlanTool", "left out"));
    LeftOut(written.writtenWithout,
            QCoreApplication::translate("PlanTool", "written without ") + written.without + u':');
    LeftOut(written.chirpCannotRead, QCoreApplication::translate("PlanTool", "CHIRP cannot read"));
    if (written.channels == 0 && format.import)
        throw FormatError(
            QCoreApplication::translate("PlanTool",
                                        "%1 was not written: %2 takes none of the plan's channels")
                .arg(out, QString::fromLatin1(format.name)));
    Out(QCoreApplication::translate("PlanTool", "%1 channels written to %2")
            .arg(written.channels)
            .arg(out));
    return kDone;
}

// A channel the region will not let transmit though neither the user nor its service's rule
// keeps it so: another region's service, a coast station's frequency without its pair.
std::optional<QString> HeldBack(const QString& entry, const ChannelDetails& details,
                                const Services::Reading& reading) {
    const PlanEntry::Channel channel = PlanEntry::ResolveChannel(entry, details, reading);
    const QList<Services::Channel>& services = channel.entry.services;
    if (!channel.entry.IsValid() || channel.transmitHertz || details.receiveOnly ||
        services.isEmpty())
        return std::nullopt;
    // A weather broadcast, AIS: received by their own rule, wherever they are read.
    const Services::Channel& first = services.first();
    for (const Services::Channel& own : Services::Channels())
        if (own.service == first.service && own.hertz == first.hertz && !own.MayTransmit())
            return std::nullopt;
    return QCoreApplication::translate("PlanTool", "transmits nowhere: %1")
        .arg(Services::Label(services));
}

// What a check is asked to take besides the plan: other plans at the site, a scan of it.
struct AtTheSite {
    QStringList with;
    std::optional<QString> scan;
    std::optional<double> threshold; // dB; none: the scan's noise floor and 10 dB
};

// The site's scan, read as the window imports it, at its threshold; none without --scan.
struct Scanned {
    std::shared_ptr<const Scan> scan;
    double threshold = 0;
};
Scanned ReadSiteScan(const AtTheSite& site) {
    if (!site.scan)
        return {};
    const ScanFile::Read read = ScanFile::ReadScan(*site.scan);
    if (read.refused > 0)
        Err(QCoreApplication::translate(
                "PlanTool",
                "%1: %2 lines hold no levels of a scan and are left out, the first line %3")
                .arg(*site.scan)
                .arg(read.refused)
                .arg(read.firstRefused));
    auto scan = std::make_shared<const Scan>(read.scan);
    return {scan, site.threshold.value_or(scan->DefaultThreshold())};
}

// The plan at its site, where the radios of each of `with`'s plans transmit too, and on the
// spectrum a scan found free.
int Check(const QString& path, const AtTheSite& site, const Services::Reading& reading,
          Intermod::Margin margin) {
    const QStringList& with = site.with;
    const Plan plan = ReadPlan(path, reading);
    QList<Intermod::Transmitter> others = plan.site.Transmitters();
    for (const QString& other : with) {
        const Plan at = ReadPlan(other, reading);
        others << Site::OtherPlan(at.title, at.entries, at.details, reading);
    }
    const Scanned scan = ReadSiteScan(site);
    const double threshold = scan.threshold;
    const PlanChecks::Checks checks =
        PlanChecks::Of(plan.entries, plan.details, reading, margin,
                       {others, plan.site.KeptOut(), scan.scan.get(), threshold});
    int findings = 0;
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel) {
        const QString entry = plan.entries.value(channel - 1).trimmed();
        const QString where = QStringLiteral("%1 %2").arg(ChannelPlan::ChannelName(channel), entry);
        QStringList said;
        if (const PlanChecks::Finding& finding = checks.findings.value(channel - 1);
            finding.kind != PlanChecks::Kind::None)
            said << finding.reason;
        if (const std::optional<QString> held =
                HeldBack(entry, Details::At(plan.details, channel - 1), reading))
            said << *held;
        for (const QString& text : said)
            Out(where + QStringLiteral(": ") + text);
        findings += int(said.size());
    }
    QString summary = QCoreApplication::translate("PlanTool", "%1: %2 findings, read as %3")
                          .arg(path)
                          .arg(findings)
                          .arg(Services::RegionName(reading.region));
    if (!others.isEmpty())
        summary += QCoreApplication::translate("PlanTool", ", at a site with %1 other transmitters")
                       .arg(others.size());
    if (scan.scan)
        summary += QCoreApplication::translate("PlanTool",
                                               ", on the scan of %1 above %2 (its noise floor %3)")
                       .arg(*site.scan, Scan::Level(threshold, 1),
                            Scan::Level(scan.scan->NoiseFloor(), 1));
    Out(summary);
    return findings == 0 ? kDone : kFindings;
}

int Card(const QString& path, const QString& out) {
    const Services::Reading reading = UserSettings().Reading();
    const Plan plan = ReadPlan(path, reading);
    ChannelTable table;
    table.SetChannels(plan.entries, plan.details);
    ChannelCard::WritePdf(out, table, plan.title, reading, QDate::currentDate());
    Out(QCoreApplication::translate("PlanTool", "Channel card saved to ") + out);
    return kDone;
}

int Report(const QString& path, const QString& out, const AtTheSite& site) {
    const UserSettings settings;
    const Plan plan = ReadPlan(path, settings.Reading());
    CoordinationReport::Plan report =
        CoordinationReport::Of(plan.title, plan.entries, plan.details, settings.Reading(),
                               settings.Margin(), plan.site.Transmitters());
    const Scanned scan = ReadSiteScan(site);
    report.scan = scan.scan;
    report.threshold = scan.threshold;
    report.keptOut = plan.site.KeptOut();
    CoordinationReport::WritePdf(out, report, ChannelCard::DefaultPageLayout());
    Out(QCoreApplication::translate("PlanTool", "Coordination report saved to ") + out);
    return kDone;
}

// The words of a command line: its files in order, and its options with their values.
struct Words {
    QStringList files;
    std::optional<QString> to;
    std::optional<QString> region;
    bool gmrsLicence = false;
    QStringList with; // other plans at the site
    std::optional<QString> scan;
    std::optional<QString> threshold;
};

Words WordsOf(const QStringList& arguments) {
    Words words;
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const QString& word = arguments.at(at);
        const auto value = [&]() {
            if (at + 1 >= arguments.size())
                throw UsageError(
                    QCoreApplication::translate("PlanTool", "%1 wants a value").arg(word));
            return arguments.at(++at);
        };
        if (word == QStringLiteral("--to"))
            words.to = value();
        else if (word == QStringLiteral("--region"))
            words.region = value();
        else if (word == QStringLiteral("--gmrs-licence"))
            words.gmrsLicence = true;
        else if (word == QStringLiteral("--with"))
            words.with << value();
        else if (word == QStringLiteral("--scan"))
            words.scan = value();
        else if (word == QStringLiteral("--threshold"))
            words.threshold = value();
        else if (word.startsWith(QStringLiteral("--")))
            throw UsageError(QCoreApplication::translate("PlanTool", "%1 is no option of %2")
                                 .arg(word, arguments.first()));
        else
            words.files << word;
    }
    return words;
}

void Want(const Words& words, qsizetype files, const QString& job) {
    if (words.files.size() != files)
        throw UsageError(
            QCoreApplication::translate("PlanTool", "%1 takes %2 files").arg(job).arg(files));
}

int RunJob(const QStringList& arguments) {
    const QString job = arguments.value(0);
    if (job == QStringLiteral("--help") || job == QStringLiteral("-h")) {
        std::fputs(UsageText().toUtf8().constData(), stdout);
        return kDone;
    }
    if (job == QStringLiteral("--version")) {
        Out(QStringLiteral("quarn-plan (%1) %2 (%3, %4)")
                .arg(QString::fromLatin1(Product::Name), QString::fromLatin1(Product::Version),
                     Version::VersionText(), Version::BuildText()));
        return kDone;
    }
    const Words words = WordsOf(arguments);
    if ((words.to && job != QStringLiteral("convert")) ||
        ((words.region || words.gmrsLicence || !words.with.isEmpty()) &&
         job != QStringLiteral("check")) ||
        ((words.scan || words.threshold) && job != QStringLiteral("check") &&
         job != QStringLiteral("report")))
        throw UsageError(
            QCoreApplication::translate("PlanTool", "%1 takes no such option").arg(job));
    if (job == QStringLiteral("convert")) {
        Want(words, 2, job);
        return Convert(words.files.at(0), words.files.at(1), words.to);
    }
    // A scan of the site, for check and report.
    AtTheSite site{words.with, words.scan, std::nullopt};
    if (words.threshold) {
        bool number = false;
        site.threshold = words.threshold->toDouble(&number);
        if (!number || !words.scan)
            throw UsageError(QCoreApplication::translate(
                                 "PlanTool", "--threshold %1: a level in dB, for a --scan")
                                 .arg(*words.threshold));
    }
    if (job == QStringLiteral("check")) {
        Want(words, 1, job);
        const UserSettings settings;
        Services::Reading reading = settings.Reading();
        if (words.region) {
            if (!Services::Regions().contains(Services::RegionOfKey(*words.region)) ||
                Services::RegionKey(Services::RegionOfKey(*words.region)) != *words.region)
                throw UsageError(QCoreApplication::translate(
                                     "PlanTool", "--region %1: the regions are us, canada, europe, "
                                                 "uk, au, nz and international")
                                     .arg(*words.region));
            reading.region = Services::RegionOfKey(*words.region);
        }
        reading.gmrsLicence = reading.gmrsLicence || words.gmrsLicence;
        return Check(words.files.at(0), site, reading, settings.Margin());
    }
    if (job == QStringLiteral("card")) {
        Want(words, 2, job);
        return Card(words.files.at(0), words.files.at(1));
    }
    if (job == QStringLiteral("report")) {
        Want(words, 2, job);
        return Report(words.files.at(0), words.files.at(1), site);
    }
    throw UsageError(
        job.isEmpty()
            ? QCoreApplication::translate("PlanTool", "no job given")
            : QCoreApplication::translate("PlanTool", "%1 is no job of quarn-plan").arg(job));
}

} // namespace

QString UsageText() {
    QStringList keys;
    for (const FileKind::Format& format : FileKind::Formats())
        keys << QString::fromLatin1(format.key);
    QStringList dialects;
    for (const FileKind::Import& import : FileKind::Imports())
        dialects << QString::fromLatin1(import.name);
    return QCoreApplication::translate(
               "PlanTool",
               "usage: quarn-plan convert IN OUT [--to %1]\n"
               "       quarn-plan check FILE [--with OTHER]... [--scan SCAN [--threshold DB]]\n"
               "                        [--region R] [--gmrs-licence]\n"
               "       quarn-plan card FILE OUT.pdf\n"
               "       quarn-plan report FILE OUT.pdf [--scan SCAN [--threshold DB]]\n"
               "       quarn-plan --help | --version\n"
               "\n"
               "A FILE is a list file (read with its .channels companion) or a CSV the import\n"
               "reads (%2), told by its content.\n"
               "convert writes OUT in the format its name says (.cfg or .frq a list file, .csv\n"
               "CHIRP's) unless --to says. check prints a line for each finding and exits 1\n"
               "when there are some; each OTHER is a plan whose radios transmit at the same\n"
               "site, SCAN a scan of it, rtl_power's, hackrf_sweep's, RF Explorer's or WSM's CSV\n"
               "(occupied above DB, else its noise floor and 10 dB). R is us, canada, europe,\n"
               "uk, au, nz or international\n"
               "(else the region of the program's settings). Errors exit 2.\n")
        .arg(keys.join(u'|'), dialects.join(QStringLiteral(", ")));
}

int Run(const QStringList& arguments) {
    try {
        return RunJob(arguments);
    } catch (const UsageError& error) {
        Err(QString::fromUtf8(error.what()));
        std::fputs(UsageText().toUtf8().constData(), stderr);
        return kFailed;
    } catch (const QuarnError& error) {
        Err(QString::fromUtf8(error.what()));
        return kFailed;
    }
}

} // namespace PlanTool
