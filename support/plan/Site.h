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
// carrier before any is in the group "Other transmitters".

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
    struct Group {
        QString name;
        QList<Carrier> carriers;
        bool operator==(const Group& other) const {
            return name == other.name && carriers == other.carriers;
        }
    };
    QList<Group> groups;

    bool IsEmpty() const;
    bool operator==(const Site& other) const { return groups == other.groups; }
    bool operator!=(const Site& other) const { return !(*this == other); }

    // Every carrier as a transmitter of the check, named as the hits name it: its own name, or
    // its group's and its frequency ("Security 462.6000").
    QList<Intermod::Transmitter> Transmitters() const;

    // The site as text, a line a carrier, and read back. A line that is neither a carrier nor
    // a group (a word, a frequency outside 1 kHz to 100 GHz, more than six decimals) is a
    // problem: "line 3: "abc" is no frequency in MHz".
    QString Text() const;
    struct Read;
    static Read FromText(const QString& text);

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
