// The plan document on its own, without a window: Open, Save, Import and the exports through
// scripted prompts, the Edit commands each one step of the history, where an unsaved plan
// came from, and what it tells through its signals.

#include "document/Exports.h"
#include "document/PlanDocument.h"
#include "document/TableHistory.h"
#include "formats/chirp/ChirpCsv.h"
#include "plan/Services.h"
#include "settings/SettingsStore.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

#include "DocumentFixture.h"
#include "ScriptedAsks.h"
#include "ScriptedView.h"
#include "TestChannels.h"
#include "TestEntries.h"
#include "TestFiles.h"

using namespace TestSupport;

class TestPlanDocument : public QObject {
    Q_OBJECT
    ScratchDir dir;
    std::unique_ptr<DocumentFixture> fixture;
    // The fixture's, for short.
    ScriptedAsks* prompts = nullptr;
    SettingsStore* settings = nullptr; // never read: the document starts from defaults
    PlanDocument* document = nullptr;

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
        fixture = std::make_unique<DocumentFixture>();
        prompts = &fixture->prompts;
        settings = &fixture->settings;
        document = &fixture->document;
    }
    void cleanup() { fixture.reset(); }

    // Opened, the plan is saved and named after its file; a change makes it unsaved, Save
    // writes it packed and makes it saved again, and Undo after Save makes it unsaved. Each
    // file opened or saved goes first in the settings' recent files, and the settings say so.
    void openSaveAndTheUnsavedState() {
        QSignalSpy changed(settings, &SettingsStore::changed);
        OpenListFile("club.cfg", "L1:462.5625,A\r\nL3:462.5875,A\r\n");
        QCOMPARE(document->Table().Entries(), Padded({"462.5625", "", "462.5875"}));
        QCOMPARE(document->ListFile(), dir.PathOf("club.cfg"));
        QVERIFY(document->IsSaved());
        QCOMPARE(document->Title(), QStringLiteral("club"));
        QCOMPARE(settings->Recent().Files(), QStringList({dir.PathOf("club.cfg")}));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().value<SettingsStore::Part>(), SettingsStore::Part::Recent);

        document->Edits().ClearAll();
        QVERIFY(!document->IsSaved());
        document->Edits().Undo();
        QVERIFY(document->IsSaved()); // back where the file is
        document->Table().SetCurrentRow(1);
        document->Edits().MoveDown();
        prompts->answer = dir.PathOf("saved.cfg");
        document->Save();
        QCOMPARE(ReadBytes(dir.PathOf("saved.cfg")),
                 QByteArray("L2:462.5625,A\r\nL3:462.5875,A\r\n"));
        QVERIFY(document->IsSaved());
        QCOMPARE(document->ListFile(), dir.PathOf("saved.cfg"));
        QCOMPARE(settings->Recent().Files(),
                 QStringList({dir.PathOf("saved.cfg"), dir.PathOf("club.cfg")}));
        document->Edits().Undo();
        QVERIFY(!document->IsSaved());
    }

    // At start the current list file is read as the saved plan, without going into the recent
    // files; when it is not there the USA Standard list is shown, and the log says why.
    void theRememberedPlanOrTheStandardListAtStart() {
        WriteBytes(dir.PathOf("club.cfg"), "L2:462.5625,A\r\n");
        document->SetListFile(dir.PathOf("club.cfg"));
        document->ShowRemembered();
        QCOMPARE(document->Table().Entries(), Padded({"", "462.5625"}));
        QVERIFY(document->IsSaved());
        QVERIFY(settings->Recent().Files().isEmpty());

        QSignalSpy logged(document, &PlanDocument::logged);
        document->SetListFile(dir.PathOf("gone.cfg"));
        document->ShowRemembered();
        ChannelTable standard;
        standard.USAStandard();
        QCOMPARE(document->Table().Entries(), standard.Entries());
        QCOMPARE(logged.last().first().toString(),
                 "The list file " + dir.PathOf("gone.cfg") +
                     " is not there: the USA Standard list is shown");
    }

    // An import is one unsaved step over the plan, named after its CSV until it is saved:
    // Save proposes "<CSV name>.cfg" in the list file's folder. Undo gives the plan back. The
    // CSV's folder is kept in the settings, and the next CSV dialog starts there.
    void anImportIsOneUnsavedStepNamedAfterItsCsv() {
        OpenListFile("plans/club.cfg", "L1:462.5625,A\r\n");
        WriteBytes(dir.PathOf("downloads/EU PMR.csv"),
                   "Location,Name,Frequency\r\n1,PMR1,446.006250\r\n2,PMR2,446.018750\r\n");
        QSignalSpy status(document, &PlanDocument::statusChanged);
        prompts->answer = dir.PathOf("downloads/EU PMR.csv");
        document->ImportChirp();
        QCOMPARE(prompts->previews, QStringList({"Import CHIRP CSV: Choose Rows"}));
        QCOMPARE(document->Table().Entries(), Padded({"446.00625", "446.01875"}));
        QVERIFY(!document->IsSaved());
        QCOMPARE(document->ReplacedBy(), QStringLiteral("EU PMR"));
        QCOMPARE(document->Title(), QStringLiteral("EU PMR"));
        QCOMPARE(document->ProposedListFile(), dir.PathOf("plans/EU PMR.cfg"));
        QCOMPARE(document->ListFile(), dir.PathOf("plans/club.cfg")); // not the CSV
        QVERIFY(LastStatus(status).startsWith("Imported 2 rows from "));

        document->Edits().Undo();
        QCOMPARE(document->Table().Entries(), Padded({"462.5625"}));
        QVERIFY(document->IsSaved());
        QCOMPARE(document->Title(), QStringLiteral("club"));

        QCOMPARE(QDir(settings->Value(Exports::ChirpCsvFolder)), QDir(dir.PathOf("downloads")));
        prompts->answer.reset();
        document->Export(Exports::ChirpCsv());
        QCOMPARE(QDir(prompts->requests.last().initialDir), QDir(dir.PathOf("downloads")));
    }

    // Each export writes its file where the dialog answers, and the status line says so; a
    // cancelled dialog writes nothing. What the CHIRP export leaves out is logged and named in
    // a box.
    void exportsWriteTheirFiles() {
        document->Table().SetEntries(Padded({"162.5500", "461.0250", "446.0070"}));
        QSignalSpy logged(document, &PlanDocument::logged);
        prompts->answer.reset();
        document->Export(Exports::ChirpCsv()); // cancelled
        QCOMPARE(prompts->requests.size(), 1);
        QVERIFY(!QFileInfo::exists(dir.PathOf("plan.csv")));
        prompts->answer = dir.PathOf("plan.csv");
        document->Export(Exports::ChirpCsv());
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
        document->Export(Exports::ChannelCard());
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
        QSignalSpy status(document, &PlanDocument::statusChanged);
        const QHash<QString, void (EditCommands::*)()> commands = {
            {"Pack", &EditCommands::Pack},
            {"MoveUp", &EditCommands::MoveUp},
            {"MoveDown", &EditCommands::MoveDown},
            {"ClearAll", &EditCommands::ClearAll},
            {"InsertLine", &EditCommands::InsertLine},
            {"DeleteLine", &EditCommands::DeleteLine}};
        (document->Edits().*commands.value(command))();
        QCOMPARE(document->Table().Entries(), after);
        document->Edits().Undo();
        QCOMPARE(document->Table().Entries(), before);
        QCOMPARE(LastStatus(status), undone);
        document->Edits().Redo();
        QCOMPARE(document->Table().Entries(), after);
    }

    // What Pack removes is logged, entry by entry.
    void packLogsWhatItRemoves() {
        QSignalSpy logged(document, &PlanDocument::logged);
        document->Table().SetEntries(Padded({"abc", "462.5625"}));
        document->Edits().Pack();
        QCOMPARE(logged.size(), 1);
        QCOMPARE(logged.first().first().toString(),
                 QStringLiteral("Pack removed CH 01 \"abc\": not a number"));
    }

    // The card's title, and the name Save proposes, follow what replaced the plan opened (it
    // kept the file's name after Fill with Service); undone to the file, they are the file's.
    void theTitleFollowsWhatReplacedThePlan_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::newRow("Fill with GMRS") << "fill"
                                        << "GMRS";
        QTest::newRow("USA Standard") << "usa"
                                      << "USA Standard";
        QTest::newRow("Clear All") << "clear"
                                   << "Untitled";
    }
    void theTitleFollowsWhatReplacedThePlan() {
        QFETCH(QString, command);
        QFETCH(QString, title);
        OpenListFile("club.cfg", "L1:151.8200,A\r\n");
        if (command == "fill") {
            for (const Services::Service* service : Services::All())
                if (QString::fromLatin1(service->name) == "GMRS")
                    document->Edits().FillWithService(*service);
        } else if (command == "usa") {
            document->Edits().USAStandard();
        } else {
            document->Edits().ClearAll();
        }
        QCOMPARE(document->Title(), title);
        QCOMPARE(document->ProposedListFile(), dir.PathOf(title + ".cfg"));
        document->Edits().Undo();
        QCOMPARE(document->Title(), QStringLiteral("club"));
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
        document->Edits().FillWithService(*gmrs);
        QCOMPARE(prompts->questions.size(), 1);
        QVERIFY2(prompts->questions.first().contains("Replace the 2 entries"),
                 qPrintable(prompts->questions.first()));
        QCOMPARE(document->Table().Entries(), before);

        prompts->confirm = true;
        QSignalSpy status(document, &PlanDocument::statusChanged);
        document->Edits().FillWithService(*gmrs);
        const QStringList filled = document->Table().Entries();
        QCOMPARE(filled.first(), QStringLiteral("462.5625")); // GMRS 1
        QCOMPARE(filled.at(21), QStringLiteral("462.7250"));  // GMRS 22
        QCOMPARE(filled.at(22), QStringLiteral("467.5500"));  // 15R, the repeater's pair
        QCOMPARE(filled.last(), QStringLiteral("467.6500"));  // 19R
        QCOMPARE(LastStatus(status), QStringLiteral("Filled 27 channels with GMRS (USA, licence "
                                                    "needed)"));
        document->Edits().Undo();
        QCOMPARE(document->Table().Entries(), before);
        QCOMPARE(LastStatus(status), QStringLiteral("Undone: Fill with GMRS"));

        // An empty plan is filled without a question, and a short service leaves the rest empty.
        document->Edits().ClearAll();
        prompts->questions.clear();
        for (const Services::Service* service : Services::All())
            if (QString::fromLatin1(service->name) == "KDR 444")
                document->Edits().FillWithService(*service);
        QVERIFY(prompts->questions.isEmpty());
        QCOMPARE(document->Table().Entries(),
                 Padded({"444.6000", "444.6500", "444.8000", "444.8250", "444.8500", "444.8750",
                         "444.9250", "444.9750"}));
    }

    // Channel Settings shows what the export does: receive only by the rule on a weather channel
    // and a little off one (the export writes it off; the dialog once offered to transmit),
    // the input on offer for a repeater's output, neither on a plain channel.
    void channelSettingsShowWhatTheRuleLetsTheRadioDo_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("mustNotTransmit");
        QTest::addColumn<QString>("pairInput");
        QTest::newRow("NOAA WX 1") << "162.5500" << true << "";
        QTest::newRow("2.5 kHz off NOAA WX 1") << "162.5525" << true << "";
        QTest::newRow("UHF CB 1, an output") << "476.4250" << false << "477.1750";
        QTest::newRow("UHF CB 5, an emergency output") << "476.5250" << false << "477.2750";
        QTest::newRow("FRS 1") << "462.5625" << false << "";
    }
    void channelSettingsShowWhatTheRuleLetsTheRadioDo() {
        QFETCH(QString, entry);
        QFETCH(bool, mustNotTransmit);
        QFETCH(QString, pairInput);
        document->Table().SetEntries(Padded({entry}));
        document->Table().SetCurrentRow(1);
        document->Edits().ChannelSettings(); // cancelled
        QCOMPARE(prompts->channelRequests.size(), 1);
        QCOMPARE(prompts->channelRequests.first().mustNotTransmit, mustNotTransmit);
        QCOMPARE(prompts->channelRequests.first().pairInput, pairInput);
    }

    // A channel's name and settings are saved beside the list file, whose bytes stay as they
    // were, and come back with Open; Save As to a new name writes both; a line of the
    // companion whose frequency the list file no longer has is not applied, and the log says so.
    void namesAndSettingsLiveBesideTheListFile() {
        QSignalSpy logged(document, &PlanDocument::logged);
        document->Table().SetEntries(Padded({"462.5625", "446.00625"}));
        prompts->editChannel = [](const ChannelDialogRequest& request) {
            ChannelDetails details = request.details;
            details.name = QStringLiteral("Front desk");
            details.mode = ChannelDetails::Mode::FM;
            ToneSquelch tone;
            tone.mode = QStringLiteral("TSQL");
            tone.cToneFreq = QStringLiteral("100.0");
            details.squelch = tone;
            return std::optional<ChannelDetails>(details);
        };
        document->Edits().ChannelSettings(); // on channel 1
        QCOMPARE(prompts->channelRequests.first().service, QStringLiteral("FRS/GMRS 1"));
        QCOMPARE(prompts->channelRequests.first().serviceMode, QStringLiteral("NFM"));
        QCOMPARE(document->Table().Details(1).name, QStringLiteral("Front desk"));
        document->Edits().Undo();
        QVERIFY(document->Table().Details(1).IsEmpty());
        document->Edits().Redo();

        prompts->answer = dir.PathOf("club.cfg");
        document->Save();
        QCOMPARE(ReadBytes(dir.PathOf("club.cfg")),
                 QByteArray("L1:462.5625,A\r\nL2:446.0063,A\r\n")); // as without a name
        QVERIFY(ReadBytes(dir.PathOf("club.cfg.channels"))
                    .contains("L1\t462.5625\tname=Front desk\tmode=FM\ttone=TSQL"));

        document->Edits().ClearAll();
        prompts->answer = dir.PathOf("club.cfg");
        document->Open();
        QCOMPARE(document->Table().Details(1).name, QStringLiteral("Front desk"));
        QCOMPARE(document->Table().Details(1).squelch->cToneFreq, QStringLiteral("100.0"));

        prompts->answer = dir.PathOf("copy.cfg");
        document->Save();
        QVERIFY(QFileInfo::exists(dir.PathOf("copy.cfg.channels")));

        // The list file edited elsewhere: the name no longer belongs to channel 1.
        WriteBytes(dir.PathOf("copy.cfg"), "L1:462.5875,A\r\n");
        logged.clear();
        prompts->answer = dir.PathOf("copy.cfg");
        document->Open();
        QVERIFY(document->Table().Details(1).name.isEmpty());
        QStringList lines;
        for (const QList<QVariant>& line : logged)
            lines << line.first().toString();
        QVERIFY2(lines.join(u'\n').contains("the list file was edited elsewhere"),
                 qPrintable(lines.join(u'\n')));

        // Nothing left to keep: the companion goes.
        document->Edits().ClearAll();
        document->Table().SetEntries(Padded({"462.5625"}));
        prompts->answer = dir.PathOf("copy.cfg");
        document->Save();
        QVERIFY(!QFileInfo::exists(dir.PathOf("copy.cfg.channels")));
    }

    // A companion's line that is not applied (its frequency changed in a text editor) is kept:
    // its channel is marked, Save writes it back under the channel's label of now, and the user
    // takes it back (one step) or lets it go. A 1 MiB companion of lines that name no channel
    // is told by reason and count, not a log line each, and kept whole.
    void linesNotAppliedAreKeptUntilTakenBackOrLetGo() {
        WriteBytes(dir.PathOf("club.cfg"), "L1:462.5875,A\r\nL2:462.6125,A\r\n");
        QByteArray companion = "# Quarn Radio Channel: names and settings of the channels of "
                               "club.cfg\r\nL1\t462.5625\tname=Front desk\tmode=AM\r\n";
        QByteArray unplaced;
        while (companion.size() + unplaced.size() < 1024 * 1024 - 40) // just within what is read
            unplaced += "X9\t462.5625\tname=x\r\n";
        WriteBytes(dir.PathOf("club.cfg.channels"), companion + unplaced);
        QSignalSpy logged(document, &PlanDocument::logged);
        prompts->answer = dir.PathOf("club.cfg");
        document->Open();
        QCOMPARE(document->Table().Details(1).kept,
                 QStringList{"L1\t462.5625\tname=Front desk\tmode=AM"});
        QVERIFY(logged.size() < 20);

        document->Table().SetCurrentRow(1);
        document->Edits().MoveDown(); // the kept line goes with its channel
        QCOMPARE(document->Table().Details(2).kept.size(), 1);
        document->Save();
        const QByteArray saved = ReadBytes(dir.PathOf("club.cfg.channels"));
        QVERIFY(saved.contains("\r\nL2\t462.5625\tname=Front desk\tmode=AM\r\n"));
        // Kept lines as far as the file stays readable: one byte past it would lose them all.
        QVERIFY(saved.size() <= 1024 * 1024);
        const qsizetype written = saved.count("X9\t462.5625\tname=x\r\n");
        QVERIFY(written > 0 && written < unplaced.count("\r\n"));
        QStringList lines;
        for (const QList<QVariant>& line : logged)
            lines << line.first().toString();
        QVERIFY2(lines.join(u'\n').contains("no longer fit in it (1024 KiB"),
                 qPrintable(lines.join(u'\n').right(400)));

        document->Open(); // read back, not refused: still kept, on its channel
        QCOMPARE(document->Table().Details(2).kept.size(), 1);
        document->Table().SetCurrentRow(2);
        document->Edits().TakeBackKept();
        QCOMPARE(document->Table().Details(2).name, QStringLiteral("Front desk"));
        QCOMPARE(document->Table().Details(2).mode, std::optional<RadioMode>(RadioMode::AM));
        QVERIFY(document->Table().Details(2).kept.isEmpty());
        document->Edits().Undo();
        QCOMPARE(document->Table().Details(2).kept.size(), 1);
        document->Edits().LetGoKept();
        QCOMPARE(document->Table().Details(2), ChannelDetails());
        document->Save();
        QVERIFY(!ReadBytes(dir.PathOf("club.cfg.channels")).contains("Front desk"));
    }

    // A file of the user's where the companion goes is given up only with the user's word: No
    // saves nothing, Yes keeps it aside. A companion refused at Open is not logged as read, and
    // the next Save keeps it aside without asking; a plan without names leaves it alone.
    void filesBesideTheListFileThatAreNotTheProgramsStay() {
        QSignalSpy logged(document, &PlanDocument::logged);
        const auto log = [&logged] {
            QStringList lines;
            for (const QList<QVariant>& line : logged)
                lines << line.first().toString();
            return lines.join(u'\n');
        };
        WriteBytes(dir.PathOf("radio.txt"), "L1:462.5625,A\r\n");
        WriteBytes(dir.PathOf("radio.txt.channels"), "my notes\n");
        document->Table().SetEntries(Padded({"462.5625"}));
        document->Edits().Rename(1, QStringLiteral("Desk"));
        document->SetListFile(dir.PathOf("radio.txt")); // the plan's own list file
        prompts->answer = dir.PathOf("radio.txt");
        prompts->confirm = false;
        document->Save();
        QCOMPARE(prompts->questions.size(), 1);
        QVERIFY2(prompts->questions.first().contains("radio.txt.channels was not written by this "
                                                     "program"),
                 qPrintable(prompts->questions.first()));
        QCOMPARE(ReadBytes(dir.PathOf("radio.txt.channels")), QByteArray("my notes\n"));
        QVERIFY(!document->IsSaved());
        prompts->confirm = true;
        document->Save();
        QCOMPARE(ReadBytes(dir.PathOf("radio.txt.channels.kept")), QByteArray("my notes\n"));
        QVERIFY(ReadBytes(dir.PathOf("radio.txt.channels")).contains("name=Desk"));
        QVERIFY2(log().contains("it is kept as"), qPrintable(log()));

        // Refused at Open (a Latin-1 byte): not read, and kept aside by the next Save.
        const QByteArray latin1 =
            "# Quarn Radio Channel: names and settings of the channels of radio.txt\r\n"
            "L1\t462.5625\tname=K\xFC\r\n";
        WriteBytes(dir.PathOf("radio.txt.channels"), latin1);
        logged.clear();
        prompts->answer = dir.PathOf("radio.txt");
        document->Open();
        QVERIFY2(!log().contains("Read the channels' names"), qPrintable(log()));
        QVERIFY2(log().contains("not UTF-8 text"), qPrintable(log()));
        prompts->questions.clear();
        document->Save(); // without names: the refused file stays as it is
        QCOMPARE(ReadBytes(dir.PathOf("radio.txt.channels")), latin1);
        document->Edits().Rename(1, QStringLiteral("Kitchen"));
        document->Save();
        QVERIFY(prompts->questions.isEmpty());
        QCOMPARE(ReadBytes(dir.PathOf("radio.txt.channels.kept-2")), latin1);
        QVERIFY(ReadBytes(dir.PathOf("radio.txt.channels")).contains("name=Kitchen"));
    }

    // A notes file of the user's where the companion goes, read at Open as lines that name no
    // channel: a Save of the plan as it was, without names, asks before it moves the file
    // aside (it did so without a word, as the question looked at the plan without those lines).
    void aNotesFileBesideTheListIsMovedOnlyWithTheUsersWord() {
        WriteBytes(dir.PathOf("notes.txt"), "L1:462.5625,A\r\n");
        WriteBytes(dir.PathOf("notes.txt.channels"), "my notes\n");
        prompts->answer = dir.PathOf("notes.txt");
        document->Open();
        prompts->confirm = false;
        document->Save();
        QCOMPARE(prompts->questions.size(), 1);
        QVERIFY2(prompts->questions.first().contains("notes.txt.channels was not written by this "
                                                     "program"),
                 qPrintable(prompts->questions.first()));
        QCOMPARE(ReadBytes(dir.PathOf("notes.txt.channels")), QByteArray("my notes\n"));
        QVERIFY(!QFileInfo::exists(dir.PathOf("notes.txt.channels.kept")));
        prompts->confirm = true;
        document->Save(); // asked again, and Yes keeps it aside
        QCOMPARE(prompts->questions.size(), 2);
        QCOMPARE(ReadBytes(dir.PathOf("notes.txt.channels.kept")), QByteArray("my notes\n"));
    }

    // Paste fills the channels from the one given as one step; lines past channel 27 are not
    // pasted, and a message says so. Cut's clearing is one step too.
    void pasteAndCutAreOneStepEach() {
        document->Table().SetEntries(Padded({"461.0250"}));
        document->Edits().PasteText(26, "462.5625\tFront desk\n462.5875\n462.6125\n");
        QCOMPARE(document->Table().Entry(26), QStringLiteral("462.5625"));
        QCOMPARE(document->Table().Details(26).name, QStringLiteral("Front desk"));
        QCOMPARE(document->Table().Entry(27), QStringLiteral("462.5875"));
        QCOMPARE(prompts->informed.size(), 1);
        QVERIFY2(prompts->informed.first().contains("1 of the 3 lines pasted lie past channel 27"),
                 qPrintable(prompts->informed.first()));
        QCOMPARE(document->Edits().CopyChannels({26, 27}),
                 QStringLiteral("462.5625\tFront desk\n462.5875\t\n"));
        document->Edits().ClearCells({26, 27}, {26}, QStringLiteral("Cut"));
        QCOMPARE(document->Table().Entry(27), QString());
        QVERIFY(document->Table().Details(26).IsEmpty());
        document->Edits().Undo();
        QCOMPARE(document->Table().Details(26).name, QStringLiteral("Front desk"));
        document->Edits().Undo();
        QCOMPARE(document->Table().Entries(), Padded({"461.0250"}));
    }

    // A channel whose frequency a paste changes loses the mode, tones and receive only of the
    // one it held (unseen in the grid, they went to the radio); one whose frequency stays, or
    // its name, keeps them. A frequency cut to what a cell holds is said.
    void pasteStartsANewFrequencyFromItsOwnSettings() {
        ChannelDetails held;
        held.name = QStringLiteral("Old");
        held.mode = RadioMode::AM;
        held.squelch = ToneSquelch{};
        held.squelch->mode = QStringLiteral("Tone");
        held.receiveOnly = true;
        document->Table().SetChannels(Padded({"462.5625", "462.5875"}), {held, held});
        QSignalSpy status(document, &PlanDocument::statusChanged);
        document->Edits().PasteText(1, "462.6125\n462.58750\n");
        ChannelDetails fresh;
        fresh.name = QStringLiteral("Old");
        QCOMPARE(document->Table().Details(1), fresh);
        QCOMPARE(document->Table().Details(2), held);
        document->Edits().Undo();
        QCOMPARE(document->Table().Details(1), held);

        document->Edits().PasteText(3, "462.5625" + QString(100, u'9') + "\n");
        QCOMPARE(document->Table().Entry(3).size(), 64);
        QVERIFY2(LastStatus(status).endsWith("1 frequency cut to 64 characters (see the Log)"),
                 qPrintable(LastStatus(status)));
    }

    // A repeater's or a coast station's output transmits on its input only where the user chose
    // the pair: Fill with the service, an imported pair row, the channel's settings; the choice
    // survives Save and a new start. Entered alone (Canada's WX8 on marine 21's coast frequency
    // in CHIRP's weather list) it is received only, and a paste over a chosen pair drops it.
    void anOutputTransmitsOnItsInputOnlyWhereThePairIsChosen() {
        for (const Services::Service* service : Services::All())
            if (QString::fromLatin1(service->name) == "UHF CB")
                document->Edits().FillWithService(*service);
        QCOMPARE(document->Table().Entry(1), QStringLiteral("476.4250")); // CB 1, an output
        WriteBytes(dir.PathOf("weather.csv"), "Location,Name,Frequency,Duplex,Offset\r\n"
                                              "1,WX8,161.650000,,0.000000\r\n"
                                              "2,RPT,476.450000,+,0.750000\r\n");
        const RowsToTake rows = ChirpCsv::Read(dir.PathOf("weather.csv"), {});
        const TakenRows taken = rows.Take(rows.FirstDistinct({0, 1}));
        document->Table().SetEntry(3, taken.entries.at(0));
        document->Table().SetDetails(3, taken.details.at(0));
        document->Table().SetEntry(4, taken.entries.at(1));
        document->Table().SetDetails(4, taken.details.at(1));
        prompts->answer = dir.PathOf("plan.cfg");
        document->Save();

        PlanDocument restarted(*settings);
        restarted.SetAsks(prompts);
        QVERIFY(restarted.ReadAtStart(dir.PathOf("plan.cfg"), PlanDocument::StartFile::Remembered));
        restarted.Edits().PasteText(2, "476.4750\n"); // over CB 3, filled as a pair
        prompts->answer = dir.PathOf("back.csv");
        restarted.Export(Exports::ChirpCsv());
        QStringList duplexes;
        for (const QByteArray& line : ReadBytes(dir.PathOf("back.csv")).split('\n').mid(1, 4))
            duplexes << QString::fromLatin1(line.split(',').value(2) + ' ' +
                                            line.split(',').value(3) + ' ' +
                                            line.split(',').value(4));
        QCOMPARE(duplexes, QStringList({"476.425000 + 0.750000", "476.475000 off 0.000000",
                                        "161.650000 off 0.000000", "476.450000 + 0.750000"}));
    }

    // CHIRP's stock lists through the program and back: import, Save, a new start that opens
    // the list file, export. CHIRP gets back the same memories (frequency, name, mode, tones,
    // duplex) for every row the plan took.
    void aStockListRoundTripsThroughTheListFile() {
        const QByteArray header = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,"
                                  "cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,"
                                  "TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";
        const QByteArray stock =
            header +
            "1,FRS 1,462.562500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,,,,,,\r\n"
            "2,GMRS 1,462.562500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,,,,,,\r\n"
            "3,GMRS 550/15R,462.550000,+,5.000000,TSQL,88.5,141.3,023,NN,023,Tone->Tone,FM,"
            "12.50,,,,,,,\r\n"
            "4,Jakt 1,156.400000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,25.00,,,,,,,\r\n"
            "5,WX 1,162.550000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,,,,,,\r\n"
            "6,Blue Dot,154.570000,,0.000000,DTCS,88.5,88.5,754,NR,754,Tone->Tone,NFM,5.00,,,,,,,"
            "\r\n"
            "7,Scanner,145.500000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,5.00,,,,,,,\r\n"
            "8,Front desk,461.037500,,0.000000,Tone,110.9,88.5,023,NN,023,Tone->Tone,NFM,12.50,,,"
            ",,,,\r\n";
        WriteBytes(dir.PathOf("stock.csv"), stock);
        document->ImportCsv(dir.PathOf("stock.csv"));
        prompts->answer = dir.PathOf("plan.cfg");
        document->Save();

        PlanDocument restarted(*settings); // the next start reads the list file
        restarted.SetAsks(prompts);
        QVERIFY(restarted.ReadAtStart(dir.PathOf("plan.cfg"), PlanDocument::StartFile::Remembered));
        prompts->answer = dir.PathOf("back.csv");
        restarted.Export(Exports::ChirpCsv());

        const auto memories = [](const QByteArray& bytes) {
            QStringList rows;
            for (const QByteArray& line : bytes.split('\n').mid(1)) {
                QStringList fields = QString::fromUtf8(line.trimmed()).split(u',');
                if (fields.size() < 13)
                    continue;
                fields.removeFirst(); // Location: the rows are renumbered as channels
                rows << fields.mid(0, 12).join(u',');
            }
            return rows;
        };
        QStringList expected = memories(stock);
        expected.removeAt(1); // GMRS 1 is FRS 1's frequency, taken once
        QCOMPARE(memories(ReadBytes(dir.PathOf("back.csv"))), expected);
    }

    // Cut, Copy and Paste act on the view's selection: Copy puts its channels on the
    // clipboard, Cut clears its cells as one step, Paste fills from the current channel on
    // (into its name, where the cursor is in one); a clip in a text being edited is the text's.
    void clipsActOnTheSelection() {
        ScriptedView view;
        document->SetView(&view);
        document->Table().SetEntries(Padded({"462.5625", "462.5875", "462.6125"}));
        document->Edits().Rename(3, QStringLiteral("Gate"));
        view.selection.channels = {2, 3};
        view.selection.entries = {2, 3};
        view.selection.names = {3};
        view.selection.cells = 3;
        fixture->Trigger("Copy1");
        QCOMPARE(view.clipboard, QStringLiteral("462.5875\t\n462.6125\tGate\n"));
        QCOMPARE(fixture->StatusText(), QStringLiteral("Copied 2 channels"));

        fixture->Trigger("Cut1");
        QCOMPARE(document->Table().Entries(), Padded({"462.5625"}));
        QCOMPARE(document->Table().Details(3).name, QString());
        document->Edits().Undo(); // one step
        QCOMPARE(document->Table().Entries(), Padded({"462.5625", "462.5875", "462.6125"}));
        QCOMPARE(document->Table().Details(3).name, QStringLiteral("Gate"));

        view.selection.current = 5;
        fixture->Trigger("Paste1");
        QCOMPARE(document->Table().Entries().mid(4, 2), QStringList({"462.5875", "462.6125"}));
        QCOMPARE(document->Table().Details(6).name, QStringLiteral("Gate"));
        view.clipboard = QStringLiteral("Front desk");
        view.settings.clear(); // text of another program's
        view.selection.current = 1;
        view.selection.inName = true;
        fixture->Trigger("Paste1");
        QCOMPARE(document->Table().Details(1).name, QStringLiteral("Front desk"));

        view.inText = true;
        const ChannelTable::State before = document->Table().Snapshot();
        for (const char* clip : {"Cut1", "Copy1", "Paste1"})
            fixture->Trigger(clip);
        QCOMPARE(document->Table().Snapshot(), before);
        QCOMPARE(view.clips.mid(view.clips.size() - 3),
                 QList<PlanView::Clip>(
                     {PlanView::Clip::Cut, PlanView::Clip::Copy, PlanView::Clip::Paste}));
        QCOMPARE(view.clipboard, QStringLiteral("Front desk"));
        QVERIFY(prompts->reported.isEmpty());
    }

    // With twelve channels selected, Channel Settings is one dialog for all of them: it shows
    // what differs as mixed, and a tone set there goes to all twelve as one undo step, while
    // the names, which differ, stay each channel's own.
    void oneToneForTwelveChannels() {
        ScriptedView view;
        document->SetView(&view);
        QStringList entries;
        for (int channel = 1; channel <= 12; ++channel) {
            entries << QStringLiteral("440.%1").arg(channel * 25, 3, 10, QLatin1Char('0'));
            view.selection.channels << channel;
        }
        document->Table().SetEntries(Padded(entries));
        document->Edits().Rename(2, QStringLiteral("Gate"));
        ChannelDetails dcs = document->Table().Details(5);
        dcs.squelch = ToneSquelch();
        dcs.squelch->mode = QStringLiteral("DTCS");
        document->Table().SetDetails(5, dcs);
        const ChannelTable::State before = document->Table().Snapshot();
        prompts->editChannels = [](const ChannelDialogRequest& request) {
            ChannelsEdit edit{request.details, request.mixed};
            edit.details.squelch = ToneSquelch();
            edit.details.squelch->mode = QStringLiteral("TSQL");
            edit.details.squelch->cToneFreq = QStringLiteral("100.0");
            // Set by the user: the tone mode and the tone expected.
            edit.leftAlone.removeAll(QStringLiteral("tone"));
            edit.leftAlone.removeAll(QStringLiteral("ctone"));
            return std::optional<ChannelsEdit>(edit);
        };
        fixture->Trigger("ChannelSettings1");
        QCOMPARE(prompts->channelRequests.size(), 1);
        const ChannelDialogRequest& asked = prompts->channelRequests.first();
        QCOMPARE(asked.count, 12);
        QCOMPARE(asked.channel, QStringLiteral("12 channels"));
        QVERIFY(asked.mixed.contains(QStringLiteral("name")));
        QVERIFY(asked.mixed.contains(QStringLiteral("tone")));
        QVERIFY(asked.ownDuplex); // none of them a service's channel
        for (int channel = 1; channel <= 12; ++channel) {
            const ChannelDetails details = document->Table().Details(channel);
            QCOMPARE(details.squelch.value_or(ToneSquelch()).Text(),
                     QStringLiteral("TSQL 100.0 Hz"));
            QCOMPARE(details.name, channel == 2 ? QStringLiteral("Gate") : QString());
        }
        QCOMPARE(fixture->StatusText(), QStringLiteral("Channel Settings of 12 channels"));
        document->Edits().Undo();
        QCOMPARE(document->Table().Snapshot(), before);
    }

    // Copied and pasted within the program, a channel keeps every setting it holds: its tone,
    // its repeater's duplex and offset, its power, skip and comment.
    void aCopyWithinTheProgramCarriesTheSettings() {
        ScriptedView view;
        document->SetView(&view);
        document->Table().SetEntries(Padded({"146.9400"}));
        const ChannelDetails repeater = AUsersRepeater();
        document->Table().SetDetails(1, repeater);
        view.selection.channels = {1};
        view.selection.entries = {1};
        view.selection.cells = 1;
        fixture->Trigger("Copy1");
        QCOMPARE(view.clipboard, QStringLiteral("146.9400\tW1AW\n"));
        view.selection.current = 4;
        fixture->Trigger("Paste1");
        QCOMPARE(document->Table().Entry(4), QStringLiteral("146.9400"));
        QCOMPARE(document->Table().Details(4), repeater);
        document->Edits().Undo(); // one step
        QVERIFY(document->Table().Details(4).IsEmpty());
    }
};

QTEST_MAIN(TestPlanDocument)
#include "test_PlanDocument.moc"
