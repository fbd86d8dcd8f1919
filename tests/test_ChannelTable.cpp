// The channel table unit: the Edit commands with their edges, Pack and why it removes, USA
// Standard, and what an entry is taken for.

#include "plan/ChannelTable.h"

#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include "TestEntries.h"

using namespace TestSupport;

namespace {

// A distinct entry in each channel.
QStringList Numbered() {
    QStringList entries;
    for (int row = 1; row <= 27; ++row)
        entries << QStringLiteral("e%1").arg(row);
    return entries;
}

QStringList Swapped(QStringList entries, int rowA, int rowB) {
    entries.swapItemsAt(rowA - 1, rowB - 1);
    return entries;
}

} // namespace

class TestChannelTable : public QObject {
    Q_OBJECT
    std::unique_ptr<ChannelTable> table;

    void RunCommand(const QString& name) {
        if (name == "InsertLine")
            table->InsertLine();
        else if (name == "DeleteLine")
            table->DeleteLine();
        else if (name == "MoveUp")
            table->MoveUp();
        else if (name == "MoveDown")
            table->MoveDown();
        else if (name == "Pack")
            table->Pack();
        else if (name == "ClearAll")
            table->ClearAll();
        else
            QFAIL("unknown command");
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        table = std::make_unique<ChannelTable>();
    }
    void commands_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("rowAfter");
        const QStringList full = Numbered();
        QStringList inserted1 = full.mid(0, 26);
        inserted1.prepend(QString());
        QStringList inserted5 = full.mid(0, 26);
        inserted5.insert(4, QString());
        QStringList deleted1 = full.mid(1);
        deleted1 << QString();
        QStringList lastEmptied = full.mid(0, 26);
        lastEmptied << QString();
        QStringList gapAt5 = full;
        gapAt5[4].clear();

        QTest::newRow("insert at 1") << "InsertLine" << full << 1 << inserted1 << 1;
        QTest::newRow("insert at 5") << "InsertLine" << full << 5 << inserted5 << 5;
        QTest::newRow("insert at 27") << "InsertLine" << full << 27 << lastEmptied << 27;
        QTest::newRow("delete at 1") << "DeleteLine" << full << 1 << deleted1 << 1;
        QTest::newRow("delete at 27") << "DeleteLine" << full << 27 << lastEmptied << 27;
        QTest::newRow("up at 1") << "MoveUp" << full << 1 << full << 1;
        QTest::newRow("up at 27") << "MoveUp" << full << 27 << Swapped(full, 26, 27) << 26;
        QTest::newRow("down at 25") << "MoveDown" << full << 25 << Swapped(full, 25, 26) << 26;
        QTest::newRow("down at 26") << "MoveDown" << full << 26 << full << 26;
        QTest::newRow("down at 27") << "MoveDown" << full << 27 << full << 27;
        QTest::newRow("down moves an empty entry")
            << "MoveDown" << gapAt5 << 5 << Swapped(gapAt5, 5, 6) << 6;
        QTest::newRow("clear all keeps the row") << "ClearAll" << full << 9 << Padded({}) << 9;
    }
    void commands() {
        QFETCH(QString, command);
        QFETCH(QStringList, before);
        QFETCH(int, row);
        QFETCH(QStringList, after);
        QFETCH(int, rowAfter);
        table->SetEntries(before);
        table->SetCurrentRow(row);
        RunCommand(command);
        QCOMPARE(table->Entries(), after);
        QCOMPARE(table->CurrentRow(), rowAfter);
    }

    void pack_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("empty rows stay")
            << Padded({"462.5625", "", "463.0000"}) << 1 << Padded({"462.5625", "", "463.0000"});
        QTest::newRow("invalid removed, bounds kept")
            << Padded({"abc", "100", "0", "99.9999", "800", "800.0001", "-462.5625", "462.5625"})
            << 1 << Padded({"100", "800", "462.5625"});
        QStringList shifted = Numbered();
        shifted[4] = "abc";
        shifted[5] = "abc";
        shifted[6] = "462.5625";
        for (int i = 7; i < 27; ++i)
            shifted[i] = QStringLiteral("%1.5").arg(400 + i);
        QStringList packed = shifted;
        packed.removeAt(4);
        packed.removeAt(4);
        packed << QString() << QString();
        for (int i = 0; i < 4; ++i)
            shifted[i] = packed[i] = QStringLiteral("45%1").arg(i);
        QTest::newRow("two removed, rest moves up") << shifted << 1 << packed;
        QStringList lastInvalid = Padded({"462.5625"});
        lastInvalid[26] = "abc";
        QTest::newRow("invalid in 27 alone stays") << lastInvalid << 1 << lastInvalid;
        QStringList bothInvalid = lastInvalid;
        bothInvalid[25] = "xyz";
        QTest::newRow("invalid in 26 and 27 go") << bothInvalid << 1 << Padded({"462.5625"});
        QTest::newRow("current row number kept")
            << Padded({"abc", "abc", "abc", "462.5625", "463.0000"}) << 4
            << Padded({"462.5625", "463.0000"});
        QTest::newRow("unit and grouping")
            << Padded({"462.5625 MHz", "1,000", "4,62"}) << 1 << Padded({"462.5625 MHz", "4,62"});
    }
    void pack() {
        QFETCH(QStringList, before);
        QFETCH(int, row);
        QFETCH(QStringList, after);
        table->SetEntries(before);
        table->SetCurrentRow(row);
        table->Pack();
        QCOMPARE(table->Entries(), after);
        QCOMPARE(table->CurrentRow(), row);
    }

    void usaStandard_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("firstEntry");
        QTest::newRow("point decimal") << "en_US"
                                       << "461.0250";
        QTest::newRow("comma decimal") << "de_DE"
                                       << "461,0250";
    }
    void usaStandard() {
        QFETCH(QString, locale);
        QFETCH(QString, firstEntry);
        QLocale::setDefault(QLocale(locale));
        table->SetEntries(Numbered());
        table->SetCurrentRow(20);
        table->USAStandard();
        const QStringList entries = table->Entries();
        QCOMPARE(entries.first(), firstEntry);
        QCOMPARE(entries.at(14), QString(firstEntry).replace("461", "464").replace("0250", "7500"));
        QCOMPARE(entries.mid(15), Padded({}).mid(15));
        QCOMPARE(table->CurrentRow(), 20);
        if (locale == "en_US") {
            QCOMPARE(entries.mid(0, 15).join(','),
                     QStringLiteral("461.0250,461.0750,461.1000,461.1500,462.1250,462.3750,"
                                    "462.4000,464.5000,464.5500,464.6000,464.6250,464.6500,"
                                    "464.7000,464.7250,464.7500"));
        }
        QVERIFY(table->Pack().isEmpty()); // the preset survives Pack under every locale
        QCOMPARE(table->Entries(), entries);
    }

    // Pack tells what it removed: the channel each entry stood in, its text and why.
    void packTellsWhatItRemoved() {
        table->SetEntries(Padded({"abc", "462.5625", "99", "", "900", "100"}));
        const QList<ChannelTable::Removal> removed = table->Pack();
        QCOMPARE(removed.size(), 3);
        QCOMPARE(removed[0].channel, 1);
        QCOMPARE(removed[0].text, QStringLiteral("abc"));
        QCOMPARE(removed[0].reason, QStringLiteral("not a number"));
        QCOMPARE(removed[1].channel, 3);
        QCOMPARE(removed[1].reason, QStringLiteral("below 100 MHz"));
        QCOMPARE(removed[2].channel, 5);
        QCOMPARE(removed[2].text, QStringLiteral("900"));
        QCOMPARE(removed[2].reason, QStringLiteral("above 800 MHz"));
        QCOMPARE(table->Entries(), Padded({"462.5625", "", "100"}));
    }

    // The check behind Pack and the marks: the same test as the valid frequency, with a reason.
    void checkEntry_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        using K = ChannelPlan::EntryKind;
        QTest::newRow("empty") << "en_US"
                               << "" << int(K::Empty);
        QTest::newRow("valid") << "en_US"
                               << "462.5625" << int(K::Valid);
        QTest::newRow("unit after") << "en_US"
                                    << "462.5625 MHz" << int(K::Valid);
        QTest::newRow("bounds") << "en_US"
                                << "800" << int(K::Valid);
        QTest::newRow("letters") << "en_US"
                                 << "abc" << int(K::NotANumber);
        QTest::newRow("blank") << "en_US"
                               << " " << int(K::NotANumber);
        QTest::newRow("typo, a digit short") << "en_US"
                                             << "46.25625" << int(K::BelowRange);
        QTest::newRow("zero") << "en_US"
                              << "0" << int(K::BelowRange);
        QTest::newRow("comma under English") << "en_US"
                                             << "462,5625" << int(K::AboveRange);
        QTest::newRow("comma under German") << "de_DE"
                                            << "462,5625" << int(K::Valid);
    }
    void checkEntry() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(int, kind);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(int(ChannelPlan::CheckEntry(text).kind), kind);
        const bool valid = kind == int(ChannelPlan::EntryKind::Valid);
        QCOMPARE(ChannelPlan::IsValidFrequencyText(text), valid);
    }

    // Observers hear of every change, and of nothing that changed nothing.
    // A list file's channels go in; the others keep their entries, or are emptied first.
    void applyARead_data() {
        QTest::addColumn<int>("others"); // ChannelTable::Others
        QTest::addColumn<QStringList>("expected");
        QStringList kept = Numbered();
        kept[1] = QStringLiteral("462.5625");
        kept[26] = QStringLiteral("467.7125");
        QStringList emptied = Padded({"", "462.5625"});
        emptied[26] = QStringLiteral("467.7125");
        QTest::newRow("others kept") << int(ChannelTable::Others::Kept) << kept;
        QTest::newRow("others emptied") << int(ChannelTable::Others::Emptied) << emptied;
    }
    void applyARead() {
        QFETCH(int, others);
        QFETCH(QStringList, expected);
        ChannelTable table;
        table.SetEntries(Numbered());
        table.SetCurrentRow(5);
        table.Apply({{2, QStringLiteral("462.5625")}, {27, QStringLiteral("467.7125")}},
                    ChannelTable::Others(others));
        QCOMPARE(table.Entries(), expected);
        QCOMPARE(table.CurrentRow(), 5);
    }

    void observersHearOfChanges() {
        QSignalSpy entries(table.get(), &ChannelTable::entriesChanged);
        QSignalSpy row(table.get(), &ChannelTable::currentRowChanged);
        table->SetEntry(3, QStringLiteral("462.5625"));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0), QVariantList({3, 3}));
        table->SetEntry(3, QStringLiteral("462.5625"));
        table->MoveUp(); // at row 1: nothing
        QCOMPARE(entries.size(), 1);
        QCOMPARE(row.size(), 0);
        table->SetCurrentRow(3);
        table->MoveUp();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(row.size(), 2);
        QCOMPARE(table->CurrentRow(), 2);
        const ChannelTable::State moved = table->Snapshot();
        table->ClearAll();
        table->SetCurrentRow(9);
        table->Restore(moved);
        QCOMPARE(table->Snapshot(), moved);
        QCOMPARE(table->Entry(2), QStringLiteral("462.5625"));
    }
};

QTEST_GUILESS_MAIN(TestChannelTable)
#include "test_ChannelTable.moc"
