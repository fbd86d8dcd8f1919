// The File menu's Open and Save through the window, answered through the dialog seam: where the
// dialogs start, cancel, the table on screen, the progress of a long read and the error box.
// The list file's reading and writing by the document alone: test_ListFileDocument.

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

class TestListFile : public WindowTest {
    Q_OBJECT

private slots:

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

    // Save replaces the plan's own list file without a word, and asks before it replaces any
    // other file: another list file (a Save after an undone Open proposed the file whose Open
    // was undone, and replaced it), or a file that is no list file at all.
    void saveAsksBeforeReplacingAFileThatIsNoList_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("itsOwn");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("confirm");
        const QByteArray csv = "Location,Name,Frequency\r\n1,FRS1,462.562500\r\n";
        const QByteArray list = "; mine\r\nL1:100.0000,A\r\n";
        const QString exists = QStringLiteral(" already exists, and the plan shown is not from it. "
                                              "Replace it with the channel plan?");
        const QString noList =
            QStringLiteral(" is not a frequency list file. Replace it with the channel plan?");
        QTest::newRow("its own list file") << list << true << QString() << true;
        QTest::newRow("another list file, kept") << list << false << exists << false;
        QTest::newRow("another list file, replaced") << list << false << exists << true;
        QTest::newRow("a damaged list file")
            << QByteArray("L2:462.5875, A\r\n") << false << exists << true;
        QTest::newRow("its own damaged list file")
            << QByteArray("L2:462.5875, A\r\n") << true << QString() << true;
        QTest::newRow("an empty file") << QByteArray() << false << exists << true;
        QTest::newRow("a CHIRP CSV, kept") << csv << false << noList << false;
        QTest::newRow("a CHIRP CSV, replaced") << csv << false << noList << true;
        QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false
                                  << noList << false;
    }
    void saveAsksBeforeReplacingAFileThatIsNoList() {
        QFETCH(QByteArray, content);
        QFETCH(bool, itsOwn);
        QFETCH(QString, question);
        QFETCH(bool, confirm);
        const QString path = dir.PathOf("target.txt");
        const QString current = itsOwn ? path : dir.PathOf("current.cfg");
        WriteBytes(path, content);
        SetEntries(*window, Padded({"462.5625"}));
        window->Document().SetListFile(current);
        fixture->prompts.answer = path;
        fixture->prompts.confirm = confirm;
        window->Document().Save();
        const bool asked = !question.isEmpty();
        QCOMPARE(fixture->prompts.questions, asked ? QStringList{path + question} : QStringList());
        const bool replaced = !asked || confirm;
        QCOMPARE(ReadBytes(path), replaced ? QByteArray("L1:462.5625,A\r\n") : content);
        QCOMPARE(window->Document().ListFile(), replaced ? path : current);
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
            window->Document().ImportCsv(path);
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

    // An imported plan is in no list file: closing asks until it is saved.
    void anImportedPlanIsUnsavedUntilSaved() {
        QVERIFY(fixture->ShowActive());
        WriteBytes(dir.PathOf("plan.csv"), "Location,Frequency\r\n1,462.562500\r\n");
        window->Document().ImportCsv(dir.PathOf("plan.csv"));
        QCOMPARE(Entries(*window), Padded({"462.5625"}));
        fixture->prompts.closeAnswer = CloseAnswer::Cancel;
        QVERIFY(!window->close());
        QCOMPARE(fixture->prompts.questions.size(), 1);
        fixture->prompts.answer = dir.PathOf("imported.cfg");
        fixture->Action("Save1")->trigger();
        QVERIFY(window->close());
        QCOMPARE(fixture->prompts.questions.size(), 1); // saved: no question
    }
};

QTEST_MAIN(TestListFile)
#include "test_ListFile.moc"
