#pragma once

// Two plans side by side, channel by channel: what differs in each channel (its frequency, its
// name, each other field of the channel, the tone as one), the channels only one side has,
// and a plan that takes the other side's channels where the user chooses them.

#include "plan/ChannelDetails.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace PlanComparison {

// A plan's 27 channels, as its table holds them.
struct Side {
    QStringList entries;
    QList<ChannelDetails> details;
};

// One thing that differs in a channel: what it is ("frequency", "name", "tone"...) and each
// side's value as a person reads it: an unset one in the field's own word for it ("As the
// service", "Scanned", "None"), or empty.
struct Field {
    QString what;
    QString ours;
    QString theirs;
    bool operator==(const Field& other) const {
        return what == other.what && ours == other.ours && theirs == other.theirs;
    }
};

// A channel that differs, with each of its differences, frequency first.
struct Channel {
    int channel = 0;
    QList<Field> fields;
    bool onlyOurs = false;   // the other side leaves it empty
    bool onlyTheirs = false; // this plan leaves it empty
};

// The channels that differ, in channel order. Two entries of one frequency are the same
// however they are written ("446.0063" and "446.00625": the four decimals a list file keeps);
// a channel's lines kept from its companion, unapplied, are no difference.
QList<Channel> Compare(const Side& ours, const Side& theirs);

// `ours` with the other side's channels (frequency and settings) in the channels chosen; each
// keeps its own lines kept from its companion.
Side Take(const Side& ours, const Side& theirs, const QList<int>& channels);

// The comparison as CSV text, a row for each difference: Channel, What, and each side's value
// under its title; written as a whole, replacing the file atomically. Raises FileAccessError.
void WriteCsv(const QString& path, const QList<Channel>& channels, const QString& oursTitle,
              const QString& theirsTitle);

// The comparison as an HTML table, for printing.
QString Html(const QList<Channel>& channels, const QString& heading, const QString& oursTitle,
             const QString& theirsTitle);

} // namespace PlanComparison
