#include "plan/PlanEntry.h"

#include "platform/uUtility.h"

#include <algorithm>
#include <cstdlib>

namespace PlanEntry {

qint64 SavedHertz(long double megahertz) {
    // The very text Save writes, "462.5626", read as hundreds of hertz.
    QString saved = uUtility::FloatToFileStr(Services::BoundedMegahertz(megahertz), 4);
    saved.remove(u'.');
    return saved.toLongLong() * 100;
}

qint64 SavedHertzOfPlainDecimal(std::string_view text) {
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals = text.substr(std::min(point + 1, text.size()));
    constexpr std::size_t kWholeDigits = 6; // up to 999999 MHz: far inside what a qint64 holds
    if (whole.size() <= kWholeDigits &&
        (decimals.size() <= 4 || decimals.find_first_not_of('0', 4) == std::string_view::npos)) {
        qint64 hertz = 0;
        for (const char digit : whole)
            hertz = hertz * 10 + (digit - '0');
        for (std::size_t at = 0; at < 4; ++at)
            hertz = hertz * 10 + (at < decimals.size() ? decimals[at] - '0' : 0);
        return hertz * 100;
    }
    return SavedHertz(
        uUtility::FileStrToFloat(QString::fromLatin1(text.data(), qsizetype(text.size()))));
}

Resolved Parse(const QString& entry) {
    const ChannelPlan::EntryCheck check = ChannelPlan::CheckEntry(entry);
    Resolved parsed;
    parsed.kind = check.kind;
    parsed.megahertz = check.megahertz;
    // Only a valid entry's megahertz fit whole hertz.
    if (parsed.IsValid())
        parsed.hertz = SavedHertz(check.megahertz);
    return parsed;
}

Resolved Resolve(const QString& entry, const Services::Reading& reading) {
    Resolved resolved = Parse(entry);
    if (resolved.IsValid()) {
        resolved.services = Services::At(resolved.hertz, reading);
        if (resolved.services.isEmpty()) {
            resolved.mustNotTransmit = Services::BesideAChannelNotToTransmitOn(resolved.hertz);
        } else {
            const Services::Channel& channel = resolved.services.first();
            resolved.mustNotTransmit = !channel.MayTransmit();
            if (channel.pair == Services::Pair::Output && channel.MayTransmit())
                resolved.pairInput = channel.pairHertz;
        }
    }
    return resolved;
}

qint64 UsersTransmitHertz(qint64 receiveHertz, const ChannelDetails& details) {
    const qint64 offset = Details::HertzOf(details.offset).value_or(0);
    if (details.duplex == QStringLiteral("+"))
        return receiveHertz + offset;
    if (details.duplex == QStringLiteral("-"))
        return receiveHertz - offset;
    if (details.duplex == QStringLiteral("split"))
        return offset;
    return receiveHertz;
}

bool MayTransmitElsewhereAt(qint64 hertz, const Services::Reading& reading) {
    const QList<Services::Channel> there = Services::At(hertz, reading);
    return hertz > 0 && (there.isEmpty() ? !Services::BesideAChannelNotToTransmitOn(hertz)
                                         : there.first().MayTransmit());
}

Channel ResolveChannel(const QString& text, const ChannelDetails& details,
                       const Services::Reading& reading) {
    Channel channel;
    channel.entry = Resolve(text, reading);
    if (!channel.entry.IsValid())
        return channel;
    bool split = false;
    if (channel.entry.services.isEmpty()) {
        channel.receiveHertz = channel.entry.hertz;
        channel.transmitHertz = UsersTransmitHertz(channel.receiveHertz, details);
        split = details.duplex == QStringLiteral("split");
    } else {
        const Services::Memory memory =
            Services::MemoryOf(channel.entry.services, details.pairChosen);
        channel.receiveHertz = memory.receiveHertz;
        channel.transmitHertz = memory.transmitHertz;
        channel.serviceName = memory.name;
        channel.serviceMode = memory.mode;
        channel.stepHertz = memory.stepHertz;
    }
    if (channel.entry.mustNotTransmit || details.receiveOnly)
        channel.transmitHertz.reset();
    // Elsewhere than it receives, a radio transmits only where a rule lets it.
    if (const std::optional<qint64> transmit = channel.transmitHertz;
        transmit && *transmit != channel.receiveHertz &&
        !MayTransmitElsewhereAt(*transmit, reading))
        channel.transmitHertz.reset();
    // A channel received only is received where the plan holds it: the ship side of a marine
    // pair (157.100 MHz, US 22A) is not listened to on the coast's 161.700.
    if (!channel.transmitHertz)
        channel.receiveHertz = channel.entry.services.isEmpty()
                                   ? channel.entry.hertz
                                   : channel.entry.services.first().hertz; // exact: 446.00625
    if (const std::optional<qint64> transmit = channel.transmitHertz) {
        const qint64 apart = *transmit - channel.receiveHertz;
        channel.duplex = split        ? QStringLiteral("split")
                         : apart == 0 ? QString()
                         : apart > 0  ? QStringLiteral("+")
                                      : QStringLiteral("-");
        channel.offsetHertz = split ? *transmit : std::llabs(apart);
    }
    channel.mode = details.mode.value_or(channel.serviceMode);
    return channel;
}

} // namespace PlanEntry
