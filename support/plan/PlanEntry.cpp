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

} // namespace PlanEntry
