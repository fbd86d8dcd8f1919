// Undo and Redo: every change of the channel table is one step, typing merges per visit to a
// cell, the history starts empty after the start-up, and the keys win over the cell editor.

#include "grid/StringGrid.h"
#include "window/uChProg.h"

#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "TestFiles.h"
#include "TestTable.h"
#include "TestWindow.h"

using namespace TestSupport;

class TestHistory : public WindowTest {
    Q_OBJECT

    TfQuarn_UHF_Radio& Window() { return fixture->Window(); }
    QAction* Undo() { return fixture->Action("Undo1"); }
    QAction* Redo() { return fixture->Action("Redo1"); }

private slots:
    void init() {
        WindowTest::init();
        QVERIFY(fixture->ShowActive());
    }

    void historyStartsEmptyAfterTheStart() {
        QCOMPARE(Entries(Window()).first(), QStringLiteral("461.0250")); // USA Standard, packed
        QVERIFY(!Undo()->isEnabled());
        QVERIFY(!Redo()->isEnabled());
        QCOMPARE(Undo()->text(), QStringLiteral("U&ndo"));
        QCOMPARE(Undo()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(Redo()->shortcuts(),
                 QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    }

    void eachCommandIsOneStep_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("step");
        QTest::newRow("Pack") << "PacK1"
                              << "Pack";
        QTest::newRow("Move Up") << "MoveUp1"
                                 << "Move Up";
        QTest::newRow("Move Down") << "MoveDown1"
                                   << "Move Down";
        QTest::newRow("Clear All") << "ClearAll1"
                                   << "Clear All";
        QTest::newRow("Insert Line") << "InsertLine1"
                                     << "Insert Line";
        QTest::newRow("Delete Line") << "DeleteLine1"
                                     << "Delete Line";
        QTest::newRow("USA Standard") << "USAStandard1"
                                      << "USA Standard";
    }
    void eachCommandIsOneStep() {
        QFETCH(QString, item);
        QFETCH(QString, step);
        SetEntries(Window(), Padded({"462.5625", "abc", "", "463.0000", "xyz", "464.0000"}));
        Window().Grid->SetRow(4);
        const ChannelTable::State before = Window().Document().Table().Snapshot();
        fixture->Action(item.toLatin1())->trigger();
        const ChannelTable::State after = Window().Document().Table().Snapshot();
        QVERIFY(after != before);
        QCOMPARE(Undo()->text(), QStringLiteral("U&ndo ") + step);
        Undo()->trigger();
        QCOMPARE(Window().Document().Table().Snapshot(), before); // entries and current row
        QCOMPARE(Redo()->text(), QStringLiteral("&Redo ") + step);
        QVERIFY(!Undo()->isEnabled());
        Redo()->trigger();
        QCOMPARE(Window().Document().Table().Snapshot(), after);
        QVERIFY(!Redo()->isEnabled());
        // The next command replaces what the status line said of the redo.
        QCOMPARE(Window().StatusText(), "Redone: " + step);
        fixture->Action("DeleteLine1")->trigger();
        QCOMPARE(Window().StatusText(), QStringLiteral("Delete Line"));
    }

    void aChangeOfNothingIsNoStep() {
        Window().Grid->SetRow(1);
        Window().Document().MoveUp();
        Window().Document().Pack(); // the start-up packed already
        QVERIFY(!Undo()->isEnabled());
    }

    // Clear All, then Ctrl+Z with the cell editor open, gives the table back; typing in one
    // cell is one step; Ctrl+Y brings it again.
    void keysOverTheCellEditor() {
        const QStringList start = Entries(Window());
        QLineEdit* editor = fixture->EditorAt(3);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(Entries(Window()), Padded({}));
        QTest::keyClick(fixture->EditorAt(3), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Entries(Window()), start);

        editor = fixture->EditorAt(3);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("462.5625"));
        QCOMPARE(Entry(Window(), 3), QStringLiteral("462.5625"));
        QCOMPARE(Undo()->text(), QStringLiteral("U&ndo Typing in CH 03"));
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Entries(Window()), start); // all keystrokes at once
        QTRY_COMPARE(Window().Grid->CellEditor()->text(), start.at(2));
        QTest::keyClick(Window().Grid->CellEditor(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Entry(Window(), 3), QStringLiteral("462.5625"));
    }

    void theNextCellStartsANewStep() {
        const QStringList start = Entries(Window());
        QLineEdit* editor = fixture->EditorAt(2);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("1"));
        editor = fixture->EditorAt(5);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("2"));
        fixture->EditorAt(6);          // passing through without typing
        editor = fixture->EditorAt(5); // back to that cell: a new visit
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("3"));
        QCOMPARE(Entry(Window(), 5), QStringLiteral("3"));
        Undo()->trigger();
        QCOMPARE(Entry(Window(), 5), QStringLiteral("2"));
        Undo()->trigger();
        QCOMPARE(Entry(Window(), 5), start.at(4));
        QCOMPARE(Entry(Window(), 2), QStringLiteral("1"));
        Undo()->trigger();
        QCOMPARE(Entries(Window()), start);
        QVERIFY(!Undo()->isEnabled());
    }

    // Open (reading and its Pack) is one step; so is the Pack that Save makes.
    void openAndSaveSteps() {
        const QString plan = dir.filePath("plan.cfg");
        WriteBytes(plan, "L3:462.5625,A\r\n");
        const QStringList start = Entries(Window());
        fixture->prompts.answer = plan;
        Window().Document().Open();
        QCOMPARE(Entries(Window()), Padded({"", "", "462.5625"}));
        QCOMPARE(Undo()->text(), QStringLiteral("U&ndo Open"));
        Undo()->trigger();
        QCOMPARE(Entries(Window()), start);

        SetEntries(Window(), Padded({"abc", "462.5625"}));
        fixture->prompts.answer = dir.filePath("saved.cfg");
        Window().Document().Save();
        QCOMPARE(Entries(Window()), Padded({"462.5625"}));
        Undo()->trigger();
        QCOMPARE(Entries(Window()), Padded({"abc", "462.5625"})); // the typo is back
    }

    void atMostAThousandSteps() {
        Window().Grid->SetRow(1);
        for (int i = 0; i < 1005; ++i) {
            Window().Document().Table().SetEntry(1,
                                                 QString::number(i)); // so that each insert changes
            Window().Document().InsertLine();
        }
        int undone = 0;
        while (Undo()->isEnabled() && undone < 2000) {
            Undo()->trigger();
            ++undone;
        }
        QCOMPARE(undone, 1000);
    }
};

QTEST_MAIN(TestHistory)
#include "test_History.moc"
