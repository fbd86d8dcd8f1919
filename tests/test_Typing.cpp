// Typing into the table: what is typed counts at once, an Edit key acts on it at once, and
// Return goes on down the channels as in a spreadsheet.

#include "grid/StringGrid.h"
#include "window/uChProg.h"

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
        window->ClearAll1Click();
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
        window->Undo1Click();
        QCOMPARE(Entry(*window, 27), QStringLiteral("463.1"));
    }
};

QTEST_MAIN(TestTyping)
#include "test_Typing.moc"
