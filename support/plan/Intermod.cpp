#include "plan/Intermod.h"

#include "plan/ChannelPlan.h"
#include "plan/PlanEntry.h"
#include "plan/Services.h"

#include <QCoreApplication>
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
        return QCoreApplication::translate("Intermod", "second order");
    case 3:
        return QCoreApplication::translate("Intermod", "third order");
    default:
        return QCoreApplication::translate("Intermod", "fifth order");
    }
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
            take(ProductOf(3, 2 * first - second, {{2, one}, {-1, two}}));
            take(ProductOf(5, 3 * first - 2 * second, {{3, one}, {-2, two}}));
            if (overAnOctave && first > second)
                take(ProductOf(2, first - second, {{1, one}, {-1, two}}));
            if (b < a)
                continue;
            if (overAnOctave)
                take(ProductOf(2, first + second, {{1, one}, {1, two}}));
            for (qsizetype c = 0; c < count; ++c)
                if (c != a && c != b)
                    take(ProductOf(3, first + second - at[c].hertz,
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

Product ProductOf(int order, qint64 hertz, std::initializer_list<Product::Term> terms) {
    Product product;
    product.order = order;
    product.hertz = hertz;
    for (const Product::Term& term : terms)
        product.terms[std::size_t(product.termCount++)] = term;
    return product;
}

QString GradeName(Severity severity) {
    return severity == Severity::Critical ? QCoreApplication::translate("Intermod", "critical")
                                          : QCoreApplication::translate("Intermod", "warning");
}

QString Kilohertz(qint64 hertz) {
    return QString::number(hertz / 1000.0, 'f', 1) + QStringLiteral(" kHz");
}

QString SourceName(int channel, const QStringList& others) {
    if (channel > 0)
        return ChannelPlan::ChannelName(channel);
    return others.value(-channel - 1,
                        QCoreApplication::translate("Intermod", "another transmitter"));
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
    return QCoreApplication::translate("Intermod", "hit by %1 = %2 MHz, %3, %4 away")
        .arg(product.Formula(others), Services::Megahertz(product.hertz), OrderName(product.order),
             Kilohertz(awayHertz));
}

QString Adjacent::Text(const QStringList& others) const {
    return QCoreApplication::translate("Intermod",
                                       "%1 transmits %2 from %3, closer than a channel's width")
        .arg(ChannelPlan::ChannelName(channel), Kilohertz(apartHertz), SourceName(other, others));
}

int Report::Critical() const {
    int critical = 0;
    for (const Count& count : counts)
        critical += count.critical;
    return critical;
}

int Report::Warnings() const {
    int warnings = 0;
    for (const Count& count : counts)
        warnings += count.warnings;
    return warnings;
}

int Report::HitCount(int channel) const {
    int hits = 0;
    for (const Count& count : counts)
        hits += count.channel == channel ? count.critical + count.warnings : 0;
    return hits;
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
