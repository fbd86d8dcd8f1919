#include "plan/Site.h"

#include "plan/ChannelPlan.h"

namespace Site {

QList<Intermod::Transmitter> OtherPlan(const QString& group, const QStringList& entries,
                                       const QList<ChannelDetails>& details,
                                       const Services::Reading& reading) {
    QList<Intermod::Transmitter> others = Intermod::TransmittersOf(entries, details, reading);
    for (Intermod::Transmitter& other : others) {
        other.name = QStringLiteral("%1 %2").arg(group, ChannelPlan::ChannelName(other.channel));
        other.channel = 0;
    }
    return others;
}

} // namespace Site
