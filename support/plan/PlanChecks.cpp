#include "plan/PlanChecks.h"

#include "plan/ChannelPlan.h"
#include "plan/PlanEntry.h"

#include <QCoreApplication>
#include <algorithm>

namespace PlanChecks {

namespace {

Finding EntryFinding(const QList<PlanEntry::Resolved>& entries, int channel,
                     const Services::Reading& reading) {
    const PlanEntry::Resolved& entry = entries.at(channel - 1);
    if (entry.kind != ChannelPlan::EntryKind::Empty && !entry.IsValid())
        return {Kind::Invalid, ChannelPlan::Reason(entry.kind) +
                                   QCoreApplication::translate(
                                       "PlanChecks", ": Pack and Save will drop this entry")};
    if (!entry.IsValid())
        return {};
    if (const std::optional<QString> offChannel = Services::OffChannel(entry.hertz, reading))
        return {Kind::OffChannel, *offChannel};
    // Entries that Save writes the same are the same frequency.
    for (int other = 1; other <= entries.size(); ++other) {
        const PlanEntry::Resolved& twin = entries.at(other - 1);
        if (other != channel && twin.IsValid() && twin.hertz == entry.hertz)
            return {Kind::Duplicate,
                    ChannelPlan::ChannelName(other) +
                        QCoreApplication::translate("PlanChecks", " holds the same frequency")};
    }
    return {};
}

// The worst that the plan's transmitters do to a channel: a critical hit, a transmitter closer
// than a channel's width, a warning.
Finding IntermodFinding(const Intermod::Report& report, int channel) {
    const QList<Intermod::Hit> hits = report.HitsOf(channel);
    const QList<Intermod::Adjacent> adjacent = report.AdjacentOf(channel);
    const qsizetype count = report.HitCount(channel) + adjacent.size();
    if (count == 0)
        return {};
    constexpr qsizetype kTold = 3;
    QStringList told;
    for (qsizetype at = 0; at < std::min(hits.size(), kTold); ++at)
        told << QStringLiteral("%1 (%2)").arg(report.TextOf(hits.at(at)),
                                              Intermod::GradeName(hits.at(at).severity));
    for (qsizetype at = 0; told.size() < kTold && at < adjacent.size(); ++at)
        told << report.TextOf(adjacent.at(at));
    const bool critical = !hits.isEmpty() && hits.first().severity == Intermod::Severity::Critical;
    Finding finding;
    finding.kind = critical              ? Kind::IntermodCritical
                   : !adjacent.isEmpty() ? Kind::Adjacent
                                         : Kind::IntermodWarning;
    finding.reason = told.join(QStringLiteral("; "));
    if (count > kTold)
        finding.reason +=
            QCoreApplication::translate("PlanChecks", "; and %1 more").arg(count - kTold);
    finding.reason[0] = finding.reason.at(0).toUpper();
    return finding;
}

} // namespace

std::optional<QString> OccupiedReason(const Intermod::Receiver& receiver, const AtTheSite& site) {
    const qint64 halfWidth = receiver.widthHertz / 2;
    if (const std::optional<Site::Range> range =
            Site::KeptOutAt(site.keptOut, receiver.hertz, halfWidth))
        return Site::Told(*range);
    if (!site.scan)
        return std::nullopt;
    const std::optional<Scan::Bin> bin =
        site.scan->OccupiedAt(receiver.hertz, halfWidth, site.threshold);
    if (!bin)
        return std::nullopt;
    QString told = Scan::Told(*bin);
    told[0] = told.at(0).toUpper();
    return told;
}

Checks Of(const QStringList& entries, const QList<ChannelDetails>& details,
          const Services::Reading& reading, std::optional<Intermod::Margin> intermod,
          const AtTheSite& site) {
    QList<PlanEntry::Resolved> resolved;
    for (const QString& entry : entries)
        resolved << PlanEntry::Resolve(entry, reading);
    Checks checks;
    for (int channel = 1; channel <= resolved.size(); ++channel) {
        checks.services << Services::Label(resolved.at(channel - 1).services);
        checks.findings << EntryFinding(resolved, channel, reading);
    }
    if (site.scan || !site.keptOut.isEmpty())
        for (const Intermod::Receiver& receiver : Intermod::ReceiversOf(entries, details, reading))
            if (Finding& finding = checks.findings[receiver.channel - 1];
                finding.kind == Kind::None) {
                const qint64 halfWidth = receiver.widthHertz / 2;
                if (const std::optional<Site::Range> range =
                        Site::KeptOutAt(site.keptOut, receiver.hertz, halfWidth))
                    finding = {Kind::Occupied, Site::Told(*range)};
                else if (const std::optional<Scan::Bin> bin =
                             site.scan
                                 ? site.scan->OccupiedAt(receiver.hertz, halfWidth, site.threshold)
                                 : std::nullopt) {
                    finding = {Kind::Occupied, Scan::Told(*bin)};
                    finding.reason[0] = finding.reason.at(0).toUpper();
                }
            }
    if (!intermod)
        return checks;
    checks.intermod = Intermod::CheckPlan(entries, details, reading, *intermod, site.others);
    for (int channel = 1; channel <= resolved.size(); ++channel)
        if (checks.findings.at(channel - 1).kind == Kind::None)
            checks.findings[channel - 1] = IntermodFinding(checks.intermod, channel);
    return checks;
}

} // namespace PlanChecks
