// Choosing frequencies free of intermodulation: each choice ranked by what it adds to a plan,
// and the largest clean set of choices, searched exactly where that ends in time.

#include "plan/Intermod.h"

#include <algorithm>

namespace Intermod {

namespace {

Tally Minus(const Tally& a, const Tally& b) {
    return {a.critical - b.critical, a.warnings - b.warnings, a.adjacent - b.adjacent};
}

} // namespace

QList<Ranked> Rank(const QStringList& entries, const QList<ChannelDetails>& details,
                   const Services::Reading& reading, int channel, const QList<Choice>& choices,
                   Margin margin, const QList<Transmitter>& others) {
    QStringList plan = entries;
    QList<ChannelDetails> held = details;
    while (held.size() < plan.size())
        held.append(ChannelDetails());
    plan[channel - 1].clear();
    held[channel - 1] = ChannelDetails();
    const Tally without = TallyOf(CheckPlan(plan, held, reading, margin, others));
    QList<Ranked> ranked;
    for (int at = 0; at < choices.size(); ++at) {
        plan[channel - 1] = choices.at(at).entry;
        held[channel - 1] = choices.at(at).details;
        ranked.append(
            {at, Minus(TallyOf(CheckPlan(plan, held, reading, margin, others)), without)});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& a, const Ranked& b) { return a.added < b.added; });
    return ranked;
}

namespace {

// The greedy clean set: each time the choice that adds the least.
QList<int> GreedyCleanSet(const QList<Choice>& choices, int room, const Services::Reading& reading,
                          Margin margin, const QList<Transmitter>& others) {
    QList<int> taken;
    QStringList entries;
    QList<ChannelDetails> details;
    QList<bool> left(choices.size(), true);
    while (taken.size() < room) {
        int best = -1;
        Tally bestAdds;
        const Tally now = TallyOf(CheckPlan(entries, details, reading, margin, others));
        for (int at = 0; at < choices.size(); ++at) {
            if (!left.at(at))
                continue;
            entries << choices.at(at).entry;
            details << choices.at(at).details;
            const Tally with = TallyOf(CheckPlan(entries, details, reading, margin, others));
            entries.removeLast();
            details.removeLast();
            const Tally adds = Minus(with, now);
            if (with.IsClean() && (best < 0 || adds < bestAdds)) {
                best = at;
                bestAdds = adds;
            }
        }
        if (best < 0)
            break;
        left[best] = false;
        taken << best;
        entries << choices.at(best).entry;
        details << choices.at(best).details;
    }
    return taken;
}

// The exact search: each choice's transmitters and receivers resolved once (the choice's place,
// plus one, as its channel), a set checked as the lists of its choices', with the site's other
// transmitters.
class CleanSearch {
public:
    CleanSearch(const QList<Choice>& choices, int room, const Services::Reading& reading,
                Margin margin, int checks, const QList<Transmitter>& others)
        : m_room(room), m_margin(margin), m_checksLeft(checks), m_others(others) {
        for (int at = 0; at < choices.size(); ++at) {
            const QStringList entry{choices.at(at).entry};
            const QList<ChannelDetails> held{choices.at(at).details};
            QList<Transmitter> sent = TransmittersOf(entry, held, reading);
            QList<Receiver> heard = ReceiversOf(entry, held, reading);
            for (Transmitter& each : sent)
                each.channel = at + 1;
            for (Receiver& each : heard)
                each.channel = at + 1;
            m_sent << sent;
            m_heard << heard;
        }
        // Which two choices are clean together: a clean set's every two are, so a candidate
        // that is not with one chosen is passed over without a check of the whole set.
        const qsizetype count = choices.size();
        m_pairClean = QList<QList<bool>>(count, QList<bool>(count, false));
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b)
                m_pairClean[a][b] = m_pairClean[b][a] = IsClean({a, b});
    }

    // Whether the search looked at every set.
    bool Run(QList<int>& best) {
        m_best = best;
        QList<int> alone;
        for (int at = 0; at < m_sent.size(); ++at)
            if (IsClean({at}))
                alone << at;
        QList<int> chosen;
        Grow(chosen, alone);
        best = m_best;
        return !m_cut;
    }

private:
    bool IsClean(const QList<int>& set) {
        --m_checksLeft;
        QList<Transmitter> sent = m_others;
        QList<Receiver> heard;
        for (const int at : set) {
            sent << m_sent.at(at);
            heard << m_heard.at(at);
        }
        return Intermod::IsClean(sent, heard, m_margin);
    }

    // How many of the candidates from `from` on a set can take at most: no two of one colour
    // (a greedy colouring, each colour's candidates not clean together) can both be in it.
    int MostOf(const QList<int>& candidates, qsizetype from) const {
        QList<QList<int>> colours;
        for (qsizetype at = from; at < candidates.size(); ++at) {
            const int candidate = candidates.at(at);
            auto colour = std::find_if(colours.begin(), colours.end(), [&](const QList<int>& of) {
                return std::none_of(of.cbegin(), of.cend(),
                                    [&](int other) { return m_pairClean.at(candidate).at(other); });
            });
            if (colour == colours.end())
                colours.append(QList<int>{candidate});
            else
                colour->append(candidate);
        }
        return int(colours.size());
    }

    // `chosen` is clean, and each of `candidates` (all after its last) is clean with it.
    void Grow(QList<int>& chosen, const QList<int>& candidates) {
        if (chosen.size() > m_best.size())
            m_best = chosen;
        if (chosen.size() >= m_room)
            return;
        for (qsizetype at = 0; at < candidates.size(); ++at) {
            // No larger set down this branch: the rest of the candidates cannot make one.
            if (m_best.size() >= m_room ||
                chosen.size() + (candidates.size() - at) <= m_best.size() ||
                chosen.size() + MostOf(candidates, at) <= m_best.size())
                return;
            if (m_checksLeft <= 0) {
                m_cut = true;
                return;
            }
            chosen << candidates.at(at);
            QList<int> next;
            for (qsizetype later = at + 1; later < candidates.size() && m_checksLeft > 0; ++later) {
                if (!m_pairClean.at(candidates.at(at)).at(candidates.at(later)))
                    continue;
                chosen << candidates.at(later);
                if (IsClean(chosen))
                    next << candidates.at(later);
                chosen.removeLast();
            }
            if (m_checksLeft <= 0)
                m_cut = true;
            else
                Grow(chosen, next);
            chosen.removeLast();
            if (m_cut)
                return;
        }
    }

    int m_room;
    Margin m_margin;
    int m_checksLeft;
    QList<Transmitter> m_others;
    bool m_cut = false;
    QList<QList<Transmitter>> m_sent;
    QList<QList<Receiver>> m_heard;
    QList<QList<bool>> m_pairClean;
    QList<int> m_best;
};

} // namespace

CleanFound CleanSet(const QList<Choice>& choices, int room, const Services::Reading& reading,
                    Margin margin, int checks, const QList<Transmitter>& others) {
    CleanFound found;
    found.chosen = GreedyCleanSet(choices, room, reading, margin, others);
    CleanSearch search(choices, room, reading, margin, checks, others);
    QList<int> best = found.chosen;
    found.exhaustive = search.Run(best);
    if (best.size() > found.chosen.size())
        found.chosen = best;
    std::sort(found.chosen.begin(), found.chosen.end());
    return found;
}

} // namespace Intermod
