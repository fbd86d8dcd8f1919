// The Edit commands on the channel table.

#include "EventGuard.h"
#include "StringGrid.h"
#include "uChProg.h"

#include <QLocale>
#include <QtTest>

#include "TestTable.h"

using namespace TestSupport;

namespace {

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
    TfQuarn_UHF_Radio* window = nullptr;

    void RunCommand(const QString& name) {
        if (name == "InsertLine")
            window->InsertLine1Click();
        else if (name == "DeleteLine")
            window->DeleteLine1Click();
        else if (name == "MoveUp")
            window->MoveUp1Click();
        else if (name == "MoveDown")
            window->MoveDown1Click();
        else if (name == "Pack")
            window->Pack();
        else if (name == "ClearAll")
            window->ClearAll1Click();
        else
            QFAIL("unknown command");
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        window = new TfQuarn_UHF_Radio;
    }
    void cleanup() {
        delete window;
        window = nullptr;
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
        SetEntries(*window, before);
        window->Grid->SetRow(row);
        RunCommand(command);
        QCOMPARE(Entries(*window), after);
        QCOMPARE(window->Grid->Row(), rowAfter);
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
        SetEntries(*window, before);
        window->Grid->SetRow(row);
        window->Pack();
        QCOMPARE(Entries(*window), after);
        QCOMPARE(window->Grid->Row(), row);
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
        SetEntries(*window, Numbered());
        window->Grid->SetRow(20);
        window->USAStandard1Click();
        const QStringList entries = Entries(*window);
        QCOMPARE(entries.first(), firstEntry);
        QCOMPARE(entries.at(14), QString(firstEntry).replace("461", "464").replace("0250", "7500"));
        QCOMPARE(entries.mid(15), Padded({}).mid(15));
        QCOMPARE(window->Grid->Row(), 20);
        if (locale == "en_US") {
            QCOMPARE(entries.mid(0, 15).join(','),
                     QStringLiteral("461.0250,461.0750,461.1000,461.1500,462.1250,462.3750,"
                                    "462.4000,464.5000,464.5500,464.6000,464.6250,464.6500,"
                                    "464.7000,464.7250,464.7500"));
        }
        window->Pack(); // the preset survives Pack under every locale
        QCOMPARE(Entries(*window), entries);
    }

    void labelsAndHeaderAfterShow() {
        EventGuard::SetReporter(
            [](QWidget*, const QString& message) { QFAIL(qPrintable(message)); });
        window->show();
        QCOMPARE(window->Grid->Cells(0, 0), QStringLiteral("Channel"));
        QCOMPARE(window->Grid->Cells(1, 0), QStringLiteral("Frequency"));
        QCOMPARE(window->Grid->Cells(0, 1), QStringLiteral(" CH 01"));
        QCOMPARE(window->Grid->Cells(0, 27), QStringLiteral(" CH 27"));
        window->ClearAll1Click();
        QCOMPARE(window->Grid->Cells(0, 9), QStringLiteral(" CH 09"));
        QCOMPARE(window->Grid->Cells(1, 0), QStringLiteral("Frequency"));
        EventGuard::SetReporter({});
    }
};

QTEST_MAIN(TestChannelTable)
#include "test_ChannelTable.moc"
