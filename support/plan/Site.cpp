#include "plan/Site.h"

#include "plan/ChannelPlan.h"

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

} // namespace

bool Site::IsEmpty() const {
    return std::all_of(groups.begin(), groups.end(),
                       [](const Group& group) { return group.carriers.isEmpty(); });
}

QList<Intermod::Transmitter> Site::Transmitters() const {
    QList<Intermod::Transmitter> transmitters;
    for (const Group& group : groups)
        for (const Carrier& carrier : group.carriers)
            transmitters.append(
                {0, carrier.hertz,
                 carrier.name.isEmpty()
                     ? QStringLiteral("%1 %2").arg(group.name, Services::Megahertz(carrier.hertz))
                     : carrier.name});
    return transmitters;
}

QString Site::Text() const {
    QString text;
    for (const Group& group : groups) {
        if (group.carriers.isEmpty())
            continue;
        text += u'[' + group.name + QStringLiteral("]\n");
        for (const Carrier& carrier : group.carriers) {
            text += Details::MegahertzText(carrier.hertz);
            if (!carrier.name.isEmpty())
                text += u' ' + carrier.name;
            text += u'\n';
        }
    }
    return text;
}

Site::Read Site::FromText(const QString& text) {
    Read read;
    const QStringList lines = text.split(u'\n');
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QString line = lines.at(at).trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString name = Details::HeldLine(line.mid(1, line.size() - 2).trimmed(),
                                                   ChannelDetails::NameLength * 2);
            read.site.groups.append({name.isEmpty() ? DefaultGroup() : name, {}});
            continue;
        }
        const qsizetype space = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
        const QString frequency = space < 0 ? line : line.left(space);
        const std::optional<qint64> hertz = CarrierHertz(frequency);
        if (!hertz) {
            read.problems << QStringLiteral("line %1: \"%2\" is no frequency in MHz")
                                 .arg(at + 1)
                                 .arg(frequency.left(20));
            continue;
        }
        if (read.site.groups.isEmpty())
            read.site.groups.append({DefaultGroup(), {}});
        read.site.groups.last().carriers.append(
            {*hertz, space < 0 ? QString() : Details::HeldName(line.mid(space + 1).trimmed())});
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
