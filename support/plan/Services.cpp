// What a frequency is read as, by the user's reading: the channels it is, their labels, how a
// radio holds them, and the channels a service fills a plan with. The services and their
// channels are ServiceTables.cpp's.

#include "plan/ServiceTables.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Services {

long double BoundedMegahertz(long double megahertz) {
    if (std::isnan(megahertz))
        return 0.0L;
    return std::clamp(megahertz, -MostMegahertz, MostMegahertz);
}

qint64 HertzOf(long double megahertz) {
    return std::llround(BoundedMegahertz(megahertz) * 1'000'000.0L);
}

namespace {

// How early a channel comes for the reading: its region's own, then everyone's, then other
// regions'; a GMRS licensee's GMRS before all.
int RankOf(const Channel& channel, const Reading& reading) {
    if (reading.gmrsLicence && Tables::IsGmrs(*channel.service))
        return -1;
    if (channel.service->localTo == 0)
        return 1;
    return channel.service->localTo & LocalTo(reading.region) ? 0 : 2;
}

} // namespace

bool OfferedIn(const Service& service, Region region) {
    return region == Region::International || service.localTo == 0 ||
           (service.localTo & LocalTo(region)) != 0;
}

QList<Channel> At(qint64 hertz, const Reading& reading) {
    const bool international = reading.region == Region::International;
    QList<Channel> found;
    bool local = false;
    for (const Channel& channel : Channels()) {
        if (std::llabs(channel.hertz - hertz) > MatchHertz ||
            (channel.service->onlyWhereLocal && RankOf(channel, reading) != 0))
            continue;
        local = local || RankOf(channel, reading) <= 0;
        found << channel;
    }
    if (local && !international)
        found.removeIf([&reading](const Channel& channel) { return RankOf(channel, reading) > 1; });
    std::stable_sort(found.begin(), found.end(), [&reading](const Channel& a, const Channel& b) {
        return RankOf(a, reading) < RankOf(b, reading);
    });
    // Another region's channel, where the user's region has none: its rule is not the user's
    // to transmit by (ISED SP 462/467 MHz Issue 2 gives Canada no GMRS repeater input; the US
    // has no licence-free service on PMR446's frequencies, amateur spectrum by 47 CFR 97.301).
    if (!international && !found.isEmpty() && RankOf(found.first(), reading) > 1)
        for (Channel& channel : found) {
            channel.elsewhere = true;
            channel.rule = Rule::ReceiveOnly;
        }
    for (Channel& channel : found)
        channel.readIn = reading.region;
    return found;
}

QString Megahertz(qint64 hertz) {
    QString text = QString::number(hertz / 1'000'000) + u'.' +
                   QStringLiteral("%1").arg(hertz % 1'000'000, 6, 10, QLatin1Char('0'));
    while (text.endsWith(u'0') && text.size() - text.indexOf(u'.') > 5)
        text.chop(1);
    return text;
}

namespace {

QString ServiceName(const Channel& channel) {
    return QString::fromLatin1(channel.service->name);
}

// "FRS/GMRS 1" where the numbers agree; else each channel, a service named once for a run of
// its channels: "Marine 22A/22".
QString Names(const QList<Channel>& channels) {
    bool sameNumber = true;
    QStringList services;
    for (const Channel& channel : channels) {
        sameNumber = sameNumber && channel.number == channels.first().number;
        if (!services.contains(ServiceName(channel)))
            services << ServiceName(channel);
    }
    if (sameNumber)
        return services.join(u'/') + u' ' + channels.first().number;
    QStringList each;
    QStringList named; // each service's channel once: the US's and Canada's 22A are one name
    for (qsizetype at = 0; at < channels.size(); ++at) {
        const Channel& channel = channels.at(at);
        const QString name = ServiceName(channel) + u' ' + channel.number;
        if (named.contains(name))
            continue;
        named << name;
        const bool sameService = at > 0 && ServiceName(channels.at(at - 1)) == ServiceName(channel);
        each << (sameService ? channel.number : name);
    }
    return each.join(u'/');
}

// "+0.75 MHz", "-4.6 MHz".
QString Offset(qint64 hertz) {
    QString megahertz = Megahertz(std::llabs(hertz));
    while (megahertz.endsWith(u'0'))
        megahertz.chop(1);
    if (megahertz.endsWith(u'.'))
        megahertz.chop(1);
    return (hertz < 0 ? QStringLiteral("-") : QStringLiteral("+")) + megahertz +
           QStringLiteral(" MHz");
}

QString PairText(const Channel& channel) {
    const bool marine = QLatin1String(channel.service->name) == QLatin1String("Marine");
    if (channel.pair == Pair::Output)
        return marine ? QCoreApplication::translate("Services", "coast station, ship %1")
                            .arg(Offset(channel.pairHertz - channel.hertz))
                      : QCoreApplication::translate("Services", "repeater output, input %1")
                            .arg(Offset(channel.pairHertz - channel.hertz));
    if (marine)
        return QCoreApplication::translate("Services", "ship side, coast station on %1 MHz")
            .arg(Megahertz(channel.pairHertz));
    const QList<Channel> outputs = At(channel.pairHertz, {channel.readIn, false});
    QStringList names;
    for (const Channel& output : outputs)
        if (output.service == channel.service)
            names << ServiceName(output) + u' ' + output.number;
    return QCoreApplication::translate("Services", "repeater input of %1")
        .arg(names.isEmpty() ? Megahertz(channel.pairHertz) + QStringLiteral(" MHz")
                             : names.first());
}

} // namespace

QString UseText(const Channel& channel) {
    QStringList uses;
    switch (channel.rule) {
    case Rule::ReceiveOnly:
        uses << (channel.elsewhere
                     ? QCoreApplication::translate("Services",
                                                   "receive only: not a service of %1 (%2: %3)")
                           .arg(RegionName(channel.readIn), ServiceName(channel),
                                QCoreApplication::translate("Services", channel.service->region))
                     : QCoreApplication::translate("Services", "receive only"));
        break;
    case Rule::DataOnly:
        uses << QCoreApplication::translate("Services", "data only");
        break;
    case Rule::EmergencyOnly:
        uses << QCoreApplication::translate("Services", "emergency only");
        break;
    case Rule::Simplex:
        break;
    }
    if (channel.pair != Pair::None && !channel.elsewhere)
        uses << PairText(channel);
    return uses.join(QStringLiteral("; "));
}

QString Label(const QList<Channel>& channels) {
    if (channels.isEmpty())
        return QString();
    const QString use = UseText(channels.first());
    return use.isEmpty() ? Names(channels) : Names(channels) + QStringLiteral(" (") + use + u')';
}

Memory MemoryOf(const QList<Channel>& channels, bool pairChosen) {
    if (channels.isEmpty())
        return {};
    const Channel& channel = channels.first();
    Memory memory{channel.hertz, channel.hertz, channel.memoryName, channel.mode,
                  channel.stepHertz};
    if (!channel.MayTransmit() || (channel.pair == Pair::Output && !pairChosen))
        memory.transmitHertz.reset();
    else if (channel.pair == Pair::Output)
        memory.transmitHertz = channel.pairHertz;
    else if (channel.pair == Pair::Input)
        memory.receiveHertz = channel.pairHertz;
    return memory;
}

QString MemoryName(const QList<Channel>& channels) {
    return MemoryOf(channels, true).name;
}

namespace {

// The leading number of a channel's number: 22 of "22A".
int NumberOf(const Channel& channel) {
    int number = 0;
    for (const QChar c : channel.number) {
        if (!c.isDigit())
            break;
        number = number * 10 + c.digitValue();
    }
    return number;
}

} // namespace

QList<Channel> ChannelsToFill(const Service& service, const Reading& reading) {
    QList<Channel> candidates;
    for (const Channel& channel : Channels())
        if (channel.service == &service)
            candidates << channel;
    // A marine plan is filled in its channels' order: 01A, 05A, 06, ... 16, ...
    if (Tables::FillsInNumberOrder(service))
        std::stable_sort(
            candidates.begin(), candidates.end(),
            [](const Channel& a, const Channel& b) { return NumberOf(a) < NumberOf(b); });
    QList<Channel> fill;
    QSet<QPair<qint64, qint64>> memories; // receive, transmit
    for (const Channel& channel : candidates) {
        // An emergency channel is the user's to put in by name, never a fill's; and none goes
        // in that the user's region reads as one not to transmit on.
        const QList<Channel> read = At(channel.hertz, reading);
        if (!channel.MayTransmit() || channel.rule == Rule::EmergencyOnly ||
            (!read.isEmpty() && !read.first().MayTransmit()))
            continue;
        const Memory memory = MemoryOf({channel}, true);
        const QPair<qint64, qint64> key{memory.receiveHertz, memory.transmitHertz.value_or(0)};
        if (memories.contains(key))
            continue; // an input whose pair is there already
        memories.insert(key);
        fill << channel;
    }
    return fill;
}

std::optional<Channel> ChannelBeside(qint64 hertz) {
    const Channel* nearest = nullptr;
    for (const Channel& channel : Channels())
        if (!nearest || std::llabs(channel.hertz - hertz) < std::llabs(nearest->hertz - hertz))
            nearest = &channel;
    const qint64 off = nearest ? hertz - nearest->hertz : 0;
    if (!nearest || std::llabs(off) <= MatchHertz || 2 * std::llabs(off) >= nearest->stepHertz)
        return std::nullopt;
    return *nearest;
}

bool BesideAChannelNotToTransmitOn(qint64 hertz) {
    const std::optional<Channel> beside = ChannelBeside(hertz);
    return beside && !beside->MayTransmit();
}

std::optional<QString> OffChannel(qint64 hertz, const Reading& reading) {
    const std::optional<Channel> nearest = ChannelBeside(hertz);
    if (!nearest)
        return std::nullopt;
    const qint64 off = hertz - nearest->hertz;
    const qint64 tenths = (std::llabs(off) + 50) / 100; // of a kHz
    return QStringLiteral("%1.%2 kHz %3 %4, %5 MHz")
        .arg(tenths / 10)
        .arg(tenths % 10)
        .arg(off > 0 ? QStringLiteral("above") : QStringLiteral("below"),
             Names(At(nearest->hertz, reading)), Megahertz(nearest->hertz));
}

} // namespace Services
