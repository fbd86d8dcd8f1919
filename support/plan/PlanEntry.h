#pragma once

// An entry of the plan as everything that looks at it sees it: what kind of entry it is, the
// frequency the list file keeps of it, the service channels that frequency is, and what their
// rules let a radio do there: the one place where a service's rule is read for an entry. Save
// keeps
// four decimals, so an entry is matched on those: what the grid marks and the export writes is
// what the entry is once saved and read back.

#include "plan/ChannelDetails.h"
#include "plan/ChannelPlan.h"
#include "plan/Services.h"

#include <QList>
#include <QString>
#include <optional>
#include <string_view>

namespace PlanEntry {

struct Resolved {
    ChannelPlan::EntryKind kind = ChannelPlan::EntryKind::Empty;
    long double megahertz = 0;         // as the entry holds it
    qint64 hertz = 0;                  // as the list file keeps it; 0 unless valid
    QList<Services::Channel> services; // the channels at `hertz`
    // A radio must not transmit here: the channel's rule (receive only, data only) forbids it,
    // or the entry lies a little off a channel whose rule does.
    bool mustNotTransmit = false;
    // A repeater's or coast station's output a radio may transmit through: its input, where
    // the radio transmits once the user chose the pair.
    std::optional<qint64> pairInput;
    bool IsValid() const { return kind == ChannelPlan::EntryKind::Valid; }
};

// An entry's text, read in the user's locale: its kind and frequency, no services.
Resolved Parse(const QString& entry);
// The same with the channels its frequency is, by the reading.
Resolved Resolve(const QString& entry, const Services::Reading& reading);

// A channel as a radio holds it: its entry resolved, and the user's choices met with its
// service's rule, here and nowhere else. The rule wins: where it keeps a radio from
// transmitting, no choice makes it transmit; an output transmits on its input only where the
// user chose the pair; a service's channel transmits where its rule says, whatever duplex the
// user gave it; and no channel transmits on or beside a frequency a rule keeps radios from
// transmitting on, whatever offset leads there.
struct Channel {
    Resolved entry;
    qint64 receiveHertz = 0;               // 0 unless the entry is valid
    std::optional<qint64> transmitHertz;   // nothing: the radio must not transmit
    QString serviceName;                   // the service's memory name; empty off any service
    RadioMode serviceMode = RadioMode::FM; // what the channel has without the user's choice
    RadioMode mode = RadioMode::FM;        // with it
    int stepHertz = 0;                     // the service's raster; 0 off any service
    // How a radio's memory holds where it transmits, as CHIRP's Duplex and Offset: "off" (it
    // does not), "" (where it receives), "+" or "-" with the distance, or "split" (the user's)
    // with the transmit frequency.
    QString duplex = QStringLiteral("off");
    qint64 offsetHertz = 0;
};
Channel ResolveChannel(const QString& entry, const ChannelDetails& details,
                       const Services::Reading& reading);
// Where a channel off any service transmits by the user's duplex and offset: the receive
// frequency for simplex, above or below it by the offset, or the offset itself for a split.
qint64 UsersTransmitHertz(qint64 receiveHertz, const ChannelDetails& details);
// Whether a radio may transmit on a frequency it does not receive on: no rule keeps radios from
// transmitting there or beside it.
bool MayTransmitElsewhereAt(qint64 hertz, const Services::Reading& reading);

// The frequency the list file keeps of a valid one, in whole hertz: rounded to four decimals.
qint64 SavedHertz(long double megahertz);
// The same of a plain decimal text of MHz (digits and at most one point), read without a
// conversion where nothing past its fourth decimal is other than zero, as in a CHIRP CSV's
// "462.562500": an import reads a million of them.
qint64 SavedHertzOfPlainDecimal(std::string_view text);

} // namespace PlanEntry
