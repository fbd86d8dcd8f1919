// Entries checked as they are typed: the mark of an entry Pack would remove and of a frequency
// another channel holds too, what assistive technology reads, and the log lines of Pack.

#include "document/PlanDocument.h"
#include "grid/ChannelTableModel.h"
#include "grid/StringGrid.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QLineEdit>
#include <QtTest>

#include "DocumentFixture.h"
#include "TestChannels.h"
#include "TestEntries.h"

using namespace TestSupport;
using MarkKind = ChannelTableModel::MarkKind;

// The grid on its own, showing a plan document's table.
class TestGridMarks : public QObject {
    Q_OBJECT
    std::unique_ptr<DocumentFixture> fixture;
    std::unique_ptr<StringGrid> grid;

    ChannelTable& Table() { return fixture->document.Table(); }
    QModelIndex Entry(int channel) {
        return grid->Model()->index(channel - 1, ChannelTableModel::EntryColumn);
    }
    // Sets the locale (before the grid is made: widgets keep the one they were made with).
    void MakeGrid(const QString& locale = QStringLiteral("en_US")) {
        grid.reset();
        QLocale::setDefault(QLocale(locale));
        fixture = std::make_unique<DocumentFixture>();
        fixture->document.Edits().USAStandard(); // as the plan shown at a first start
        grid = std::make_unique<StringGrid>(Table(), fixture->document.Checker());
        grid->resize(520, 600);
        // The USA Standard list is evenly spaced, so intermodulation hits each of its channels:
        // these tests are about an entry's own marks.
        fixture->document.Checker().SetIntermodCheck(false, Intermod::Margin::Normal);
    }
    [[nodiscard]] bool ShowActive() {
        grid->show();
        grid->activateWindow();
        return QTest::qWaitForWindowActive(grid.get());
    }
    // Makes `row` current with its editor focused; null when the editor did not come.
    QLineEdit* EditorAt(int row) {
        grid->SetRow(row);
        grid->setFocus();
        QLineEdit* editor = nullptr;
        const bool focused =
            QTest::qWaitFor([&] { return (editor = grid->CellEditor()) && editor->hasFocus(); });
        return focused ? editor : nullptr;
    }

private slots:
    void init() { MakeGrid(); }
    void cleanup() {
        grid.reset();
        fixture.reset();
    }

    void marks_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("other"); // channel 9's entry
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("valid") << "en_US"
                               << "462.5625"
                               << "" << int(MarkKind::None) << "";
        QTest::newRow("empty") << "en_US"
                               << ""
                               << "" << int(MarkKind::None) << "";
        QTest::newRow("not a number")
            << "en_US"
            << "abc"
            << "" << int(MarkKind::Invalid) << "not a number: Pack and Save will drop this entry";
        QTest::newRow("a digit short")
            << "en_US"
            << "46.25625"
            << "" << int(MarkKind::Invalid) << "below 100 MHz: Pack and Save will drop this entry";
        QTest::newRow("comma under English")
            << "en_US"
            << "462,5625"
            << "" << int(MarkKind::Invalid) << "above 800 MHz: Pack and Save will drop this entry";
        QTest::newRow("comma under German") << "de_DE"
                                            << "462,5625"
                                            << "" << int(MarkKind::None) << "";
        QTest::newRow("same frequency written otherwise")
            << "en_US"
            << "462.5625"
            << "462.56250 MHz" << int(MarkKind::Duplicate) << "CH 09 holds the same frequency";
        // Four decimals lose up to 50 Hz of a 6.25 kHz raster: still the channel.
        QTest::newRow("a list file's PMR446 1") << "en_US"
                                                << "446.0063"
                                                << "" << int(MarkKind::None) << "";
        QTest::newRow("a little off a channel")
            << "en_US"
            << "446.0325"
            << "" << int(MarkKind::OffChannel) << "1.3 kHz above PMR446 3, 446.03125 MHz";
        QTest::newRow("two invalid entries are no duplicates")
            << "en_US"
            << "abc"
            << "abc" << int(MarkKind::Invalid)
            << "not a number: Pack and Save will drop this entry";
    }
    void marks() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, other);
        QFETCH(int, kind);
        QFETCH(QString, reason);
        MakeGrid(locale);
        Table().SetEntry(9, other);
        Table().SetEntry(3, text);
        const ChannelTableModel::Mark mark = grid->Model()->MarkOf(3);
        QCOMPARE(int(mark.kind), kind);
        QCOMPARE(mark.reason, reason);
        const QModelIndex cell = Entry(3);
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), reason);
        // Not colour alone: the text's look and an icon.
        const QFont font = cell.data(Qt::FontRole).value<QFont>();
        QCOMPARE(font.strikeOut(), kind == int(MarkKind::Invalid));
        QCOMPARE(font.underline(), kind == int(MarkKind::OffChannel));
        QCOMPARE(font.italic(), kind == int(MarkKind::Duplicate));
        QCOMPARE(cell.data(Qt::DecorationRole).isNull(), kind == int(MarkKind::None));
    }

    // The editor of a marked entry covers its whole cell: the cell's icon and text do not show
    // beside it, the mark shows once, inside the editor.
    void theEditorCoversAMarkedCell() {
        QVERIFY(ShowActive());
        Table().SetEntry(5, QStringLiteral("abc"));
        QLineEdit* editor = EditorAt(5);
        QVERIFY(editor);
        QCOMPARE(editor->geometry(), grid->View()->visualRect(Entry(5)));
    }

    // The mark follows the typing, in the open editor too.
    void markFollowsTyping() {
        QVERIFY(ShowActive());
        QLineEdit* editor = EditorAt(20);
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("46"));
        QCOMPARE(editor->toolTip(),
                 QStringLiteral("below 100 MHz: Pack and Save will drop this entry"));
        QTest::keyClicks(editor, QStringLiteral("2.5"));
        QCOMPARE(editor->toolTip(), QString());
        QCOMPARE(int(grid->Model()->MarkOf(20).kind), int(MarkKind::None));
    }

    // Typing FRS 1-3 into channels 1-3 marks channels 3 and 1 critical at once, with the
    // product in the tool tip and the texts for assistive technology, not by colour alone;
    // the model counts the hits; moving channel 3 away clears every mark. Off, nothing is
    // marked.
    void intermodulationFollowsTyping() {
        Table().SetChannels(Padded({}), {});
        fixture->document.Checker().SetIntermodCheck(true, Intermod::Margin::Normal);
        QSignalSpy changed(grid->Model(), &ChannelTableModel::intermodulationChanged);
        QVERIFY(ShowActive());
        for (const auto& [row, typed] :
             {std::pair{1, "462.5625"}, std::pair{2, "462.5875"}, std::pair{3, "462.6125"}}) {
            QLineEdit* editor = EditorAt(row);
            QVERIFY(editor);
            QTest::keyClicks(editor, QString::fromLatin1(typed));
        }
        for (const int channel : {1, 3})
            QCOMPARE(int(grid->Model()->MarkOf(channel).kind), int(MarkKind::IntermodCritical));
        QCOMPARE(int(grid->Model()->MarkOf(2).kind), int(MarkKind::None));
        QCOMPARE(Entry(3).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Hit by 2 × CH 02 − CH 01 = 462.6125 MHz, third order, 0.0 kHz "
                                "away (critical)"));
        QCOMPARE(Entry(1).data(Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("Hit by 2 × CH 02 − CH 03 = 462.5625 MHz, third order, 0.0 kHz "
                                "away (critical)"));
        QVERIFY(Entry(3).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!Entry(3).data(Qt::DecorationRole).isNull());
        QCOMPARE(grid->Model()->Intermodulation().Critical(), 2);
        QVERIFY(changed.count() > 0);

        QLineEdit* editor = EditorAt(3);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("462.7125"));
        for (int channel = 1; channel <= 3; ++channel)
            QCOMPARE(int(grid->Model()->MarkOf(channel).kind), int(MarkKind::None));
        QCOMPARE(grid->Model()->Intermodulation().hits.size(), 0);

        Table().SetEntry(3, QStringLiteral("462.6125"));
        QCOMPARE(int(grid->Model()->MarkOf(3).kind), int(MarkKind::IntermodCritical));
        fixture->document.Checker().SetIntermodCheck(false, Intermod::Margin::Normal);
        QCOMPARE(int(grid->Model()->MarkOf(3).kind), int(MarkKind::None));
    }

    void assistiveTechnologyReadsTheMarks() {
        QVERIFY(ShowActive());
        Table().SetEntry(2, QStringLiteral("abc"));
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(grid->View());
        QVERIFY(view);
        QCOMPARE(view->text(QAccessible::Name), QStringLiteral("Channel table"));
        QAccessibleTableInterface* table = view->tableInterface();
        QVERIFY(table);
        QAccessibleInterface* first = table->cellAt(0, ChannelTableModel::EntryColumn);
        QVERIFY(first);
        QCOMPARE(first->text(QAccessible::Name), QStringLiteral("CH 01, L1: 461.0250"));
        QCOMPARE(first->text(QAccessible::Description), QString());
        QAccessibleInterface* second = table->cellAt(1, ChannelTableModel::EntryColumn);
        QCOMPARE(second->text(QAccessible::Name), QStringLiteral("CH 02, L2: abc"));
        QCOMPARE(second->text(QAccessible::Description),
                 QStringLiteral("not a number: Pack and Save will drop this entry"));
        QAccessibleInterface* empty = table->cellAt(20, ChannelTableModel::EntryColumn);
        QCOMPARE(empty->text(QAccessible::Name), QStringLiteral("CH 21, H3: empty"));
        // The service is said with the entry, and in its own column; the label's tool tip
        // gives the bank label the list file and the card use.
        Table().SetEntry(23, QStringLiteral("462.5500"));
        QCOMPARE(table->cellAt(22, ChannelTableModel::EntryColumn)->text(QAccessible::Name),
                 QStringLiteral("CH 23, H5: 462.5500, FRS/GMRS 15"));
        QCOMPARE(table->cellAt(22, ChannelTableModel::ServiceColumn)->text(QAccessible::Name),
                 QStringLiteral("CH 23, H5: FRS/GMRS 15"));
        QCOMPARE(grid->Cells(ChannelTableModel::ServiceColumn, 23), QStringLiteral("FRS/GMRS 15"));
        QCOMPARE(grid->Model()
                     ->index(22, ChannelTableModel::LabelColumn)
                     .data(Qt::ToolTipRole)
                     .toString(),
                 QStringLiteral("CH 23, H5"));
        QCOMPARE(table->cellAt(0, ChannelTableModel::LabelColumn)->text(QAccessible::Name),
                 QStringLiteral("CH 01, L1")); // no leading blank
    }

    // Wherever Pack runs, each entry it removes gets a log line.
    void packLogsEveryRemoval() {
        Table().SetEntries(Padded({"462.5625", "462,5625", "46.25625"}));
        const int before = int(fixture->logs.size());
        fixture->document.Edits().Pack();
        QCOMPARE(fixture->logs.mid(before),
                 QStringList({"Pack removed CH 02 \"462,5625\": above 800 MHz",
                              "Pack removed CH 03 \"46.25625\": below 100 MHz"}));
        QCOMPARE(Table().Entries(), Padded({"462.5625"}));
    }

    // The columns a user may choose to see say what each channel holds, to a screen reader
    // too; they are hidden until chosen.
    void chosenColumnsTellWhatAChannelHolds() {
        Table().SetEntries(Padded({"146.9400", "462.5625"}));
        Table().SetDetails(1, AUsersRepeater());
        const auto text = [this](int channel, int column, int role = Qt::DisplayRole) {
            return grid->Model()->index(channel - 1, column).data(role).toString();
        };
        QCOMPARE(text(1, ChannelTableModel::ModeColumn), QStringLiteral("FM"));
        QCOMPARE(text(2, ChannelTableModel::ModeColumn), QStringLiteral("NFM")); // FRS's
        QCOMPARE(text(1, ChannelTableModel::TonesColumn), QStringLiteral("Tone 100.0 Hz"));
        QCOMPARE(text(1, ChannelTableModel::DuplexColumn), QStringLiteral("- 0.6000"));
        QCOMPARE(text(1, ChannelTableModel::PowerColumn), QStringLiteral("5.0W"));
        QCOMPARE(text(1, ChannelTableModel::SkipColumn), QStringLiteral("S"));
        QCOMPARE(text(1, ChannelTableModel::TonesColumn, Qt::AccessibleTextRole),
                 QStringLiteral("CH 01, L1: tones Tone 100.0 Hz"));
        QCOMPARE(text(2, ChannelTableModel::TonesColumn, Qt::AccessibleTextRole),
                 QStringLiteral("CH 02, L2: tones none"));
        QVERIFY(!(grid->Model()->flags(grid->Model()->index(0, ChannelTableModel::PowerColumn)) &
                  Qt::ItemIsEditable));
        for (int column = ChannelTableModel::FirstChosenColumn;
             column < ChannelTableModel::ColumnCount; ++column)
            QVERIFY(!grid->IsColumnShown(column));
        grid->ShowColumn(ChannelTableModel::TonesColumn, true);
        QVERIFY(grid->IsColumnShown(ChannelTableModel::TonesColumn));
    }

    // The name's tip tells the first few kept lines and how many more (it listed all 40,754 of
    // a companion's lines, a tip the size of the screen).
    void theKeptLinesTipStaysATip() {
        ChannelDetails held = Table().Details(1);
        for (int line = 0; line < 40754; ++line)
            held.kept << QStringLiteral("L1\t462.5750\tname=Old %1").arg(line);
        Table().SetDetails(1, held);
        const QString tip =
            grid->Model()->index(0, ChannelTableModel::NameColumn).data(Qt::ToolTipRole).toString();
        QVERIFY2(tip.contains("name=Old 4 (for 462.5750 MHz); and 40749 more lines"),
                 qPrintable(tip.left(300)));
        QVERIFY(!tip.contains("name=Old 5 "));
        QVERIFY(tip.size() < 400);
    }
};

QTEST_MAIN(TestGridMarks)
#include "test_GridMarks.moc"
