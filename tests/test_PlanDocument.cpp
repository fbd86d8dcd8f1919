// The plan document on its own, without a window: Open, Save, Import and the exports through
// scripted prompts, the Edit commands each one step of the history, where an unsaved plan
// came from, and what it tells through its signals.

#include "document/PlanDocument.h"
#include "document/TableHistory.h"
#include "plan/Services.h"

#include <QSignalSpy>
#include <QtTest>

#include "ScriptedPrompts.h"
#include "TestEntries.h"
#include "TestFiles.h"

using namespace TestSupport;

class TestPlanDocument : public QObject {
    Q_OBJECT
    ScratchDir dir;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<PlanDocument> document;

    QString LastStatus(const QSignalSpy& spy) const {
        return spy.isEmpty() ? QString() : spy.last().first().toString();
    }
    // Opens a list file through the Open dialog's answer.
    void OpenListFile(const QString& name, const QByteArray& bytes) {
        WriteBytes(dir.PathOf(name), bytes);
        prompts->answer = dir.PathOf(name);
        document->Open();
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        prompts = std::make_unique<ScriptedPrompts>();
        document = std::make_unique<PlanDocument>(nullptr);
        document->SetPrompts(prompts.get());
    }
    void cleanup() {
        document.reset();
        prompts.reset();
    }

    // Opened, the plan is saved and named after its file; a change makes it unsaved, Save
    // writes it packed and makes it saved again, and Undo after Save makes it unsaved.
    void openSaveAndTheUnsavedState() {
        QSignalSpy recent(document.get(), &PlanDocument::recentChanged);
        OpenListFile("club.cfg", "L1:462.5625,A\r\nL3:462.5875,A\r\n");
        QCOMPARE(document->Table().Entries(), Padded({"462.5625", "", "462.5875"}));
        QCOMPARE(document->ListFile(), dir.PathOf("club.cfg"));
        QVERIFY(document->IsSaved());
        QCOMPARE(document->Title(), QStringLiteral("club"));
        QCOMPARE(document->Recent().Files().value(0), dir.PathOf("club.cfg"));
        QCOMPARE(recent.size(), 1);

        document->ClearAll();
        QVERIFY(!document->IsSaved());
        document->Undo();
        QVERIFY(document->IsSaved()); // back where the file is
        document->Table().SetCurrentRow(1);
        document->MoveDown();
        prompts->answer = dir.PathOf("saved.cfg");
        document->Save();
        QCOMPARE(ReadBytes(dir.PathOf("saved.cfg")),
                 QByteArray("L2:462.5625,A\r\nL3:462.5875,A\r\n"));
        QVERIFY(document->IsSaved());
        QCOMPARE(document->ListFile(), dir.PathOf("saved.cfg"));
        document->Undo();
        QVERIFY(!document->IsSaved());
    }

    // An import is one unsaved step over the plan, named after its CSV until it is saved:
    // Save proposes "<CSV name>.cfg" in the list file's folder. Undo gives the plan back.
    void anImportIsOneUnsavedStepNamedAfterItsCsv() {
        OpenListFile("plans/club.cfg", "L1:462.5625,A\r\n");
        WriteBytes(dir.PathOf("downloads/EU PMR.csv"),
                   "Location,Name,Frequency\r\n1,PMR1,446.006250\r\n2,PMR2,446.018750\r\n");
        QSignalSpy status(document.get(), &PlanDocument::statusChanged);
        prompts->answer = dir.PathOf("downloads/EU PMR.csv");
        document->ImportChirp();
        QCOMPARE(prompts->previews, 1);
        QCOMPARE(document->Table().Entries(), Padded({"446.00625", "446.01875"}));
        QVERIFY(!document->IsSaved());
        QCOMPARE(document->ImportedFrom(), QStringLiteral("EU PMR"));
        QCOMPARE(document->Title(), QStringLiteral("EU PMR"));
        QCOMPARE(document->ProposedListFile(), dir.PathOf("plans/EU PMR.cfg"));
        QCOMPARE(document->ListFile(), dir.PathOf("plans/club.cfg")); // not the CSV
        QVERIFY(LastStatus(status).startsWith("Imported 2 rows from "));

        document->Undo();
        QCOMPARE(document->Table().Entries(), Padded({"462.5625"}));
        QVERIFY(document->IsSaved());
        QCOMPARE(document->Title(), QStringLiteral("club"));
    }

    // Each export writes its file where the dialog answers, and the status line says so; a
    // cancelled dialog writes nothing. What the CHIRP export leaves out is logged and named in
    // a box.
    void exportsWriteTheirFiles() {
        document->Table().SetEntries(Padded({"162.5500", "461.0250", "446.0070"}));
        QSignalSpy logged(document.get(), &PlanDocument::logged);
        prompts->answer.reset();
        document->ExportChirp(); // cancelled
        QCOMPARE(prompts->requests.size(), 1);
        QVERIFY(!QFileInfo::exists(dir.PathOf("plan.csv")));
        prompts->answer = dir.PathOf("plan.csv");
        document->ExportChirp();
        const QByteArray csv = ReadBytes(dir.PathOf("plan.csv"));
        QVERIFY(csv.contains("\r\n1,WX 1,162.550000,off,"));
        QVERIFY(csv.contains("\r\n2,L2,461.025000,,"));
        QVERIFY(!csv.contains("\r\n3,"));
        QCOMPARE(prompts->informed.size(), 1);
        QVERIFY2(prompts->informed.first().startsWith("Export CHIRP CSV\nExported 2 channels to " +
                                                      dir.PathOf("plan.csv") + " (1 left out)"),
                 qPrintable(prompts->informed.first()));
        QVERIFY(prompts->informed.first().contains("CH 03 \"446.0070\": no tuning step"));
        QCOMPARE(logged.size(), 1);
        QVERIFY(logged.first().first().toString().startsWith("Export left out CH 03"));

        prompts->answer = dir.PathOf("card.pdf");
        document->ExportCard();
        QVERIFY(ReadBytes(dir.PathOf("card.pdf")).startsWith("%PDF"));
        QCOMPARE(prompts->informed.size(), 1); // the card leaves nothing out
    }

    // The Edit commands, each one step that Undo takes back with its name.
    void editCommandsAreOneStepEach_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("undone");
        QTest::newRow("Pack") << "Pack" << Padded({"462.5625", "462.5875"}) << "Undone: Pack";
        QTest::newRow("Move Up") << "MoveUp" << Padded({"abc", "462.5625", "462.5875"})
                                 << "Undone: Move Up";
        QTest::newRow("Move Down")
            << "MoveDown" << Padded({"462.5625", "462.5875", "abc"}) << "Undone: Move Down";
        QTest::newRow("Clear All") << "ClearAll" << Padded({}) << "Undone: Clear All";
        QTest::newRow("Insert Line")
            << "InsertLine" << Padded({"462.5625", "", "abc", "462.5875"}) << "Undone: Insert Line";
        QTest::newRow("Delete Line")
            << "DeleteLine" << Padded({"462.5625", "462.5875"}) << "Undone: Delete Line";
    }
    void editCommandsAreOneStepEach() {
        QFETCH(QString, command);
        QFETCH(QStringList, after);
        QFETCH(QString, undone);
        const QStringList before = Padded({"462.5625", "abc", "462.5875"});
        document->Table().SetEntries(before);
        document->Table().SetCurrentRow(2);
        QSignalSpy status(document.get(), &PlanDocument::statusChanged);
        const QHash<QString, void (PlanDocument::*)()> commands = {
            {"Pack", &PlanDocument::Pack},
            {"MoveUp", &PlanDocument::MoveUp},
            {"MoveDown", &PlanDocument::MoveDown},
            {"ClearAll", &PlanDocument::ClearAll},
            {"InsertLine", &PlanDocument::InsertLine},
            {"DeleteLine", &PlanDocument::DeleteLine}};
        (document.get()->*commands.value(command))();
        QCOMPARE(document->Table().Entries(), after);
        document->Undo();
        QCOMPARE(document->Table().Entries(), before);
        QCOMPARE(LastStatus(status), undone);
        document->Redo();
        QCOMPARE(document->Table().Entries(), after);
    }

    // What Pack removes is logged, entry by entry.
    void packLogsWhatItRemoves() {
        QSignalSpy logged(document.get(), &PlanDocument::logged);
        document->Table().SetEntries(Padded({"abc", "462.5625"}));
        document->Pack();
        QCOMPARE(logged.size(), 1);
        QCOMPARE(logged.first().first().toString(),
                 QStringLiteral("Pack removed CH 01 \"abc\": not a number"));
    }

    // Fill with Service replaces a plan that has entries only when the user agrees, and is one
    // step: the service's channels a radio may transmit on, from channel 1, the rest emptied.
    void fillWithServiceAsksThenIsOneStep() {
        const Services::Service* gmrs = nullptr;
        for (const Services::Service* service : Services::All())
            if (QString::fromLatin1(service->name) == "GMRS")
                gmrs = service;
        QVERIFY(gmrs);
        document->Table().SetEntries(Padded({"abc", "", "151.8200"}));
        const QStringList before = document->Table().Entries();

        prompts->confirm = false;
        document->FillWithService(*gmrs);
        QCOMPARE(prompts->questions.size(), 1);
        QVERIFY2(prompts->questions.first().contains("Replace the 2 entries"),
                 qPrintable(prompts->questions.first()));
        QCOMPARE(document->Table().Entries(), before);

        prompts->confirm = true;
        QSignalSpy status(document.get(), &PlanDocument::statusChanged);
        document->FillWithService(*gmrs);
        const QStringList filled = document->Table().Entries();
        QCOMPARE(filled.first(), QStringLiteral("462.5625")); // GMRS 1
        QCOMPARE(filled.at(21), QStringLiteral("462.7250"));  // GMRS 22
        QCOMPARE(filled.at(22), QStringLiteral("467.5500"));  // 15R, the repeater's pair
        QCOMPARE(filled.last(), QStringLiteral("467.6500"));  // 19R
        QCOMPARE(LastStatus(status), QStringLiteral("Filled 27 channels with GMRS (USA, licence "
                                                    "needed)"));
        document->Undo();
        QCOMPARE(document->Table().Entries(), before);
        QCOMPARE(LastStatus(status), QStringLiteral("Undone: Fill with GMRS"));

        // An empty plan is filled without a question, and a short service leaves the rest empty.
        document->ClearAll();
        prompts->questions.clear();
        for (const Services::Service* service : Services::All())
            if (QString::fromLatin1(service->name) == "KDR 444")
                document->FillWithService(*service);
        QVERIFY(prompts->questions.isEmpty());
        QCOMPARE(document->Table().Entries(),
                 Padded({"444.6000", "444.6500", "444.8000", "444.8250", "444.8500", "444.8750",
                         "444.9250", "444.9750"}));
    }
};

QTEST_MAIN(TestPlanDocument)
#include "test_PlanDocument.moc"
