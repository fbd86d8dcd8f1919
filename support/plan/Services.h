#pragma once

// The licence-free and public channel plans a user of a 100-800 MHz radio meets, each from its
// regulation: which service's channel a frequency is, how wide it is, whether a radio may
// transmit on it, and the tuning step its raster needs.

#include <QList>
#include <QString>
#include <optional>

namespace Services {

struct Service {
    const char* name;       // as shown: "FRS", "PMR446"
    const char* exportName; // in a memory's name, at most 5 characters: "FRS", "PMR"
    bool narrow;            // narrow FM (12.5 kHz channels) unless a channel says otherwise
};

struct Channel {
    const Service* service;
    QString number; // "1", "15R"
    qint64 hertz;   // exact
    bool transmit;  // false: receive only
    int stepHertz;  // the tuning step the channel's raster needs
    bool narrow;    // narrow FM; else wide FM
};

// What four decimals of a megahertz can lose: a value this close to a channel is that channel.
constexpr qint64 MatchHertz = 50;

// Every channel, in the order of the services (FRS before GMRS, which shares its channels).
const QList<Channel>& Channels();

// A frequency in whole hertz, rounded.
qint64 HertzOf(long double megahertz);

// The channels a frequency is, within MatchHertz: several where services share a frequency.
QList<Channel> At(qint64 hertz);

// "FRS/GMRS 1", "PMR446 3", "NOAA WX 2 (receive only)"; empty for no channel.
QString Label(const QList<Channel>& channels);

// A memory's name for the channel, at most 8 characters: "FRS 1" (a channel FRS shares is
// FRS's), "GMRS 15R", "PMR 3".
QString MemoryName(const QList<Channel>& channels);

// An entry a little off a channel: farther than MatchHertz, nearer than half the channel's
// step. Says how far and which: "1.2 kHz above PMR446 3, 446.03125 MHz".
std::optional<QString> OffChannel(qint64 hertz);

} // namespace Services
