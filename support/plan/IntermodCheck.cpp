// The check itself, for a plan of 27 channels as for a site of thousands of carriers: the
// products landing on each receiver are counted, not made one by one, over the transmitters'
// frequencies sorted (and the sums of their pairs, for the three-tone and the second-order
// sums), and only the worst of each receiver are made and kept. Time goes with the
// transmitters and the receivers, memory with the transmitters' pairs and the hits kept, never
// with the products.

#include "plan/Intermod.h"

#include "plan/IntermodEngine.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Intermod {

using Counting::Engine;

namespace {

// The site's other transmitters as channels -1, -2... in their order; `names` gets their names.
QList<Transmitter> Numbered(const QList<Transmitter>& given, QStringList& names) {
    QList<Transmitter> transmitters = given;
    for (Transmitter& transmitter : transmitters)
        if (transmitter.channel == 0) {
            names << transmitter.name;
            transmitter.channel = -int(names.size());
        }
    return transmitters;
}

// The transmitters whose products reach the plan's receivers.
QList<Transmitter> Mixing(const QList<Transmitter>& transmitters) {
    QList<Transmitter> mixing;
    for (const Transmitter& transmitter : transmitters)
        if (transmitter.mixes)
            mixing.append(transmitter);
    return mixing;
}

// Each of the plan's channels too close to another transmitter, the plan's or the site's, in
// the transmitters' order, each one's others in theirs. Only those within the widest channel's
// width are looked at: a site of thousands of carriers has millions of pairs.
template <typename Take>
void EachTooClose(const QList<Transmitter>& transmitters, const QList<Receiver>& receivers,
                  qint64 factor, Take take) {
    QHash<int, qint64> widthOf;
    for (const Receiver& receiver : receivers)
        widthOf.insert(receiver.channel, receiver.widthHertz);
    std::vector<qint64> width(std::size_t(transmitters.size()));
    std::vector<int> byHertz(std::size_t(transmitters.size()));
    qint64 widest = 0;
    for (qsizetype at = 0; at < transmitters.size(); ++at) {
        width[std::size_t(at)] = widthOf.value(transmitters.at(at).channel) * factor;
        widest = std::max(widest, width[std::size_t(at)]);
        byHertz[std::size_t(at)] = int(at);
    }
    const auto hertzAt = [&](int at) { return transmitters.at(at).hertz; };
    std::stable_sort(byHertz.begin(), byHertz.end(),
                     [&](int a, int b) { return hertzAt(a) < hertzAt(b); });
    std::vector<int> near;
    for (qsizetype at = 0; at < transmitters.size(); ++at) {
        const Transmitter& one = transmitters.at(at);
        if (one.channel <= 0)
            continue;
        const auto from =
            std::lower_bound(byHertz.begin(), byHertz.end(), one.hertz - widest,
                             [&](int other, qint64 hertz) { return hertzAt(other) < hertz; });
        near.clear();
        for (auto it = from; it != byHertz.end() && hertzAt(*it) <= one.hertz + widest; ++it)
            near.push_back(*it);
        std::sort(near.begin(), near.end());
        for (const int index : near) {
            const Transmitter& other = transmitters.at(index);
            const qint64 apart = std::llabs(one.hertz - other.hertz);
            const qint64 within = std::max(width[std::size_t(at)], width[std::size_t(index)]);
            // Another transmitter of the site on a channel's own frequency is as close as can be;
            // two of the plan's channels on one frequency are a duplicate, marked as such.
            if (one.channel != other.channel && (apart > 0 || other.channel < 0) && apart < within)
                take(Adjacent{one.channel, other.channel, apart});
        }
    }
}

qint64 FactorOf(Margin margin) {
    return margin == Margin::Strict ? 2 : 1;
}

} // namespace

bool IsClean(const QList<Transmitter>& given, const QList<Receiver>& receivers, Margin margin) {
    QStringList names;
    const QList<Transmitter> transmitters = Numbered(given, names);
    bool tooClose = false;
    EachTooClose(transmitters, receivers, FactorOf(margin),
                 [&tooClose](const Adjacent&) { tooClose = true; });
    if (tooClose)
        return false;
    Engine engine(Mixing(transmitters), receivers, Orders::All);
    return std::none_of(receivers.begin(), receivers.end(), [&](const Receiver& receiver) {
        return engine.HitCritically(receiver, receiver.widthHertz * FactorOf(margin));
    });
}

Report Check(const QList<Transmitter>& given, const QList<Receiver>& receivers, Margin margin,
             int keep, Orders orders) {
    Report report;
    const QList<Transmitter> transmitters = Numbered(given, report.others);
    const qint64 factor = FactorOf(margin);
    Engine engine(Mixing(transmitters), receivers, orders);
    // By victim, then worst first; a channel heard on two frequencies (a repeater at the site)
    // lower first.
    QList<Receiver> byVictim = receivers;
    std::stable_sort(byVictim.begin(), byVictim.end(), [](const Receiver& a, const Receiver& b) {
        return a.channel != b.channel ? a.channel < b.channel : a.hertz < b.hertz;
    });
    // Of a site of thousands of receivers, fewer of each: what all of them keep stays within
    // a budget, and never below the three a channel's mark names.
    const int kept =
        std::max(std::min(keep, int(kKeptHitsAtMost / std::max<qsizetype>(1, receivers.size()))),
                 std::min(keep, 3));
    std::vector<Engine::Of> each;
    if (orders == Orders::TwoToneThird)
        each = engine.TwoToneOfEach(byVictim, factor, kept);
    else
        for (const Receiver& receiver : byVictim)
            each.push_back(engine.HitsOf(receiver, receiver.widthHertz * factor, kept));
    for (qsizetype at = 0; at < byVictim.size(); ++at) {
        Engine::Of& of = each[std::size_t(at)];
        if (of.critical + of.warnings == 0)
            continue;
        report.counts.append({byVictim.at(at).channel, of.critical, of.warnings});
        report.hits.append(std::move(of.worst));
    }
    EachTooClose(transmitters, receivers, factor,
                 [&report](const Adjacent& pair) { report.adjacent.append(pair); });
    return report;
}

} // namespace Intermod
