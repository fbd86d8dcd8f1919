// Typing into the table: what is typed counts at once, an Edit key acts on it at once, Return
// goes on down the channels as in a spreadsheet, typing is one step per visit to a cell, and
// the Undo and Redo keys win over the cell editor; the lists of the Mode and Skip columns open
// when asked for.

#include "grid/ChannelTableModel.h"
#include "grid/StringGrid.h"
#include "window/uChProg.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "TestEntries.h"
#include "TestTable.h"
#include "TestWindow.h"

using namespace TestSupport;

class TestTyping : public WindowTest {
    Q_OBJECT

    void ShowActive() { QVERIFY(fixture->ShowActive()); }
    QLineEdit* EditorAt(int row) { return fixture->EditorAt(row); }

private slots:
    void typedTextCountsAtOnce() {
        ShowActive();
        QLineEdit* editor = EditorAt(3);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("462.5625"));
        QCOMPARE(Entry(*window, 3), QStringLiteral("462.5625"));
        QCOMPARE(editor->cursorPosition(), 8); // the cursor stays where the typing is
        QTest::keyClick(editor, Qt::Key_F2);
        QCOMPARE(Entry(*window, 2), QStringLiteral("462.5625"));
        QCOMPARE(Entry(*window, 3), QStringLiteral("461.0750"));
        QCOMPARE(window->Grid->Row(), 2);
        QTRY_VERIFY(window->Grid->CellEditor());
        QTRY_COMPARE(window->Grid->CellEditor()->text(), QStringLiteral("462.5625"));

        // F4 packs what was just typed, with no Enter in between.
        QLineEdit* second = EditorAt(1);
        second->selectAll();
        QTest::keyClicks(second, QStringLiteral("abc"));
        QTest::keyClick(second, Qt::Key_F4);
        QCOMPARE(Entry(*window, 1), QStringLiteral("462.5625"));
        QTRY_COMPARE(window->Grid->CellEditor()->text(), QStringLiteral("462.5625"));
    }

    // Return commits the entry and goes on to the next channel, as in a spreadsheet.
    void returnTypesAListDownTheChannels() {
        ShowActive();
        window->Document().Edits().ClearAll();
        QLineEdit* editor = EditorAt(3);
        QVERIFY(editor);
        for (const QString& entry : {QStringLiteral("462.5625"), QStringLiteral("462.5875")}) {
            QTest::keyClicks(window->Grid->CellEditor(), entry);
            QTest::keyClick(window->Grid->CellEditor(), Qt::Key_Return);
            QTRY_VERIFY(window->Grid->CellEditor() && window->Grid->CellEditor()->hasFocus());
        }
        QCOMPARE(Entries(*window), Padded({"", "", "462.5625", "462.5875"}));
        QCOMPARE(window->Grid->Row(), 5);
        QCOMPARE(window->Grid->CellEditor()->accessibleName(), QStringLiteral("Channel 5 entry"));
    }

    // On the last channel Return ends the entry there: what is typed next replaces it, and
    // Undo takes back one entry at a time.
    void returnOnTheLastChannel() {
        ShowActive();
        QVERIFY(EditorAt(27));
        for (const QString& entry : {QStringLiteral("463.1"), QStringLiteral("464.2")}) {
            QTest::keyClicks(window->Grid->CellEditor(), entry);
            QTest::keyClick(window->Grid->CellEditor(), Qt::Key_Return);
        }
        QCOMPARE(Entry(*window, 27), QStringLiteral("464.2"));
        QCOMPARE(window->Grid->Row(), 27);
        window->Document().Edits().Undo();
        QCOMPARE(Entry(*window, 27), QStringLiteral("463.1"));
    }

    // A channel's name: Tab goes from its frequency to its name, the name counts as typed,
    // Return goes on to the next channel's name, each name is one step of Undo, and the
    // screen reader reads it with the entry. A name holds 16 characters of any script.
    void namesAreTypedBesideTheirFrequencies() {
        ShowActive();
        QLineEdit* editor = EditorAt(1);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Tab);
        QTRY_VERIFY(window->Grid->CellEditor() && window->Grid->CellEditor()->hasFocus());
        QCOMPARE(window->Grid->CellEditor()->accessibleName(), QStringLiteral("Channel 1 name"));
        QTest::keyClicks(window->Grid->CellEditor(), QStringLiteral("Front desk"));
        QTest::keyClick(window->Grid->CellEditor(), Qt::Key_Return);
        QTRY_VERIFY(window->Grid->CellEditor() && window->Grid->CellEditor()->hasFocus());
        for (const QChar c : QStringLiteral("Küche 厨房 and far too long")) // any script
            QTest::sendKeyEvent(QTest::Click, window->Grid->CellEditor(), Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
        QCOMPARE(window->Grid->Cells(ChannelTableModel::NameColumn, 1),
                 QStringLiteral("Front desk"));
        QCOMPARE(window->Grid->Cells(ChannelTableModel::NameColumn, 2),
                 QStringLiteral("Küche 厨房 and far"));
        QCOMPARE(Entry(*window, 1), QStringLiteral("461.0250")); // the frequency stays
        const QModelIndex first = window->Grid->Model()->index(0, ChannelTableModel::EntryColumn);
        QCOMPARE(first.data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("CH 01, L1: 461.0250, named Front desk"));
        window->Document().Edits().Undo();
        QCOMPARE(window->Grid->Cells(ChannelTableModel::NameColumn, 2), QString());
        QCOMPARE(window->Grid->Cells(ChannelTableModel::NameColumn, 1),
                 QStringLiteral("Front desk"));
        window->Document().Edits().Undo();
        QCOMPARE(window->Grid->Cells(ChannelTableModel::NameColumn, 1), QString());
        // The name goes with its entry when the entry moves.
        window->Document().Edits().Redo();
        window->Grid->SetRow(1);
        window->Document().Edits().MoveDown();
        QCOMPARE(window->Grid->Cells(ChannelTableModel::NameColumn, 2),
                 QStringLiteral("Front desk"));
        QCOMPARE(Entry(*window, 2), QStringLiteral("461.0250"));
    }

    // Alt with a letter that opens no menu types nothing into the open cell (right after the
    // start, Alt+L once replaced channel 1's frequency with "l"); Right at the end of a
    // frequency goes on to its name, Left at the start of the name back, and what is typed
    // next lands there.
    void altLettersAndArrowsAtTheTextsEnds_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("Alt+L") << int(Qt::Key_L) << "l";
        QTest::newRow("Alt+Q") << int(Qt::Key_Q) << "q";
        QTest::newRow("Alt+D (a German Datei menu)") << int(Qt::Key_D) << "d";
    }
    void altLettersAndArrowsAtTheTextsEnds() {
        QFETCH(int, key);
        QFETCH(QString, text);
        ShowActive();
        QLineEdit* editor = EditorAt(1);
        QVERIFY(editor);
        editor->selectAll();
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key(key), text, Qt::AltModifier);
        QCOMPARE(Entry(*window, 1), QStringLiteral("461.0250"));

        editor->end(false);
        QTest::keyClick(editor, Qt::Key_Right);
        QTRY_VERIFY(window->Grid->CellEditor() && window->Grid->CellEditor()->hasFocus());
        QCOMPARE(window->Grid->View()->currentIndex().column(), int(ChannelTableModel::NameColumn));
        QLineEdit* name = window->Grid->CellEditor();
        QTest::keyClicks(name, QStringLiteral("Gate"));
        QCOMPARE(Table().Details(1).name, QStringLiteral("Gate"));
        QCOMPARE(Entry(*window, 1), QStringLiteral("461.0250"));
        QTest::keyClick(name, Qt::Key_Left); // within the text: the cursor moves
        QCOMPARE(window->Grid->View()->currentIndex().column(), int(ChannelTableModel::NameColumn));
        name->home(false);
        QTest::keyClick(name, Qt::Key_Left);
        QTRY_COMPARE(window->Grid->View()->currentIndex().column(),
                     int(ChannelTableModel::EntryColumn));
    }

    // Shift+Down selects channels with the editor open; Ctrl+C copies them as a frequency and a
    // name a line, Delete clears the selected cells as one step, Ctrl+V pastes them back.
    void selectedChannelsThroughTheClipboard() {
        ShowActive();
        Table().SetDetails(2, [] {
            ChannelDetails named;
            named.name = QStringLiteral("Gate");
            return named;
        }());
        QLineEdit* editor = EditorAt(1);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Down, Qt::ShiftModifier);
        QTRY_VERIFY(window->Grid->CellEditor());
        QTest::keyClick(window->Grid->CellEditor(), Qt::Key_Down, Qt::ShiftModifier);
        QTRY_VERIFY(window->Grid->CellEditor());
        QTest::keyClick(window->Grid->CellEditor(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("461.0250\t\n461.0750\tGate\n461.1000\t\n"));
        QTest::keyClick(window->Grid->CellEditor(), Qt::Key_Delete);
        QCOMPARE(Entries(*window).mid(0, 4), QStringList({"", "", "", "461.1500"}));
        QCOMPARE(Table().Details(2).name, QStringLiteral("Gate")); // not selected: it stays
        window->Document().Edits().Undo();
        QCOMPARE(Entries(*window).mid(0, 3), QStringList({"461.0250", "461.0750", "461.1000"}));
        QVERIFY(EditorAt(10));
        QTest::keyClick(window->Grid->CellEditor(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Entries(*window).mid(9, 3), QStringList({"461.0250", "461.0750", "461.1000"}));
        QCOMPARE(Table().Details(11).name, QStringLiteral("Gate"));
    }

    // Clear All, then Ctrl+Z with the cell editor open, gives the table back; typing in one
    // cell is one step; Ctrl+Y brings it again.
    void keysOverTheCellEditor() {
        ShowActive();
        const QStringList start = Entries(*window);
        QLineEdit* editor = fixture->EditorAt(3);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(Entries(*window), Padded({}));
        QTest::keyClick(fixture->EditorAt(3), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Entries(*window), start);

        editor = fixture->EditorAt(3);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("462.5625"));
        QCOMPARE(Entry(*window, 3), QStringLiteral("462.5625"));
        QCOMPARE(fixture->Action("Undo1")->text(), QStringLiteral("U&ndo Typing in CH 03"));
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Entries(*window), start); // all keystrokes at once
        QTRY_COMPARE(window->Grid->CellEditor()->text(), start.at(2));
        QTest::keyClick(window->Grid->CellEditor(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Entry(*window, 3), QStringLiteral("462.5625"));
    }

    // Ctrl+End and Ctrl+Home go to the last and first channel's entry from any column (Ctrl+End
    // went to channel 27's Service column, where what was typed next went nowhere); a key typed
    // where nothing is typed says so.
    void ctrlEndAndHomeGoToAnEntry() {
        ShowActive();
        QVERIFY(fixture->EditorAt(3));
        GridView* view = window->Grid->View();
        view->setCurrentIndex(view->model()->index(2, ChannelTableModel::ServiceColumn));
        QTest::keyClick(view, Qt::Key_X);
        QVERIFY2(window->StatusText().startsWith("Nothing is typed in the Service column"),
                 qPrintable(window->StatusText()));
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(view->currentIndex().row(), 26);
        QCOMPARE(view->currentIndex().column(), ChannelTableModel::EntryColumn);
        QTRY_VERIFY(window->Grid->CellEditor());
        QTest::keyClick(window->Grid->CellEditor(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(view->currentIndex().row(), 0);
        QCOMPARE(view->currentIndex().column(), ChannelTableModel::EntryColumn);
    }

    void theNextCellStartsANewStep() {
        ShowActive();
        const QStringList start = Entries(*window);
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
        QCOMPARE(Entry(*window, 5), QStringLiteral("3"));
        fixture->Action("Undo1")->trigger();
        QCOMPARE(Entry(*window, 5), QStringLiteral("2"));
        fixture->Action("Undo1")->trigger();
        QCOMPARE(Entry(*window, 5), start.at(4));
        QCOMPARE(Entry(*window, 2), QStringLiteral("1"));
        fixture->Action("Undo1")->trigger();
        QCOMPARE(Entries(*window), start);
        QVERIFY(!fixture->Action("Undo1")->isEnabled());
    }

    // The Mode and Skip columns choose from their lists in place: the arrows reach them and
    // pass through them, a key opens the list, a choice is one step, Escape chooses nothing.
    void choicesInTheirCells_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("opens");
        QTest::addColumn<int>("downs"); // in the list, from the channel's value
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("undo");
        QTest::newRow("mode") << int(ChannelTableModel::ModeColumn) << int(Qt::Key_Return) << 2
                              << QStringLiteral("NFM") << QStringLiteral("U&ndo Mode of CH 03");
        QTest::newRow("skip") << int(ChannelTableModel::SkipColumn) << int(Qt::Key_Space) << 2
                              << QStringLiteral("P") << QStringLiteral("U&ndo Skip of CH 03");
    }
    void choicesInTheirCells() {
        QFETCH(int, column);
        QFETCH(int, opens);
        QFETCH(int, downs);
        QFETCH(QString, chosen);
        QFETCH(QString, undo);
        ShowActive();
        window->Grid->ShowColumn(column, true);
        const ChannelField& field = *ChannelTableModel::ChosenField(column);
        const QList<ChannelDetails> start = AllDetails();
        GridView* view = window->Grid->View();
        // Right at the texts' ends goes from the frequency to the name and on past the service.
        QLineEdit* editor = EditorAt(2);
        editor->end(false);
        QTest::keyClick(editor, Qt::Key_Right);
        QTRY_COMPARE(view->currentIndex().column(), int(ChannelTableModel::NameColumn));
        window->Grid->CellEditor()->end(false);
        QTest::keyClick(window->Grid->CellEditor(), Qt::Key_Right);
        QTRY_COMPARE(view->currentIndex().column(), int(ChannelTableModel::ServiceColumn));
        QTRY_VERIFY(view->hasFocus());
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(view->currentIndex().column(), column);
        QCOMPARE(view->currentIndex().row(), 1);
        QVERIFY(!OpenList()); // no list until asked for
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->currentIndex().row(), 2);
        QCOMPARE(AllDetails(), start);

        QTest::keyClick(view, Qt::Key(opens));
        QComboBox* list = OpenList();
        QVERIFY(list);
        QCOMPARE(list->accessibleName().toLower(),
                 QStringLiteral("channel 3 ") + window->Grid->Model()->Header(column).toLower());
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!OpenList());
        QCOMPARE(AllDetails(), start);

        QTest::keyClick(view, Qt::Key(opens));
        list = OpenList();
        QVERIFY(list);
        QTRY_VERIFY(list->view()->isVisible());
        for (int down = 0; down < downs; ++down)
            QTest::keyClick(list->view(), Qt::Key_Down);
        QTest::keyClick(list->view(), Qt::Key_Return);
        QTRY_VERIFY(!OpenList());
        QCOMPARE(field.text(Table().Details(3)), chosen);
        QCOMPARE(fixture->Action("Undo1")->text(), undo);
        fixture->Action("Undo1")->trigger();
        QCOMPARE(AllDetails(), start);
    }

private:
    ChannelTable& Table() { return window->Document().Table(); }
    QList<ChannelDetails> AllDetails() {
        QList<ChannelDetails> details;
        for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel)
            details << Table().Details(channel);
        return details;
    }
    QComboBox* OpenList() {
        GridView* view = window->Grid->View();
        return qobject_cast<QComboBox*>(view->indexWidget(view->currentIndex()));
    }
};

QTEST_MAIN(TestTyping)
#include "test_Typing.moc"
