#include "plan/Intermod.h"

#include "plan/ChannelPlan.h"
#include "plan/PlanEntry.h"
#include "plan/Services.h"

#include <QHash>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <numeric>

namespace Intermod {

namespace {

QString OrderName(int order) {
    switch (order) {
    case 2:
        return QStringLiteral("second order");
    case 3:
        return QStringLiteral("third order");
    default:
        return QStringLiteral("fifth order");
    }
}

int Rank(Severity severity) {
    return severity == Severity::Critical ? 0 : 1;
}

// A transmitter's frequency once: a second channel on it adds no product of its own.
QList<Transmitter> Distinct(const QList<Transmitter>& transmitters) {
    QList<Transmitter> distinct;
    for (const Transmitter& transmitter : transmitters)
        if (std::none_of(distinct.begin(), distinct.end(),
                         [&](const Transmitter& kept) { return kept.hertz == transmitter.hertz; }))
            distinct << transmitter;
    return distinct;
}

Product Of(int order, qint64 hertz, std::initializer_list<Product::Term> terms) {
    Product product;
    product.order = order;
    product.hertz = hertz;
    for (const Product::Term& term : terms)
        product.terms[std::size_t(product.termCount++)] = term;
    return product;
}

// Every product of the transmitters, handed to `take`; the second order ones where the plan,
// its receivers among it (`receivers`), spans more than an octave.
template <typename Take>
void EachProduct(const QList<Transmitter>& at, Take take, const QList<Receiver>& receivers = {}) {
    const qsizetype count = at.size();
    if (count < 2)
        return;
    qint64 lowest = at.first().hertz;
    qint64 highest = lowest;
    for (const Transmitter& transmitter : at) {
        lowest = std::min(lowest, transmitter.hertz);
        highest = std::max(highest, transmitter.hertz);
    }
    for (const Receiver& receiver : receivers) {
        lowest = std::min(lowest, receiver.hertz);
        highest = std::max(highest, receiver.hertz);
    }
    const bool overAnOctave = highest > 2 * lowest;
    for (qsizetype a = 0; a < count; ++a) {
        const qint64 first = at[a].hertz;
        for (qsizetype b = 0; b < count; ++b) {
            if (a == b)
                continue;
            const qint64 second = at[b].hertz;
            const int one = at[a].channel;
            const int two = at[b].channel;
            take(Of(3, 2 * first - second, {{2, one}, {-1, two}}));
            take(Of(5, 3 * first - 2 * second, {{3, one}, {-2, two}}));
            if (overAnOctave && first > second)
                take(Of(2, first - second, {{1, one}, {-1, two}}));
            if (b < a)
                continue;
            if (overAnOctave)
                take(Of(2, first + second, {{1, one}, {1, two}}));
            for (qsizetype c = 0; c < count; ++c)
                if (c != a && c != b)
                    take(Of(3, first + second - at[c].hertz,
                            {{1, one}, {1, two}, {-1, at[c].channel}}));
        }
    }
}

qint64 WidthOf(RadioMode mode) {
    switch (mode) {
    case RadioMode::Digital:
        return 6'250;
    case RadioMode::NFM:
        return 12'500;
    default:
        return 25'000;
    }
}

} // namespace

QString GradeName(Severity severity) {
    return severity == Severity::Critical ? QStringLiteral("critical") : QStringLiteral("warning");
}

QString Kilohertz(qint64 hertz) {
    return QString::number(hertz / 1000.0, 'f', 1) + QStringLiteral(" kHz");
}

QString SourceName(int channel, const QStringList& others) {
    if (channel > 0)
        return ChannelPlan::ChannelName(channel);
    return others.value(-channel - 1, QStringLiteral("another transmitter"));
}

QString Product::Formula(const QStringList& others) const {
    QString text;
    for (const Term& term : *this) {
        const int size = std::abs(term.coefficient);
        if (!text.isEmpty())
            text += term.coefficient < 0 ? QStringLiteral(" − ") : QStringLiteral(" + ");
        else if (term.coefficient < 0)
            text += QStringLiteral("−");
        if (size > 1)
            text += QStringLiteral("%1 × ").arg(size);
        text += SourceName(term.channel, others);
    }
    return text;
}

QString Hit::Text(const QStringList& others) const {
    return QStringLiteral("hit by %1 = %2 MHz, %3, %4 away")
        .arg(product.Formula(others), Services::Megahertz(product.hertz), OrderName(product.order),
             Kilohertz(awayHertz));
}

QString Adjacent::Text(const QStringList& others) const {
    return QStringLiteral("%1 transmits %2 from %3, closer than a channel's width")
        .arg(ChannelPlan::ChannelName(channel), Kilohertz(apartHertz), SourceName(other, others));
}

int Report::Critical() const {
    return int(std::count_if(hits.begin(), hits.end(),
                             [](const Hit& hit) { return hit.severity == Severity::Critical; }));
}

int Report::Warnings() const {
    return int(hits.size()) - Critical();
}

QList<Hit> Report::HitsOf(int channel) const {
    QList<Hit> of;
    for (const Hit& hit : hits)
        if (hit.victim == channel)
            of << hit;
    return of;
}

QList<Adjacent> Report::AdjacentOf(int channel) const {
    QList<Adjacent> of;
    for (const Adjacent& pair : adjacent)
        if (pair.channel == channel)
            of << pair;
    return of;
}

QList<Product> Products(const QList<Transmitter>& transmitters) {
    QList<Product> products;
    EachProduct(Distinct(transmitters),
                [&products](const Product& product) { products << product; });
    return products;
}

Report Check(const QList<Transmitter>& given, const QList<Receiver>& receivers, Margin margin) {
    // The site's other transmitters are channels -1, -2... in their order, named by the report.
    Report report;
    QList<Transmitter> transmitters = given;
    for (Transmitter& transmitter : transmitters)
        if (transmitter.channel == 0) {
            report.others << transmitter.name;
            transmitter.channel = -int(report.others.size());
        }
    const qint64 factor = margin == Margin::Strict ? 2 : 1;
    QList<Receiver> byHertz = receivers;
    std::sort(byHertz.begin(), byHertz.end(),
              [](const Receiver& a, const Receiver& b) { return a.hertz < b.hertz; });
    qint64 widest = 0;
    QHash<int, qint64> widthOf;
    for (const Receiver& receiver : receivers) {
        widest = std::max(widest, receiver.widthHertz * factor);
        widthOf.insert(receiver.channel, receiver.widthHertz);
    }
    const QList<Transmitter> distinct = Distinct(transmitters);
    // What each transmitter a product is made of sends on: a channel of the plan on each of its
    // own (a repeater at the site on its input and its output), another transmitter of the
    // site on its one.
    // What each transmitter a product is made of sends on: a channel of the plan on each of its
    // own (a repeater at the site on its input and its output), another transmitter on its one.
    QHash<int, std::array<qint64, 2>> sentOn;
    for (const Transmitter& transmitter : transmitters) {
        const auto known = sentOn.constFind(transmitter.channel);
        sentOn.insert(
            transmitter.channel,
            {known == sentOn.cend() ? transmitter.hertz : (*known)[0], transmitter.hertz});
    }
    const auto sends = [&sentOn](const Product::Term& term, qint64 hertz) {
        const std::array<qint64, 2> own = sentOn.value(term.channel);
        return own[0] == hertz || own[1] == hertz;
    };
    QList<QList<Hit>> hitsOf(byHertz.size()); // of each receiver, in byHertz's order
    EachProduct(
        distinct,
        [&](const Product& product) {
            auto at = std::lower_bound(
                byHertz.begin(), byHertz.end(), product.hertz - widest,
                [](const Receiver& receiver, qint64 hertz) { return receiver.hertz < hertz; });
            for (; at != byHertz.end() && at->hertz <= product.hertz + widest; ++at) {
                const qint64 away = std::llabs(product.hertz - at->hertz);
                const qint64 width = at->widthHertz * factor;
                if (away > width)
                    continue;
                // A transmitter's own frequency is not hit by what it makes.
                if (std::any_of(product.begin(), product.end(),
                                [&](const Product::Term& term) { return sends(term, at->hertz); }))
                    continue;
                hitsOf[at - byHertz.begin()].append(
                    {at->channel, product, away,
                     2 * away <= width ? Severity::Critical : Severity::Warning});
            }
        },
        receivers);
    // By victim, then critical first, nearest first, each receiver's hits sorted on their own
    // (a dense plan has a hundred thousand of them).
    QList<qsizetype> byVictim(byHertz.size());
    std::iota(byVictim.begin(), byVictim.end(), 0);
    std::stable_sort(byVictim.begin(), byVictim.end(), [&byHertz](qsizetype a, qsizetype b) {
        return byHertz.at(a).channel < byHertz.at(b).channel;
    });
    for (const qsizetype receiver : byVictim) {
        QList<Hit>& hits = hitsOf[receiver];
        std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
            if (a.severity != b.severity)
                return Rank(a.severity) < Rank(b.severity);
            return a.awayHertz < b.awayHertz;
        });
        report.hits.append(hits);
    }
    // The plan's channels too close to each other, or to another transmitter of the site.
    for (const Transmitter& one : transmitters)
        for (const Transmitter& other : transmitters) {
            const qint64 apart = std::llabs(one.hertz - other.hertz);
            const qint64 width =
                std::max(widthOf.value(one.channel), widthOf.value(other.channel)) * factor;
            // Another transmitter of the site on a channel's own frequency is as close as can be;
            // two of the plan's channels on one frequency are a duplicate, marked as such.
            if (one.channel > 0 && one.channel != other.channel &&
                (apart > 0 || other.channel < 0) && apart < width)
                report.adjacent.append({one.channel, other.channel, apart});
        }
    return report;
}

namespace {

// A channel reached through a repeater, by an offset or a split: received on the repeater's
// output, transmitted on its input.
bool ThroughARepeater(const PlanEntry::Channel& resolved) {
    return resolved.transmitHertz && *resolved.transmitHertz != resolved.receiveHertz &&
           (resolved.duplex == QStringLiteral("+") || resolved.duplex == QStringLiteral("-") ||
            resolved.duplex == QStringLiteral("split"));
}

} // namespace

QList<Transmitter> TransmittersOf(const QStringList& entries, const QList<ChannelDetails>& details,
                                  const Services::Reading& reading) {
    QList<Transmitter> transmitters;
    for (int channel = 1; channel <= entries.size(); ++channel) {
        const ChannelDetails held = Details::At(details, channel - 1);
        const PlanEntry::Channel resolved =
            PlanEntry::ResolveChannel(entries.at(channel - 1), held, reading);
        if (!resolved.entry.IsValid() || !resolved.transmitHertz)
            continue;
        // The plan's radios transmit where they transmit: a repeater's channel on its input;
        // the repeater itself on the output, where it stands at the site.
        transmitters.append({channel, *resolved.transmitHertz});
        if (ThroughARepeater(resolved) && held.repeaterHere)
            transmitters.append({channel, resolved.receiveHertz});
    }
    return transmitters;
}

QList<Receiver> ReceiversOf(const QStringList& entries, const QList<ChannelDetails>& details,
                            const Services::Reading& reading) {
    QList<Receiver> receivers;
    for (int channel = 1; channel <= entries.size(); ++channel) {
        const ChannelDetails held = Details::At(details, channel - 1);
        const PlanEntry::Channel resolved =
            PlanEntry::ResolveChannel(entries.at(channel - 1), held, reading);
        if (!resolved.entry.IsValid())
            continue;
        receivers.append({channel, resolved.receiveHertz, WidthOf(resolved.mode)});
        // A repeater at the site listens on its input too.
        if (ThroughARepeater(resolved) && held.repeaterHere)
            receivers.append({channel, *resolved.transmitHertz, WidthOf(resolved.mode)});
    }
    return receivers;
}

Report CheckPlan(const QStringList& entries, const QList<ChannelDetails>& details,
                 const Services::Reading& reading, Margin margin,
                 const QList<Transmitter>& others) {
    return Check(TransmittersOf(entries, details, reading) + others,
                 ReceiversOf(entries, details, reading), margin);
}

Tally TallyOf(const Report& report) {
    return {report.Critical(), report.Warnings(),
            int(std::count_if(report.adjacent.begin(), report.adjacent.end(),
                              [](const Adjacent& pair) { return pair.Listed(); }))};
}

} // namespace Intermod
