#pragma once

// What is wrong with a plan, channel by channel, as the grid marks it and the command line's
// check tells it: an entry that is no frequency, one a little off a service's channel, a
// frequency another channel holds too, and (where asked) what the plan's transmitters do to
// each channel: a critical intermodulation hit, a transmitter closer than a channel's width, a
// warning; and where a scan of the site is given, a channel on spectrum already in use. A channel
// has one finding, the first of these that holds.

#include "plan/ChannelDetails.h"
#include "plan/Intermod.h"
#include "plan/Scan.h"
#include "plan/Services.h"
#include "plan/Site.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace PlanChecks {

enum class Kind {
    None,
    Invalid,
    OffChannel,
    Duplicate,
    Occupied, // a range kept out at the site, or a scan of it found the spectrum there in use
    IntermodCritical,
    Adjacent,
    IntermodWarning
};

struct Finding {
    Kind kind = Kind::None;
    QString reason; // what is wrong, said whole; empty without a finding
};

struct Checks {
    QList<Finding> findings;   // for each channel, from channel 1
    QStringList services;      // each channel's service label ("FRS/GMRS 1"), empty for none
    Intermod::Report intermod; // empty where intermodulation was not checked
};

// What else is at the site: its other transmitters, the ranges it keeps out of the plan, and
// a scan of it, occupied above `threshold` (dB).
struct AtTheSite {
    QList<Intermod::Transmitter> others = {};
    QList<Site::Range> keptOut = {};
    const Scan* scan = nullptr;
    double threshold = 0;
};

// Why a channel received there is occupied, if it is: "Kept out of the plan at the site: TV 14,
// 470.0000 to 476.0000 MHz", "Occupied in the scan: −62 dBm at 462.6125 MHz".
std::optional<QString> OccupiedReason(const Intermod::Receiver& receiver, const AtTheSite& site);

// The checks of a plan's channels by the reading; intermodulation too where a margin is
// given, with the site's other transmitters. The intermodulation finding's reason names the
// worst three hits and counts the others: a dense plan has thousands, and only those texts are
// made. A channel in a range kept out, or on spectrum the scan found above its threshold, is
// occupied.
Checks Of(const QStringList& entries, const QList<ChannelDetails>& details,
          const Services::Reading& reading, std::optional<Intermod::Margin> intermod,
          const AtTheSite& site = {});

} // namespace PlanChecks
