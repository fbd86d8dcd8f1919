#pragma once

// The counting engine of the intermodulation check (IntermodCheck.cpp alone includes it): the
// transmitters' frequencies sorted, and the sums of their pairs, over which the products that
// land near a receiver are counted, and the worst of them made.

#include "plan/Intermod.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Intermod::Counting {

// A transmitter of the products: its frequency, its channel (-1, -2... another of the site's)
// and its place among the distinct frequencies in the order given (a pair's terms go in it).
struct Sent {
    qint64 hertz;
    int channel;
    int place;
};

// The sum of two transmitters' frequencies, by their places in the sorted list.
struct PairSum {
    qint64 sum;
    int low;
    int high;
};

qint64 FloorHalf(qint64 value) {
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}
qint64 CeilHalf(qint64 value) {
    return -FloorHalf(-value);
}

// The worst first: the nearest, then the lower order, then by the terms.
bool Worse(const Hit& a, const Hit& b) {
    if (a.awayHertz != b.awayHertz)
        return a.awayHertz < b.awayHertz;
    if (a.product.order != b.product.order)
        return a.product.order < b.product.order;
    if (a.product.termCount != b.product.termCount)
        return a.product.termCount < b.product.termCount;
    for (int at = 0; at < a.product.termCount; ++at) {
        const Product::Term& one = a.product.terms[std::size_t(at)];
        const Product::Term& two = b.product.terms[std::size_t(at)];
        if (one.coefficient != two.coefficient)
            return one.coefficient > two.coefficient;
        if (one.channel != two.channel)
            return one.channel < two.channel;
    }
    return false;
}

class Engine {
public:
    Engine(const QList<Transmitter>& transmitters, const QList<Receiver>& receivers, Orders orders)
        : m_all(orders == Orders::All) {
        // A frequency once: a second channel on it adds no product of its own.
        QSet<qint64> seen;
        for (const Transmitter& transmitter : transmitters)
            if (!seen.contains(transmitter.hertz)) {
                seen.insert(transmitter.hertz);
                m_sent.push_back({transmitter.hertz, transmitter.channel, int(m_sent.size())});
            }
        std::sort(m_sent.begin(), m_sent.end(),
                  [](const Sent& a, const Sent& b) { return a.hertz < b.hertz; });
        for (const Sent& each : m_sent)
            m_hertz.push_back(each.hertz);
        // What each channel sends on, every transmitter of it counted: a product is not a hit on
        // a frequency one of its terms' channels sends on.
        for (const Transmitter& transmitter : transmitters)
            m_channelsOn[transmitter.hertz].append(transmitter.channel);
        for (std::size_t at = 0; at < m_sent.size(); ++at)
            m_placesOf[m_sent[at].channel].append(int(at));
        // The second order where the plan, its receivers among it, spans more than an octave.
        if (!m_sent.empty()) {
            qint64 lowest = m_hertz.front();
            qint64 highest = m_hertz.back();
            for (const Receiver& receiver : receivers) {
                lowest = std::min(lowest, receiver.hertz);
                highest = std::max(highest, receiver.hertz);
            }
            m_secondOrder = m_all && m_sent.size() >= 2 && highest > 2 * lowest;
        }
        // The pairs' sums, for A + B - C and A + B: as many as the transmitters' pairs.
        for (std::size_t a = 0; m_all && a < m_sent.size(); ++a)
            for (std::size_t b = a + 1; b < m_sent.size(); ++b)
                m_sums.push_back({m_hertz[a] + m_hertz[b], int(a), int(b)});
        std::sort(m_sums.begin(), m_sums.end(),
                  [](const PairSum& x, const PairSum& y) { return x.sum < y.sum; });
        m_sumHertz.reserve(m_sums.size());
        for (const PairSum& pair : m_sums)
            m_sumHertz.push_back(pair.sum);
    }

    // The hits of one receiver: how many within its width and within half of it (critical),
    // and the worst `keep` of them.
    struct Of {
        int critical = 0;
        int warnings = 0;
        QList<Hit> worst;
    };
    Of HitsOf(const Receiver& receiver, qint64 width, int keep) {
        Exclude(receiver.hertz);
        Of of;
        const qint64 all = Count(receiver.hertz, width);
        const qint64 critical = Count(receiver.hertz, width / 2);
        of.critical = int(critical);
        of.warnings = int(all - critical);
        if (all == 0 || keep <= 0)
            return of;
        // Only those near enough to be the worst are made: the least of a few radii, each an
        // eighth of the one before, that holds at least `keep` of them; all nearer than the
        // next smaller one are kept, and of the rest between the two the worst.
        qint64 radius = width;
        qint64 count = all;
        qint64 inner = -1; // a radius within which fewer than `keep` lie; none: -1
        if (all > keep)
            for (const qint64 smaller :
                 {width / 2, width / 8, width / 64, width / 512, qint64(0)}) {
                const qint64 within =
                    smaller == width / 2 ? critical : Count(receiver.hertz, smaller);
                if (within < keep) {
                    inner = smaller;
                    break;
                }
                radius = smaller;
                count = within;
            }
        const auto hit = [&](const Product& product) {
            const qint64 away = std::llabs(product.hertz - receiver.hertz);
            return Hit{receiver.channel, product, away,
                       2 * away <= width ? Severity::Critical : Severity::Warning};
        };
        if (count <= 8 * qint64(keep)) {
            Each(receiver.hertz, radius, [&](const Product& product) {
                of.worst.append(hit(product));
                return true;
            });
        } else if (radius == 0) { // as many as are kept of those right on the receiver
            Each(receiver.hertz, 0, [&](const Product& product) {
                of.worst.append(hit(product));
                return of.worst.size() < keep;
            });
        } else {
            if (inner >= 0)
                Each(receiver.hertz, inner, [&](const Product& product) {
                    of.worst.append(hit(product));
                    return true;
                });
            // The worst of those between the two radii: the least bad of those kept on top.
            std::vector<Hit> between;
            const std::size_t room = std::size_t(keep) - std::size_t(of.worst.size());
            Each(receiver.hertz, radius, [&](const Product& product) {
                if (std::llabs(product.hertz - receiver.hertz) <= inner)
                    return true;
                Hit next = hit(product);
                if (between.size() < room) {
                    between.push_back(next);
                    std::push_heap(between.begin(), between.end(), Worse);
                } else if (Worse(next, between.front())) {
                    std::pop_heap(between.begin(), between.end(), Worse);
                    between.back() = next;
                    std::push_heap(between.begin(), between.end(), Worse);
                }
                return true;
            });
            for (const Hit& each : between)
                of.worst.append(each);
        }
        std::sort(of.worst.begin(), of.worst.end(), Worse);
        if (of.worst.size() > keep)
            of.worst.resize(keep);
        return of;
    }

    // The hits of each receiver (in the order given) of the two-tone third order alone, made
    // once each: for each transmitter A, its products 2A - B go down as B goes up, and so does
    // the window of receivers they land on. Thousands of carriers make more receivers than a
    // product lands near, and this is quicker than counting for each receiver.
    std::vector<Of> TwoToneOfEach(const QList<Receiver>& receivers, qint64 factor, int keep) {
        const std::size_t count = std::size_t(receivers.size());
        std::vector<Of> of(count);
        if (count == 0 || m_sent.size() < 2)
            return of;
        std::vector<int> byHertz(count);
        for (std::size_t at = 0; at < count; ++at)
            byHertz[at] = int(at);
        std::sort(byHertz.begin(), byHertz.end(),
                  [&](int a, int b) { return receivers.at(a).hertz < receivers.at(b).hertz; });
        std::vector<qint64> heard(count);
        std::vector<qint64> wide(count);
        qint64 widest = 0;
        std::vector<std::vector<int>> excluded(count);
        for (std::size_t at = 0; at < count; ++at) {
            const Receiver& receiver = receivers.at(byHertz[at]);
            heard[at] = receiver.hertz;
            wide[at] = receiver.widthHertz * factor;
            widest = std::max(widest, wide[at]);
            Exclude(receiver.hertz);
            excluded[at] = m_excluded;
        }
        // Of each receiver by frequency: its counts, and its worst as a heap, the least bad on top.
        std::vector<int> critical(count);
        std::vector<int> warnings(count);
        std::vector<std::vector<Hit>> worst(count);
        for (int a = 0; a < int(m_sent.size()); ++a) {
            const qint64 first = m_hertz[std::size_t(a)];
            const auto [from, to] =
                Range(2 * first - heard.back() - widest, 2 * first - heard.front() + widest);
            int top = int(count) - 1; // the highest receiver a product may still land on
            for (int b = from; b < to; ++b) {
                if (b == a)
                    continue;
                const qint64 product = 2 * first - m_hertz[std::size_t(b)];
                while (top >= 0 && heard[std::size_t(top)] > product + widest)
                    --top;
                for (int at = top; at >= 0 && heard[std::size_t(at)] >= product - widest; --at) {
                    const qint64 width = wide[std::size_t(at)];
                    const qint64 away = std::llabs(product - heard[std::size_t(at)]);
                    if (away > width)
                        continue;
                    const std::vector<int>& out = excluded[std::size_t(at)];
                    if (std::find(out.begin(), out.end(), a) != out.end() ||
                        std::find(out.begin(), out.end(), b) != out.end())
                        continue;
                    (2 * away <= width ? critical : warnings)[std::size_t(at)] += 1;
                    std::vector<Hit>& heap = worst[std::size_t(at)];
                    if (int(heap.size()) >= keep) {
                        // Of the kept, the least bad is on top: a hit no worse than it is
                        // counted and let go, told without being made (every hit here is of
                        // the same order and terms, 2 x one - another: Worse's channels decide).
                        if (keep <= 0 || away > heap.front().awayHertz)
                            continue;
                        const std::array<Product::Term, 3>& top = heap.front().product.terms;
                        const int one = m_sent[std::size_t(a)].channel;
                        const int other = m_sent[std::size_t(b)].channel;
                        if (away == heap.front().awayHertz &&
                            !(one != top[0].channel ? one < top[0].channel
                                                    : other < top[1].channel))
                            continue;
                    }
                    Hit hit{receivers.at(byHertz[std::size_t(at)]).channel,
                            {},
                            away,
                            2 * away <= width ? Severity::Critical : Severity::Warning};
                    hit.product.hertz = product;
                    hit.product.terms[0] = {2, m_sent[std::size_t(a)].channel};
                    hit.product.terms[1] = {-1, m_sent[std::size_t(b)].channel};
                    hit.product.termCount = 2;
                    if (int(heap.size()) < keep) {
                        heap.push_back(hit);
                        std::push_heap(heap.begin(), heap.end(), Worse);
                    } else if (Worse(hit, heap.front())) {
                        std::pop_heap(heap.begin(), heap.end(), Worse);
                        heap.back() = hit;
                        std::push_heap(heap.begin(), heap.end(), Worse);
                    }
                }
            }
        }
        for (std::size_t at = 0; at < count; ++at) {
            Of& each = of[std::size_t(byHertz[at])];
            each.critical = critical[at];
            each.warnings = warnings[at];
            std::sort(worst[at].begin(), worst[at].end(), Worse);
            for (const Hit& hit : worst[at])
                each.worst.append(hit);
        }
        return of;
    }

    // Whether a product lands within half the receiver's width: a critical hit.
    bool HitCritically(const Receiver& receiver, qint64 width) {
        Exclude(receiver.hertz);
        return Count(receiver.hertz, width / 2) > 0;
    }

private:
    // The transmitters whose channel sends on the receiver's frequency: no term of a hit there.
    void Exclude(qint64 hertz) {
        m_excluded.clear();
        for (const int channel : m_channelsOn.value(hertz))
            for (const int at : m_placesOf.value(channel))
                if (std::find(m_excluded.begin(), m_excluded.end(), at) == m_excluded.end())
                    m_excluded.push_back(at);
    }
    bool Excluded(int at) const {
        return std::find(m_excluded.begin(), m_excluded.end(), at) != m_excluded.end();
    }

    // The sorted places whose frequency lies in [low, high].
    std::pair<int, int> Range(qint64 low, qint64 high) const {
        const auto first = std::lower_bound(m_hertz.begin(), m_hertz.end(), low);
        const auto last = std::upper_bound(first, m_hertz.end(), high);
        return {int(first - m_hertz.begin()), int(last - m_hertz.begin())};
    }
    std::pair<int, int> SumRange(qint64 low, qint64 high) const {
        const auto first =
            std::lower_bound(m_sums.begin(), m_sums.end(), low,
                             [](const PairSum& pair, qint64 value) { return pair.sum < value; });
        const auto last =
            std::upper_bound(first, m_sums.end(), high,
                             [](qint64 value, const PairSum& pair) { return value < pair.sum; });
        return {int(first - m_sums.begin()), int(last - m_sums.begin())};
    }
    // How many transmitters, none excluded, lie in [low, high].
    qint64 CountIn(qint64 low, qint64 high) const { return Counted(Range(low, high)); }
    // How many pairs, neither of them excluded, sum to [low, high].
    qint64 PairsIn(qint64 low, qint64 high) const {
        return PairsIn(SumRange(low, high), low, high);
    }
    // The same, of the sums' places in [low, high] found already.
    qint64 PairsIn(std::pair<int, int> places, qint64 low, qint64 high) const {
        const auto [first, last] = places;
        qint64 count = last - first;
        for (std::size_t one = 0; one < m_excluded.size(); ++one) {
            const qint64 hertz = m_hertz[std::size_t(m_excluded[one])];
            const auto [from, to] = Range(low - hertz, high - hertz);
            count -= to - from;
            count += (2 * hertz >= low && 2 * hertz <= high) ? 1 : 0; // no pair with itself
            for (std::size_t two = one + 1; two < m_excluded.size(); ++two) {
                const qint64 both = hertz + m_hertz[std::size_t(m_excluded[two])];
                count += (both >= low && both <= high) ? 1 : 0; // taken off twice
            }
        }
        return count;
    }

    // How many products land within `radius` of `hertz`.
    qint64 Count(qint64 hertz, qint64 radius) const {
        const qint64 low = hertz - radius;
        const qint64 high = hertz + radius;
        const auto within = [&](qint64 value) { return value >= low && value <= high; };
        // The anchors go up in frequency, and so do the ranges of 2A - B, 3A - 2B and A - B:
        // each is a window swept along the transmitters once.
        Sweep twice(m_hertz);
        Sweep thrice(m_hertz);
        Sweep less(m_hertz);
        // The pairs' sums too, though the window passes most of them by: it gallops.
        Gallop sums(m_sumHertz);
        const qint64 near = CountIn(low, high);
        qint64 count = 0;
        for (std::size_t a = 0; a < m_sent.size(); ++a) {
            if (Excluded(int(a)))
                continue;
            const qint64 first = m_hertz[a];
            const qint64 self = within(first) ? 1 : 0; // 2A - A and 3A - 2A are A
            count += Counted(twice.To(2 * first - high, 2 * first - low)) - self;
            if (!m_all)
                continue;
            count +=
                Counted(thrice.To(CeilHalf(3 * first - high), FloorHalf(3 * first - low))) - self;
            if (m_secondOrder)
                count += Counted(less.To(first - high, first - low));
            // A + B - C, this one C: the pairs of the others.
            count += PairsIn(sums.To(first + low, first + high), first + low, first + high) -
                     (near - self);
        }
        if (m_secondOrder)
            count += PairsIn(low, high);
        return count;
    }

    // A window over sorted values whose bounds only go up, far apart: each bound found by
    // doubling steps from where it was, then halving them, so that a window that moves past
    // hundreds of values costs a few looks near each other, not a search of them all.
    class Gallop {
    public:
        explicit Gallop(const std::vector<qint64>& values) : m_values(values) {}
        std::pair<int, int> To(qint64 low, qint64 high) {
            m_first = Past(m_first, [low](qint64 value) { return value < low; });
            m_last =
                Past(std::max(m_last, m_first), [high](qint64 value) { return value <= high; });
            return {m_first, m_last};
        }

    private:
        // The first place from `from` on whose value is not `before`.
        template <typename Before> int Past(int from, Before before) const {
            const std::size_t size = m_values.size();
            std::size_t known = std::size_t(from); // its value is before
            if (known >= size || !before(m_values[known]))
                return from;
            std::size_t step = 1;
            while (known + step < size && before(m_values[known + step])) {
                known += step;
                step *= 2;
            }
            const auto first = m_values.begin() + std::ptrdiff_t(known + 1);
            const auto end = m_values.begin() + std::ptrdiff_t(std::min(size, known + step));
            return int(std::partition_point(first, end, before) - m_values.begin());
        }

        const std::vector<qint64>& m_values;
        int m_first = 0;
        int m_last = 0;
    };

    // A window over sorted frequencies whose bounds only go up: the places in [low, high].
    class Sweep {
    public:
        explicit Sweep(const std::vector<qint64>& hertz) : m_hertz(hertz) {}
        std::pair<int, int> To(qint64 low, qint64 high) {
            const int size = int(m_hertz.size());
            while (m_first < size && m_hertz[std::size_t(m_first)] < low)
                ++m_first;
            m_last = std::max(m_last, m_first);
            while (m_last < size && m_hertz[std::size_t(m_last)] <= high)
                ++m_last;
            return {m_first, m_last};
        }

    private:
        const std::vector<qint64>& m_hertz;
        int m_first = 0;
        int m_last = 0;
    };
    // How many of a range's places are not excluded.
    qint64 Counted(std::pair<int, int> range) const {
        qint64 count = range.second - range.first;
        for (const int at : m_excluded)
            count -= (at >= range.first && at < range.second) ? 1 : 0;
        return count;
    }

    // Each product within `radius` of `hertz`, its terms in the order the check names them, until
    // `take` answers false.
    template <typename Take> void Each(qint64 hertz, qint64 radius, Take take) const {
        const qint64 low = hertz - radius;
        const qint64 high = hertz + radius;
        // A pair's terms in the order the transmitters were given.
        const auto ordered = [this](int one, int two) {
            return m_sent[std::size_t(one)].place < m_sent[std::size_t(two)].place
                       ? std::make_pair(one, two)
                       : std::make_pair(two, one);
        };
        const auto channel = [this](int at) { return m_sent[std::size_t(at)].channel; };
        // Each of a range's transmitters but `skip` and those excluded; false once `visit` says
        // to stop.
        const auto each = [&](std::pair<int, int> range, int skip, auto&& visit) {
            for (int b = range.first; b < range.second; ++b)
                if (b != skip && !Excluded(b) && !visit(b))
                    return false;
            return true;
        };
        Sweep twice(m_hertz);
        Sweep thrice(m_hertz);
        Sweep less(m_hertz);
        for (int a = 0; a < int(m_sent.size()); ++a) {
            if (Excluded(a))
                continue;
            const qint64 first = m_hertz[std::size_t(a)];
            if (!each(twice.To(2 * first - high, 2 * first - low), a, [&](int b) {
                    return take(ProductOf(3, 2 * first - m_hertz[std::size_t(b)],
                                          {{2, channel(a)}, {-1, channel(b)}}));
                }))
                return;
            if (!m_all)
                continue;
            if (!each(thrice.To(CeilHalf(3 * first - high), FloorHalf(3 * first - low)), a,
                      [&](int b) {
                          return take(ProductOf(5, 3 * first - 2 * m_hertz[std::size_t(b)],
                                                {{3, channel(a)}, {-2, channel(b)}}));
                      }))
                return;
            if (m_secondOrder && !each(less.To(first - high, first - low), a, [&](int b) {
                    return take(ProductOf(2, first - m_hertz[std::size_t(b)],
                                          {{1, channel(a)}, {-1, channel(b)}}));
                }))
                return;
            const auto [from, to] = SumRange(first + low, first + high);
            for (int at = from; at < to; ++at) {
                const PairSum& pair = m_sums[std::size_t(at)];
                if (pair.low == a || pair.high == a || Excluded(pair.low) || Excluded(pair.high))
                    continue;
                const auto [one, two] = ordered(pair.low, pair.high);
                if (!take(ProductOf(3, pair.sum - first,
                                    {{1, channel(one)}, {1, channel(two)}, {-1, channel(a)}})))
                    return;
            }
        }
        if (!m_secondOrder)
            return;
        const auto [from, to] = SumRange(low, high);
        for (int at = from; at < to; ++at) {
            const PairSum& pair = m_sums[std::size_t(at)];
            if (Excluded(pair.low) || Excluded(pair.high))
                continue;
            const auto [one, two] = ordered(pair.low, pair.high);
            if (!take(ProductOf(2, pair.sum, {{1, channel(one)}, {1, channel(two)}})))
                return;
        }
    }

    std::vector<Sent> m_sent; // by frequency
    std::vector<qint64> m_hertz;
    std::vector<PairSum> m_sums;    // by sum
    std::vector<qint64> m_sumHertz; // the same sums alone, for the searches
    QHash<qint64, QList<int>> m_channelsOn;
    QHash<int, QList<int>> m_placesOf; // each channel's places in m_sent
    bool m_all;                        // every order, not the two-tone third alone
    bool m_secondOrder = false;
    std::vector<int> m_excluded; // of the receiver looked at
};

} // namespace Intermod::Counting
