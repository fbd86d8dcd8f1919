#pragma once

// Intermodulation at one site where several of the plan's radios transmit at once: the
// products of the transmitters' frequencies (third order 2A-B and A+B-C, fifth order 3A-2B,
// second order A+B and A-B only where the plan spans more than an octave) that land on a
// channel the plan receives, and transmitters closer together than a channel's width. A product
// within half the width of the channel it lands on is critical, within the width a warning,
// as frequency coordination tools grade them (noIM3: a product within 6.25 kHz of a 12.5 kHz
// channel is critical, within 12.5 kHz a warning).

#include "plan/ChannelDetails.h"
#include "plan/Services.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <tuple>

namespace Intermod {

// A frequency a radio of the plan transmits on at the site (a repeater's channel: its input,
// and its output too where the repeater stands there).
struct Transmitter {
    int channel; // 0: another transmitter of the site, not the plan's
    qint64 hertz;
    QString name = {}; // another transmitter's: "Security 3"
    // False for another transmitter in a zone of its own: checked only for being too close to
    // a channel, its products neither made nor mixed with the plan's.
    bool mixes = true;
};
// A channel the plan receives on, and how wide it is.
struct Receiver {
    int channel;
    qint64 hertz;
    qint64 widthHertz;
};

enum class Severity { Critical, Warning };
QString GradeName(Severity severity); // "critical", "warning"
// A distance as the check tells it: "6.3 kHz".
QString Kilohertz(qint64 hertz);

// A product: each transmitter's channel with its coefficient (2 x CH 02 - CH 01: {2, 2},
// {-1, 1}), its order and its frequency. The site's other transmitters are channels -1, -2...,
// in the order they were given to the check, which names them (Report::others).
struct Product {
    struct Term {
        int coefficient;
        int channel;
    };
    std::array<Term, 3> terms{};
    int termCount = 0;
    int order = 3;
    qint64 hertz = 0;
    const Term* begin() const { return terms.data(); }
    const Term* end() const { return terms.data() + termCount; }
    // "2 × CH 02 − Security 3", the site's other transmitters named by `others`.
    QString Formula(const QStringList& others = {}) const;
};

// A product of that order and frequency, of those terms.
Product ProductOf(int order, qint64 hertz, std::initializer_list<Product::Term> terms);

// A channel's name, or another transmitter's (channel -1: the first of `others`).
QString SourceName(int channel, const QStringList& others);

struct Hit {
    int victim;
    Product product;
    qint64 awayHertz; // from the victim's centre
    Severity severity;
    // "hit by 2 × CH 02 − CH 01 = 462.6125 MHz, third order, 0.0 kHz away"
    QString Text(const QStringList& others = {}) const;
};

// Two transmitters closer together than the channel width of either.
struct Adjacent {
    int channel;
    int other; // below 0: another transmitter of the site
    qint64 apartHertz;
    // "CH 02 transmits 6.3 kHz from CH 01, closer than a channel's width"
    QString Text(const QStringList& others = {}) const;
    // The plan's pairs come twice, once from each side: this is the one a list shows.
    bool Listed() const { return other < 0 || channel < other; }
};

// How strict the check is: the distances as the channel's width gives them, or twice them.
enum class Margin { Normal, Strict };

struct Report {
    // The worst hits of each victim, at most as many as the check keeps of each, by victim,
    // then the nearest first (so critical first), then the lower order.
    QList<Hit> hits;
    // Every hit counted, of each victim hit.
    struct Count {
        int channel;
        int critical;
        int warnings;
    };
    QList<Count> counts;
    QList<Adjacent> adjacent;
    QStringList others; // the names of the site's other transmitters: channel -1 first
    QString TextOf(const Hit& hit) const { return hit.Text(others); }
    QString TextOf(const Adjacent& pair) const { return pair.Text(others); }
    int Critical() const; // every hit counted, not only those kept
    int Warnings() const;
    int HitCount(int channel) const;
    // The hits and adjacent transmitters of one channel, its worst first.
    QList<Hit> HitsOf(int channel) const;
    QList<Adjacent> AdjacentOf(int channel) const;
};

// Every product of the transmitters (distinct frequencies; a second one on a frequency adds
// none) of the orders the check computes.
QList<Product> Products(const QList<Transmitter>& transmitters);
// Whether the check finds no critical hit and no pair too close, as TallyOf(Check(...)) says,
// sooner.
bool IsClean(const QList<Transmitter>& transmitters, const QList<Receiver>& receivers,
             Margin margin = Margin::Normal);
// How many hits of each receiver the check keeps, the worst: a site of thousands of carriers
// makes millions of hits, counted but not kept. Of many receivers, each keeps fewer, so that
// all of them keep at most kKeptHitsAtMost (but three each, what a channel's mark names).
constexpr int kKeptHits = 500;
constexpr qsizetype kKeptHitsAtMost = 20'000;
// Which products the check makes: all of the orders above, or the two-tone third order (2A-B)
// alone, as coordination tools check a site of thousands of carriers.
enum class Orders { All, TwoToneThird };
Report Check(const QList<Transmitter>& transmitters, const QList<Receiver>& receivers,
             Margin margin = Margin::Normal, int keep = kKeptHits, Orders orders = Orders::All);

// The transmitters and receivers of a plan's channels: every valid channel receives, in the
// width of its mode (digital 6.25 kHz, narrow FM 12.5 kHz, else 25 kHz); a channel that may
// transmit transmits where it does: a repeater's channel (an offset or a split) where its
// handhelds do, on the input. A repeater that stands at the site (`repeaterHere`) also
// transmits on its output and receives on its input.
QList<Transmitter> TransmittersOf(const QStringList& entries, const QList<ChannelDetails>& details,
                                  const Services::Reading& reading);
QList<Receiver> ReceiversOf(const QStringList& entries, const QList<ChannelDetails>& details,
                            const Services::Reading& reading);
// The plan's check, at a site where `others` transmit too (channel 0 each, named): they hit
// the plan's channels, alone or with the plan's transmitters, but are not hit themselves.
Report CheckPlan(const QStringList& entries, const QList<ChannelDetails>& details,
                 const Services::Reading& reading, Margin margin = Margin::Normal,
                 const QList<Transmitter>& others = {});

// What a report counts: its critical hits, warnings and pairs of transmitters too close.
struct Tally {
    int critical = 0;
    int warnings = 0;
    int adjacent = 0;
    bool operator<(const Tally& other) const {
        return std::tie(critical, adjacent, warnings) <
               std::tie(other.critical, other.adjacent, other.warnings);
    }
    bool operator==(const Tally& other) const {
        return critical == other.critical && warnings == other.warnings &&
               adjacent == other.adjacent;
    }
    bool IsClean() const { return critical == 0 && adjacent == 0; }
};
Tally TallyOf(const Report& report);

// A frequency a channel could be given, with the settings it would start with.
struct Choice {
    QString entry;
    ChannelDetails details;
};
struct Ranked {
    int choice; // its place in the choices
    Tally added;
};
// Each choice put in `channel` of the plan, ranked by what it adds to the plan without that
// channel at its site (`others` transmit there too), cleanest first (ties in the choices'
// order).
QList<Ranked> Rank(const QStringList& entries, const QList<ChannelDetails>& details,
                   const Services::Reading& reading, int channel, const QList<Choice>& choices,
                   Margin margin = Margin::Normal, const QList<Transmitter>& others = {});
// The most of the choices, up to `room`, that together have no critical hit and no pair too
// close: an exact search (branch and bound: a set's subsets are clean too), started from the
// greedy set (each time the choice that adds the least, in the choices' order where they tie)
// and given at most `checks` checks of a set, some second's worth. Where the search was cut
// short, the largest set found so far, and `exhaustive` says so.
struct CleanFound {
    QList<int> chosen; // in the choices' order
    bool exhaustive = true;
};
constexpr int kCleanSearchChecks = 250'000; // about a second
// At a site where `others` transmit too, a set is clean with them.
CleanFound CleanSet(const QList<Choice>& choices, int room, const Services::Reading& reading,
                    Margin margin = Margin::Normal, int checks = kCleanSearchChecks,
                    const QList<Transmitter>& others = {});

} // namespace Intermod
