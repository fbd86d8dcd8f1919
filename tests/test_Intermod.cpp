// Intermodulation of the plan's transmitters: the products the literature gives, how many there
// are, which channel each lands on and how near, and the largest sets of a service's channels
// free of critical hits.

#include "plan/ChannelPlan.h"
#include "plan/Intermod.h"
#include "plan/Services.h"

#include <QMap>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <climits>
#include <random>

#include "TestEntries.h"

using namespace TestSupport;
using Intermod::Severity;

namespace {

QList<Intermod::Transmitter> TransmittersAt(const QList<qint64>& hertz) {
    QList<Intermod::Transmitter> transmitters;
    for (int at = 0; at < hertz.size(); ++at)
        transmitters.append({at + 1, hertz.at(at)});
    return transmitters;
}

QList<qint64> FrequenciesOfOrder(const QList<Intermod::Product>& products, int order) {
    QList<qint64> hertz;
    for (const Intermod::Product& product : products)
        if (product.order == order)
            hertz << product.hertz;
    std::sort(hertz.begin(), hertz.end());
    hertz.erase(std::unique(hertz.begin(), hertz.end()), hertz.end());
    return hertz;
}

const Services::Service& ServiceNamed(const char* name) {
    for (const Services::Service* service : Services::All())
        if (qstrcmp(service->name, name) == 0)
            return *service;
    qFatal("no service %s", name);
}

// The check as a textbook gives it: every product of the distinct frequencies made, each
// against every receiver; a product is no hit on a frequency one of its terms' channels sends
// on. Each receiver's hits, unsorted.
QList<QList<Intermod::Hit>> TextbookHits(const QList<Intermod::Transmitter>& transmitters,
                                         const QList<Intermod::Receiver>& receivers, qint64 factor,
                                         bool twoToneThirdOnly) {
    QList<Intermod::Transmitter> distinct;
    for (const Intermod::Transmitter& transmitter : transmitters)
        if (std::none_of(distinct.begin(), distinct.end(), [&](const Intermod::Transmitter& kept) {
                return kept.hertz == transmitter.hertz;
            }))
            distinct << transmitter;
    qint64 lowest = LLONG_MAX;
    qint64 highest = 0;
    for (const Intermod::Transmitter& each : distinct) {
        lowest = std::min(lowest, each.hertz);
        highest = std::max(highest, each.hertz);
    }
    for (const Intermod::Receiver& each : receivers) {
        lowest = std::min(lowest, each.hertz);
        highest = std::max(highest, each.hertz);
    }
    const bool octave = distinct.size() >= 2 && highest > 2 * lowest;
    QList<Intermod::Product> products;
    const auto add = [&](int order, qint64 hertz, QList<Intermod::Product::Term> terms) {
        Intermod::Product product;
        product.order = order;
        product.hertz = hertz;
        for (const Intermod::Product::Term& term : terms)
            product.terms[std::size_t(product.termCount++)] = term;
        products << product;
    };
    for (qsizetype a = 0; a < distinct.size(); ++a)
        for (qsizetype b = 0; b < distinct.size(); ++b) {
            if (a == b)
                continue;
            const Intermod::Transmitter& one = distinct.at(a);
            const Intermod::Transmitter& two = distinct.at(b);
            add(3, 2 * one.hertz - two.hertz, {{2, one.channel}, {-1, two.channel}});
            if (twoToneThirdOnly)
                continue;
            add(5, 3 * one.hertz - 2 * two.hertz, {{3, one.channel}, {-2, two.channel}});
            if (octave && one.hertz > two.hertz)
                add(2, one.hertz - two.hertz, {{1, one.channel}, {-1, two.channel}});
            if (b < a)
                continue;
            if (octave)
                add(2, one.hertz + two.hertz, {{1, one.channel}, {1, two.channel}});
            for (qsizetype c = 0; c < distinct.size(); ++c)
                if (c != a && c != b)
                    add(3, one.hertz + two.hertz - distinct.at(c).hertz,
                        {{1, one.channel}, {1, two.channel}, {-1, distinct.at(c).channel}});
        }
    QList<QList<Intermod::Hit>> hits;
    for (const Intermod::Receiver& receiver : receivers) {
        QList<Intermod::Hit> of;
        const qint64 width = receiver.widthHertz * factor;
        for (const Intermod::Product& product : products) {
            const qint64 away = std::llabs(product.hertz - receiver.hertz);
            const bool own = std::any_of(product.begin(), product.end(), [&](const auto& term) {
                return std::any_of(transmitters.begin(), transmitters.end(), [&](const auto& t) {
                    return t.channel == term.channel && t.hertz == receiver.hertz;
                });
            });
            if (away <= width && !own)
                of.append({receiver.channel, product, away,
                           2 * away <= width ? Severity::Critical : Severity::Warning});
        }
        hits << of;
    }
    return hits;
}

// A hit as the comparison tells it: where it lands, how far, its order and formula.
QString Told(const Intermod::Hit& hit) {
    return QStringLiteral("CH %1 %2 %3 %4 %5")
        .arg(hit.victim)
        .arg(hit.product.Formula({"S1", "S2", "S3"}))
        .arg(hit.product.hertz)
        .arg(hit.awayHertz)
        .arg(Intermod::GradeName(hit.severity));
}

// The largest subset of the channels whose plan has no critical hit, by an exact search.
int LargestCleanSet(const QList<qint64>& channels, qint64 width) {
    int best = 0;
    QList<qint64> chosen;
    const std::function<void(int)> search = [&](int next) {
        if (chosen.size() + (channels.size() - next) <= best)
            return;
        if (next == channels.size()) {
            best = std::max(best, int(chosen.size()));
            return;
        }
        chosen << channels.at(next);
        QList<Intermod::Receiver> receivers;
        for (int at = 0; at < chosen.size(); ++at)
            receivers.append({at + 1, chosen.at(at), width});
        if (Intermod::Check(TransmittersAt(chosen), receivers).Critical() == 0)
            search(next + 1);
        chosen.removeLast();
        search(next + 1);
    };
    search(0);
    return best;
}

} // namespace

class TestIntermod : public QObject {
    Q_OBJECT

private slots:
    // Two carriers give their third-order products 2A-B and 2B-A (and, of the fifth order,
    // 3A-2B and 3B-2A); second-order ones only across an octave.
    void productsOfTwoCarriers_data() {
        QTest::addColumn<QList<qint64>>("carriers");
        QTest::addColumn<QList<qint64>>("third");
        QTest::addColumn<QList<qint64>>("fifth");
        QTest::addColumn<QList<qint64>>("second");
        QTest::newRow("501 and 502 MHz")
            << QList<qint64>{501'000'000, 502'000'000} << QList<qint64>{500'000'000, 503'000'000}
            << QList<qint64>{499'000'000, 504'000'000} << QList<qint64>{};
        QTest::newRow("600 and 606 MHz")
            << QList<qint64>{600'000'000, 606'000'000} << QList<qint64>{594'000'000, 612'000'000}
            << QList<qint64>{588'000'000, 618'000'000} << QList<qint64>{};
        QTest::newRow("150 and 450 MHz, over an octave")
            << QList<qint64>{150'000'000, 450'000'000} << QList<qint64>{-150'000'000, 750'000'000}
            << QList<qint64>{-450'000'000, 1'050'000'000}
            << QList<qint64>{300'000'000, 600'000'000};
    }
    void productsOfTwoCarriers() {
        QFETCH(QList<qint64>, carriers);
        QFETCH(QList<qint64>, third);
        QFETCH(QList<qint64>, fifth);
        QFETCH(QList<qint64>, second);
        const QList<Intermod::Product> products = Intermod::Products(TransmittersAt(carriers));
        QCOMPARE(FrequenciesOfOrder(products, 3), third);
        QCOMPARE(FrequenciesOfOrder(products, 5), fifth);
        QCOMPARE(FrequenciesOfOrder(products, 2), second);
    }

    // N carriers give N²(N-1)/2 third-order products; a second channel on a frequency adds none.
    void thirdOrderCount_data() {
        QTest::addColumn<int>("count");
        for (const int count : {2, 3, 5, 27})
            QTest::addRow("%d carriers", count) << count;
    }
    void thirdOrderCount() {
        QFETCH(int, count);
        QList<qint64> hertz;
        for (int at = 0; at < count; ++at)
            hertz << 462'550'000 + qint64(at) * 12'500;
        hertz << hertz.first();
        const QList<Intermod::Product> products = Intermod::Products(TransmittersAt(hertz));
        QCOMPARE(std::count_if(products.begin(), products.end(),
                               [](const Intermod::Product& p) { return p.order == 3; }),
                 qsizetype(count) * count * (count - 1) / 2);
    }

    // FRS 1-3 typed into channels 1-3: 2 × CH 02 − CH 01 lands on channel 3 and 2 × CH 02 −
    // CH 03 on channel 1, both critical; channel 3 moved to 462.7125 clears every hit.
    void threeFrsChannels() {
        QStringList entries = Padded({"462.5625", "462.5875", "462.6125"});
        const Intermod::Report report = Intermod::CheckPlan(entries, {}, {});
        QCOMPARE(report.Critical(), 2);
        QCOMPARE(report.HitsOf(3).size(), 1);
        QCOMPARE(report.HitsOf(3).first().Text(),
                 QStringLiteral("hit by 2 × CH 02 − CH 01 = 462.6125 MHz, third order, 0.0 kHz "
                                "away"));
        QCOMPARE(report.HitsOf(1).first().Text(),
                 QStringLiteral("hit by 2 × CH 02 − CH 03 = 462.5625 MHz, third order, 0.0 kHz "
                                "away"));
        QVERIFY(report.HitsOf(2).isEmpty());
        entries[2] = QStringLiteral("462.7125");
        const Intermod::Report moved = Intermod::CheckPlan(entries, {}, {});
        QCOMPARE(moved.hits.size(), 0);
        QCOMPARE(moved.adjacent.size(), 0);
    }

    // How near a product lands grades it by the channel's width: within half of it critical,
    // within the whole a warning; the strict margin doubles both. 2 × 462.5875 − 462.5625 is
    // 462.6125, the products nearest a receiver below it.
    void grades_data() {
        QTest::addColumn<qint64>("below");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<QString>("grade");
        QTest::newRow("on it") << qint64(0) << qint64(12'500) << false << "critical";
        QTest::newRow("5 kHz away") << qint64(5'000) << qint64(12'500) << false << "critical";
        QTest::newRow("6.25 kHz away") << qint64(6'250) << qint64(12'500) << false << "critical";
        QTest::newRow("10 kHz away") << qint64(10'000) << qint64(12'500) << false << "warning";
        QTest::newRow("15 kHz away") << qint64(15'000) << qint64(12'500) << false << "";
        QTest::newRow("15 kHz away, strict")
            << qint64(15'000) << qint64(12'500) << true << "warning";
        QTest::newRow("10 kHz away, 25 kHz wide")
            << qint64(10'000) << qint64(25'000) << false << "critical";
        QTest::newRow("5 kHz away, digital")
            << qint64(5'000) << qint64(6'250) << false << "warning";
    }
    void grades() {
        QFETCH(qint64, below);
        QFETCH(qint64, width);
        QFETCH(bool, strict);
        QFETCH(QString, grade);
        const Intermod::Report report = Intermod::Check(
            TransmittersAt({462'562'500, 462'587'500}), {{3, 462'612'500 - below, width}},
            strict ? Intermod::Margin::Strict : Intermod::Margin::Normal);
        const QList<Intermod::Hit> hits = report.HitsOf(3);
        QCOMPARE(hits.isEmpty()                                ? QString()
                 : hits.first().severity == Severity::Critical ? QStringLiteral("critical")
                                                               : QStringLiteral("warning"),
                 grade);
        if (!hits.isEmpty())
            QCOMPARE(hits.first().awayHertz, below);
    }

    // Which channels transmit: not one received only; a repeater's channel where its handhelds
    // transmit, on the input, and on the output too where the repeater stands at the site
    // (then it receives on the input as well); two transmitters closer than a channel's width
    // are adjacent.
    void whoTransmits_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("firstDuplex"); // the first channel's duplex and offset
        QTest::addColumn<int>("repeaterHere");        // the channel whose repeater stands here
        QTest::addColumn<QString>("hits");            // the channels hit, critical each
        QTest::addColumn<int>("adjacent");
        QTest::newRow("weather channels receive only")
            << QStringList{"162.5250", "162.5500", "162.5750"} << QStringList() << 0 << "" << 0;
        // 462.575 between 462.550 and 462.600 would hit both; its handhelds send on 467.575.
        QTest::newRow("a GMRS repeater's handhelds transmit on its input")
            << QStringList{"462.5500", "467.5750", "462.6000"} << QStringList() << 0 << "" << 0;
        QTest::newRow("the same repeater standing at the site")
            << QStringList{"462.5500", "467.5750", "462.6000"} << QStringList() << 2 << "1|3" << 0;
        QTest::newRow("6.25 kHz apart")
            << QStringList{"446.00625", "446.0125"} << QStringList() << 0 << "" << 2;
        // A user's repeater through its offset, and the same one through a split: its handhelds
        // on 448.500, the two simplex channels' product 2 x 443.525 - 443.550 on its output.
        QTest::newRow("a repeater + 5 MHz") << QStringList{"443.5000", "443.5250", "443.5500"}
                                            << QStringList{"+", "5.000000"} << 0 << "1" << 0;
        QTest::newRow("the same repeater standing at the site, + 5 MHz")
            << QStringList{"443.5000", "443.5250", "443.5500"} << QStringList{"+", "5.000000"} << 1
            << "1|3" << 0;
        // The octave is the plan's, its receivers among it: 462.550 - 300.000 lands on the
        // weather channel 162.550, received only, and was not looked for (so was a receive-only
        // MURS 1 under 451.820 - 300.000).
        QTest::newRow("second order onto a receiver below the transmitters' octave")
            << QStringList{"300.0000", "462.5500", "162.5500"} << QStringList() << 0 << "3" << 0;
        QTest::newRow("the same repeater as a split")
            << QStringList{"443.5000", "443.5250", "443.5500"} << QStringList{"split", "448.500000"}
            << 0 << "1" << 0;
    }
    void whoTransmits() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, firstDuplex);
        QFETCH(int, repeaterHere);
        QFETCH(QString, hits);
        QFETCH(int, adjacent);
        QList<ChannelDetails> details(ChannelPlan::ChannelCount);
        if (!firstDuplex.isEmpty()) {
            details[0].duplex = firstDuplex.at(0);
            details[0].offset = firstDuplex.at(1);
        }
        if (repeaterHere > 0) {
            details[repeaterHere - 1].repeaterHere = true;
            details[repeaterHere - 1].pairChosen = true; // an output transmits through its pair
        }
        const Intermod::Report report = Intermod::CheckPlan(Padded(entries), details, {});
        QStringList hit;
        for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel)
            if (const QList<Intermod::Hit> of = report.HitsOf(channel); !of.isEmpty()) {
                QCOMPARE(of.first().severity, Severity::Critical);
                hit << QString::number(channel);
            }
        QCOMPARE(hit.join(u'|'), hits);
        QCOMPARE(report.adjacent.size(), adjacent);
    }

    // The check counts every hit the textbook makes, and keeps the nearest: plans drawn at
    // random (a fixed seed) on a raster dense in products, some over an octave, with channels
    // received only, repeaters at the site (two frequencies a channel), other transmitters of
    // the site, frequencies twice, both margins, few or many hits kept, every order or the
    // two-tone third alone.
    void countsAndKeepsWhatTheTextbookMakes() {
        std::mt19937 random(20270104);
        // mt19937's numbers are the same everywhere; a distribution's are not.
        const auto pick = [&random](int count) { return int(random() % unsigned(count)); };
        for (int plan = 0; plan < 400; ++plan) {
            QList<Intermod::Transmitter> transmitters;
            QList<Intermod::Receiver> receivers;
            const int channels = 1 + pick(10);
            const qint64 base = pick(5) == 0 ? 150'000'000 : 446'000'000;
            for (int channel = 1; channel <= channels; ++channel) {
                const qint64 hertz = (pick(6) == 0 ? 300'000'000 : base) + 6'250 * pick(24);
                const qint64 width = QList<qint64>{6'250, 12'500, 25'000}.at(pick(3));
                receivers.append({channel, hertz, width});
                if (pick(4) != 0)
                    transmitters.append({channel, hertz});
                if (pick(6) == 0) { // a repeater at the site: sends and hears on its input too
                    const qint64 input = hertz + 6'250 * (1 + pick(8));
                    transmitters.append({channel, input});
                    receivers.append({channel, input, width});
                }
            }
            for (int other = pick(4); other > 0; --other)
                transmitters.append({0, base + 6'250 * pick(24), QStringLiteral("S")});
            const Intermod::Margin margin =
                pick(3) == 0 ? Intermod::Margin::Strict : Intermod::Margin::Normal;
            const int keep = QList<int>{1, 3, 1000}.at(pick(3));
            const bool twoToneThird = pick(4) == 0;
            QList<Intermod::Transmitter> numbered = transmitters;
            int others = 0;
            for (Intermod::Transmitter& each : numbered)
                if (each.channel == 0)
                    each.channel = -++others;
            const QList<QList<Intermod::Hit>> textbook = TextbookHits(
                numbered, receivers, margin == Intermod::Margin::Strict ? 2 : 1, twoToneThird);
            const Intermod::Report report = Intermod::Check(
                transmitters, receivers, margin, keep,
                twoToneThird ? Intermod::Orders::TwoToneThird : Intermod::Orders::All);
            const QString where = QStringLiteral("plan %1").arg(plan);
            int critical = 0;
            int warnings = 0;
            QMap<int, QList<qint64>> nearest; // the textbook's nearest of each victim
            QMap<int, QStringList> all;       // and every hit of it, told
            for (qsizetype at = 0; at < receivers.size(); ++at)
                for (const Intermod::Hit& hit : textbook.at(at)) {
                    (hit.severity == Severity::Critical ? critical : warnings) += 1;
                    nearest[hit.victim] << hit.awayHertz;
                    all[hit.victim] << Told(hit);
                }
            QCOMPARE(report.Critical(), critical);
            QCOMPARE(report.Warnings(), warnings);
            for (auto victim = nearest.begin(); victim != nearest.end(); ++victim) {
                QCOMPARE(report.HitCount(victim.key()), int(victim->size()));
                QList<qint64> expected = *victim;
                std::sort(expected.begin(), expected.end());
                QList<qint64> kept;
                QStringList keptTold;
                for (const Intermod::Hit& hit : report.HitsOf(victim.key())) {
                    kept << hit.awayHertz;
                    keptTold << Told(hit);
                }
                // A channel heard twice keeps the worst of each frequency.
                if (std::count_if(receivers.begin(), receivers.end(), [&](const auto& receiver) {
                        return receiver.channel == victim.key();
                    }) > 1)
                    continue;
                QVERIFY2(kept.size() == std::min<qsizetype>(keep, expected.size()),
                         qPrintable(where));
                QVERIFY2(std::is_sorted(kept.begin(), kept.end()), qPrintable(where));
                QCOMPARE(kept, expected.mid(0, kept.size()));
                for (const QString& told : keptTold)
                    QVERIFY2(all.value(victim.key()).contains(told),
                             qPrintable(where + ' ' + told));
            }
        }
    }

    // A dense site makes millions of hits: every one counted, few kept (at most the budget, and
    // three of each receiver hit at least), so that memory goes with the receivers.
    void aLargeSiteKeepsFewHits() {
        QList<Intermod::Transmitter> transmitters;
        QList<Intermod::Receiver> receivers;
        for (int channel = 1; channel <= 300; ++channel) {
            const qint64 hertz = 450'000'000 + 12'500 * qint64((channel * 7) % 320);
            transmitters.append({channel, hertz});
            receivers.append({channel, hertz, 12'500});
        }
        const Intermod::Report report = Intermod::Check(transmitters, receivers);
        QVERIFY2(report.Critical() + report.Warnings() > 1'000'000,
                 qPrintable(QString::number(report.Critical() + report.Warnings())));
        QVERIFY(report.hits.size() <= Intermod::kKeptHitsAtMost);
        for (const Intermod::Report::Count& count : report.counts)
            QVERIFY(report.HitsOf(count.channel).size() >=
                    std::min(3, count.critical + count.warnings));
        // The worst kept are the nearest: products right on the channel, critical.
        QCOMPARE(report.HitsOf(1).first().awayHertz, 0);
    }

    // Other transmitters of the site hit the plan's channels, with the plan's transmitters or
    // among themselves, and are named in the hit; they are no victims, and one closer than a
    // channel's width to a channel of the plan is a pair too close.
    void otherTransmittersOfTheSite() {
        const QStringList entries = Padded({"462.5625", "462.6375"});
        const QList<Intermod::Transmitter> others = {
            {0, 462'600'000, "Security 3"}, {0, 462'581'250, "Stage"}, {0, 462'631'250, "Bar"}};
        QVERIFY(Intermod::TallyOf(Intermod::CheckPlan(entries, {}, {})).IsClean());
        const Intermod::Report report =
            Intermod::CheckPlan(entries, {}, {}, Intermod::Margin::Normal, others);
        QStringList texts;
        for (const Intermod::Hit& hit : report.hits)
            if (hit.awayHertz == 0)
                texts << ChannelPlan::ChannelName(hit.victim) + u' ' +
                             hit.product.Formula(report.others);
        QVERIFY2(texts.contains("CH 01 2 \u00d7 Security 3 \u2212 CH 02"),
                 qPrintable(texts.join('|')));
        QVERIFY2(texts.contains("CH 01 2 \u00d7 Stage \u2212 Security 3"),
                 qPrintable(texts.join('|')));
        for (const Intermod::Hit& hit : report.hits)
            QVERIFY(hit.victim == 1 || hit.victim == 2);
        const QList<Intermod::Adjacent> close = report.AdjacentOf(2);
        QCOMPARE(close.size(), 1);
        QCOMPARE(report.TextOf(close.first()),
                 QStringLiteral("CH 02 transmits 6.3 kHz from Bar, closer than a channel's width"));
        QCOMPARE(Intermod::TallyOf(report).adjacent, 1);
    }

    // Clean Channels Only at a site: a channel of the service beside, or on, one of the site's
    // transmitters is no clean choice, and the set is clean with them.
    void aCleanSetAtASite_data() {
        QTest::addColumn<qint64>("carrier");
        QTest::newRow("6.25 kHz above FRS 1") << qint64(462'568'750);
        QTest::newRow("on FRS 1") << qint64(462'562'500);
    }
    void aCleanSetAtASite() {
        QFETCH(qint64, carrier);
        QList<Intermod::Choice> choices;
        for (const Services::Channel& channel : Services::ChannelsToFill(ServiceNamed("FRS"), {}))
            choices << Intermod::Choice{QString::number(channel.hertz / 1e6, 'f', 6), {}};
        QCOMPARE(choices.first().entry, QStringLiteral("462.562500"));
        const QList<Intermod::Transmitter> others = {{0, carrier, "Security 3"}};
        const Intermod::CleanFound found =
            Intermod::CleanSet(choices, ChannelPlan::ChannelCount, {}, Intermod::Margin::Normal,
                               Intermod::kCleanSearchChecks, others);
        QVERIFY(!found.chosen.isEmpty());
        QVERIFY(!found.chosen.contains(0));
        QStringList entries;
        for (const int at : found.chosen)
            entries << choices.at(at).entry;
        QVERIFY(Intermod::TallyOf(
                    Intermod::CheckPlan(entries, {}, {}, Intermod::Margin::Normal, others))
                    .IsClean());
        const QList<Intermod::Ranked> ranked = Intermod::Rank(
            Padded({"462.5875"}), {}, {}, 2, choices, Intermod::Margin::Normal, others);
        QVERIFY(std::find_if(ranked.begin(), ranked.end(), [](const Intermod::Ranked& each) {
                    return each.choice == 0;
                })->added.adjacent == 1);
    }

    // The largest sets free of critical hits, found by an exact search: 5 of PMR446's 16
    // channels, 8 of FRS's 22.
    void largestCleanSets_data() {
        QTest::addColumn<QString>("service");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("clean");
        QTest::newRow("PMR446") << "PMR446" << 16 << 5;
        QTest::newRow("FRS") << "FRS" << 22 << 8;
    }
    void largestCleanSets() {
        QFETCH(QString, service);
        QFETCH(int, channels);
        QFETCH(int, clean);
        QList<qint64> hertz;
        for (const Services::Channel& channel :
             Services::ChannelsToFill(ServiceNamed(qPrintable(service)), {}))
            hertz << channel.hertz;
        QCOMPARE(hertz.size(), channels);
        QCOMPARE(LargestCleanSet(hertz, 12'500), clean);
    }

    // Clean Channels Only finds the largest clean set where its search ends in time (the
    // greedy fill found 6 of FRS's 8, 8 of LPD433's 10, 6 of dPMR446's 7),
    // and says where it was cut short; a search given too few checks is. The checks are
    // counted, not timed: the same answer on every machine.
    void cleanChannelsOnlyFindsTheLargest_data() {
        QTest::addColumn<QString>("service");
        QTest::addColumn<int>("clean");
        QTest::addColumn<bool>("exhaustive");
        QTest::newRow("PMR446") << "PMR446" << 5 << true;
        QTest::newRow("FRS") << "FRS" << 8 << true;
        QTest::newRow("dPMR446") << "dPMR446" << 7 << true;
        // Found, the largest there is, but not proved so within the search's checks.
        QTest::newRow("LPD433") << "LPD433" << 10 << false;
        // Its repeater channels' handhelds transmit on the inputs, 750 kHz above the outputs
        // the plan listens on: 15, where 10 were with the repeaters counted at their outputs.
        QTest::newRow("UHF CB") << "UHF CB" << 15 << false;
    }
    void cleanChannelsOnlyFindsTheLargest() {
        QFETCH(QString, service);
        QFETCH(int, clean);
        QFETCH(bool, exhaustive);
        QList<Intermod::Choice> choices;
        for (const Services::Channel& channel :
             Services::ChannelsToFill(ServiceNamed(qPrintable(service)), {})) {
            Intermod::Choice choice{QString::number(channel.hertz / 1e6, 'f', 6), {}};
            choice.details.pairChosen = channel.pair == Services::Pair::Output;
            choices << choice;
        }
        const Intermod::CleanFound found =
            Intermod::CleanSet(choices, ChannelPlan::ChannelCount, {});
        QCOMPARE(found.chosen.size(), clean);
        QCOMPARE(found.exhaustive, exhaustive);
        QStringList entries;
        QList<ChannelDetails> details;
        for (const int at : found.chosen) {
            entries << choices.at(at).entry;
            details << choices.at(at).details;
        }
        QVERIFY(Intermod::TallyOf(Intermod::CheckPlan(entries, details, {})).IsClean());
        QVERIFY(!Intermod::CleanSet(choices, ChannelPlan::ChannelCount, {},
                                    Intermod::Margin::Normal, 50)
                     .exhaustive);
    }

    // The greedy clean fill gives a set free of critical hits and pairs too close, no larger
    // than the exact search's, to which no other channel of the service can be added; ranking
    // puts what adds nothing first.
    void greedyCleanSetAndRanking_data() { largestCleanSets_data(); }
    void greedyCleanSetAndRanking() {
        QFETCH(QString, service);
        QFETCH(int, clean);
        QList<Intermod::Choice> choices;
        for (const Services::Channel& channel :
             Services::ChannelsToFill(ServiceNamed(qPrintable(service)), {}))
            choices.append({QString::number(channel.hertz / 1e6, 'f', 5), {}});
        const QList<int> taken = Intermod::CleanSet(choices, ChannelPlan::ChannelCount, {}).chosen;
        QVERIFY2(taken.size() > 1 && taken.size() <= clean,
                 qPrintable(QString::number(taken.size())));
        QStringList entries;
        for (const int at : taken)
            entries << choices.at(at).entry;
        QVERIFY(Intermod::TallyOf(Intermod::CheckPlan(entries, {}, {})).IsClean());
        for (int at = 0; at < choices.size(); ++at)
            if (!taken.contains(at))
                QVERIFY(!Intermod::TallyOf(Intermod::CheckPlan(
                                               entries + QStringList{choices.at(at).entry}, {}, {}))
                             .IsClean());

        // A third channel beside the first two of the service: the first ranked adds nothing,
        // and the one that makes 2B-A adds a critical hit.
        const QStringList two = Padded({choices.at(0).entry, choices.at(1).entry});
        const QList<Intermod::Ranked> ranked = Intermod::Rank(two, {}, {}, 3, choices);
        QCOMPARE(ranked.size(), choices.size());
        QCOMPARE(ranked.first().added, Intermod::Tally());
        const auto third = std::find_if(ranked.begin(), ranked.end(),
                                        [](const Intermod::Ranked& r) { return r.choice == 2; });
        QVERIFY(third->added.critical > 0 || third->added.adjacent > 0);
        QVERIFY(third - ranked.begin() > 0);
    }
};

QTEST_MAIN(TestIntermod)
#include "test_Intermod.moc"
