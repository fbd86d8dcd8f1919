// CHIRP CSV through the window's File menu: the dialogs, the export and the import with their
// log lines and status, one undo step, a long import and a failed one.

#include "uChProg.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

#include "TestFiles.h"
#include "TestTable.h"
#include "TestWindow.h"

using namespace TestSupport;

class TestChirpMenu : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<WindowFixture> fixture;
    TfQuarn_UHF_Radio* window = nullptr;

    QString PathOf(const QString& name) const { return dir.filePath(name); }

private slots:
    void init() {
        fixture = std::make_unique<WindowFixture>();
        window = &fixture->Window();
        window->SettingsFN = PathOf("plans/plan.cfg");
    }
    void cleanup() { fixture.reset(); }

    void dialogs_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("saving");
        QTest::newRow("export CSV") << "ExportChirp1"
                                    << "Export CHIRP CSV File"
                                    << "CHIRP CSV Files (*.csv)"
                                    << "csv" << true;
        QTest::newRow("import CSV") << "ImportChirp1"
                                    << "Import CHIRP CSV File"
                                    << "CHIRP CSV Files (*.csv)"
                                    << "csv" << false;
    }
    void dialogs() {
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QFETCH(bool, saving);
        fixture->Action(item.toLatin1())->trigger(); // cancelled: nothing happens
        QCOMPARE(fixture->requests.size(), 1);
        const FileDialogRequest& request = fixture->requests.first();
        QCOMPARE(request.title, title);
        QCOMPARE(request.nameFilters.first().description, filter);
        QCOMPARE(request.defaultSuffix, suffix);
        QCOMPARE(request.kind,
                 saving ? FileDialogRequest::Kind::Save : FileDialogRequest::Kind::Open);
        QCOMPARE(request.initialDir, PathOf("plans/")); // the current list file's folder
        QVERIFY(fixture->reported.isEmpty());
    }

    void exportAndImportThroughTheMenu() {
        SetEntries(*window, Padded({"462.5625", "abc", "467.7125"}));
        fixture->answer = PathOf("plan.csv");
        fixture->Action("ExportChirp1")->trigger();
        QCOMPARE(window->StatusText(),
                 "Exported 2 channels to " + PathOf("plan.csv") + " (1 left out)");
        QCOMPARE(window->LogLines().last(),
                 QStringLiteral("Export left out CH 02 \"abc\": not a number"));
        QVERIFY(ReadBytes(PathOf("plan.csv")).startsWith("Location,Name,Frequency,"));

        window->ClearAll1Click();
        fixture->Action("ImportChirp1")->trigger();
        QCOMPARE(Entries(*window), Padded({"462.5625", "467.7125"})); // in Location order
        QCOMPARE(window->StatusText(), "Imported 2 of 2 rows from " + PathOf("plan.csv"));
        QCOMPARE(window->LogLines().mid(window->LogLines().size() - 2),
                 QStringList({"Import line 2, Location 1: taken as CH 01",
                              "Import line 3, Location 3: taken as CH 02; dropped name \"L3\""}));
        fixture->Action("Undo1")->trigger(); // the whole import is one step
        QCOMPARE(Entries(*window), Padded({}));
        QVERIFY(fixture->reported.isEmpty());
    }

    // A long file lists its first thousand rows and the rows taken; one line counts the rest.
    void aLongImportCountsTheRowsItDoesNotList() {
        QByteArray file = "Location,Frequency\r\n";
        for (int row = 1; row <= 1100; ++row)
            file += QByteArray::number(row) + ",462.5625\r\n";
        WriteBytes(PathOf("long.csv"), file);
        window->ImportChirpCsv(PathOf("long.csv"));
        QCOMPARE(window->StatusText(), "Imported 27 of 1100 rows from " + PathOf("long.csv"));
        const QStringList lines = window->LogLines();
        QCOMPARE(lines.mid(lines.size() - 2),
                 QStringList({"Import line 1001, Location 1000: left out, past channel 27",
                              "Import: 100 more rows left out (past the first 1000 rows, only "
                              "the rows taken are listed)"}));
    }

    void aFailedImportChangesNothing() {
        SetEntries(*window, Padded({"462.5625"}));
        WriteBytes(PathOf("not.csv"), "L1:462.5625,A\r\n");
        fixture->answer = PathOf("not.csv");
        fixture->Action("ImportChirp1")->trigger();
        QCOMPARE(fixture->reported.size(), 1);
        QVERIFY(fixture->reported.first().contains("is not a CHIRP CSV file"));
        QCOMPARE(Entries(*window), Padded({"462.5625"}));
    }
};

QTEST_MAIN(TestChirpMenu)
#include "test_ChirpMenu.moc"
