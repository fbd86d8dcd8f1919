#include "plan/RowsToTake.h"

#include "plan/ChannelPlan.h"
#include "plan/PlanEntry.h"
#include "plan/Services.h"

#include <QSet>
#include <algorithm>

qint64 RowToTake::EntryHertz() const {
    return CanBeTaken() ? PlanEntry::Parse(entry).hertz : 0;
}

ChannelDetails RowToTake::DetailsAt(int channel, const Services::Reading& reading) const {
    ChannelDetails kept = details;
    // The name an export gives the channel anyway (its service's, or its bank label) is no
    // name of the user's.
    if (kept.name == ChannelPlan::BankLabel(channel) ||
        (CanBeTaken() &&
         kept.name == Services::MemoryName(PlanEntry::Resolve(entry, reading).services)))
        kept.name.clear();
    return kept;
}

ImportInto ImportInto::Replacing() {
    ImportInto into;
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel)
        into.channels << channel;
    return into;
}

ImportInto ImportInto::Adding(const QStringList& entries) {
    ImportInto into;
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel) {
        const QString entry = entries.value(channel - 1);
        if (entry.trimmed().isEmpty())
            into.channels << channel;
        else if (const PlanEntry::Resolved resolved = PlanEntry::Parse(entry); resolved.IsValid())
            into.held.insert(resolved.hertz);
    }
    return into;
}

namespace {

// Whether row `a` is taken before row `b`: Location order, then file order.
auto TakenBeforeIn(const RowsToTake& offered) {
    return [&offered](int a, int b) {
        const RowToTake& first = offered.rows.at(a);
        const RowToTake& second = offered.rows.at(b);
        return first.locationOrder != second.locationOrder
                   ? first.locationOrder < second.locationOrder
                   : first.line < second.line;
    };
}

} // namespace

QList<int> RowsToTake::FirstDistinct(QList<int> chosen, const ImportInto& into) const {
    std::sort(chosen.begin(), chosen.end(), TakenBeforeIn(*this));
    QList<int> first;
    QSet<qint64> frequencies = into.held;
    for (const int at : chosen) {
        if (first.size() == into.channels.size())
            break;
        const RowToTake& row = rows.at(at);
        if (!row.CanBeTaken() || frequencies.contains(row.EntryHertz()))
            continue;
        frequencies.insert(row.EntryHertz());
        first << at;
    }
    return first;
}

TakenRows RowsToTake::Take(QList<int> chosen, const ImportInto& into) const {
    chosen.erase(std::remove_if(chosen.begin(), chosen.end(),
                                [this](int at) {
                                    return at < 0 || at >= rows.size() || !rows.at(at).CanBeTaken();
                                }),
                 chosen.end());
    std::sort(chosen.begin(), chosen.end(), TakenBeforeIn(*this));
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    TakenRows taken;
    taken.rowOfChannel = chosen.mid(0, into.channels.size());
    taken.channels = into.channels.mid(0, taken.rowOfChannel.size());
    taken.entries = QStringList(ChannelPlan::ChannelCount, QString());
    taken.details = QList<ChannelDetails>(ChannelPlan::ChannelCount);
    for (qsizetype at = 0; at < taken.rowOfChannel.size(); ++at) {
        const int channel = taken.channels.at(at);
        const RowToTake& row = rows.at(taken.rowOfChannel.at(at));
        taken.entries[channel - 1] = row.entry;
        taken.details[channel - 1] = row.DetailsAt(channel, reading);
    }
    return taken;
}
