#include "plan/PlanEntry.h"

#include "platform/uUtility.h"

namespace PlanEntry {

qint64 SavedHertz(long double megahertz) {
    // The very text Save writes, "462.5626", read as hundreds of hertz.
    QString saved = uUtility::FloatToFileStr(Services::BoundedMegahertz(megahertz), 4);
    saved.remove(u'.');
    return saved.toLongLong() * 100;
}

Resolved Resolve(const QString& entry) {
    const ChannelPlan::EntryCheck check = ChannelPlan::CheckEntry(entry);
    Resolved resolved;
    resolved.kind = check.kind;
    resolved.megahertz = check.megahertz;
    // Only a valid entry's megahertz fit whole hertz.
    if (resolved.IsValid()) {
        resolved.hertz = SavedHertz(check.megahertz);
        resolved.services = Services::At(resolved.hertz);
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

Channel ResolveChannel(const QString& text, const ChannelDetails& details) {
    Channel channel;
    channel.entry = Resolve(text);
    if (!channel.entry.IsValid())
        return channel;
    if (channel.entry.services.isEmpty()) {
        channel.receiveHertz = channel.entry.hertz;
        channel.transmitHertz = channel.entry.hertz;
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
    channel.mode = details.mode.value_or(channel.serviceMode);
    return channel;
}

} // namespace PlanEntry
