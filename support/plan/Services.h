#pragma once

// The licence-free and public channel plans a user of a 100-800 MHz radio meets, each from its
// regulation: which service's channel a frequency is, its mode and tuning step, and how the
// channel may be used (simplex, receive only, data only, emergency only, or one side of a
// repeater or duplex pair), so that a radio is given it as its rule has it.

#include "plan/RadioMode.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

namespace Services {

// Where the user is: it decides how a frequency whose meaning differs from place to place is
// read (156.050 MHz is the US simplex marine channel 01A and the ITU duplex channel 01).
enum class Region {
    International,
    UnitedStates,
    Canada,
    Europe,
    UnitedKingdom,
    Australia,
    NewZealand
};
// Every region, in the order the preferences list them: International first.
const QList<Region>& Regions();
QString RegionName(Region region);      // "United States"
QString RegionKey(Region region);       // in the settings: "us"
Region RegionOfKey(const QString& key); // International for a key it does not know
// The region of a locale's country: the United States, Canada (English or French), the United
// Kingdom, Australia, New Zealand, a CEPT country Europe, else International.
Region RegionOfLocale(const QLocale& locale);

// The user's region and licences, which a plan's frequencies are read by: the plan's document
// holds it, and passes it to whatever reads a frequency.
struct Reading {
    Region region = Region::International;
    // A US GMRS licensee uses the channels GMRS shares with FRS as GMRS's: wide FM, "GMRS 1".
    bool gmrsLicence = false;
    bool operator==(const Reading& other) const {
        return region == other.region && gmrsLicence == other.gmrsLicence;
    }
};
// A bit for each region whose own reading a service is.
constexpr unsigned LocalTo(Region region) {
    return 1u << static_cast<unsigned>(region);
}

struct Service {
    const char* name;   // as shown: "FRS", "PMR446"
    const char* region; // where its rule holds, and under what: "USA, licence-free"
    const char* source; // the rule itself: "47 CFR 95.563"
    // The regions that read its frequencies as its channels first (LocalTo bits); 0 for a
    // service read so everywhere its frequencies have no local meaning.
    unsigned localTo = 0;
    // A region's own plan on another service's frequencies (Canada's FRS/GMRS on FRS's, New
    // Zealand's PRS on Australia's UHF CB): read only in its regions.
    bool onlyWhereLocal = false;
};

using Mode = RadioMode;

// Whether Fill with Service offers a service in a region: International offers every one,
// another region its own services and those read alike everywhere.
bool OfferedIn(const Service& service, Region region);

// What a radio may do on the channel.
enum class Rule {
    Simplex,       // transmit and receive on it
    ReceiveOnly,   // never transmit
    DataOnly,      // data, no voice: a voice radio must not transmit
    EmergencyOnly, // transmit only in an emergency
};

// One side of a pair of frequencies: a repeater's (or a coast station's) output, which radios
// receive, and its input, where they transmit to it.
enum class Pair {
    None,
    Output, // `pairHertz` is the input
    Input,  // `pairHertz` is the output; transmitting here is only through the repeater
};

struct Channel {
    const Service* service;
    QString number; // "1", "15R", "22A", "Red Dot"
    qint64 hertz;   // exact
    Rule rule;
    Pair pair;
    qint64 pairHertz; // the other side of the pair; 0 without one
    int stepHertz;    // the tuning step the channel's raster needs (for the digital 6.25 kHz
                      // channels, their spacing: their centres lie off its steps)
    Mode mode;
    QString memoryName; // a radio's name for it, at most MemoryNameLength characters
    // Read as another region's service, where the user's region has none of its kind there:
    // received only (`rule`), and the label says why.
    bool elsewhere = false;
    Region readIn = Region::International; // the region of the reading At found it by

    // A voice radio may transmit on it (in an emergency, for an emergency channel).
    bool MayTransmit() const { return rule != Rule::ReceiveOnly && rule != Rule::DataOnly; }
};

// What four decimals of a megahertz can lose: a value this close to a channel is that channel.
constexpr qint64 MatchHertz = 50;
// The shortest name field of the radios users program (an FT-60 keeps 6 characters): every
// channel's memory name fits it, and no two memories share one.
constexpr int MemoryNameLength = 6;

// A service as Fill with Service names it: "FRS (USA, licence-free)".
QString NameAndRegion(const Service& service);

// Every service, in the order they are listed.
const QList<const Service*>& All();

// Every channel, in the order of the services. Where several are one frequency, the first is
// the one a radio is given: receive-only services come first, then FRS before GMRS, which
// shares its channels, and the US simplex marine channels before the international pairs.
const QList<Channel>& Channels();

// A frequency in whole hertz, rounded. A number read from a file may be anything: it is bounded
// to a terahertz either way first (no radio channel lies beyond), so that the hertz, and sums and
// differences of two of them, stay far inside qint64. Not a number is 0.
constexpr long double MostMegahertz = 1'000'000.0L;
long double BoundedMegahertz(long double megahertz);
qint64 HertzOf(long double megahertz);

// The channels a frequency is, within MatchHertz: several where services share a frequency,
// the one a radio is given first. The reading decides: the user's region's own
// services first, then those read so everywhere, then other regions' (in each, the order of
// Channels()), these left out where the region has a service of its own there; GMRS before
// FRS for a GMRS licensee. Outside International, a frequency only another region's service
// has is that service's channel received only (`elsewhere`): in the US 446.00625 MHz is no
// PMR446 channel to transmit on, in Canada no GMRS repeater input. International lists every
// reading and transmits as each service's rule has it.
QList<Channel> At(qint64 hertz, const Reading& reading);

// "FRS/GMRS 1", "PMR446 3", "NOAA WX 2 (receive only)", "UHF CB 31 (repeater input of UHF
// CB 1)"; empty for no channel.
QString Label(const QList<Channel>& channels);
// How the first channel may be used, as the label says it: "receive only", "repeater output,
// input +0.75 MHz"; empty for a plain simplex channel.
QString UseText(const Channel& channel);

// How a radio must hold a channel: where it receives, where it transmits (nothing: it must
// not), its name, mode and step.
struct Memory {
    qint64 receiveHertz = 0;
    std::optional<qint64> transmitHertz;
    QString name;
    Mode mode = Mode::FM;
    int stepHertz = 0;
};
// The memory for a frequency that is the channels' (the first one's, as At gives them). A
// repeater input or the ship side of a marine pair becomes the pair, as radios hold it; an
// output becomes the pair only when the user chose it (`pairChosen`), else it is received only:
// a radio never transmits on a frequency the plan does not hold unless the user said so.
Memory MemoryOf(const QList<Channel>& channels, bool pairChosen);
// The memory name for the channels: "FRS 1" (a channel FRS shares is FRS's), "GMR15R".
QString MemoryName(const QList<Channel>& channels);

// The channels of a service a voice radio may be given for transmitting, in the service's
// order, each once: its simplex channels and its repeater outputs (an input is reached through
// its output). Emergency channels are left out: the user puts one in by name.
QList<Channel> ChannelsToFill(const Service& service, const Reading& reading);

// The channel an entry lies a little off: farther than MatchHertz, nearer than half the
// channel's step (the nearest channel, when several are near).
std::optional<Channel> ChannelBeside(qint64 hertz);
// Says how far off and which: "1.2 kHz above PMR446 3, 446.03125 MHz".
std::optional<QString> OffChannel(qint64 hertz, const Reading& reading);
// Whether the entry lies a little off a channel a radio must not transmit on (2.5 kHz off a
// weather broadcast, off the DSC distress channel): a radio is given it receive only, as the
// channel itself.
bool BesideAChannelNotToTransmitOn(qint64 hertz);

// A frequency in megahertz with at least four decimals and as many more as it needs.
QString Megahertz(qint64 hertz);

} // namespace Services
