#pragma once

// The order a sort puts channels in: by frequency, by name, or by service (then frequency).
// A channel without what is sorted by (a frequency the entry does not hold, no name, no
// service) comes after those with it, and empty channels come last; channels alike keep their
// order among themselves.

#include "plan/ChannelDetails.h"
#include "plan/Services.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace PlanSort {

enum class Key { Frequency, Name, Service };

// "Frequency", "Name", "Service": what the sort's step and menu item say it sorts by.
QString KeyName(Key key);

// The channels given (numbers from 1), in the order the sort puts them in: the channel that
// goes first, then the next...; `entries` and `details` are the plan's, 27 of each.
QList<int> Order(const QList<int>& channels, const QStringList& entries,
                 const QList<ChannelDetails>& details, const Services::Reading& reading, Key key);

} // namespace PlanSort
