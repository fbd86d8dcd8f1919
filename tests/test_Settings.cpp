// Start-up and close: the settings file, the remembered list, the log line and the captions.

#include "document/TableHistory.h"
#include "grid/StringGrid.h"
#include "plan/Services.h"
#include "platform/Version.h"
#include "window/EventGuard.h"
#include "window/StatusLabel.h"
#include "window/uChProg.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include "FileOpens.h"
#include "OddFiles.h"
#include "TestFiles.h"
#include "TestProfile.h"
#include "TestTable.h"
#include "TestWindow.h"

using namespace TestSupport;

class TestSettings : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProfile> profile;
    // Owns the window together with its prompts and reported errors, so a new fixture starts with
    // fresh answers and an empty error list.
    std::unique_ptr<WindowFixture> fixture;
    // Borrowed from the fixture and valid only as long as that fixture lives; Create sets it anew
    // after each replacement.
    TfQuarn_UHF_Radio* window = nullptr;

    QString ConfigPath() const { return profile->SettingsPath(); }
    QString DocumentsPath(const QString& name) const { return profile->DocumentsPath(name); }
    // A new window, as at a new start of the program.
    void Create() {
        fixture.reset(); // the old window first: its errors are not the new one's
        // Assigning without the reset above would build the new fixture while the old one still
        // existed, because the right-hand side is evaluated first.
        fixture = std::make_unique<WindowFixture>();
        window = &fixture->Window();
    }
    // A failed check in here marks the test as failed but returns from Start only, so the calling
    // test runs on to its own next check.
    void Start() {
        Create();
        QVERIFY(fixture->ShowActive());
    }
    // Returns false when the window refuses to close. Events queued by the closing are handled
    // before the caller looks at files or visibility.
    bool Close() {
        const bool closed = window->close();
        QCoreApplication::processEvents();
        return closed;
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so settings
    // from one row can't reach the next.
    void init() { profile = std::make_unique<TestProfile>(); }
    void cleanup() {
        // The window goes before the profile, since it may still use the profile's folders while
        // it is being destroyed.
        fixture.reset();
        profile.reset();
    }

    void firstStart() {
        Start();
        QVERIFY(QFileInfo(profile->SettingsFolder()).isDir());
        QVERIFY(!QFile::exists(ConfigPath()));
        QCOMPARE(window->ChProgINIFilename(), ConfigPath());
        QCOMPARE(window->Document().ListFile(), profile->FirstListFile());
        QCOMPARE(Entry(*window, 15), QStringLiteral("464.7500"));
        QCOMPARE(window->LogLines().value(0),
                 QStringLiteral("Reading configuration from ") + ConfigPath());
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Quarn Radio Channel (") + Version::BuildText() + ")");
        QCOMPARE(window->StatusText(), QStringLiteral("Ready..."));
        const QRect bounds = window->OuterBounds();
        QVERIFY(Close());
        QCOMPARE(ReadBytes(ConfigPath()),
                 QStringLiteral("[FORM]\nLeft=%1\nTop=%2\nWidth=%3\nHeight=%4\n[OPTIONS]\n"
                                "SettingsFN=%5\n")
                     .arg(bounds.left())
                     .arg(bounds.top())
                     .arg(bounds.width())
                     .arg(bounds.height())
                     .arg(profile->FirstListFile())
                     .toUtf8()
                     .replace("\n", TestProfile::NewSettingsLineEnd()));
        QVERIFY(fixture->reported.isEmpty());
    }

    // Without a Documents folder the first list file is in the home folder, never in the
    // folder the program was started from.
    void firstListFileIsNeverRelative() {
        const QString started = profile->ScratchPath("started-here");
        WriteBytes(started + "/Quarn_RadioFreq.cfg", "L1:470.0000,A\r\n");
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(started));
        Start();
        QDir::setCurrent(before);
        QCOMPARE(window->Document().ListFile(), profile->FirstListFile());
        QVERIFY(QDir::isAbsolutePath(window->Document().ListFile()));
        QCOMPARE(Entry(*window, 1), QStringLiteral("461.0250")); // USA Standard, not that file
    }

    // One start and close read the settings file once and replace it once, whatever it holds.
    void settingsFileIsReadOnceAndWrittenOnce() {
        WriteBytes(ConfigPath(),
                   ("[FORM]\nLeft=10\nTop=20\nWidth=600\nHeight=500\n[OPTIONS]\n"
                    "SettingsFN=" +
                    DocumentsPath("a.cfg") +
                    "\n[Recent Files]\n"
                    "File1=" +
                    DocumentsPath("a.cfg") + "\n[Folders]\nChirpCsv=" + DocumentsPath("") + "\n")
                       .toUtf8());
        // Watching begins after the test has written the file itself, so that write is not
        // counted.
        FileOpens settings(ConfigPath());
        if (!settings.Watching())
            QSKIP("this system does not tell when a file is opened");
        Start();
        fixture->prompts.answer = profile->ScratchPath("b.cfg");
        // Saving under a new name changes the recent files while the program runs. The single
        // replacement expected below has to cover this change as well as the placement.
        fixture->Action("Save1")->trigger(); // the recent files change
        QVERIFY(Close());
        // The counts are compared before ReadBytes below, which opens the same file and would add
        // to them.
        QCOMPARE(settings.Opens(), 1);
        QCOMPARE(settings.Replacements(), 1);
        QVERIFY(
            ReadBytes(ConfigPath()).contains("File1=" + profile->ScratchPath("b.cfg").toUtf8()));
    }

    // A file named on the command line: a list file in place of the remembered one, a CHIRP
    // CSV imported over it; one that cannot be read is reported, and the remembered plan shows.
    void fileNamedOnTheCommandLine_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("listFile"); // the current one afterwards
        QTest::addColumn<QString>("first");    // channel 1 afterwards
        QTest::addColumn<int>("errors");
        QTest::newRow("list file") << "given.cfg"
                                   << "given.cfg"
                                   << "470.0000" << 0;
        QTest::newRow("CHIRP CSV") << "given.csv"
                                   << "remembered.cfg"
                                   << "464.5500" << 0;
        QTest::newRow("unreadable") << "bad.cfg"
                                    << "remembered.cfg"
                                    << "462.5625" << 1;
        QTest::newRow("missing") << "gone.cfg"
                                 << "remembered.cfg"
                                 << "462.5625" << 1;
        QTest::newRow("a name that is no UTF-8")
            << QString::fromUtf8("b\xEF\xBF\xBD.cfg") << "remembered.cfg"
            << "462.5625" << 1;
    }
    void fileNamedOnTheCommandLine() {
        QFETCH(QString, given);
        QFETCH(QString, listFile);
        QFETCH(QString, first);
        QFETCH(int, errors);
        WriteBytes(profile->ScratchPath("remembered.cfg"), "L1:462.5625,A\r\n");
        WriteBytes(profile->ScratchPath("given.cfg"), "L1:470.0000,A\r\n");
        WriteBytes(profile->ScratchPath("given.csv"), "Location,Frequency\r\n1,464.550000\r\n");
        WriteBytes(profile->ScratchPath("bad.cfg"), "L1:abc,A\r\n");
        WriteBytes(
            ConfigPath(),
            ("[OPTIONS]\nSettingsFN=" + profile->ScratchPath("remembered.cfg") + "\n").toUtf8());
        Create();
        window->PlanSession().SetStartFiles(
            {profile->ScratchPath(given), profile->ScratchPath("given.cfg")});
        QVERIFY(fixture->ShowActive());
        QTRY_COMPARE(Entry(*window, 1), first);
        QCOMPARE(fixture->reported.size(), errors);
        if (given.contains(QChar::ReplacementCharacter))
            QVERIFY(fixture->reported.value(0).contains("is not text in the system's encoding"));
        QCOMPARE(window->Document().ListFile(), profile->ScratchPath(listFile));
        QCOMPARE(fixture->prompts.previews.size(), given.endsWith(".csv") ? 1 : 0);
        QVERIFY(window->LogLines().join(u'\n').contains(
            "Started with 2 files: only the first is opened, " + profile->ScratchPath(given)));
    }

    // A UTF-16 CSV opened with the program is told by its header and refused with its encoding
    // named; the remembered plan stays, and so does the list file (such a file was read as a
    // list file: the table emptied, and the CSV became the list file remembered at close).
    void aUtf16CsvNamedOnTheCommandLineIsRefused_data() {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<bool>("byteOrderMark");
        QTest::addColumn<QString>("header");
        const QString rt = QStringLiteral(",Receive Frequency,Name\r\n1,146.52000,Call\r\n");
        const QString chirp = QStringLiteral("Location,Name,Frequency\r\n1,Call,146.520000\r\n");
        QTest::newRow("RT Systems, UTF-16 LE with its mark")
            << QByteArray("UTF-16LE") << true << rt;
        QTest::newRow("RT Systems, UTF-16 BE with its mark")
            << QByteArray("UTF-16BE") << true << rt;
        QTest::newRow("RT Systems, UTF-16 LE without") << QByteArray("UTF-16LE") << false << rt;
        QTest::newRow("RT Systems, UTF-16 BE without") << QByteArray("UTF-16BE") << false << rt;
        QTest::newRow("CHIRP, UTF-16 LE with its mark") << QByteArray("UTF-16LE") << true << chirp;
    }
    void aUtf16CsvNamedOnTheCommandLineIsRefused() {
        QFETCH(QByteArray, encoding);
        QFETCH(bool, byteOrderMark);
        QFETCH(QString, header);
        const QString csv = profile->ScratchPath("wide.csv");
        QStringEncoder encoder(
            encoding == "UTF-16LE" ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
            byteOrderMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        WriteBytes(csv, encoder.encode(header));
        WriteBytes(profile->ScratchPath("remembered.cfg"), "L1:462.5625,A\r\n");
        WriteBytes(
            ConfigPath(),
            ("[OPTIONS]\nSettingsFN=" + profile->ScratchPath("remembered.cfg") + "\n").toUtf8());
        Create();
        window->PlanSession().SetStartFiles({csv});
        QVERIFY(fixture->ShowActive());
        QTRY_COMPARE(fixture->reported.size(), 1);
        QVERIFY2(
            fixture->reported.first().contains("is UTF-16 text, which the import does not read"),
            qPrintable(fixture->reported.first()));
        QCOMPARE(Entry(*window, 1), QStringLiteral("462.5625"));
        QCOMPARE(window->Document().ListFile(), profile->ScratchPath("remembered.cfg"));
        QVERIFY(window->Document().IsSaved());
    }

    // A CHIRP CSV opened with the program (a double-click, Open With) is imported as the Import
    // command does, once the window is on screen: one step that Undo takes back, an unsaved
    // plan named after the CSV, which closing asks about.
    void csvNamedOnTheCommandLineIsAnImportThatUndoes() {
        WriteBytes(profile->ScratchPath("plans/ok.cfg"), "L1:462.5625,A\r\n");
        WriteBytes(profile->ScratchPath("EU PMR.csv"), "Location,Frequency\r\n1,446.006250\r\n");
        WriteBytes(
            ConfigPath(),
            ("[OPTIONS]\nSettingsFN=" + profile->ScratchPath("plans/ok.cfg") + "\n").toUtf8());
        Create();
        bool previewOverAnExposedWindow = false;
        fixture->prompts.choose = [&](const RowsToTake& imported) {
            previewOverAnExposedWindow = window->windowHandle()->isExposed();
            return std::optional<QList<int>>(imported.firstChoice);
        };
        window->PlanSession().SetStartFiles({profile->ScratchPath("EU PMR.csv")});
        QVERIFY(fixture->ShowActive());
        QTRY_COMPARE(Entry(*window, 1), QStringLiteral("446.00625"));
        QVERIFY(previewOverAnExposedWindow);
        QVERIFY(!window->Document().IsSaved());
        QVERIFY(window->StatusText() != QStringLiteral("Ready..."));
        QCOMPARE(window->Document().ProposedListFile(), profile->ScratchPath("plans/EU PMR.cfg"));
        window->Document().Edits().Undo();
        QCOMPARE(Entry(*window, 1), QStringLiteral("462.5625"));
        window->Document().Edits().Redo();
        fixture->prompts.closeAnswer = CloseAnswer::Cancel;
        QVERIFY(!window->close()); // asked, and the import stays
        QCOMPARE(Entry(*window, 1), QStringLiteral("446.00625"));
    }

    // Ended by the system with unsaved changes (a signal, the session's end): the settings are
    // written and the plan is kept, without a question; the next start offers it back as an
    // unsaved step over the remembered plan, and the copy is gone either way.
    void anUnsavedPlanEndedByTheSystemIsOfferedBack_data() {
        QTest::addColumn<bool>("taken");
        QTest::newRow("taken") << true;
        QTest::newRow("not wanted") << false;
    }
    void anUnsavedPlanEndedByTheSystemIsOfferedBack() {
        QFETCH(bool, taken);
        const QString list = profile->ScratchPath("plans/club.cfg");
        WriteBytes(list, "L1:462.5625,A\r\n");
        WriteBytes(ConfigPath(), ("[OPTIONS]\nSettingsFN=" + list + "\n").toUtf8());
        Start();
        window->Document().History().Type(2, QStringLiteral("not yet 4"));
        window->Document().History().EndTyping();
        window->Document().History().Name(1, QStringLiteral("Front desk\u00e9"));
        // A line of the companion kept unapplied for channel 3 is kept in the copy too.
        ChannelDetails third = window->Document().Table().Details(3);
        third.kept = QStringList{"L3\t462.5750\tname=Moved", "L3\t462.5750\tmode=AM"};
        window->Document().Table().SetDetails(3, third);
        window->EndedBySystem();
        const QString recovery = profile->SettingsFolder() + "/Recovery.ini";
        QVERIFY(QFileInfo::exists(recovery));
        QVERIFY(ReadBytes(ConfigPath()).contains("[FORM]")); // the settings were written
        QVERIFY(Close());
        QVERIFY(fixture->prompts.questions.isEmpty()); // nobody was asked

        Create();
        fixture->prompts.confirm = taken;
        QVERIFY(fixture->ShowActive());
        QCOMPARE(fixture->prompts.questions.size(), 1);
        QVERIFY(fixture->prompts.questions.first().contains(list));
        QVERIFY(!QFileInfo::exists(recovery));
        QCOMPARE(Entry(*window, 2), taken ? QStringLiteral("not yet 4") : QString());
        QCOMPARE(window->Document().Table().Details(1).name,
                 taken ? QStringLiteral("Front desk\u00e9") : QString()); // names are kept too
        QCOMPARE(window->Document().Table().Details(3).kept,
                 taken ? QStringList({"L3\t462.5750\tname=Moved", "L3\t462.5750\tmode=AM"})
                       : QStringList());
        QCOMPARE(window->Document().IsSaved(), !taken);
        if (taken) {
            window->Document().Edits().Undo();
            QCOMPARE(Entry(*window, 2), QString());
            QCOMPARE(Entry(*window, 1), QStringLiteral("462.5625"));
        }
    }

    // Two instances ended together keep a copy each (the second once replaced the first's),
    // offered in turn; once one is taken, the other waits for the next start. A plan that got
    // a NUL and a 2 MiB line by a paste is kept and read back.
    void instancesEndedTogetherKeepACopyEach() {
        const QString list = profile->ScratchPath("plans/club.cfg");
        WriteBytes(list, "L1:462.5625,A\r\n");
        WriteBytes(ConfigPath(), ("[OPTIONS]\nSettingsFN=" + list + "\n").toUtf8());
        Start();
        // Another instance, ended a moment before this one.
        const QString others = profile->SettingsFolder() + "/Recovery.ini";
        WriteBytes(others, "[Plan]\nListFile=/other/a.cfg\nChannel1=462.6125\n");
        window->Document().Edits().PasteText(3, QString::fromUtf8("462.5\0x\n", 8) +
                                                    QString(2 * 1024 * 1024, u'7') + "\n");
        window->EndedBySystem();
        const QString mine = profile->SettingsFolder() + "/Recovery-2.ini";
        QVERIFY(QFileInfo::exists(mine));
        QCOMPARE(ReadBytes(others),
                 QByteArray("[Plan]\nListFile=/other/a.cfg\nChannel1=462.6125\n"));
        QVERIFY(Close());

        Create();
        fixture->prompts.confirm = true;
        QVERIFY(fixture->ShowActive());
        QCOMPARE(fixture->prompts.questions.size(), 1);
        QVERIFY(fixture->prompts.questions.first().contains("/other/a.cfg"));
        QCOMPARE(Entry(*window, 1), QStringLiteral("462.6125"));
        QVERIFY(!QFileInfo::exists(others));
        QVERIFY(QFileInfo::exists(mine));
        QVERIFY(window->LogLines().contains(
            "1 more unsaved plans kept when the program was ended wait for the next start"));
        QVERIFY(Close());

        Create();
        fixture->prompts.confirm = true;
        QVERIFY(fixture->ShowActive());
        QCOMPARE(fixture->prompts.questions.size(), 1);
        QVERIFY(fixture->prompts.questions.first().contains(list));
        QCOMPARE(Entry(*window, 3), QStringLiteral("462.5x"));
        QCOMPARE(Entry(*window, 4), QString(ChannelPlan::EntryLength, u'7'));
        QVERIFY(!QFileInfo::exists(mine));
    }

    void documentsListIsReadAtFirstStart() {
        WriteBytes(DocumentsPath("Quarn_RadioFreq.cfg"), "L2:462.5625,A\r\n");
        Start();
        QCOMPARE(window->Document().ListFile(), DocumentsPath("Quarn_RadioFreq.cfg"));
        QCOMPARE(Entry(*window, 1), QString());
        QCOMPARE(Entry(*window, 2), QStringLiteral("462.5625"));
        QVERIFY(window->LogLines().contains("Read the list file " +
                                            DocumentsPath("Quarn_RadioFreq.cfg") + " at start"));
    }

    void rememberedListIsKeptWhenMissing_data() {
        QTest::addColumn<QString>("remembered");
        QTest::newRow("missing file") << "/media/usb-stick/plan.cfg";
        QTest::newRow("empty value") << "";
        QTest::newRow("2,192 characters, read back whole")
            << "/media/usb-stick/" + QString(2160, u'p') + "/plan.cfg";
    }
    void rememberedListIsKeptWhenMissing() {
        QFETCH(QString, remembered);
        WriteBytes(ConfigPath(), ("[OPTIONS]\nSettingsFN=" + remembered + "\n").toUtf8());
        Start();
        QCOMPARE(window->Document().ListFile(), remembered);
        QCOMPARE(Entry(*window, 1), QStringLiteral("461.0250"));
        QVERIFY(window->LogLines().contains("The list file " + remembered +
                                            " is not there: the USA Standard list is shown"));
        QVERIFY(Close());
        QVERIFY(ReadBytes(ConfigPath()).contains(("SettingsFN=" + remembered + "\n").toUtf8()));
        QVERIFY(fixture->reported.isEmpty());
    }

    // Closing remembers the list file, unless its path would break the settings file's lines.
    void listPathIsRememberedOnOneLine_data() {
        QTest::addColumn<QString>("listPath");
        QTest::addColumn<QByteArray>("remembered");
        QTest::addColumn<QString>("logged");
        QTest::newRow("plain") << "/plans/new.cfg" << QByteArray("/plans/new.cfg") << QString();
        QTest::newRow("carriage return")
            << "/plans/a\rb.cfg" << QByteArray("/plans/a\rb.cfg") << QString();
        QTest::newRow("line feed")
            << "/plans/two\nlines.cfg" << QByteArray("/plans/old.cfg")
            << "Not remembered: the list file's path holds a line break: /plans/two\nlines.cfg";
    }
    void listPathIsRememberedOnOneLine() {
        QFETCH(QString, listPath);
        QFETCH(QByteArray, remembered);
        QFETCH(QString, logged);
        WriteBytes(ConfigPath(), "[OPTIONS]\nSettingsFN=/plans/old.cfg\n[Mine]\nkey=1\n");
        Start();
        window->Document().SetListFile(listPath);
        QVERIFY(Close());
        const QByteArray after = ReadBytes(ConfigPath());
        QVERIFY(after.startsWith("[OPTIONS]\nSettingsFN=" + remembered + "\n[Mine]\nkey=1\n"));
        QCOMPARE(after.count('\n'), 9); // the lines above and the four placement keys
        if (!logged.isEmpty())
            QVERIFY(window->LogLines().join(u'\n').endsWith(logged));
        QVERIFY(fixture->reported.isEmpty());
    }

    // A value that is missing or does not convert keeps what the window has: an edge stays
    // where the window system put it, as on a first start without settings.
    void placementValues_data() {
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<QList<int>>("expected"); // left, top, width, height; -1: the first start's
        // The left edge does not convert, so it stays at the first start's value; 0x300 is read as
        // hexadecimal, 3 * 256 = 768.
        QTest::newRow("hexadecimal width, bad left")
            << QByteArray("Left=abc\nTop=20\nWidth=0x300\nHeight=500")
            << QList<int>{-1, 20, 768, 500};
        // A size below the window's minimum is raised to 535 by 435, while the position is taken
        // as given.
        QTest::newRow("too small")
            << QByteArray("Left=10\nTop=20\nWidth=100\nHeight=100") << QList<int>{10, 20, 535, 435};
        QTest::newRow("left only") << QByteArray("Left=30") << QList<int>{30, -1, -1, -1};
        QTest::newRow("top only") << QByteArray("Top=40") << QList<int>{-1, 40, -1, -1};
    }
    void placementValues() {
        QFETCH(QByteArray, form);
        QFETCH(QList<int>, expected);
        // The first start has no settings and yields the values that -1 stands for. Its close
        // writes a settings file too, which the test then replaces with the row's keys.
        Start();
        const QRect firstStart = window->OuterBounds();
        QVERIFY(Close());
        WriteBytes(ConfigPath(), "[FORM]\n" + form + "\n");
        Start();
        const QList<int> given{firstStart.left(), firstStart.top(), firstStart.width(),
                               firstStart.height()};
        // For "left only", {30, -1, -1, -1} becomes 30 followed by the first start's top, width
        // and height.
        for (int i = 0; i < 4; ++i)
            if (expected[i] == -1)
                expected[i] = given[i];
        // Waits, as a window system may apply a new position or size some time after the window is
        // shown.
        QTRY_COMPARE(window->OuterBounds(),
                     QRect(expected[0], expected[1], expected[2], expected[3]));
    }

    // Values far past any screen, or past what a coordinate can hold, are fitted onto the
    // screen without overflowing on the way.
    void hugePlacementValuesAreFitted_data() {
        QTest::addColumn<QByteArray>("form");
        // 2147483647 is the largest 32-bit int, so adding even a small width to it would overflow.
        QTest::newRow("left") << QByteArray("Left=2147483647");
        QTest::newRow("top") << QByteArray("Top=2147483647");
        QTest::newRow("width") << QByteArray("Width=2147483647");
        QTest::newRow("height") << QByteArray("Height=2147483647");
        // The other end of the range, where subtracting from the value would overflow.
        QTest::newRow("most negative") << QByteArray("Left=-2147483648\nTop=-2147483648");
        QTest::newRow("everything") << QByteArray("Left=2147483647\nTop=2147483647\n"
                                                  "Width=2147483647\nHeight=2147483647");
    }
    void hugePlacementValuesAreFitted() {
        QFETCH(QByteArray, form);
        WriteBytes(ConfigPath(), "[FORM]\n" + form + "\n");
        Start();
        const QRect screen = window->screen()->availableGeometry();
        QTRY_VERIFY2(screen.contains(window->OuterBounds()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(window->OuterBounds().left())
                                    .arg(window->OuterBounds().top())
                                    .arg(window->OuterBounds().width())
                                    .arg(window->OuterBounds().height())));
    }

    // When the settings cannot be written, the box keeps the window open, or closes it
    // without them if the user says so: the program can always be quit.
    void closeCanGoOnWithoutTheSettings_data() {
        QTest::addColumn<QString>("broken");
        QTest::addColumn<bool>("giveUp");
        // Makes six rows, each of the three causes with both answers. The answer becomes part of
        // the row name, so that a failure tells them apart.
        for (const bool giveUp : {false, true}) {
            const char* const answer = giveUp ? ", closed without" : ", kept open";
            QTest::addRow("read-only file%s", answer) << "read-only file" << giveUp;
            QTest::addRow("folder is a file%s", answer) << "folder is a file" << giveUp;
            QTest::addRow("home cannot be made%s", answer) << "home cannot be made" << giveUp;
        }
    }
    void closeCanGoOnWithoutTheSettings() {
        QFETCH(QString, broken);
        QFETCH(bool, giveUp);
        // Held in a local because the last case passes it on to MoveSettingsBelowAFile; the
        // expected message is then built from this variable.
        QString settings = ConfigPath();
        if (broken == "read-only file") {
            WriteBytes(settings, "[FORM]\nLeft=10\n");
            QVERIFY(QFile::setPermissions(settings, QFile::ReadOwner));
        } else if (broken == "folder is a file") {
            // A plain file takes the settings folder's name, so neither the folder nor a file
            // inside it can be made.
            WriteBytes(profile->SettingsFolder(), "not a folder");
        } else if (!profile->MoveSettingsBelowAFile(settings)) {
            QSKIP("the system's folders cannot be moved here");
        }
        Start();
        fixture->prompts.giveUp = giveUp;
        const bool closed = Close();
        // The offer consists of the error message and the caption of the button that closes
        // without saving.
        QCOMPARE(fixture->prompts.offered,
                 QStringList({QStringLiteral("Unable to write to ") + settings,
                              QStringLiteral("Close &Without Saving Settings")}));
        QCOMPARE(closed, giveUp);
        QCOMPARE(window->isVisible(), !giveUp);
        // Giving up must leave the old file untouched, so its bytes are compared for both answers.
        if (broken == "read-only file")
            QCOMPARE(ReadBytes(settings), QByteArray("[FORM]\nLeft=10\n"));
    }

    void offScreenPlacementIsPulledBack() {
        WriteBytes(ConfigPath(), "[FORM]\nLeft=2500\nTop=-300\nWidth=600\nHeight=450\n");
        Start();
        const QRect screen = window->screen()->availableGeometry();
        // QRect::right() is the last pixel inside the rectangle, hence the + 1. On a screen 1024
        // wide starting at 0 the left edge becomes 1023 + 1 - 600 = 424. The top moves down to the
        // screen's edge and the size is unchanged.
        QTRY_COMPARE(window->OuterBounds(),
                     QRect(screen.right() + 1 - 600, screen.top(), 600, 450));
    }

    void placementRoundTrips() {
        Start();
        window->SetOuterBounds(QRect(123, 77, 640, 480));
        QTRY_COMPARE(window->OuterBounds(), QRect(123, 77, 640, 480));
        // Several rounds, because a small error in saving or restoring, such as a frame width
        // counted once too often, would add up and move the window.
        for (int cycle = 0; cycle < 3; ++cycle) {
            QVERIFY(Close());
            Start();
            QTRY_COMPARE(window->OuterBounds(), QRect(123, 77, 640, 480));
        }
    }

    // File > Open Recent: the list files opened or saved, newest first, kept over a restart;
    // a file that is gone is disabled; an item opens its file; Clear Recent empties the list.
    // The CHIRP dialogs start in the folder last chosen for a CSV, over a restart too.
    void recentFilesAndFoldersOutliveTheProgram() {
        Start();
        const QString first = DocumentsPath("first.cfg");
        const QString gone = DocumentsPath("gone.cfg");
        WriteBytes(first, "L1:462.5625,A\r\n");
        WriteBytes(gone, "L1:462.5875,A\r\n");
        fixture->prompts.answer = first;
        fixture->Action("Open1")->trigger();
        fixture->prompts.answer = gone;
        fixture->Action("Open1")->trigger();
        fixture->prompts.answer = DocumentsPath("saved.cfg");
        fixture->Action("Save1")->trigger();
        fixture->prompts.answer = profile->ScratchPath("exports/plan.csv");
        QVERIFY(QDir().mkpath(profile->ScratchPath("exports")));
        fixture->Action("ExportChirp1")->trigger();
        QVERIFY(QFile::remove(gone));
        QVERIFY(Close());

        Start();
        auto* recent = window->findChild<QMenu*>("OpenRecent1");
        QVERIFY(recent);
        emit recent->aboutToShow();
        QStringList shown;
        for (QAction* item : recent->actions())
            shown << item->text() + (item->isEnabled() ? "" : " (disabled)");
        QCOMPARE(shown,
                 QStringList({"&1 " + DocumentsPath("saved.cfg"), "&2 " + gone + " (disabled)",
                              "&3 " + first, "", "&Clear Recent"}));
        fixture->prompts.answer.reset();
        fixture->Action("ImportChirp1")->trigger();
        QCOMPARE(fixture->prompts.requests.last().initialDir,
                 profile->ScratchPath("exports") + QDir::separator());

        recent->actions().at(2)->trigger();
        QCOMPARE(Entry(*window, 1), QStringLiteral("462.5625"));
        QCOMPARE(window->Document().ListFile(), first);
        QCOMPARE(recent->actions().first()->text(), "&1 " + first);
        window->findChild<QAction*>("ClearRecent1")->trigger();
        QCOMPARE(recent->actions().size(), 2); // the line and Clear Recent, disabled
        QVERIFY(!recent->actions().last()->isEnabled());
        QVERIFY(Close());
        Start();
        QCOMPARE(window->findChild<QMenu*>("OpenRecent1")->actions().size(), 2);
        QVERIFY(fixture->reported.isEmpty());
    }

    // A long path is shortened in the middle in Open Recent, and whole in the item's tool tip.
    void longRecentPathsAreShortenedInTheMiddle() {
        QString folder = profile->ScratchPath("plans");
        // Eight nested folders with names of 200 letters, "aaa..." to "hhh...", make a path of
        // over 1,600 characters while each name stays below the usual limit of 255.
        for (int level = 0; level < 8; ++level)
            folder += QDir::separator() + QString(200, QChar(u'a' + level));
        const QString path = folder + QDir::separator() + "plan.cfg";
        WriteBytes(path, "L1:462.5625,A\r\n");
        Start();
        fixture->prompts.answer = path;
        fixture->Action("Open1")->trigger();
        auto* recent = window->findChild<QMenu*>("OpenRecent1");
        QVERIFY(recent);
        emit recent->aboutToShow();
        const QAction* item = recent->actions().first();
        QCOMPARE(item->toolTip(), path);
        QVERIFY2(item->text().startsWith("&1 " + profile->ScratchPath("plans").left(5)),
                 qPrintable(item->text()));
        QVERIFY(item->text().endsWith("plan.cfg"));
        // U+2026 is the ellipsis that marks the cut; the checks before it show that both ends of
        // the path remain.
        QVERIFY(item->text().contains(QChar(0x2026)));
        QVERIFY(recent->fontMetrics().horizontalAdvance(item->text()) <
                recent->fontMetrics().horizontalAdvance(path) / 10);
    }

    void closingMaximizedReopensNormalWithThoseBounds() {
        Start();
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        // Read before closing, since these are the bounds the next window should take on. The
        // settings have keys for the edges and size but none for the maximized state.
        const QRect maximized = window->OuterBounds();
        QVERIFY(Close());
        Start();
        QVERIFY(!window->isMaximized());
        QTRY_COMPARE(window->OuterBounds(), maximized);
    }

    void handEditedFileSurvivesTheClose() {
        const QByteArray before = "; written by hand\n[options]\nsettingsfn=/x/plan.cfg\n\n"
                                  "[Mine]\nkey=value\n";
        WriteBytes(ConfigPath(), before);
        Start();
        QCOMPARE(window->Document().ListFile(), QStringLiteral("/x/plan.cfg"));
        QVERIFY(Close());
        const QByteArray after = ReadBytes(ConfigPath());
        QVERIFY(after.startsWith("; written by hand\n[options]\nSettingsFN=/x/plan.cfg\n\n"
                                 "[Mine]\nkey=value\n[FORM]\nLeft="));
    }

    void readOnlySettingsKeepTheWindowOpen() {
        WriteBytes(ConfigPath(), "[FORM]\nLeft=10\n");
        QVERIFY(QFile::setPermissions(ConfigPath(), QFile::ReadOwner | QFile::ReadGroup));
        Start();
        QVERIFY(!Close());
        QVERIFY(window->isVisible());
        // One refused close gives exactly one message, and the file keeps its bytes.
        QCOMPARE(fixture->reported,
                 QStringList{QStringLiteral("Unable to write to ") + ConfigPath()});
        QCOMPARE(ReadBytes(ConfigPath()), QByteArray("[FORM]\nLeft=10\n"));
        // Every later close tries again; with write access back it goes through.
        QVERIFY(QFile::setPermissions(ConfigPath(), QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(Close());
        QVERIFY(!window->isVisible());
    }

    // A remembered file that cannot be read is reported and changes nothing: the table stays
    // empty, and the window is still fitted to the screen, packed and ready.
    void unreadableListLeavesTheTableAndTheStartGoesOn() {
        const QString list = profile->ScratchPath("broken.cfg");
        WriteBytes(list, "L1:462.5625,A\r\nL2:abc,A\r\n");
        WriteBytes(ConfigPath(),
                   ("[FORM]\nLeft=3000\nTop=2000\n[OPTIONS]\nSettingsFN=" + list + "\n").toUtf8());
        Create();
        SetEntry(*window, 5, QStringLiteral("not a frequency"));
        window->show();
        QTRY_COMPARE(fixture->reported, QStringList{"'abc' is not a valid floating point value"});
        QVERIFY(window->isVisible());
        QCOMPARE(window->StatusText(), QStringLiteral("Ready..."));
        QCOMPARE(Entry(*window, 1), QString());
        QCOMPARE(Entry(*window, 5), QString()); // packed
        QCOMPARE(window->Grid->Cells(0, 27), QStringLiteral(" CH 27"));
        QCOMPARE(window->Document().ListFile(), list); // still remembered
        const QRect screen = window->screen()->availableGeometry();
        QTRY_VERIFY(screen.contains(window->OuterBounds()));
    }

    // Whatever stands at the settings file's path, start-up reads it as missing without
    // waiting on it, and closing reports that it cannot be written.
    void settingsFileThatIsNotAFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a directory") << "directory";
        QTest::newRow("a named pipe") << "fifo";
        QTest::newRow("a socket") << "socket";
    }
    void settingsFileThatIsNotAFile() {
        QFETCH(QString, kind);
        const QString settings = profile->SettingsPath();
        Create();
        QVERIFY(QDir().mkpath(profile->SettingsFolder()));
        if (kind == "directory")
            QVERIFY(QDir().mkpath(settings));
        else if (kind == "fifo" && !MakeNamedPipe(settings))
            QSKIP("no named pipes in this file system");
        else if (kind == "socket" && !MakeSocketFile(settings))
            QSKIP("no sockets in this file system");
        QVERIFY(fixture->ShowStarted());
        QVERIFY(fixture->reported.isEmpty()); // read as if missing
        QCOMPARE(Entry(*window, 1), QStringLiteral("461.0250"));
        QVERIFY(!window->close());
        QCOMPARE(fixture->reported, QStringList{QStringLiteral("Unable to write to ") + settings});
        QVERIFY(!QFileInfo(settings).isFile()); // still what it was
    }

    // A settings file of 50 MB is no settings file: nothing is read from it, the log says why,
    // and it is left as it is at close.
    void settingsFileOfFiftyMegabytes() {
        const QString settings = profile->SettingsPath();
        Create();
        QVERIFY(QDir().mkpath(profile->SettingsFolder()));
        const QByteArray large =
            "[OPTIONS]\nSettingsFN=/x.cfg\n;" + QByteArray(50 * 1024 * 1024, 'p') + "\n";
        WriteBytes(settings, large);
        window->show();
        QTRY_COMPARE(window->StatusText(), QStringLiteral("Ready..."));
        QCOMPARE(window->Document().ListFile(), profile->FirstListFile());
        QVERIFY(window->LogLines().join(u'\n').contains(
            settings + " is larger than 1024 KiB, more than a settings file holds"));
        QVERIFY(window->close());
        QCOMPARE(QFileInfo(settings).size(), large.size());
        QVERIFY(ReadBytes(settings) == large);
        QVERIFY(fixture->reported.isEmpty());
    }

    void settingsValueOfHalfAMegabyte() {
        const QString settings = profile->SettingsPath();
        Create();
        QVERIFY(QDir().mkpath(profile->SettingsFolder()));
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[OPTIONS]\nSettingsFN=/" + QByteArray(512 * 1024, 'p') + "\n[Mine]\nk=v\n");
        file.close();
        QVERIFY(fixture->ShowStarted());
        QCOMPARE(window->Document().ListFile().size(),
                 32767); // cut as read, past any path there is
        QVERIFY(window->close());
        QVERIFY(ReadBytes(settings).endsWith(
            "[Mine]\nk=v\n[FORM]\nLeft=" + QByteArray::number(window->OuterBounds().left()) +
            "\nTop=" + QByteArray::number(window->OuterBounds().top()) +
            "\nWidth=" + QByteArray::number(window->OuterBounds().width()) +
            "\nHeight=" + QByteArray::number(window->OuterBounds().height()) + "\n"));
        QVERIFY(fixture->reported.isEmpty());
    }

    // The columns chosen in the View menu (after the described menus) or on the table's
    // header are shown, and shown again at the next start; the others stay hidden.
    void chosenColumnsAreRemembered() {
        Start();
        QCOMPARE(window->menuBar()->actions().last()->menu()->objectName(),
                 QStringLiteral("View1"));
        QVERIFY(!window->Grid->IsColumnShown(ChannelTableModel::TonesColumn));
        QAction* tones = fixture->Action("ShowTonesColumn1");
        QVERIFY(tones);
        QVERIFY(window->Grid->View()->horizontalHeader()->actions().contains(tones));
        tones->trigger();
        QVERIFY(window->Grid->IsColumnShown(ChannelTableModel::TonesColumn));
        QVERIFY(Close());
        // (a new file has the system's line ends)
        QVERIFY(ReadBytes(ConfigPath()).replace("\r\n", "\n").contains("[View]\nColumns=tones\n"));

        Start();
        QVERIFY(fixture->Action("ShowTonesColumn1")->isChecked());
        QVERIFY(window->Grid->IsColumnShown(ChannelTableModel::TonesColumn));
        QVERIFY(!window->Grid->IsColumnShown(ChannelTableModel::ModeColumn));
    }

    // A first start marks nothing: the check assumes radios transmitting at once at one place,
    // which one radio's channel list is not (every USA Standard channel was marked critical).
    // Turned on, the USA Standard list's evenly spaced channels hit each other, and the status
    // line counts it beside its text; Preferences turns the marks off, the count goes, and a
    // new start remembers it.
    void intermodulationPreferencesAreRemembered() {
        Start();
        auto* count = window->findChild<StatusLabel*>(QStringLiteral("IntermodCount"));
        QVERIFY(count);
        QVERIFY(!count->isVisible());
        QCOMPARE(window->Grid->Model()->Intermodulation().hits.size(), 0);
        for (int channel = 1; channel <= 15; ++channel)
            QCOMPARE(int(window->Grid->Model()->MarkOf(channel).kind),
                     int(ChannelTableModel::MarkKind::None));
        fixture->prompts.preferences = [](const Preferences& current) {
            Preferences on = current;
            on.intermodMarks = true;
            return std::optional<Preferences>(on);
        };
        fixture->Action("Preferences1")->trigger();
        QVERIFY(count->isVisible());
        QVERIFY2(count->Status().startsWith(QStringLiteral("Intermodulation: ")),
                 qPrintable(count->Status()));
        // Whole where the line has room: twice the text, whatever the font.
        window->resize(2 * count->sizeHint().width() + 200, window->height());
        QTRY_VERIFY2(count->text() == count->Status(),
                     qPrintable(QStringLiteral("\"%1\" in %2 px of a line of %3 px")
                                    .arg(count->text())
                                    .arg(count->width())
                                    .arg(window->statusBar()->width())));
        // In a window as narrow as it goes, the status text keeps its room: the count gives way.
        window->resize(window->minimumSize().width(), window->height());
        window->Stat(QStringLiteral("Ready..."));
        QTRY_COMPARE(window->statusBar()->findChild<QLabel*>("StatusText")->text(),
                     QStringLiteral("Ready..."));
        QVERIFY2(
            count->width() <= window->statusBar()->width() / 2,
            qPrintable(
                QStringLiteral("%1 of %2").arg(count->width()).arg(window->statusBar()->width())));
        QVERIFY(window->Grid->Model()->Intermodulation().Critical() > 0);
        fixture->prompts.preferences = [](const Preferences& current) {
            Preferences off = current;
            off.intermodMarks = false;
            return std::optional<Preferences>(off);
        };
        fixture->Action("Preferences1")->trigger();
        QVERIFY(!count->isVisible());
        QCOMPARE(window->Grid->Model()->Intermodulation().hits.size(), 0);
        QVERIFY(Close());
        QVERIFY(ReadBytes(ConfigPath())
                    .replace("\r\n", "\n")
                    .contains("[Coordination]\nIntermodMarks="));

        Start();
        QVERIFY(!window->findChild<QLabel*>(QStringLiteral("IntermodCount"))->isVisible());
        QCOMPARE(int(window->Grid->Model()->MarkOf(1).kind),
                 int(ChannelTableModel::MarkKind::None));
    }

    // No language is written until the user chooses one; the one chosen in Preferences is kept,
    // for the next start to speak.
    void theLanguageChosenIsRemembered() {
        Start();
        std::optional<Preferences> shown;
        fixture->prompts.preferences = [&shown](const Preferences& current) {
            shown = current;
            return std::optional<Preferences>(current);
        };
        fixture->Action("Preferences1")->trigger();
        QVERIFY(shown && shown->language.isEmpty());
        QVERIFY(Close());
        QVERIFY(!ReadBytes(ConfigPath()).contains("[Language]"));

        Start();
        fixture->prompts.preferences = [](const Preferences& current) {
            Preferences german = current;
            german.language = QStringLiteral("de");
            return std::optional<Preferences>(german);
        };
        fixture->Action("Preferences1")->trigger();
        QVERIFY(Close());
        QVERIFY(ReadBytes(ConfigPath()).replace("\r\n", "\n").contains("[Language]\nLanguage=de"));
    }

    // Until the user chooses, the region is the system's locale's country's, and Preferences
    // shows that it follows it; nothing is written for it (so the next locale counts too).
    void regionFollowsTheSystemUntilChosen() {
        Start();
        QCOMPARE(window->Document().Reading().region, Services::RegionOfLocale(QLocale::system()));
        std::optional<Preferences> shown;
        fixture->prompts.preferences = [&shown](const Preferences& current) {
            shown = current;
            return std::optional<Preferences>();
        };
        fixture->Action("Preferences1")->trigger();
        QVERIFY(shown && shown->regionFollowsSystem);
        QVERIFY(Close());
        QVERIFY(!ReadBytes(ConfigPath()).contains("[Region]"));
    }

    // Marks turned on in the settings file mark the plan's intermodulation at start, and the
    // status line counts it.
    void marksFromTheSettingsFile() {
        WriteBytes(ConfigPath(), "[Region]\nRegion=us\n[Coordination]\nIntermodMarks=1\n");
        Start();
        window->Document().Table().SetEntries(Padded({"446.0000", "446.1000", "446.2000"}));
        QCOMPARE(int(window->Grid->Model()->MarkOf(1).kind),
                 int(ChannelTableModel::MarkKind::IntermodCritical));
        const auto* count = window->findChild<QLabel*>(QStringLiteral("IntermodCount"));
        QVERIFY(count && !count->isHidden());
        QVERIFY2(count->accessibleName().startsWith(QStringLiteral("Intermodulation: 2 critical")),
                 qPrintable(count->accessibleName()));
    }

    // The region chosen in Preferences reads the plan at once (156.050 MHz is the US 01A) and
    // is remembered; the next start reads by it.
    void regionIsRemembered() {
        // International to begin with, whatever the system's locale (Wine's is en_US).
        WriteBytes(ConfigPath(), "[Region]\nRegion=international\n");
        Start();
        window->Document().Table().SetEntries({QStringLiteral("156.0500")});
        QCOMPARE(window->Grid->Model()->ServiceOf(1),
                 QStringLiteral("Marine 01/01A (ship side, coast station on 160.6500 MHz)"));
        fixture->prompts.preferences = [](const Preferences& current) {
            Preferences us = current;
            us.reading.region = Services::Region::UnitedStates;
            us.regionFollowsSystem = false; // chosen: no longer the system's
            return std::optional<Preferences>(us);
        };
        fixture->Action("Preferences1")->trigger();
        QCOMPARE(window->Grid->Model()->ServiceOf(1), QStringLiteral("Marine 01A"));
        // Fill with Service offers the region's services and those read alike everywhere.
        const QList<QAction*> fill =
            window->findChild<QMenu*>(QStringLiteral("FillWithService1"))->actions();
        for (qsizetype at = 0; at < Services::All().size(); ++at) {
            const QString name = QString::fromLatin1(Services::All().at(at)->name);
            if (name == QStringLiteral("PMR446") || name == QStringLiteral("UHF CB") ||
                name == QStringLiteral("Public band"))
                QVERIFY2(!fill.at(at)->isEnabled(), qPrintable(name));
            if (name == QStringLiteral("FRS") || name == QStringLiteral("MURS"))
                QVERIFY2(fill.at(at)->isEnabled(), qPrintable(name));
        }
        QVERIFY(Close());
        const QByteArray saved = ReadBytes(ConfigPath()).replace("\r\n", "\n");
        QVERIFY(saved.contains("[Region]\n") && saved.contains("\nRegion=us\n"));
        Start();
        QCOMPARE(window->Document().Reading().region, Services::Region::UnitedStates);
        window->Document().Table().SetEntries({QStringLiteral("156.0500")});
        QCOMPARE(window->Grid->Model()->ServiceOf(1), QStringLiteral("Marine 01A"));
    }
};

// Supplies main with an application object and runs the private slots. The include after it brings
// in the moc output, which is needed here because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(TestSettings)
#include "test_Settings.moc"
