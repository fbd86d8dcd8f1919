#include "plan/PlanSort.h"

#include "plan/PlanEntry.h"
#include "plan/Services.h"

#include <algorithm>

namespace PlanSort {

QString KeyName(Key key) {
    switch (key) {
    case Key::Frequency:
        return QStringLiteral("Frequency");
    case Key::Name:
        return QStringLiteral("Name");
    case Key::Service:
        return QStringLiteral("Service");
    }
    return QString();
}

namespace {

// What a channel is sorted by, compared in this order: whether it is empty, whether it lacks
// the key, the key's text (names and services), its frequency, and its entry's text.
struct SortedBy {
    bool empty = false;
    bool lacking = false;
    QString text;
    qint64 hertz = 0;
    QString entry;
};

SortedBy SortedByOf(const QString& entry, const ChannelDetails& details, Key key,
                    const Services::Reading& reading) {
    const PlanEntry::Resolved resolved = PlanEntry::Resolve(entry, reading);
    SortedBy by;
    by.empty = entry.trimmed().isEmpty();
    by.hertz = resolved.hertz;
    by.entry = entry;
    switch (key) {
    case Key::Frequency:
        by.lacking = !resolved.IsValid();
        break;
    case Key::Name:
        by.text = details.name;
        by.lacking = details.name.isEmpty();
        break;
    case Key::Service:
        by.text = Services::Label(resolved.services);
        by.lacking = by.text.isEmpty();
        break;
    }
    return by;
}

bool Before(const SortedBy& a, const SortedBy& b) {
    if (a.empty != b.empty)
        return b.empty;
    if (a.lacking != b.lacking)
        return b.lacking;
    if (a.empty || a.lacking) // both without what is sorted by: they keep the order they had
        return false;
    if (const int text = a.text.compare(b.text, Qt::CaseInsensitive); text != 0)
        return text < 0;
    if (a.hertz != b.hertz) // a frequency before an entry that holds none
        return a.hertz != 0 && (b.hertz == 0 || a.hertz < b.hertz);
    return a.entry.compare(b.entry) < 0;
}

} // namespace

QList<int> Order(const QList<int>& channels, const QStringList& entries,
                 const QList<ChannelDetails>& details, const Services::Reading& reading, Key key) {
    QList<std::pair<SortedBy, int>> sorted;
    for (const int channel : channels)
        sorted.append({SortedByOf(entries.value(channel - 1), Details::At(details, channel - 1),
                                  key, reading),
                       channel});
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return Before(a.first, b.first); });
    QList<int> order;
    for (const auto& [by, channel] : sorted)
        order << channel;
    return order;
}

} // namespace PlanSort
