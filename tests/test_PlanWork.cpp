// Working across plans on the document: sorting the plan or a selection of it, each channel
// with its details; an import added to the plan's free channels; the plan compared with
// another file's and the other side's channels taken.

#include "document/Exports.h"
#include "document/TableHistory.h"
#include "formats/listfile/PlanFiles.h"
#include "plan/ChannelPlan.h"
#include "plan/Intermod.h"
#include "plan/PlanChecks.h"
#include "plan/Services.h"
#include "plan/Site.h"

#include <QScopeGuard>
#include <QtTest>

#include "DocumentFixture.h"
#include "ScriptedView.h"
#include "TestChannels.h"
#include "TestEntries.h"
#include "TestFiles.h"
#include "document/CoordinationSettings.h"

using namespace TestSupport;

namespace {

// Frequencies not in order, each a channel of its own name and details: channel n is
// "Name <27-n>" on a frequency that goes up and down.
void FillNamedChannels(ChannelTable& table) {
    QStringList entries;
    QList<ChannelDetails> details;
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel) {
        // Every fourth an FRS channel, so that a sort by service moves something.
        entries << (channel % 4 == 0
                        ? QString::number(462.5625 + (channel / 4 - 1) * 0.025, 'f', 4)
                        : QString::number(
                              440.0 + ((channel * 7) % ChannelPlan::ChannelCount) * 0.025, 'f', 4));
        ChannelDetails held = channel % 3 == 0 ? AUsersRepeater() : ChannelDetails();
        held.name =
            QStringLiteral("Name %1").arg(ChannelPlan::ChannelCount - channel, 2, 10, QChar(u'0'));
        details << held;
    }
    table.SetChannels(entries, details);
}

} // namespace

class TestPlanWork : public DocumentTest {
    Q_OBJECT

    ChannelTable& Table() { return document->Table(); }
    // The list file and its companion as Save writes the plan.
    QByteArray SavedBytes() {
        const QString path = dir.PathOf(QStringLiteral("plan.cfg"));
        PlanFiles::Save(path, Table().Entries(), Table().AllDetails());
        return ReadBytes(path) + '\n' + ReadBytes(path + QStringLiteral(".channels"));
    }

private slots:
    // Sorting 27 named channels carries each channel's details, and Undo gives back the plan
    // byte for byte.
    void sortingAndUndoingGivesThePlanBack_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("step");
        QTest::newRow("frequency") << "SortByFrequency1"
                                   << "Sort by Frequency";
        QTest::newRow("name") << "SortByName1"
                              << "Sort by Name";
        QTest::newRow("service") << "SortByService1"
                                 << "Sort by Service";
    }
    void sortingAndUndoingGivesThePlanBack() {
        QFETCH(QString, command);
        QFETCH(QString, step);
        FillNamedChannels(Table());
        const QByteArray before = SavedBytes();
        const ChannelTable::State start = Table().Snapshot();
        fixture->Trigger(qPrintable(command));
        QCOMPARE(fixture->StatusText(), step);
        QVERIFY(Table().Snapshot() != start);
        // Each channel went with its details.
        for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel) {
            const qsizetype was = start.entries.indexOf(Table().Entry(channel));
            QVERIFY(was >= 0);
            QCOMPARE(Table().Details(channel), start.details.at(was));
        }
        document->Edits().Undo();
        QCOMPARE(SavedBytes(), before);
    }

    // The order of each sort, on the whole plan or on the selected channels only; empty
    // channels and channels without what is sorted by come last, in the order they had.
    void sortOrders_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("sorted"); // entries of channels 1.., as far as given
        QTest::newRow("by frequency, empty last")
            << "SortByFrequency1" << QStringList{"462.5625", "", "446.00625", "abc", "151.8200"}
            << QStringList{} << QList<int>{}
            << QStringList{"151.8200", "446.00625", "462.5625", "abc", ""};
        QTest::newRow("by name, unnamed after the named")
            << "SortByName1" << QStringList{"462.5625", "462.5875", "462.6125", "462.6375"}
            << QStringList{"delta", "", "Alpha", "charlie"} << QList<int>{}
            << QStringList{"462.6125", "462.6375", "462.5625", "462.5875"};
        QTest::newRow("by service, then frequency")
            << "SortByService1"
            << QStringList{"462.6125", "151.8200", "144.3900", "462.5625", "151.8800"}
            << QStringList{} << QList<int>{}
            << QStringList{"462.5625", "462.6125", "151.8200", "151.8800", "144.3900"};
        // Those of no service keep their order (they were put in frequency order).
        QTest::newRow("by service, those of none as they were")
            << "SortByService1" << QStringList{"144.3900", "462.5625", "144.2000", "abc"}
            << QStringList{} << QList<int>{}
            << QStringList{"462.5625", "144.3900", "144.2000", "abc", ""};
        QTest::newRow("by name, the unnamed as they were")
            << "SortByName1" << QStringList{"462.6375", "462.5625", "462.6125"}
            << QStringList{"", "", "Alpha"} << QList<int>{}
            << QStringList{"462.6125", "462.6375", "462.5625"};
        QTest::newRow("the selected channels only")
            << "SortByFrequency1" << QStringList{"462.6375", "462.6125", "462.5875", "462.5625"}
            << QStringList{} << QList<int>{2, 3, 4}
            << QStringList{"462.6375", "462.5625", "462.5875", "462.6125", ""};
    }
    void sortOrders() {
        QFETCH(QString, command);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, sorted);
        QList<ChannelDetails> details(ChannelPlan::ChannelCount);
        for (qsizetype at = 0; at < names.size(); ++at)
            details[at].name = names.at(at);
        Table().SetChannels(entries, details);
        ScriptedView view;
        view.selection.channels = selected;
        document->SetView(&view);
        fixture->Trigger(qPrintable(command));
        QCOMPARE(Table().Entries().mid(0, sorted.size()), sorted);
        for (int channel = 1; channel <= int(entries.size()); ++channel) // names went along
            QCOMPARE(Table().Details(channel).name,
                     names.value(entries.indexOf(Table().Entry(channel))));
        if (!selected.isEmpty())
            QCOMPARE(fixture->StatusText(), QStringLiteral("Sort 3 channels by Frequency"));
        document->SetView(nullptr);
    }

    // A list added to a plan of 20 channels fills the free channels from 21 on and leaves the
    // plan's own as they were, as one step; a row whose frequency the plan has is not taken
    // again. A file dropped or given at the start is not offered to be added.
    void anImportAddedToTheFreeChannels_data() {
        QTest::addColumn<QString>("inThePlan"); // channel 5's entry
        QTest::addColumn<QStringList>("added"); // channels 21..
        QTest::newRow("all five") << "440.1000"
                                  << QStringList{"151.8200", "151.8800", "151.9400", "154.5700",
                                                 "154.6000", "",         ""};
        QTest::newRow("MURS 2 in the plan already")
            << "151.8800"
            << QStringList{"151.8200", "151.9400", "154.5700", "154.6000", "", "", ""};
    }
    void anImportAddedToTheFreeChannels() {
        QFETCH(QString, inThePlan);
        QFETCH(QStringList, added);
        WriteBytes(dir.PathOf("murs.csv"),
                   "Location,Name,Frequency,Duplex,Offset,Mode\r\n1,MURS 1,151.820000,,,NFM\r\n"
                   "2,MURS 2,151.880000,,,NFM\r\n3,MURS 3,151.940000,,,NFM\r\n"
                   "4,Blue Dot,154.570000,,,FM\r\n5,Green Dot,154.600000,,,FM\r\n");
        FillNamedChannels(Table());
        QStringList entries = Table().Entries();
        entries[4] = inThePlan;
        for (int channel = 21; channel <= ChannelPlan::ChannelCount; ++channel)
            entries[channel - 1].clear();
        QList<ChannelDetails> details = Table().AllDetails();
        for (int channel = 21; channel <= ChannelPlan::ChannelCount; ++channel)
            details[channel - 1] = ChannelDetails();
        Table().SetChannels(entries, details);
        const ChannelTable::State start = Table().Snapshot();

        fixture->prompts.answer = dir.PathOf("murs.csv");
        fixture->prompts.addRows = true;
        fixture->Trigger("ImportChirp1");
        QCOMPARE(fixture->prompts.addingOffered.size(), 1);
        QVERIFY(fixture->prompts.addingOffered.last());
        QCOMPARE(Table().Entries().mid(0, 20), start.entries.mid(0, 20));
        QCOMPARE(Table().AllDetails().mid(0, 20), start.details.mid(0, 20));
        QCOMPARE(Table().Entries().mid(20), added);
        QCOMPARE(Table().Details(21 + int(added.indexOf("154.5700"))).name,
                 QStringLiteral("Blue Dot"));
        QVERIFY(fixture->logs.contains(QStringLiteral("CH 21 from Location 1 (line 2): 151.8200")));
        document->Edits().Undo();
        QVERIFY(Table().Snapshot() == start);

        document->ImportCsv(dir.PathOf("murs.csv")); // as a drop or the start file
        QVERIFY(!fixture->prompts.addingOffered.last());
        QCOMPARE(Table().Entries().mid(0, 5),
                 QStringList({"151.8200", "151.8800", "151.9400", "154.5700", "154.6000"}));
    }

    // Two list files that differ in two channels (a name and a tone in one, a channel only the
    // other has) list exactly those two; taking them is one step, which Undo takes back, and
    // neither file changes. A plan compared with its own file says so in one line.
    void comparingTwoListFiles() {
        FillNamedChannels(Table());
        const QString ours = dir.PathOf(QStringLiteral("club.cfg"));
        const QString theirs = dir.PathOf(QStringLiteral("family.cfg"));
        PlanFiles::Save(ours, Table().Entries(), Table().AllDetails());
        QStringList entries = Table().Entries();
        QList<ChannelDetails> details = Table().AllDetails();
        details[3].name = QStringLiteral("Family");
        details[3].squelch = ToneSquelch();
        details[3].squelch->mode = QStringLiteral("TSQL");
        details[3].squelch->cToneFreq = QStringLiteral("123.0");
        entries[26].clear();
        details[26] = ChannelDetails();
        PlanFiles::Save(theirs, entries, details);
        document->SetListFile(ours);
        const QByteArray oursBefore =
            ReadBytes(ours) + ReadBytes(ours + QStringLiteral(".channels"));
        const QByteArray theirsBefore =
            ReadBytes(theirs) + ReadBytes(theirs + QStringLiteral(".channels"));
        const ChannelTable::State start = Table().Snapshot();

        fixture->prompts.answer = theirs;
        fixture->prompts.takeChannels = [](const ComparisonShown& shown) {
            QList<int> all;
            for (const PlanComparison::Channel& channel : shown.channels)
                all << channel.channel;
            return std::optional<QList<int>>(all);
        };
        fixture->Trigger("CompareWith1");
        QCOMPARE(fixture->prompts.comparisons.size(), 1);
        const ComparisonShown& shown = fixture->prompts.comparisons.last();
        QCOMPARE(shown.channels.size(), 2);
        QCOMPARE(shown.channels.at(0).channel, 4);
        QCOMPARE(shown.channels.at(0).fields,
                 QList<PlanComparison::Field>(
                     {{"name", "Name 23", "Family"}, {"tone", "None", "TSQL 123.0 Hz"}}));
        QCOMPARE(shown.channels.at(1).channel, 27);
        QVERIFY(shown.channels.at(1).onlyOurs);
        QCOMPARE(shown.channels.at(1).fields.first(),
                 PlanComparison::Field({"frequency", start.entries.at(26), ""}));
        QCOMPARE(shown.theirs, QStringLiteral("family.cfg"));

        QCOMPARE(Table().Entries(), entries);
        QCOMPARE(Table().AllDetails(), details);
        QCOMPARE(fixture->StatusText(), QStringLiteral("Took 2 channels from family.cfg"));
        QCOMPARE(document->History().Undo(), QStringLiteral("Take 2 Channels from family.cfg"));
        QVERIFY(Table().Snapshot() == start);
        QCOMPARE(ReadBytes(ours) + ReadBytes(ours + QStringLiteral(".channels")), oursBefore);
        QCOMPARE(ReadBytes(theirs) + ReadBytes(theirs + QStringLiteral(".channels")), theirsBefore);

        // Only what is checked is taken.
        fixture->prompts.takeChannels = [](const ComparisonShown&) {
            return std::optional<QList<int>>(QList<int>{27});
        };
        fixture->Trigger("CompareWith1");
        QCOMPARE(Table().Entry(27), QString());
        QCOMPARE(Table().Details(4), start.details.at(3));
        QCOMPARE(document->History().Undo(), QStringLiteral("Take CH 27 from family.cfg"));

        // Closed without taking: nothing changes.
        fixture->prompts.takeChannels = nullptr;
        fixture->Trigger("CompareWith1");
        QVERIFY(Table().Snapshot() == start);

        fixture->prompts.answer = ours;
        fixture->Trigger("CompareWith1");
        QCOMPARE(fixture->prompts.comparisons.size(), 3);
        QCOMPARE(fixture->prompts.informed.last(),
                 QStringLiteral("Compare With\nThe plan and club.cfg hold the same channels."));
        QVERIFY(Table().Snapshot() == start);
    }

    // A CSV is compared as the import's preview takes its rows, an entry of one frequency the
    // same however it is written; a cancelled preview compares nothing.
    void comparingWithACsv() {
        Table().SetChannels(Padded({"446.0063", "151.8200"}), {});
        WriteBytes(dir.PathOf("pmr.csv"), "Location,Name,Frequency\r\n1,,446.006250\r\n"
                                          "2,MURS 1,151.820000\r\n3,,446.018750\r\n");
        fixture->prompts.answer = dir.PathOf("pmr.csv");
        fixture->Trigger("CompareWith1");
        QCOMPARE(fixture->prompts.previews.last(),
                 QStringLiteral("Compare With CHIRP CSV: Choose Rows"));
        QCOMPARE(fixture->prompts.comparisons.size(), 1);
        const QList<PlanComparison::Channel>& channels =
            fixture->prompts.comparisons.last().channels;
        QCOMPARE(channels.size(), 1);
        QCOMPARE(channels.at(0).channel, 3);
        QVERIFY(channels.at(0).onlyTheirs);

        fixture->prompts.choose = [](const RowsToTake&) { return std::nullopt; };
        fixture->Trigger("CompareWith1");
        QCOMPARE(fixture->prompts.comparisons.size(), 1);
        QCOMPARE(fixture->StatusText(),
                 QStringLiteral("Comparison cancelled: ") + dir.PathOf("pmr.csv"));
    }

    // Suggest a Clean Frequency for channel 3 beside FRS 1 and 2: the service's channels
    // cleanest first, FRS 3 (2 × CH 02 − CH 01) not first; the one put in keeps the channel's
    // name, as one step.
    void suggestingACleanFrequency() {
        ChannelDetails named;
        named.name = QStringLiteral("Gate");
        Table().SetChannels(Padded({"462.5625", "462.5875"}),
                            {ChannelDetails(), ChannelDetails(), named});
        Table().SetCurrentRow(3);
        const ChannelTable::State start = Table().Snapshot();
        fixture->prompts.cleanChoice =
            QPair<QString, int>(QStringLiteral("FRS (USA, licence-free)"), 0);
        fixture->Trigger("SuggestClean1");
        const QList<Suggestion>& offered = fixture->prompts.suggested;
        QCOMPARE(offered.size(), 20); // not FRS 1 and 2, which the plan holds
        QVERIFY(offered.first().label != QStringLiteral("FRS 3"));
        for (qsizetype at = 1; at < offered.size(); ++at)
            QVERIFY(!(offered.at(at).added < offered.at(at - 1).added));
        QVERIFY(offered.first().added.IsClean());
        QCOMPARE(Table().Entry(3), offered.first().choice.entry);
        QCOMPARE(Table().Details(3).name, QStringLiteral("Gate"));
        QCOMPARE(Intermod::CheckPlan(Table().Entries(), Table().AllDetails(), {}).Critical(), 0);
        QCOMPARE(document->History().Undo(), QStringLiteral("Clean Frequency for CH 03"));
        QVERIFY(Table().Snapshot() == start);
    }

    // Suggest offers the services of the user's region only: in the US it offered the
    // international marine plan, whose 161.550 MHz paired to 156.950 (the railroads' channel
    // there), in Canada the marine channels 21 and 83 that Canada broadcasts on.
    // The document's checks follow the settings: intermodulation only where the marks are on,
    // at their margin, and the channels read by the region chosen.
    void theDocumentsChecksFollowTheSettings() {
        Table().SetEntries(Padded({"156.0500", "446.1000", "446.2000", "446.0000"}));
        const PlanChecker& checker = document->Checker();
        QVERIFY(checker.Checks().intermod.hits.isEmpty()); // the marks are off at first
        fixture->settings.Set(CoordinationSettings::Marks, true);
        QVERIFY(!checker.Checks().intermod.hits.isEmpty());
        QVERIFY(checker.Checks().services.first().startsWith(QStringLiteral("Marine 01/01A")));
        fixture->settings.Set(CoordinationSettings::Region, QStringLiteral("us"));
        QCOMPARE(checker.Checks().services.first(), QStringLiteral("Marine 01A"));
    }

    // The site's other transmitters: edited as one step that Undo takes back, marked where
    // they hit a channel and named there, saved with the plan and back on Open; another plan's
    // radios added as a group named after its file.
    void theSiteIsThePlans() {
        fixture->settings.Set(CoordinationSettings::Marks, true);
        fixture->settings.Set(CoordinationSettings::Region, QStringLiteral("us"));
        Table().SetEntries(Padded({"462.5625", "462.6375"}));
        const PlanChecker& checker = document->Checker();
        QCOMPARE(checker.Checks().findings.first().kind, PlanChecks::Kind::None);
        const Site::Read security = Site::FromText("[Security]\n462.600000 Security 3\n");
        QVERIFY(security.problems.isEmpty());
        fixture->prompts.editSite = [&](const Site&) { return std::optional<Site>(security.site); };
        fixture->Trigger("Site1");
        QCOMPARE(Table().PlanSite(), security.site);
        QCOMPARE(checker.Checks().findings.first().kind, PlanChecks::Kind::IntermodCritical);
        QVERIFY2(checker.Checks().findings.first().reason.startsWith(
                     QStringLiteral("Hit by 2 \u00d7 Security 3 \u2212 CH 02 = 462.5625 MHz")),
                 qPrintable(checker.Checks().findings.first().reason));
        document->Edits().Undo();
        QVERIFY(Table().PlanSite().IsEmpty());
        QCOMPARE(checker.Checks().findings.first().kind, PlanChecks::Kind::None);
        document->Edits().Redo();

        const QString path = dir.PathOf(QStringLiteral("club.cfg"));
        fixture->prompts.answer = path;
        document->Save();
        QVERIFY(ReadBytes(path + QStringLiteral(".channels"))
                    .contains("site\tSecurity\t462.600000\tSecurity 3\r\n"));
        Table().SetPlanSite({});
        document->OpenFile(path);
        QCOMPARE(Table().PlanSite(), security.site);

        WriteBytes(dir.PathOf(QStringLiteral("stage.cfg")), "L1:462.6750,A\r\nL2:162.5500,A\r\n");
        fixture->prompts.answer = dir.PathOf(QStringLiteral("stage.cfg"));
        fixture->Trigger("AddPlanToSite1");
        const Site site = Table().PlanSite();
        QCOMPARE(site.groups.size(), 2);
        QCOMPARE(site.groups.last().name, QStringLiteral("stage"));
        // The weather channel is received only: no transmitter of the site.
        QCOMPARE(site.groups.last().carriers,
                 QList<Site::Carrier>({{462'675'000, QStringLiteral("stage CH 01")}}));
        document->Edits().Undo();
        QCOMPARE(Table().PlanSite(), security.site);
    }

    // A scan with a carrier on FRS 3 (462.6125 MHz) above its threshold: FRS 3 is marked
    // occupied, never suggested nor filled by Clean Channels Only; FRS 2 and 4 beside are free.
    void aScanOfTheSite() {
        WriteBytes(dir.PathOf(QStringLiteral("scan.csv")),
                   SweptScan(462'506'250, 3, 8, -62.0, -101.5));
        fixture->prompts.answer = dir.PathOf(QStringLiteral("scan.csv"));
        fixture->Trigger("ImportScan1");
        QVERIFY(document->Checker().ScanOfSite());
        QCOMPARE(fixture->prompts.thresholdsAsked, QList<double>{-91.5}); // its floor and 10 dB
        QCOMPARE(document->Checker().Threshold(), -91.5);
        Table().SetEntries(Padded({"462.5875", "462.6125", "462.6375"}));
        const QList<PlanChecks::Finding>& findings = document->Checker().Checks().findings;
        QCOMPARE(findings.at(0).kind, PlanChecks::Kind::None);
        QCOMPARE(findings.at(1).reason,
                 QStringLiteral("Occupied in the scan: \u221262 dBm at 462.6125 MHz"));
        QCOMPARE(findings.at(2).kind, PlanChecks::Kind::None);

        Table().SetEntries({});
        Table().SetCurrentRow(1);
        fixture->prompts.cleanChoice =
            QPair<QString, int>(QStringLiteral("FRS (USA, licence-free)"), 0);
        fixture->Trigger("SuggestClean1");
        QStringList labels;
        for (const Suggestion& offered : fixture->prompts.suggested)
            labels << offered.label;
        QVERIFY2(labels.size() == 21, qPrintable(labels.join(", "))); // every FRS channel but 3
        QVERIFY(!labels.contains(QStringLiteral("FRS 3")));
        fixture->settings.Set(CoordinationSettings::FillCleanOnly, true);
        for (const Services::Service* service : Services::All())
            if (qstrcmp(service->name, "FRS") == 0)
                document->Edits().FillWithService(*service);
        QVERIFY(!Table().Entries().isEmpty());
        QVERIFY(Table().Entries().first().startsWith(QStringLiteral("462.")));
        QVERIFY(!Table().Entries().contains(QStringLiteral("462.6125")));

        // Chosen above the carrier, the threshold leaves FRS 3 free; a threshold not chosen
        // leaves the scan as it was.
        fixture->prompts.chooseThreshold = [](const Asks::ThresholdRequest&) {
            return std::optional<double>(-50.0);
        };
        fixture->Trigger("ImportScan1");
        Table().SetEntries(Padded({"462.6125"}));
        QCOMPARE(document->Checker().Checks().findings.at(0).kind, PlanChecks::Kind::None);
        fixture->prompts.chooseThreshold = [](const Asks::ThresholdRequest&) {
            return std::optional<double>();
        };
        fixture->Trigger("ImportScan1");
        QCOMPARE(document->Checker().Threshold(), -50.0);
    }

    // A range kept out at the site marks the channels in it, and Clean Channels Only leaves
    // them out; a zone's transmitter makes no product where the plan is, but is still too
    // close to a channel on its frequency.
    void rangesKeptOutAndZones() {
        fixture->settings.Set(CoordinationSettings::Marks, true);
        fixture->settings.Set(CoordinationSettings::Region, QStringLiteral("us"));
        Table().SetEntries(Padded({"462.5625", "462.6375"}));
        fixture->prompts.editSite = [](const Site&) {
            return std::optional<Site>(
                Site::FromText("[Stage B] zone\n462.600000 Security 3\n462.637500 IEM\n"
                               "[DTV]\n462.550000-462.575000 Kept\n")
                    .site);
        };
        fixture->Trigger("Site1");
        const QList<PlanChecks::Finding>& findings = document->Checker().Checks().findings;
        QCOMPARE(findings.at(0).kind, PlanChecks::Kind::Occupied);
        QCOMPARE(
            findings.at(0).reason,
            QStringLiteral("Kept out of the plan at the site: Kept, 462.5500 to 462.5750 MHz"));
        QCOMPARE(findings.at(1).kind, PlanChecks::Kind::Adjacent);
        QCOMPARE(document->Checker().Checks().intermod.hits.size(), 0);
        QCOMPARE(fixture->statuses.last(),
                 QStringLiteral("The site: 2 other transmitters, 1 ranges kept out"));

        // Not a zone: Security 3 and CH 02 hit CH 01 again.
        fixture->prompts.editSite = [](const Site&) {
            return std::optional<Site>(Site::FromText("[Stage B]\n462.600000 Security 3\n").site);
        };
        fixture->Trigger("Site1");
        QCOMPARE(findings.at(0).kind, PlanChecks::Kind::IntermodCritical);

        fixture->prompts.editSite = [](const Site&) {
            return std::optional<Site>(Site::FromText("462.550000-462.600000 Kept\n").site);
        };
        fixture->Trigger("Site1");
        Table().SetEntries({});
        fixture->settings.Set(CoordinationSettings::FillCleanOnly, true);
        for (const Services::Service* service : Services::All())
            if (qstrcmp(service->name, "FRS") == 0)
                document->Edits().FillWithService(*service);
        QVERIFY(!Table().Entries().isEmpty());
        for (const char* kept : {"462.5625", "462.5875"})
            QVERIFY2(!Table().Entries().contains(kept), qPrintable(kept));
    }

    // The site's frequencies exported for a coordination tool, and added back as a group:
    // where the plan's radios transmit, each named as the plan names it, then the site's
    // carriers; a channel that only receives and a range kept out are told as left out.
    void siteFrequenciesBothWays() {
        fixture->settings.Set(CoordinationSettings::Region, QStringLiteral("us"));
        Table().SetEntries(Padded({"462.5625", "162.5500", "462.6375"}));
        ChannelDetails front;
        front.name = QStringLiteral("Front");
        Table().SetDetails(1, front);
        Table().SetPlanSite(Site::FromText("[Security]\n462.600000 Security 3\n[DTV]\nTV 14\n",
                                           Services::Region::UnitedStates)
                                .site);
        const QString path = dir.PathOf(QStringLiteral("stage.csv"));
        fixture->prompts.answer = path;
        document->Export(Exports::SiteWsmCsv());
        QCOMPARE(ReadBytes(path), QByteArray("Frequency [kHz];Name\r\n462562.5;Front\r\n"
                                             "462637.5;CH 03\r\n462600;Security 3\r\n"));
        QCOMPARE(fixture->StatusText(),
                 QStringLiteral("Exported 3 frequencies to %1 (2 left out)").arg(path));
        QVERIFY2(fixture->prompts.informed.last().contains(
                     QStringLiteral("CH 02 \"162.5500\": it only receives")),
                 qPrintable(fixture->prompts.informed.last()));
        QVERIFY(fixture->prompts.informed.last().contains(
            QStringLiteral("TV 14, 470.0000 to 476.0000 MHz: a range kept out is no frequency")));

        Table().SetPlanSite({});
        fixture->Trigger("AddFrequenciesToSite1");
        const Site site = Table().PlanSite();
        QCOMPARE(site.groups.size(), 1);
        QCOMPARE(site.groups.first().name, QStringLiteral("stage"));
        QCOMPARE(site.groups.first().carriers,
                 QList<Site::Carrier>({{462'562'500, QStringLiteral("Front")},
                                       {462'637'500, QStringLiteral("CH 03")},
                                       {462'600'000, QStringLiteral("Security 3")}}));
        document->Edits().Undo();
        QVERIFY(Table().PlanSite().IsEmpty());
    }

    void suggestOffersTheRegionsServices_data() {
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("notOffered");
        QTest::newRow("US") << int(Services::Region::UnitedStates) << "Marine (international)";
        QTest::newRow("Canada") << int(Services::Region::Canada) << "Marine (international)";
        QTest::newRow("Europe") << int(Services::Region::Europe) << "FRS (USA, licence-free)";
    }
    void suggestOffersTheRegionsServices() {
        QFETCH(int, region);
        QFETCH(QString, notOffered);
        fixture->settings.Set(CoordinationSettings::Region,
                              Services::RegionKey(Services::Region(region)));
        QCOMPARE(int(document->Reading().region), region);
        Table().SetCurrentRow(1);
        fixture->Trigger("SuggestClean1");
        QVERIFY(!fixture->prompts.cleanServices.isEmpty());
        QVERIFY2(!fixture->prompts.cleanServices.contains(notOffered),
                 qPrintable(fixture->prompts.cleanServices.join(", ")));
        for (const Services::Service* service : Services::All())
            if (fixture->prompts.cleanServices.contains(Services::NameAndRegion(*service)))
                QVERIFY(Services::OfferedIn(*service, Services::Region(region)));
    }
};

QTEST_MAIN(TestPlanWork)
#include "test_PlanWork.moc"
