// CHIRP CSV through the File menu's commands: the dialogs, the export and the import with their
// report and status, one undo step, the preview's choice, a long import and a failed one.

#include "document/PlanDocument.h"
#include "document/TableHistory.h"

#include "dialogs/ImportPreview.h"
#include "formats/FileKind.h"
#include "formats/chirp/ChirpCsv.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QtTest>

#include "DocumentFixture.h"
#include "TestEntries.h"
#include "TestFiles.h"

using namespace TestSupport;

namespace {

// A stock list of several services: a receive-only row, PMR446 1-16 (Locations 1-16), LPD433
// 1-14 (Locations 17-30) and a row of no service, with a long name.
QByteArray PmrAndLpdList() {
    QByteArray file = "Location,Name,Frequency,Duplex\r\n"
                      "0,RPT,146.940000,-\r\n";
    for (int pmr = 1; pmr <= 16; ++pmr)
        file += QByteArray::number(pmr) + ",PMR" + QByteArray::number(pmr) + "," +
                QByteArray::number(446.00625 + (pmr - 1) * 0.0125, 'f', 6) + ",\r\n";
    for (int lpd = 1; lpd <= 14; ++lpd)
        file += QByteArray::number(16 + lpd) + ",LPD" + QByteArray::number(lpd) + "," +
                QByteArray::number(433.075 + (lpd - 1) * 0.025, 'f', 6) + ",\r\n";
    file += "31,Somewhere Else Entirely,461.037500,\r\n";
    return file;
}

} // namespace

class TestChirpMenu : public DocumentTest {
    Q_OBJECT

private slots:
    void init() {
        DocumentTest::init();
        document->SetListFile(dir.PathOf("plans/plan.cfg"));
    }

    void dialogs_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("saving");
        QTest::newRow("export CSV") << "ExportChirp1"
                                    << "Export CHIRP CSV File"
                                    << "CHIRP CSV Files (*.csv)"
                                    << "csv" << true;
        QTest::newRow("import CSV") << "ImportChirp1"
                                    << "Import CHIRP CSV File"
                                    << "CHIRP CSV Files (*.csv)"
                                    << "csv" << false;
    }
    void dialogs() {
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QFETCH(bool, saving);
        fixture->Trigger(item.toLatin1().constData()); // cancelled: nothing happens
        QCOMPARE(fixture->prompts.requests.size(), 1);
        const FileDialogRequest& request = fixture->prompts.requests.first();
        QCOMPARE(request.title, title);
        QCOMPARE(request.nameFilters.first().description, filter);
        QCOMPARE(request.defaultSuffix, suffix);
        QCOMPARE(request.kind,
                 saving ? FileDialogRequest::Kind::Save : FileDialogRequest::Kind::Open);
        QCOMPARE(request.initialDir, dir.PathOf("plans/")); // the current list file's folder
        QVERIFY(fixture->prompts.reported.isEmpty());
    }

    void exportAndImportThroughTheMenu() {
        document->Table().SetEntries(Padded({"462.5625", "abc", "467.7125"}));
        fixture->prompts.answer = dir.PathOf("plan.csv");
        fixture->Trigger("ExportChirp1");
        QCOMPARE(fixture->StatusText(),
                 "Exported 2 channels to " + dir.PathOf("plan.csv") + " (1 left out)");
        QCOMPARE(fixture->logs.last(),
                 QStringLiteral("Export left out CH 02 \"abc\": not a number"));
        QVERIFY(ReadBytes(dir.PathOf("plan.csv")).startsWith("Location,Name,Frequency,"));

        document->Edits().ClearAll();
        fixture->Trigger("ImportChirp1");
        QCOMPARE(fixture->prompts.previews.size(), 1);
        QCOMPARE(document->Table().Entries(),
                 Padded({"462.5625", "467.7125"})); // in Location order
        QCOMPARE(fixture->StatusText(),
                 "Imported 2 rows from " + dir.PathOf("plan.csv") + " (0 left out)");
        QCOMPARE(fixture->logs.mid(fixture->logs.size() - 3),
                 QStringList({"Import of " + dir.PathOf("plan.csv") + ": 2 rows",
                              "CH 01 from Location 1 (line 2): 462.5625",
                              "CH 02 from Location 3 (line 3): 467.7125"})); // "FRS 14"
        fixture->Trigger("Undo1"); // the whole import is one step
        QCOMPARE(document->Table().Entries(), Padded({}));
        QVERIFY(fixture->prompts.reported.isEmpty());
    }

    // The rows the user checks are taken in Location order, whatever the first choice was; a
    // preview cancelled, or one with no row checked, changes nothing.
    void thePreviewChoosesTheRows_data() {
        QTest::addColumn<QList<int>>("checked"); // indexes of the file's rows; -1: cancel
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("logged"); // the report's last line
        const QStringList before = Padded({"461.0250"});
        const QString duplex = "1 row with duplex -, transmitting elsewhere than a rule or their "
                               "offset lets them: Location 5";
        QTest::newRow("first choice")
            << QList<int>({0, 1, 2, 3}) << Padded({"446.00625", "446.1000", "462.5625", "446.2000"})
            << "Imported 4 rows from %1 (1 left out)" << duplex;
        QTest::newRow("checked in file order, taken in Location order")
            << QList<int>({3, 2}) << Padded({"462.5625", "446.2000"})
            << "Imported 2 rows from %1 (3 left out)" << duplex;
        QTest::newRow("a row that cannot be taken is not")
            << QList<int>({4, 1}) << Padded({"446.1000"}) << "Imported 1 row from %1 (4 left out)"
            << duplex;
        QTest::newRow("none checked")
            << QList<int>() << before << "Imported 0 rows from %1 (5 left out)"
            << "Import of %1 took no row: nothing changed";
        QTest::newRow("cancelled") << QList<int>({-1}) << before << "Import cancelled: %1"
                                   << "Import of %1 cancelled: nothing changed";
    }
    void thePreviewChoosesTheRows() {
        QFETCH(QList<int>, checked);
        QFETCH(QStringList, entries);
        QFETCH(QString, status);
        QFETCH(QString, logged);
        const QString path = dir.PathOf("pmr.csv");
        WriteBytes(path, "Location,Name,Frequency,Duplex\r\n"
                         "2,PMR1,446.006250,\r\n"
                         "3,PMR9,446.100000,\r\n"
                         "4,FRS1,462.562500,\r\n"
                         "7,PMR16,446.200000,\r\n"
                         "5,RPT,462.550000,-\r\n");
        document->Table().SetEntries(Padded({"461.0250"}));
        fixture->prompts.choose =
            [&checked](const RowsToTake& imported) -> std::optional<QList<int>> {
            if (imported.firstChoice != QList<int>({0, 1, 2, 3}))
                return QList<int>({99}); // the test's own premise failed
            if (checked == QList<int>({-1}))
                return std::nullopt;
            return checked;
        };
        fixture->prompts.answer = path;
        fixture->Trigger("ImportChirp1");
        QCOMPARE(document->Table().Entries(), entries);
        QCOMPARE(fixture->StatusText(), status.arg(path));
        QCOMPARE(fixture->logs.last(), QString(logged).replace("%1", path));
        // The rows a user left unchecked are named as such; the first choice's are past 27.
        if (checked == QList<int>({3, 2}))
            QVERIFY(fixture->logs.contains("2 rows not checked: Locations 2-3"));
    }

    // The preview itself, by keys: 27 rows checked at first, a 28th refused until one is
    // unchecked, Space on the current row, Return imports, Escape cancels.
    void thePreviewByKeys() {
        QByteArray file = "Location,Frequency,Duplex\r\n1,462.5625,-\r\n";
        for (int location = 2; location <= 30; ++location)
            file += QByteArray::number(location) + ',' +
                    QByteArray::number(450 + location * 0.0125, 'f', 4) + ",\r\n";
        WriteBytes(dir.PathOf("thirty.csv"), file);
        const RowsToTake imported = ChirpCsv::Read(dir.PathOf("thirty.csv"), {});
        ImportPreview preview(nullptr, "Choose Rows", dir.PathOf("thirty.csv"), imported);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        auto* rows = preview.findChild<QTreeWidget*>("ImportRows");
        auto* summary = preview.findChild<QLabel*>("ImportSummary");
        QCOMPARE(preview.Chosen().size(), 27);
        QVERIFY(!preview.Chosen().contains(0) && !preview.Chosen().contains(28));

        rows->setCurrentItem(rows->topLevelItem(28), 0); // Location 29, unchecked
        QTest::keyClick(rows, Qt::Key_Space);
        QVERIFY(!preview.Chosen().contains(28));
        QVERIFY(summary->text().contains("uncheck a row first"));
        rows->setCurrentItem(rows->topLevelItem(1), 0); // Location 2
        QTest::keyClick(rows, Qt::Key_Space);
        rows->setCurrentItem(rows->topLevelItem(28), 0);
        QTest::keyClick(rows, Qt::Key_Space);
        QCOMPARE(preview.Chosen().size(), 27);
        QVERIFY(preview.Chosen().contains(28) && !preview.Chosen().contains(1));
        QCOMPARE(rows->topLevelItem(28)->text(4), QStringLiteral("CH 27")); // after 3-28
        rows->setCurrentItem(rows->topLevelItem(0), 0); // cannot be taken: no check box
        QTest::keyClick(rows, Qt::Key_Space);
        QVERIFY(!preview.Chosen().contains(0));
        QVERIFY2(summary->text().contains("The row at Location 1 cannot be taken: "),
                 qPrintable(summary->text()));
        // Clicked in another column than the box's, Space still checks the row (it did
        // nothing once a row had been clicked anywhere but its box).
        rows->setCurrentItem(rows->topLevelItem(28), 2);
        QTest::keyClick(rows, Qt::Key_Space);
        QVERIFY(!preview.Chosen().contains(28));
        rows->setCurrentItem(rows->topLevelItem(1), 2);
        QTest::keyClick(rows, Qt::Key_Space);
        QVERIFY(preview.Chosen().contains(1));
        QTest::keyClick(rows, Qt::Key_Space);
        QVERIFY(!preview.Chosen().contains(1));
        rows->setCurrentItem(rows->topLevelItem(28), 0);
        QTest::keyClick(rows, Qt::Key_Space);

        QTest::keyClick(rows, Qt::Key_Return);
        QCOMPARE(preview.result(), int(QDialog::Accepted));
        preview.show();
        QTest::keyClick(rows, Qt::Key_Escape);
        QCOMPARE(preview.result(), int(QDialog::Rejected));
    }

    // Where the plan has free channels, the preview offers to add the rows there: the first
    // rows are checked again, as many as fit, a row whose frequency the plan has unchecked, and
    // each checked row shows the free channel it fills; Replace goes back to the first choice.
    void thePreviewAddsToTheFreeChannels() {
        WriteBytes(dir.PathOf("murs %2.csv"), "Location,Name,Frequency\r\n1,MURS 1,151.820000\r\n"
                                              "2,MURS 2,151.880000\r\n3,MURS 3,151.940000\r\n"
                                              "4,Blue Dot,154.570000\r\n");
        const RowsToTake imported = ChirpCsv::Read(dir.PathOf("murs %2.csv"), {});
        QStringList plan(ChannelPlan::ChannelCount, QStringLiteral("462.5625"));
        plan[3] = QStringLiteral("151.8800"); // MURS 2 is in the plan already
        plan[24] = plan[25] = plan[26] = QString();
        plan[20] = QString();
        ImportPreview preview(nullptr, "Choose Rows", dir.PathOf("murs %2.csv"), imported,
                              ImportInto::Adding(plan));
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        auto* rows = preview.findChild<QTreeWidget*>("ImportRows");
        auto* where = preview.findChild<QComboBox*>("ImportWhere");
        QVERIFY(where);
        // The path is shown as it is, a "%2" in it too.
        const QString intro = preview.findChild<QLabel*>("ImportIntro")->text();
        QVERIFY2(intro.contains(QStringLiteral("murs %2.csv")) &&
                     intro.contains(QStringLiteral("free channels")),
                 qPrintable(intro));
        QCOMPARE(preview.Chosen(), QList<int>({0, 1, 2, 3})); // replacing, as before
        QVERIFY(!preview.Adding());
        where->setCurrentIndex(1);
        QVERIFY(preview.Adding());
        QCOMPARE(preview.Chosen(), QList<int>({0, 2, 3}));
        QCOMPARE(rows->topLevelItem(0)->text(4), QStringLiteral("CH 21"));
        QCOMPARE(rows->topLevelItem(1)->text(4), QStringLiteral("in the plan already"));
        QCOMPARE(rows->topLevelItem(2)->text(4), QStringLiteral("CH 25"));
        QCOMPARE(rows->topLevelItem(3)->text(4), QStringLiteral("CH 26"));
        // Four free channels: a fourth check fits, a fifth would not.
        rows->setCurrentItem(rows->topLevelItem(1), 0);
        QTest::keyClick(rows, Qt::Key_Space);
        QCOMPARE(preview.Chosen().size(), 4);
        QCOMPARE(rows->topLevelItem(3)->text(4), QStringLiteral("CH 27"));
        where->setCurrentIndex(0);
        QCOMPARE(preview.Chosen(), QList<int>({0, 1, 2, 3}));
        QCOMPARE(rows->topLevelItem(0)->text(4), QStringLiteral("CH 01"));
    }

    // CHIRP's FRS/GMRS list holds each of the 22 channels twice, as FRS and as GMRS: the first
    // choice takes a frequency once (FRS 1-22, then the GMRS repeaters), and the GMRS rows
    // say which checked row has their frequency. Shift+Space and Shift+click check or uncheck
    // every row from the last one checked or unchecked.
    void thePreviewTakesAFrequencyOnceAndRanges() {
        QByteArray file = "Location,Name,Frequency,Duplex,Offset\r\n";
        int location = 0;
        for (const char* service : {"FRS", "GMRS"})
            for (int channel = 1; channel <= 22; ++channel) {
                const double megahertz = channel <= 7    ? 462.5625 + (channel - 1) * 0.025
                                         : channel <= 14 ? 467.5625 + (channel - 8) * 0.025
                                                         : 462.55 + (channel - 15) * 0.025;
                file += QByteArray::number(++location) + ',' + service +
                        QByteArray::number(channel) + ',' + QByteArray::number(megahertz, 'f', 6) +
                        ",,0.000000\r\n";
            }
        for (int channel = 15; channel <= 22; ++channel)
            file += QByteArray::number(++location) + ",GMRS " + QByteArray::number(channel) + "R," +
                    QByteArray::number(462.55 + (channel - 15) * 0.025, 'f', 6) + ",+,5.000000\r\n";
        WriteBytes(dir.PathOf("frs-gmrs.csv"), file);
        const RowsToTake imported = ChirpCsv::Read(dir.PathOf("frs-gmrs.csv"), {});
        QList<int> expected;
        for (int row = 0; row < 22; ++row)
            expected << row;
        for (int row = 44; row < 49; ++row)
            expected << row;
        QCOMPARE(imported.firstChoice, expected);
        QCOMPARE(imported.entries.at(22), QStringLiteral("467.5500")); // GMRS 15R's input

        ImportPreview preview(nullptr, "Choose Rows", dir.PathOf("frs-gmrs.csv"), imported);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        auto* rows = preview.findChild<QTreeWidget*>("ImportRows");
        auto* summary = preview.findChild<QLabel*>("ImportSummary");
        QCOMPARE(rows->topLevelItem(22)->text(4), QStringLiteral("as Location 1")); // GMRS1
        QVERIFY2(summary->text().contains("22 unchecked rows have the frequency of a checked row"),
                 qPrintable(summary->text()));
        preview.findChild<QPushButton*>("CheckNone")->click();
        preview.findChild<QPushButton*>("CheckAll")->click();
        QCOMPARE(preview.Chosen(), expected);

        // Shift+Space: rows 1-10 from row 1.
        preview.findChild<QPushButton*>("CheckNone")->click();
        rows->setCurrentItem(rows->topLevelItem(0), 0);
        QTest::keyClick(rows, Qt::Key_Space);
        rows->setCurrentItem(rows->topLevelItem(9), 0);
        QTest::keyClick(rows, Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(preview.Chosen(), expected.mid(0, 10));
        // Shift+click on row 4's box unchecks rows 4-10 again.
        QTreeWidgetItem* fourth = rows->topLevelItem(3);
        QStyleOptionViewItem option;
        option.initFrom(rows->viewport());
        option.rect = rows->visualItemRect(fourth);
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            rows->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, rows);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::ShiftModifier, box.center());
        QCOMPARE(preview.Chosen(), expected.mid(0, 3));
        // A range past the plan's 27 channels checks what fits, and says why not more.
        rows->setCurrentItem(rows->topLevelItem(51), 0);
        QTest::keyClick(rows, Qt::Key_Space, Qt::ShiftModifier); // from row 4 to row 52
        QCOMPARE(preview.Chosen().size(), 27);
        QVERIFY2(summary->text().contains("uncheck a row first"), qPrintable(summary->text()));
        preview.reject();

        // The log says why the rows of a frequency taken already were left.
        document->ImportCsv(dir.PathOf("frs-gmrs.csv"));
        QVERIFY2(fixture->logs.contains(
                     "25 rows past channel 27 or with a frequency taken already: Locations "
                     "23-44, 50-52"),
                 qPrintable(fixture->logs.join(u'\n')));
    }

    // A stock list of several services: Check None, Check All (the first 27 that can be
    // taken), the rows of one service shown, and every row with its name, whole, in the
    // preview.
    void thePreviewForRealLists() {
        WriteBytes(dir.PathOf("stock.csv"), PmrAndLpdList());
        const RowsToTake imported = ChirpCsv::Read(dir.PathOf("stock.csv"), {});
        ImportPreview preview(nullptr, "Choose Rows", dir.PathOf("stock.csv"), imported);
        auto* rows = preview.findChild<QTreeWidget*>("ImportRows");
        QCOMPARE(rows->topLevelItem(0)->text(1), QStringLiteral("RPT")); // cannot be taken
        QCOMPARE(rows->topLevelItem(1)->text(3), QStringLiteral("PMR446 1"));
        QCOMPARE(preview.Chosen().size(), 27);

        preview.findChild<QPushButton*>("CheckNone")->click();
        QVERIFY(preview.Chosen().isEmpty());
        QCOMPARE(rows->topLevelItem(1)->text(4), QString()); // no channel
        preview.findChild<QPushButton*>("CheckAll")->click();
        QCOMPARE(preview.Chosen(), imported.firstChoice);

        auto* filter = preview.findChild<QComboBox*>("ServiceFilter");
        QStringList services;
        for (int at = 0; at < filter->count(); ++at)
            services << filter->itemText(at);
        // LPD433 lies in the 70 cm amateur band too.
        QCOMPARE(services, QStringList({"All services", "PMR446", "LPD433", "No service",
                                        "70 cm band (420\u2013450 MHz)"}));
        filter->setCurrentText(QStringLiteral("LPD433"));
        int shown = 0;
        for (int at = 0; at < rows->topLevelItemCount(); ++at)
            if (!rows->topLevelItem(at)->isHidden()) {
                ++shown;
                QVERIFY(rows->topLevelItem(at)->text(3).startsWith("LPD433 "));
            }
        QCOMPARE(shown, 14);
        QCOMPARE(preview.Chosen(), imported.firstChoice); // hidden rows stay checked

        // What a row loses is shown whole, its column as wide as its longest text.
        filter->setCurrentText(QStringLiteral("All services"));
        QTreeWidgetItem* last = rows->topLevelItem(rows->topLevelItemCount() - 1);
        last->setCheckState(0, Qt::Checked); // refused: 27 are checked
        preview.findChild<QPushButton*>("CheckNone")->click();
        last->setCheckState(0, Qt::Checked);
        QVERIFY(last->text(5).contains("Somewhere Else Entirely"));
        QCOMPARE(last->toolTip(5), last->text(5));
        QVERIFY(rows->columnWidth(5) >= rows->fontMetrics().horizontalAdvance(last->text(5)));
    }

    // A repeater directory's download, shown by amateur band: the 2 m repeaters alone.
    void thePreviewShowsABand() {
        WriteBytes(dir.PathOf("near.csv"),
                   "Callsign,\"Frequency (MHz)\",\"Input Frequency (MHz)\",\"FM (analog)\","
                   "\"PL Tone\",\"TSQ Tone\"\r\n"
                   "W1XYZ,146.940000,146.340000,Yes,100.0,CSQ\r\n"
                   "K1ABC,442.100000,447.100000,Yes,D071,D071\r\n"
                   "WQAB123,462.650000,467.650000,Yes,141.3,141.3\r\n"
                   "W1SPL,147.300000,147.900000,Yes,CSQ,CSQ\r\n");
        const QString path = dir.PathOf("near.csv");
        const RowsToTake imported = FileKind::ImportReading(path).read(path, {}, nullptr);
        ImportPreview preview(nullptr, "Choose Rows", path, imported);
        auto* rows = preview.findChild<QTreeWidget*>("ImportRows");
        auto* filter = preview.findChild<QComboBox*>("ServiceFilter");
        QStringList shownAs;
        for (int at = 0; at < filter->count(); ++at)
            shownAs << filter->itemText(at);
        QCOMPARE(shownAs,
                 QStringList({"All services", "GMRS", "No service", "2 m band (144\u2013148 MHz)",
                              "70 cm band (420\u2013450 MHz)"}));
        filter->setCurrentText(QStringLiteral("2 m band (144\u2013148 MHz)"));
        QStringList names;
        for (int at = 0; at < rows->topLevelItemCount(); ++at)
            if (!rows->topLevelItem(at)->isHidden())
                names << rows->topLevelItem(at)->text(1);
        QCOMPARE(names, QStringList({"W1XYZ", "W1SPL"}));
    }

    // Check All, Check None and Space change the rows shown, never a hidden one.
    void checksActOnTheRowsShownOnly() {
        WriteBytes(dir.PathOf("stock.csv"), PmrAndLpdList());
        const RowsToTake imported = ChirpCsv::Read(dir.PathOf("stock.csv"), {});
        ImportPreview preview(nullptr, "Choose Rows", dir.PathOf("stock.csv"), imported);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        auto* rows = preview.findChild<QTreeWidget*>("ImportRows");
        auto* filter = preview.findChild<QComboBox*>("ServiceFilter");
        const auto click = [&](const char* button) {
            preview.findChild<QPushButton*>(button)->click();
        };
        const QList<int> pmr = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        const QList<int> lpd = {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};

        click("CheckNone");
        filter->setCurrentText(QStringLiteral("PMR446"));
        click("CheckAll");
        QCOMPARE(preview.Chosen(), pmr);
        filter->setCurrentText(QStringLiteral("LPD433"));
        click("CheckAll"); // as many as there is room for beside the 16 hidden ones
        QCOMPARE(preview.Chosen(), pmr + lpd.mid(0, 11));
        click("CheckNone");
        QCOMPARE(preview.Chosen(), pmr);

        // The current row hidden by the filter gives way to the first row shown.
        rows->setCurrentItem(rows->topLevelItem(17), 0); // LPD 1, unchecked
        filter->setCurrentText(QStringLiteral("PMR446"));
        QVERIFY(!rows->currentItem()->isHidden());
        QTest::keyClick(rows, Qt::Key_Space);
        QCOMPARE(preview.Chosen(), pmr.mid(1)); // PMR 1 unchecked, LPD 1 as it was
    }

    // The report fits the log page: a line per row taken, a line per reason for the others.
    void aLongImportReportsTheRowsLeftOutByReason() {
        QByteArray file = "Location,Frequency\r\n";
        for (int row = 1; row <= 1100; ++row)
            file += QByteArray::number(row) + ',' +
                    (row % 100 == 50 ? QByteArray("abc")
                                     : QByteArray::number(400 + row * 0.0125, 'f', 4)) +
                    "\r\n";
        WriteBytes(dir.PathOf("long.csv"), file);
        document->ImportCsv(dir.PathOf("long.csv"));
        QCOMPARE(fixture->StatusText(),
                 "Imported 27 rows from " + dir.PathOf("long.csv") + " (1073 left out)");
        const QStringList lines = fixture->logs;
        QCOMPARE(lines.mid(lines.size() - 2),
                 QStringList({"1062 rows past channel 27: Locations 28-49, 51-92, ...",
                              "11 rows with a frequency that is not a number: Locations 50, 150, "
                              "250, 350, 450, 550, 650, 750, 850, 950, 1050"}));
        QVERIFY(lines.size() < 250);
    }

    // An imported plan is named after its CSV: on the card, and in what Save and the exports
    // propose, in the list file's folder; never the previous list file. Saved, it is the
    // saved file's.
    void anImportedPlanIsNamedByItsSource() {
        WriteBytes(dir.PathOf("plans/plan.cfg"), "L1:462.5625,A\r\n");
        QCOMPARE(document->Title(), QStringLiteral("plan"));
        WriteBytes(dir.PathOf("stock/EU PMR.csv"), "Location,Frequency\r\n1,446.006250\r\n");
        document->ImportCsv(dir.PathOf("stock/EU PMR.csv"));
        QCOMPARE(document->Title(), QStringLiteral("EU PMR"));

        for (const char* command : {"Save1", "ExportChirp1", "ExportCard1"})
            fixture->Trigger(command); // each cancelled
        QCOMPARE(fixture->prompts.requests.size(), 3);
        QCOMPARE(fixture->prompts.requests.at(0).initialDir, dir.PathOf("plans/"));
        QCOMPARE(fixture->prompts.requests.at(0).fileName, QStringLiteral("EU PMR.cfg"));
        QCOMPARE(fixture->prompts.requests.at(1).fileName, QStringLiteral("EU PMR.csv"));
        QCOMPARE(fixture->prompts.requests.at(2).fileName, QStringLiteral("EU PMR.pdf"));
        QCOMPARE(document->ListFile(), dir.PathOf("plans/plan.cfg"));

        fixture->prompts.answer = dir.PathOf("plans/EU PMR.cfg");
        fixture->Trigger("Save1");
        QCOMPARE(document->ListFile(), dir.PathOf("plans/EU PMR.cfg"));
        QCOMPARE(document->Title(), QStringLiteral("EU PMR"));
        QCOMPARE(ReadBytes(dir.PathOf("plans/plan.cfg")), QByteArray("L1:462.5625,A\r\n"));
    }

    void aFileWithoutRowsChangesNothing() {
        document->Table().SetEntries(Padded({"462.5625"}));
        WriteBytes(dir.PathOf("header.csv"), "Location,Name,Frequency\r\n# no rows\r\n");
        document->ImportCsv(dir.PathOf("header.csv"));
        QCOMPARE(fixture->prompts.previews.size(), 0);
        QCOMPARE(fixture->StatusText(), "No rows to import in " + dir.PathOf("header.csv"));
        QCOMPARE(document->Table().Entries(), Padded({"462.5625"}));
        QCOMPARE(document->History().Undo(), QString()); // no step to take back
    }

    // A failed import changes nothing, and the status line says that it failed rather than
    // what was done before.
    void aFailedImportChangesNothing() {
        document->Table().SetEntries(Padded({"462.5625"}));
        fixture->statuses << QStringLiteral("Exported 1 channels to /elsewhere.csv");
        WriteBytes(dir.PathOf("not.csv"), "L1:462.5625,A\r\n");
        fixture->prompts.answer = dir.PathOf("not.csv");
        fixture->Trigger("ImportChirp1");
        QCOMPARE(fixture->prompts.reported.size(), 1);
        QVERIFY(fixture->prompts.reported.first().contains("is not a CHIRP CSV file"));
        QCOMPARE(document->Table().Entries(), Padded({"462.5625"}));
        QCOMPARE(fixture->StatusText(), "Reading failed: " + dir.PathOf("not.csv"));
    }

    // A quoted name of many lines is one line of the report, each break shown as a symbol.
    void aNameOfManyLinesIsOneLogLine() {
        WriteBytes(dir.PathOf("lines.csv"),
                   "Location,Name,Frequency\r\n1,\"a\nb\r\nc\",462.5625\r\n");
        const qsizetype before = fixture->logs.size();
        document->ImportCsv(dir.PathOf("lines.csv"));
        const QStringList logged = fixture->logs.mid(before);
        QVERIFY(std::none_of(logged.begin(), logged.end(),
                             [](const QString& line) { return line.contains(u'\n'); }));
        QVERIFY2(logged.join(u'|').contains(QString::fromUtf8("name \"a\u21B5b\u21B5c\"")),
                 qPrintable(logged.join(u'|')));
    }
};

QTEST_MAIN(TestChirpMenu)
#include "test_ChirpMenu.moc"
