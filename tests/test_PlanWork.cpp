// Working across plans on the document: sorting the plan or a selection of it, each channel
// with its details; an import added to the plan's free channels.

#include "plan/ChannelPlan.h"
#include "plan/PlanFiles.h"

#include <QtTest>

#include "DocumentFixture.h"
#include "ScriptedView.h"
#include "TestChannels.h"
#include "TestFiles.h"

using namespace TestSupport;

namespace {

// Frequencies not in order, each a channel of its own name and details: channel n is
// "Name <27-n>" on a frequency that goes up and down.
void FillNamedChannels(ChannelTable& table) {
    QStringList entries;
    QList<ChannelDetails> details;
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel) {
        entries << QString::number(440.0 + ((channel * 7) % ChannelPlan::ChannelCount) * 0.025, 'f',
                                   4);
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
};

QTEST_MAIN(TestPlanWork)
#include "test_PlanWork.moc"
