#pragma once

// What else transmits where the plan is used: groups of other transmitters (another plan's
// radios, the house intercom, a security team), each named, as the intermodulation check
// takes them: they hit the plan's channels but are not the plan's. Kept with the plan, and
// typed or pasted as coordination tools exchange frequencies, a carrier a line:
//
//   [Security]
//   462.600000 Security 3
//   462.581250
//
// a frequency in MHz (at most six decimals), then its name; "[name]" starts a group, and a
// carrier before any is in the group "Other transmitters". A site also keeps ranges out of the
// plan, where something the check cannot count uses the whole band (a DTV station, a wideband
// link), each a range in MHz or a television channel of the user's region by number:
//
//   [Kept out]
//   606.000000-614.000000 Radio astronomy
//   TV 14
//
// And a group may be a zone of its own ("[Stage B] zone"), another stage or hall, as WSM's
// regions are: its transmitters are too far away for their products to reach the plan's
// receivers, or to mix with the plan's, and are checked only for being too close to a channel.

#include "plan/ChannelDetails.h"
#include "plan/Intermod.h"
#include "plan/Services.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct Site {
    struct Carrier {
        qint64 hertz = 0;
        QString name; // empty: named by its group and frequency
        bool operator==(const Carrier& other) const {
            return hertz == other.hertz && name == other.name;
        }
    };
    // A band kept out of the plan, [lowHertz, highHertz].
    struct Range {
        qint64 lowHertz = 0;
        qint64 highHertz = 0;
        QString name; // empty: named by its group and its edges
        bool operator==(const Range& other) const {
            return lowHertz == other.lowHertz && highHertz == other.highHertz && name == other.name;
        }
    };
    struct Group {
        QString name;
        QList<Carrier> carriers;
        QList<Range> ranges = {};
        bool zone = false; // a zone of its own: its products do not reach the plan
        bool operator==(const Group& other) const {
            return name == other.name && carriers == other.carriers && ranges == other.ranges &&
                   zone == other.zone;
        }
    };
    QList<Group> groups;

    bool IsEmpty() const;
    // What the site holds, as the status line says it: "3 other transmitters", and ", 2 ranges
    // kept out" where it keeps any out.
    QString Summary() const;
    bool operator==(const Site& other) const { return groups == other.groups; }
    bool operator!=(const Site& other) const { return !(*this == other); }

    // Every carrier as a transmitter of the check, named as the hits name it: its own name, or
    // its group's and its frequency ("Security 462.6000"). A zone's do not mix.
    QList<Intermod::Transmitter> Transmitters() const;
    // Every range kept out, each named: its own name, or its group's.
    QList<Range> KeptOut() const;
    // The first of the ranges that a channel of that centre and half width reaches into.
    static std::optional<Range> KeptOutAt(const QList<Range>& keptOut, qint64 hertz,
                                          qint64 halfWidth);
    // "Kept out of the plan at the site: TV 14, 470.0000 to 476.0000 MHz"
    static QString Told(const Range& range);

    // The site as text, a line a carrier or a range, and read back, a television channel by
    // the region's numbers. A line that is none of these nor a group (a word, a frequency
    // outside 1 kHz to 100 GHz, more than six decimals, a channel the region does not number)
    // is a problem: "line 3: "abc" is no frequency in MHz".
    QString Text() const;
    struct Read;
    // A carrier's name as the site holds it: a channel's name's length, no space at its ends
    // (where the text that carries it would lose them).
    static QString HeldName(const QString& text);
    static Read FromText(const QString& text,
                         Services::Region region = Services::Region::International);

    // The transmitters of another plan at the site, read as the plan itself is: each where its
    // radios transmit, named by its group and its channel ("Security CH 03").
    static QList<Intermod::Transmitter> OtherPlan(const QString& group, const QStringList& entries,
                                                  const QList<ChannelDetails>& details,
                                                  const Services::Reading& reading);
    // Another plan as a group of the site: each of its transmitters a carrier.
    static Group GroupOfPlan(const QString& group, const QStringList& entries,
                             const QList<ChannelDetails>& details,
                             const Services::Reading& reading);
};

struct Site::Read {
    Site site;
    QStringList problems; // empty: the whole text was read
};
