// Reading and writing the frequency list file through the window, and the File menu's Open and
// Save answered through the dialog seam.

#include "grid/StringGrid.h"
#include "platform/Errors.h"
#include "window/uChProg.h"

#include <QAction>
#include <QFile>
#include <QProgressDialog>
#include <QTimer>
#include <QtTest>

#include "TestFiles.h"
#include "TestTable.h"
#include "TestWindow.h"

using namespace TestSupport;

namespace {

const QByteArray kUsaStandardFile =
    "L1:461.0250,A\r\nL2:461.0750,A\r\nL3:461.1000,A\r\nL4:461.1500,A\r\nL5:462.1250,A\r\n"
    "L6:462.3750,A\r\nL7:462.4000,A\r\nL8:464.5000,A\r\nL9:464.5500,A\r\nM1:464.6000,A\r\n"
    "M2:464.6250,A\r\nM3:464.6500,A\r\nM4:464.7000,A\r\nM5:464.7250,A\r\nM6:464.7500,A\r\n";

} // namespace

class TestListFile : public WindowTest {
    Q_OBJECT

    template <typename Action> QString ErrorOf(Action action) {
        try {
            action();
        } catch (const QuarnError& error) {
            return error.message();
        }
        return QString();
    }

private slots:

    void saveWritesValidChannelsOnly() {
        QStringList entries = Padded(
            {"462.5625", "100", "800", "99.9999", "800.0001", "abc", "", "462.5625 MHz", "462.5"});
        entries[26] = "467.7125";
        SetEntries(*window, entries);
        const QString path = dir.PathOf("out.cfg");
        window->Document().Write(path);
        QCOMPARE(ReadBytes(path),
                 QByteArray("L1:462.5625,A\r\nL2:100.0000,A\r\nL3:800.0000,A\r\n"
                            "L8:462.5625,A\r\nL9:462.5000,A\r\nH9:467.7125,A\r\n"));
        QCOMPARE(window->StatusText(), QStringLiteral("Frequency list saved to ") + path);
        QCOMPARE(Entries(*window), entries); // SaveFreq itself changes no cell
    }

    void emptyTableIsAnEmptyFile() {
        const QString path = dir.PathOf("empty.cfg");
        window->Document().Write(path);
        QCOMPARE(ReadBytes(path), QByteArray());
        SetEntries(*window, Padded({"keep"}));
        window->Document().Read(path);
        QCOMPARE(Entries(*window), Padded({"keep"}));
        QCOMPARE(window->StatusText(), QStringLiteral("Frequencies read from file ") + path);
    }

    // The file is the same under every locale and reads back under any other.
    void roundTripAcrossLocales_data() {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("firstCell");
        QTest::newRow("en to en") << "en_US"
                                  << "en_US"
                                  << "461.0250";
        QTest::newRow("de to de") << "de_DE"
                                  << "de_DE"
                                  << "461,0250";
        QTest::newRow("de to en") << "de_DE"
                                  << "en_US"
                                  << "461.0250";
        QTest::newRow("en to de") << "en_US"
                                  << "de_DE"
                                  << "461,0250";
    }
    void roundTripAcrossLocales() {
        QFETCH(QString, writer);
        QFETCH(QString, reader);
        QFETCH(QString, firstCell);
        QLocale::setDefault(QLocale(writer));
        window->Document().USAStandard();
        const QString path = dir.PathOf("usa.cfg");
        window->Document().Write(path);
        QCOMPARE(ReadBytes(path), kUsaStandardFile);
        QLocale::setDefault(QLocale(reader));
        window->Document().ClearAll();
        window->Document().Read(path);
        QCOMPARE(Entry(*window, 1), firstCell);
        QCOMPARE(Entry(*window, 16), QString());
        window->Document().Write(path);
        QCOMPARE(ReadBytes(path), kUsaStandardFile);
    }

    void readAppliesLinesInOrder() {
        const QString path = dir.PathOf("in.cfg");
        WriteBytes(path, "; a comment\r\n\r\n   \nL5:462.5,A\nL5:463.25,A\nM1:462.56,a\nL6:470,I\n"
                         "H9:467.7125,A");
        SetEntries(*window, Padded({"one", "two"}));
        window->Document().Read(path);
        QStringList expected = Padded({"one", "two", "", "", "463.2500"});
        expected[9] = "462.5600";
        expected[26] = "467.7125";
        QCOMPARE(Entries(*window), expected);
        QCOMPARE(window->StatusText(), QStringLiteral("Frequencies read from file ") + path);
    }

    // A bad frequency ends the read, and a read that raises changes nothing; the log says where.
    void badFrequencyEndsTheReadAndChangesNothing() {
        const QString path = dir.PathOf("bad.cfg");
        WriteBytes(path, "L1:462.5625,A\r\nL2:abc,A\r\nL3:463.0000,A\r\n");
        SetEntries(*window, Padded({"before"}));
        const QString error = ErrorOf([&] { window->Document().Read(path); });
        QCOMPARE(error, QStringLiteral("'abc' is not a valid floating point value"));
        QCOMPARE(Entries(*window), Padded({"before"}));
        QCOMPARE(window->StatusText(), QStringLiteral("Read frequencies from ") + path);
        QCOMPARE(window->LogLines().last(),
                 QStringLiteral("Reading %1 failed at line 2: nothing changed").arg(path));
    }

    // A read that sets nothing, or passes over lines it cannot use, succeeds and says so once.
    void unusedLinesAreLogged_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("logged"); // after "Read <path>: "; empty: no line
        QTest::newRow("all used") << QByteArray("; plan\r\nL1:462.5625,A\r\n") << "";
        QTest::newRow("some unused")
            << QByteArray("L1:462.5625,A\nH10:462.5,A\nL2:462.5,I\nL3:99,A\nL0:1,A\n")
            << "4 of 5 lines set no channel: 2 channel outside 1-27 (lines 2, 5), 1 inactive "
               "(line 3), 1 frequency outside 100-800 MHz (line 4)";
        QTest::newRow("only comments") << QByteArray("; one\n\n; two\n")
                                       << "no line sets a channel (3 lines, all blank or "
                                          "comments)";
        QTest::newRow("old Mac line ends")
            << QByteArray("L1:462.5625,A\rL2:462.5875,A\rL3:462.6125,A\r")
            << "2 carriage returns without a line feed: such line ends are not ours, and the "
               "lines they end read as one";
        QTest::newRow("a lone CR as the last byte joins nothing")
            << QByteArray("L1:462.5625,A\r\nL2:462.5875,A\r") << "";
    }
    void unusedLinesAreLogged() {
        QFETCH(QByteArray, content);
        QFETCH(QString, logged);
        const QString path = dir.PathOf("plan.cfg");
        WriteBytes(path, content);
        const int before = int(window->LogLines().size());
        window->Document().Read(path);
        const QStringList lines = window->LogLines().mid(before);
        QCOMPARE(lines,
                 logged.isEmpty() ? QStringList() : QStringList{"Read " + path + ": " + logged});
        QCOMPARE(window->StatusText(), QStringLiteral("Frequencies read from file ") + path);
    }

    void missingFileRaisesBeforeAnythingChanges() {
        const QString path = dir.PathOf("missing.cfg");
        SetEntries(*window, Padded({"462.5625"}));
        const QString error = ErrorOf([&] { window->Document().Read(path); });
        QFile missing(path);
        QVERIFY(!missing.open(QIODevice::ReadOnly));
        QVERIFY2(error.contains(path) && error.contains(missing.errorString()), qPrintable(error));
        QCOMPARE(Entries(*window), Padded({"462.5625"}));
        QCOMPARE(window->StatusText(), QStringLiteral("Read frequencies from ") + path);
    }

    // An entry with more decimals than a line holds (an imported PMR446 channel) is written
    // rounded, and the log says so.
    void saveLogsWhatItRounds() {
        const QString path = dir.PathOf("rounded.cfg");
        SetEntries(*window, Padded({"446.00625", "462.5625"}));
        window->Document().Write(path);
        QCOMPARE(window->LogLines().last(),
                 QStringLiteral("CH 01 446.00625 written as 446.0063: the list file holds four "
                                "decimals"));
        QCOMPARE(ReadBytes(path), QByteArray("L1:446.0063,A\r\nL2:462.5625,A\r\n"));
    }

    void failedSaveKeepsTheStartText() {
        const QString path = dir.PathOf("no/such/folder/out.cfg");
        window->Document().USAStandard();
        const QString error = ErrorOf([&] { window->Document().Write(path); });
        QVERIFY2(error.contains(path), qPrintable(error));
        QCOMPARE(window->StatusText(), QStringLiteral("Save frequencies to ") + path);
        QVERIFY(!QFile::exists(path));
    }

    void dialogsStartAtTheCurrentFile_data() {
        QTest::addColumn<QString>("settingsFN");
        QTest::addColumn<QString>("initialDir");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("full path") << "/home/u/Documents/Quarn_RadioFreq.cfg"
                                   << "/home/u/Documents/"
                                   << "Quarn_RadioFreq.cfg";
        QTest::newRow("name only") << "plan.cfg"
                                   << ""
                                   << "plan.cfg";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void dialogsStartAtTheCurrentFile() {
        QFETCH(QString, settingsFN);
        QFETCH(QString, initialDir);
        QFETCH(QString, fileName);
        initialDir = QDir::toNativeSeparators(initialDir);
        window->Document().SetListFile(QDir::toNativeSeparators(settingsFN));
        window->Document().Open();
        window->Document().Save();
        QCOMPARE(fixture->prompts.requests.size(), 2);
        const QStringList titles{"Open From Frequency List File", "Save to Frequency List File"};
        for (int i = 0; i < 2; ++i) {
            const FileDialogRequest& request = fixture->prompts.requests.at(i);
            QCOMPARE(request.title, titles.at(i));
            QCOMPARE(request.initialDir, initialDir);
            QCOMPARE(request.fileName, fileName);
            QCOMPARE(request.defaultSuffix, QStringLiteral("frq"));
            QCOMPARE(request.nameFilters.size(), 3);
            QCOMPARE(request.nameFilters.at(0).description,
                     QStringLiteral("Frequency Files (*.cfg)"));
            QCOMPARE(request.nameFilters.at(1).description,
                     QStringLiteral("Text Files (*.txt, *.prn, *.csv)"));
            QCOMPARE(request.nameFilters.at(1).patterns, QStringList({"*.txt", "*.prn", "*.csv"}));
            QCOMPARE(request.nameFilters.at(2).description, QStringLiteral("All Files (*.*)"));
        }
        QCOMPARE(fixture->prompts.requests.at(0).kind, FileDialogRequest::Kind::Open);
        QCOMPARE(fixture->prompts.requests.at(1).kind, FileDialogRequest::Kind::Save);
    }

    void cancelChangesNothing() {
        const QStringList entries = Padded({"abc", "462.5625"});
        SetEntries(*window, entries);
        window->Document().SetListFile(dir.PathOf("current.cfg"));
        window->Stat(QStringLiteral("before"));
        window->Document().Open();
        window->Document().Save();
        QCOMPARE(fixture->prompts.requests.size(), 2);
        QCOMPARE(Entries(*window), entries); // neither cleared nor packed
        QCOMPARE(window->StatusText(), QStringLiteral("before"));
        QCOMPARE(window->Document().ListFile(), dir.PathOf("current.cfg"));
    }

    void openReplacesTheTableAndPacksIt() {
        const QString path = dir.PathOf("plan.cfg");
        WriteBytes(path, "L3:462.5625,A\r\nM1:463.0000,A\r\n");
        SetEntries(*window, Padded({"abc", "old", "x"}));
        fixture->prompts.answer = path;
        window->Document().Open();
        QCOMPARE(window->Document().ListFile(), path);
        QStringList expected = Padded({"", "", "462.5625"});
        expected[9] = "463.0000";
        QCOMPARE(Entries(*window), expected);
        QCOMPARE(window->StatusText(), QStringLiteral("Frequencies read from file ") + path);
    }

    void saveThroughTheMenuPacksTheTableOnScreen() {
        QVERIFY(fixture->ShowActive());
        SetEntries(*window, Padded({"abc", "462.5625", "xyz", "463.0000"}));
        const QString path = dir.PathOf("saved.frq");
        WriteBytes(path, "an older plan\r\n");
        fixture->prompts.answer = path;
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(fixture->prompts.requests.size(), 1);
        QCOMPARE(window->Document().ListFile(), path);
        QCOMPARE(Entries(*window), Padded({"462.5625", "463.0000"}));
        QCOMPARE(ReadBytes(path), QByteArray("L1:462.5625,A\r\nL2:463.0000,A\r\n"));
        QCOMPARE(window->StatusText(), QStringLiteral("Frequency list saved to ") + path);
        QVERIFY(fixture->reported.isEmpty());
    }

    // Open recognises a CHIRP CSV and imports it, one step, without making it the current
    // list file: Open and then Save emptied the table and replaced the user's CSV before.
    void openingAChirpCsvImportsIt() {
        const QString path = dir.PathOf("channels.txt");
        const QByteArray csv = "Location,Name,Frequency\r\n1,FRS1,462.562500\r\n";
        WriteBytes(path, csv);
        SetEntries(*window, Padded({"467.7125"}));
        window->Document().SetListFile(dir.PathOf("current.cfg"));
        fixture->prompts.answer = path;
        window->Document().Open();
        QCOMPARE(Entries(*window), Padded({"462.5625"}));
        QCOMPARE(window->Document().ListFile(), dir.PathOf("current.cfg"));
        QCOMPARE(window->StatusText(), "Imported 1 row from " + path + " (0 left out)");
        QCOMPARE(fixture->Action("Undo1")->text(), QStringLiteral("U&ndo Import"));
        QCOMPARE(ReadBytes(path), csv);
    }

    // Save replaces a list file without a word, and asks before it replaces any other file.
    void saveAsksBeforeReplacingAFileThatIsNoList_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("confirm");
        const QByteArray csv = "Location,Name,Frequency\r\n1,FRS1,462.562500\r\n";
        QTest::newRow("a list file") << QByteArray("; mine\r\nL1:100.0000,A\r\n") << false << true;
        QTest::newRow("a damaged list file") << QByteArray("L2:462.5875, A\r\n") << false << true;
        QTest::newRow("an empty file") << QByteArray() << false << true;
        QTest::newRow("a CHIRP CSV, kept") << csv << true << false;
        QTest::newRow("a CHIRP CSV, replaced") << csv << true << true;
        QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << true
                                  << false;
    }
    void saveAsksBeforeReplacingAFileThatIsNoList() {
        QFETCH(QByteArray, content);
        QFETCH(bool, asked);
        QFETCH(bool, confirm);
        const QString path = dir.PathOf("target.txt");
        WriteBytes(path, content);
        SetEntries(*window, Padded({"462.5625"}));
        window->Document().SetListFile(dir.PathOf("current.cfg"));
        fixture->prompts.answer = path;
        fixture->prompts.confirm = confirm;
        window->Document().Save();
        QCOMPARE(fixture->prompts.questions,
                 asked ? QStringList{path + " is not a frequency list file. Replace it with the "
                                            "channel plan?"}
                       : QStringList());
        const bool replaced = !asked || confirm;
        QCOMPARE(ReadBytes(path), replaced ? QByteArray("L1:462.5625,A\r\n") : content);
        QCOMPARE(window->Document().ListFile(), replaced ? path : dir.PathOf("current.cfg"));
    }

    void openErrorReachesTheErrorBox() {
        QVERIFY(fixture->ShowActive());
        const QString current = window->Document().ListFile();
        const QString path = dir.PathOf("broken.cfg");
        WriteBytes(path, "L1:462.5625,A\r\nH:\r\nL3:abc,A\r\n");
        fixture->prompts.answer = path;
        QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(fixture->reported, QStringList{"'' is not a valid floating point value"});
        QCOMPARE(window->Document().ListFile(), current);               // not this file
        QCOMPARE(Entries(*window).first(), QStringLiteral("461.0250")); // as it was
        QCOMPARE(window->StatusText(), QStringLiteral("Read frequencies from ") + path);
        QVERIFY(window->isVisible());
    }

    // A read that runs long shows a dialog with the file's name; Cancel leaves the table, the
    // remembered file and the history as they were, and a read let run changes as always.
    void longReadShowsProgressAndCancelChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("list file, cancelled") << "long.cfg" << true;
        QTest::newRow("list file, read to its end") << "long.cfg" << false;
        QTest::newRow("CHIRP CSV, cancelled") << "long.csv" << true;
        QTest::newRow("CHIRP CSV, read to its end") << "long.csv" << false;
    }
    void longReadShowsProgressAndCancelChangesNothing() {
        QFETCH(QString, name);
        QFETCH(bool, cancel);
        const QString path = dir.PathOf(name);
        const bool csv = name.endsWith(QStringLiteral(".csv"));
        {
            // Several blocks: 3 MB, whose last line sets channel 1.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (csv) {
                file.write("Location,Name,Frequency,Comment\r\n");
                const QByteArray comment(2000, 'c');
                for (int row = 0; row < 1500; ++row)
                    file.write(QByteArray::number(row) + ",x,462.5625," + comment + "\r\n");
            } else {
                for (int line = 0; line < 200000; ++line)
                    file.write("; a comment line\r\n");
                file.write("L1:462.5625,A\r\n");
            }
        }
        QStringList before = Padded({"467.7125", "abc"});
        SetEntries(*window, before);
        window->Document().SetListFile(dir.PathOf("remembered.cfg"));
        const QString undoBefore = fixture->Action("Undo1")->text();
        fixture->prompts.progressDelay = std::chrono::milliseconds(0);

        // The dialog is answered while the read lets its events through.
        QString shownLabel;
        QString statusWhileShown;
        std::function<void()> answer = [&] {
            const auto dialogs = window->findChildren<QProgressDialog*>();
            if (dialogs.isEmpty() || !dialogs.first()->isVisible()) {
                QTimer::singleShot(0, window, answer);
                return;
            }
            shownLabel = dialogs.first()->labelText();
            statusWhileShown = window->StatusText();
            if (cancel)
                dialogs.first()->cancel();
        };
        QTimer::singleShot(0, window, answer);
        if (csv)
            window->Document().ImportChirpCsv(path);
        else
            window->Document().OpenFile(path);

        QCOMPARE(shownLabel, QStringLiteral("Reading %1 ...").arg(name));
        // Keys and clicks made while it reads go nowhere: the status line says so.
        QCOMPARE(statusWhileShown,
                 QStringLiteral("Reading %1, input ignored until it ends").arg(path));
        QVERIFY(window->findChildren<QProgressDialog*>().isEmpty());
        if (cancel) {
            QCOMPARE(Entries(*window), before);
            QCOMPARE(window->Document().ListFile(), dir.PathOf("remembered.cfg"));
            QCOMPARE(fixture->Action("Undo1")->text(), undoBefore);
            QVERIFY2(window->LogLines().last().contains(QStringLiteral("cancelled")),
                     qPrintable(window->LogLines().last()));
        } else {
            QCOMPARE(Entries(*window).first(), QStringLiteral("462.5625"));
            QCOMPARE(window->Document().ListFile(), csv ? dir.PathOf("remembered.cfg") : path);
        }
        QVERIFY(fixture->reported.isEmpty());
    }

    // Once a read that showed its progress has failed, the status line no longer says that
    // input waits for it.
    void aReadThatFailsEndsItsStatus_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("list file") << "bad.cfg";
        QTest::newRow("CHIRP CSV") << "bad.csv";
    }
    void aReadThatFailsEndsItsStatus() {
        QFETCH(QString, name);
        const QString path = dir.PathOf(name);
        WriteBytes(path, name.endsWith(".csv") ? "Location,Name,Frequency\r\n1,A\r\n"
                                               : "L1:462.5625,A\r\nL2:abc,A\r\n");
        fixture->prompts.progressDelay = std::chrono::milliseconds(0);
        fixture->prompts.answer = path;
        fixture->Action(name.endsWith(".csv") ? "ImportChirp1" : "Open1")->trigger();
        QCOMPARE(fixture->reported.size(), 1);
        QCOMPARE(window->StatusText(), "Reading failed: " + path);
    }
};

QTEST_MAIN(TestListFile)
#include "test_ListFile.moc"
