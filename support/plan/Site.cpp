#include "plan/Site.h"

#include "plan/ChannelPlan.h"
#include "plan/TvChannels.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace {

const QString& DefaultGroup() {
    static const QString name = QStringLiteral("Other transmitters");
    return name;
}

// A carrier's frequency as a person or a coordination tool writes it: plain MHz, a "." and at
// most six decimals.
std::optional<qint64> CarrierHertz(const QString& text) {
    constexpr qint64 lowest = 1'000;              // 1 kHz
    constexpr qint64 highest = 100'000'000'000LL; // 100 GHz
    const std::optional<qint64> hertz = Details::HertzOf(text);
    if (!hertz || *hertz < lowest || *hertz > highest)
        return std::nullopt;
    return hertz;
}

// A range as it is written: "470.000000-476.000000".
std::optional<Site::Range> RangeOf(const QString& text) {
    const qsizetype dash = text.indexOf(u'-', 1);
    if (dash < 0)
        return std::nullopt;
    const std::optional<qint64> low = CarrierHertz(text.left(dash));
    const std::optional<qint64> high = CarrierHertz(text.mid(dash + 1));
    if (!low || !high || *high <= *low)
        return std::nullopt;
    return Site::Range{*low, *high, {}};
}

QString RangeText(const Site::Range& range) {
    return Details::MegahertzText(range.lowHertz) + u'-' + Details::MegahertzText(range.highHertz);
}

} // namespace

QString Site::HeldName(const QString& text) {
    return Details::HeldName(text.trimmed()).trimmed();
}

bool Site::IsEmpty() const {
    return std::all_of(groups.begin(), groups.end(), [](const Group& group) {
        return group.carriers.isEmpty() && group.ranges.isEmpty();
    });
}

QString Site::Summary() const {
    const qsizetype keptOut = KeptOut().size();
    QString summary =
        QCoreApplication::translate("Site", "%1 other transmitters").arg(Transmitters().size());
    if (keptOut > 0)
        summary += QCoreApplication::translate("Site", ", %1 ranges kept out").arg(keptOut);
    return summary;
}

QList<Intermod::Transmitter> Site::Transmitters() const {
    QList<Intermod::Transmitter> transmitters;
    for (const Group& group : groups)
        for (const Carrier& carrier : group.carriers)
            transmitters.append(
                {0, carrier.hertz,
                 carrier.name.isEmpty()
                     ? QStringLiteral("%1 %2").arg(group.name, Services::Megahertz(carrier.hertz))
                     : carrier.name,
                 !group.zone});
    return transmitters;
}

QList<Site::Range> Site::KeptOut() const {
    QList<Range> keptOut;
    for (const Group& group : groups)
        for (Range range : group.ranges) {
            if (range.name.isEmpty())
                range.name = group.name;
            keptOut.append(range);
        }
    return keptOut;
}

std::optional<Site::Range> Site::KeptOutAt(const QList<Range>& keptOut, qint64 hertz,
                                           qint64 halfWidth) {
    for (const Range& range : keptOut)
        if (hertz + halfWidth > range.lowHertz && hertz - halfWidth < range.highHertz)
            return range;
    return std::nullopt;
}

QString Site::Told(const Range& range) {
    return QCoreApplication::translate("Site", "Kept out of the plan at the site: %1, %2 to %3 MHz")
        .arg(range.name, Services::Megahertz(range.lowHertz), Services::Megahertz(range.highHertz));
}

QString Site::Text() const {
    QString text;
    for (const Group& group : groups) {
        if (group.carriers.isEmpty() && group.ranges.isEmpty())
            continue;
        text +=
            u'[' + group.name + (group.zone ? QStringLiteral("] zone\n") : QStringLiteral("]\n"));
        for (const Carrier& carrier : group.carriers) {
            text += Details::MegahertzText(carrier.hertz);
            if (!carrier.name.isEmpty())
                text += u' ' + carrier.name;
            text += u'\n';
        }
        for (const Range& range : group.ranges) {
            text += RangeText(range);
            if (!range.name.isEmpty())
                text += u' ' + range.name;
            text += u'\n';
        }
    }
    return text;
}

Site::Read Site::FromText(const QString& text, Services::Region region) {
    Read read;
    const auto group = [&read]() -> Group& {
        if (read.site.groups.isEmpty())
            read.site.groups.append({DefaultGroup(), {}});
        return read.site.groups.last();
    };
    static const QRegularExpression groupLine(QStringLiteral("^\\[(.*)\\]\\s*(zone)?$"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tvLine(QStringLiteral("^TV\\s+(\\S+)\\s*(.*)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QStringList lines = text.split(u'\n');
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QString line = lines.at(at).trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        if (const QRegularExpressionMatch match = groupLine.match(line); match.hasMatch()) {
            const QString name =
                Details::HeldLine(match.captured(1).trimmed(), ChannelDetails::NameLength * 2);
            read.site.groups.append({name.isEmpty() ? DefaultGroup() : name, {}});
            read.site.groups.last().zone = match.hasCaptured(2);
            continue;
        }
        if (const QRegularExpressionMatch match = tvLine.match(line); match.hasMatch()) {
            const std::optional<TvChannels::Channel> channel =
                TvChannels::Of(region, match.captured(1));
            if (!channel) {
                const QString numbers = TvChannels::Numbers(region);
                read.problems << QCoreApplication::translate(
                                     "Site", "line %1: %2 numbers no TV channel %3%4")
                                     .arg(at + 1)
                                     .arg(Services::RegionName(region), match.captured(1).left(8),
                                          numbers.isEmpty()
                                              ? QCoreApplication::translate("Site",
                                                                            " (choose your region)")
                                              : QCoreApplication::translate("Site", " (only %1)")
                                                    .arg(numbers));
                continue;
            }
            const QString rest = match.captured(2).trimmed();
            group().ranges.append(
                {channel->lowHertz, channel->highHertz,
                 HeldName(QStringLiteral("TV %1").arg(match.captured(1).toUpper()) +
                          (rest.isEmpty() ? QString() : u' ' + rest))});
            continue;
        }
        const qsizetype space = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
        const QString frequency = space < 0 ? line : line.left(space);
        const QString name = space < 0 ? QString() : HeldName(line.mid(space + 1));
        if (std::optional<Range> range = RangeOf(frequency)) {
            range->name = name;
            group().ranges.append(*range);
            continue;
        }
        const std::optional<qint64> hertz = CarrierHertz(frequency);
        if (!hertz) {
            read.problems << QCoreApplication::translate("Site",
                                                         "line %1: \"%2\" is no frequency in MHz")
                                 .arg(at + 1)
                                 .arg(frequency.left(20));
            continue;
        }
        group().carriers.append({*hertz, name});
    }
    return read;
}

QList<Intermod::Transmitter> Site::OtherPlan(const QString& group, const QStringList& entries,
                                             const QList<ChannelDetails>& details,
                                             const Services::Reading& reading) {
    QList<Intermod::Transmitter> others = Intermod::TransmittersOf(entries, details, reading);
    for (Intermod::Transmitter& other : others) {
        other.name = QStringLiteral("%1 %2").arg(group, ChannelPlan::ChannelName(other.channel));
        other.channel = 0;
    }
    return others;
}

Site::Group Site::GroupOfPlan(const QString& group, const QStringList& entries,
                              const QList<ChannelDetails>& details,
                              const Services::Reading& reading) {
    Group of{group, {}};
    for (const Intermod::Transmitter& other : OtherPlan(group, entries, details, reading))
        of.carriers.append({other.hertz, other.name});
    return of;
}
