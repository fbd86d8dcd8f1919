// Undo and Redo of the plan document: every change of the channel table is one step, named
// after its command on the Undo and Redo items, and a change of nothing is none.

#include "document/PlanDocument.h"
#include "document/TableHistory.h"
#include "platform/uUtility.h"

#include <QAction>
#include <QtTest>

#include "DocumentFixture.h"
#include "TestEntries.h"
#include "TestFiles.h"

using namespace TestSupport;

class TestHistory : public DocumentTest {
    Q_OBJECT
    // The Undo and Redo items, as the menus give them to the history.
    std::unique_ptr<QAction> undo;
    std::unique_ptr<QAction> redo;

    QAction* Undo() { return undo.get(); }
    QAction* Redo() { return redo.get(); }

private slots:
    void init() {
        DocumentTest::init();
        // The plan shown at start, where the history begins.
        document->Edits().USAStandard();
        document->History().Clear();
        undo = std::make_unique<QAction>(QStringLiteral("U&ndo"));
        redo = std::make_unique<QAction>(QStringLiteral("&Redo"));
        document->History().Caption(undo.get(), redo.get());
    }
    void cleanup() {
        DocumentTest::cleanup();
        undo.reset();
        redo.reset();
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
        document->Table().SetEntries(
            Padded({"462.5625", "abc", "", "463.0000", "xyz", "464.0000"}));
        document->Table().SetCurrentRow(4);
        const ChannelTable::State before = document->Table().Snapshot();
        fixture->Trigger(item.toLatin1().constData());
        const ChannelTable::State after = document->Table().Snapshot();
        QVERIFY(after != before);
        QCOMPARE(Undo()->text(), QStringLiteral("U&ndo ") + step);
        fixture->Trigger("Undo1");
        QCOMPARE(document->Table().Snapshot(), before); // entries and current row
        QCOMPARE(Redo()->text(), QStringLiteral("&Redo ") + step);
        QVERIFY(!Undo()->isEnabled());
        fixture->Trigger("Redo1");
        QCOMPARE(document->Table().Snapshot(), after);
        QVERIFY(!Redo()->isEnabled());
        // The next command replaces what the status line said of the redo.
        QCOMPARE(fixture->StatusText(), "Redone: " + step);
        fixture->Trigger("DeleteLine1");
        QCOMPARE(fixture->StatusText(), QStringLiteral("Delete Line"));
    }

    void aChangeOfNothingIsNoStep() {
        document->Table().SetCurrentRow(1);
        document->Edits().MoveUp();
        document->Edits().Pack(); // the start-up packed already
        QVERIFY(!Undo()->isEnabled());
    }

    // Open (reading and its Pack) is one step; so is the Pack that Save makes.
    void openAndSaveSteps() {
        const QString plan = dir.filePath("plan.cfg");
        WriteBytes(plan, "L3:462.5625,A\r\n");
        const QStringList start = document->Table().Entries();
        fixture->prompts.answer = plan;
        document->Open();
        QCOMPARE(document->Table().Entries(), Padded({"", "", "462.5625"}));
        QCOMPARE(Undo()->text(), QStringLiteral("U&ndo Open"));
        fixture->Trigger("Undo1");
        QCOMPARE(document->Table().Entries(), start);

        document->Table().SetEntries(Padded({"abc", "462.5625"}));
        fixture->prompts.answer = dir.filePath("saved.cfg");
        document->Save();
        QCOMPARE(document->Table().Entries(), Padded({"462.5625"}));
        fixture->Trigger("Undo1");
        QCOMPARE(document->Table().Entries(), Padded({"abc", "462.5625"})); // the typo is back
    }

    // Undo of Open gives back the list file it replaced, with what was read of its companion;
    // a Save after it proposes that file, and replaces the undone one only when the user says.
    void undoneOpenGivesBackItsFile() {
        const QString a = dir.filePath("a.cfg");
        const QString b = dir.filePath("b.cfg");
        WriteBytes(a, "L1:462.5625,A\r\n");
        WriteBytes(b, "L1:446.0063,A\r\nL2:446.0188,A\r\n");
        WriteBytes(b + ".channels", "; Quarn Radio Channel: channel names and settings\r\n"
                                    "L1=Base\r\n");
        const QByteArray bBefore = ReadBytes(b);
        const QByteArray bCompanion = ReadBytes(b + ".channels");
        fixture->prompts.answer = a;
        document->Open();
        document->Open(); // the same file again: the history has one step of a.cfg
        fixture->prompts.answer = b;
        document->Open();
        QCOMPARE(document->ListFile(), b);
        fixture->Trigger("Undo1");
        QCOMPARE(fixture->StatusText(), QStringLiteral("Undone: Open"));
        QCOMPARE(document->ListFile(), a);
        QCOMPARE(document->Table().Entries(), Padded({"462.5625"}));
        fixture->Trigger("Redo1");
        QCOMPARE(document->ListFile(), b);
        QVERIFY(document->IsSaved());
        fixture->Trigger("Undo1");

        fixture->prompts.questions.clear();
        fixture->prompts.confirm = false;
        fixture->prompts.answer = a; // Return in the dialog, which proposes a.cfg
        document->Save();
        QCOMPARE(fixture->prompts.requests.last().fileName, QStringLiteral("a.cfg"));
        QCOMPARE(fixture->prompts.requests.last().initialDir, uUtility::ExtractFilePath(a));
        QCOMPARE(fixture->prompts.questions, QStringList()); // its own file: no question

        // Typed over to b.cfg, the question comes, and No leaves both files of b as they were.
        fixture->prompts.answer = b;
        document->Save();
        QCOMPARE(fixture->prompts.questions.size(), 1);
        QVERIFY(fixture->prompts.questions.first().contains(QStringLiteral("already exists")));
        QCOMPARE(ReadBytes(b), bBefore);
        QCOMPARE(ReadBytes(b + ".channels"), bCompanion);
        QCOMPARE(document->ListFile(), a);
    }

    void atMostAThousandSteps() {
        document->Table().SetCurrentRow(1);
        for (int i = 0; i < 1005; ++i) {
            document->Table().SetEntry(1, QString::number(i)); // so that each insert changes
            document->Edits().InsertLine();
        }
        int undone = 0;
        while (Undo()->isEnabled() && undone < 2000) {
            fixture->Trigger("Undo1");
            ++undone;
        }
        QCOMPARE(undone, 1000);
    }
};

QTEST_MAIN(TestHistory)
#include "test_History.moc"
