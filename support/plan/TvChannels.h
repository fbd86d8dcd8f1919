#pragma once

// The television channels of the user's region, by number, as a coordinator keeps a DTV
// station's channel out of the plan: the whole channel is in use, edge to edge.

#include "plan/Services.h"

#include <QString>
#include <optional>

namespace TvChannels {

struct Channel {
    qint64 lowHertz;
    qint64 highHertz;
};

// The channel of that number ("14", Australia's "9A") in the region, or nothing where the
// region has none of that number (International has none at all).
std::optional<Channel> Of(Services::Region region, const QString& number);
// Which channels the region numbers, as a person reads them: "2 to 36", or empty for none.
QString Numbers(Services::Region region);

} // namespace TvChannels
