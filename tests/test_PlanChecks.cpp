// A plan's checks without a window: each kind of finding with its reason, the region deciding
// what a frequency is, and intermodulation only where it is asked for.

#include "plan/ChannelPlan.h"
#include "plan/PlanChecker.h"
#include "plan/PlanChecks.h"

#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include "TestEntries.h"

using namespace TestSupport;
using Kind = PlanChecks::Kind;

class TestPlanChecks : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }

    // The first channel's finding in a plan of these entries, and its reason.
    void eachFindingWithItsReason_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no frequency") << QStringList{"abc"} << int(Kind::Invalid)
                                      << "not a number: Pack and Save will drop this entry";
        QTest::newRow("a little off a channel") << QStringList{"446.0075"} << int(Kind::OffChannel)
                                                << "1.3 kHz above PMR446 1, 446.00625 MHz";
        QTest::newRow("a frequency twice, however written")
            << QStringList{"462.5625", "462.56250"} << int(Kind::Duplicate)
            << "CH 02 holds the same frequency";
        QTest::newRow("a third-order product on the channel")
            << QStringList{"446.0000", "446.1000", "446.2000"} << int(Kind::IntermodCritical)
            << "Hit by 2 \u00d7 CH 02 \u2212 CH 03 = 446.0000 MHz, third order, 0.0 kHz away "
               "(critical)";
        QTest::newRow("nothing wrong") << QStringList{"446.0000"} << int(Kind::None) << "";
    }
    void eachFindingWithItsReason() {
        QFETCH(QStringList, entries);
        QFETCH(int, kind);
        QFETCH(QString, reason);
        const PlanChecks::Checks checks =
            PlanChecks::Of(Padded(entries), {}, Services::Reading{}, Intermod::Margin::Normal);
        QCOMPARE(checks.findings.size(), ChannelPlan::ChannelCount);
        QCOMPARE(int(checks.findings.first().kind), kind);
        QCOMPARE(checks.findings.first().reason, reason);
    }

    // A scan with a carrier on FRS 3 above its threshold marks FRS 3 occupied, the highest level
    // any sweep gave it; FRS 1 beside, and any channel under the threshold, is free. The noise
    // floor is where most bins stay, the threshold 10 dB over it until chosen.
    void aChannelOnOccupiedSpectrum() {
        Scan scan;
        for (int sweep = 0; sweep < 3; ++sweep)
            for (int bin = 0; bin < 40; ++bin) {
                const qint64 low = 462'500'000 + 12'500 * bin;
                const bool carrier = low == 462'600'000; // the bin 462.6000-462.6125 MHz
                scan.Take(low, 12'500, carrier ? -90.0 + 14 * sweep : -100.0 + sweep % 2);
            }
        QCOMPARE(scan.Bins().size(), std::size_t(40));
        QCOMPARE(scan.NoiseFloor(), -99.0);
        QCOMPARE(scan.DefaultThreshold(), -89.0);
        const QStringList entries = Padded({"462.5625", "462.6125", "462.7125"});
        const PlanChecks::Checks checks =
            PlanChecks::Of(entries, {}, Services::Reading{}, std::nullopt, {{}, {}, &scan, -89.0});
        QCOMPARE(int(checks.findings.at(0).kind), int(Kind::None));
        QCOMPARE(int(checks.findings.at(1).kind), int(Kind::Occupied));
        QCOMPARE(checks.findings.at(1).reason,
                 QStringLiteral("Occupied in the scan: \u221262 dBm at 462.60625 MHz"));
        QCOMPARE(int(checks.findings.at(2).kind), int(Kind::None));
        QCOMPARE(int(PlanChecks::Of(entries, {}, {}, std::nullopt, {{}, {}, &scan, -50.0})
                         .findings.at(1)
                         .kind),
                 int(Kind::None));
    }

    // Without a margin, no intermodulation is checked; an entry's own fault is found still.
    void intermodulationOnlyWhereAsked() {
        const QStringList entries = Padded({"446.0000", "446.1000", "446.2000", "x"});
        const PlanChecks::Checks checks = PlanChecks::Of(entries, {}, {}, std::nullopt);
        QVERIFY(checks.intermod.hits.isEmpty());
        QCOMPARE(int(checks.findings.at(0).kind), int(Kind::None));
        QCOMPARE(int(checks.findings.at(3).kind), int(Kind::Invalid));
    }

    // The checker works the checks out again as the table, the reading or the intermodulation
    // asked for change, and says so each time.
    void theCheckerFollowsItsPlan() {
        ChannelTable table;
        PlanChecker checker(table);
        checker.SetIntermodCheck(false, Intermod::Margin::Normal);
        QSignalSpy checked(&checker, &PlanChecker::checked);
        table.SetEntries(Padded({"446.0000", "446.1000", "446.2000"}));
        QCOMPARE(checked.size(), 1);
        QVERIFY(checker.Checks().intermod.hits.isEmpty());
        checker.SetIntermodCheck(true, Intermod::Margin::Normal);
        QCOMPARE(int(checker.Checks().findings.first().kind), int(Kind::IntermodCritical));
        table.SetEntry(1, QStringLiteral("156.0500"));
        QCOMPARE(checker.Checks().services.first().left(9), QStringLiteral("Marine 01"));
        checker.SetReading({Services::Region::UnitedStates, false});
        QCOMPARE(checker.Checks().services.first(), QStringLiteral("Marine 01A"));
        QCOMPARE(checked.size(), 4);
    }

    // The same plan in two regions: what a channel is, and so its label, is the region's.
    void theRegionDecidesTheLabels() {
        const QStringList entries = Padded({"156.0500"});
        const PlanChecks::Checks us =
            PlanChecks::Of(entries, {}, {Services::Region::UnitedStates, false}, std::nullopt);
        const PlanChecks::Checks world = PlanChecks::Of(entries, {}, {}, std::nullopt);
        QCOMPARE(us.services.first(), QStringLiteral("Marine 01A"));
        QVERIFY2(world.services.first().contains("coast station"),
                 qPrintable(world.services.first()));
    }
};

QTEST_GUILESS_MAIN(TestPlanChecks)
#include "test_PlanChecks.moc"
