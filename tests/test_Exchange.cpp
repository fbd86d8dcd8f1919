// Beyond the list file, through the window: CHIRP CSV out and in, the channel card as a PDF,
// and files dropped on the window.

#include "StringGrid.h"
#include "uChProg.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

#include "TestFiles.h"
#include "TestTable.h"
#include "TestWindow.h"

using namespace TestSupport;

class TestExchange : public QObject {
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

    void fileMenuOrder() {
        QStringList names;
        for (QAction* action : window->findChild<QMenu*>("File1")->actions())
            names << action->objectName();
        QCOMPARE(names, QStringList({"Open1", "Save1", "ExportChirp1", "ImportChirp1", "PrintCard1",
                                     "ExportCard1", "Exit1"}));
        QCOMPARE(fixture->Action("ExportChirp1")->shortcut(), QKeySequence("Ctrl+E"));
        QCOMPARE(fixture->Action("ImportChirp1")->shortcut(), QKeySequence("Ctrl+I"));
        QCOMPARE(fixture->Action("PrintCard1")->shortcut(), QKeySequence("Ctrl+P"));
        QCOMPARE(fixture->Action("ExportCard1")->shortcut(), QKeySequence("Ctrl+Shift+P"));
    }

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
        QTest::newRow("card PDF") << "ExportCard1"
                                  << "Export Channel Card as PDF"
                                  << "PDF Files (*.pdf)"
                                  << "pdf" << true;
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
        QCOMPARE(window->StatusText(), "Exported 2 channels to " + PathOf("plan.csv"));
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

    void cardAsPdf() {
        fixture->answer = PathOf("card.pdf");
        fixture->Action("ExportCard1")->trigger();
        QVERIFY(ReadBytes(PathOf("card.pdf")).startsWith("%PDF"));
        QCOMPARE(window->StatusText(), "Channel card saved to " + PathOf("card.pdf"));
        QVERIFY(fixture->reported.isEmpty());
    }

    // A list file dropped opens as Open does, a CSV file imports; anything else says why in
    // the status line and leaves the table.
    void drops_data() {
        QTest::addColumn<QStringList>("dropped"); // names in the folder, or URLs with "://"
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("status");
        QTest::newRow("a list file") << QStringList{"dropped.cfg"} << Padded({"463.0000"})
                                     << "Frequencies read from file %1/dropped.cfg";
        QTest::newRow("a CHIRP file") << QStringList{"dropped.csv"} << Padded({"464.0000"})
                                      << "Imported 1 of 1 rows from %1/dropped.csv";
        QTest::newRow("two files") << QStringList{"dropped.cfg", "dropped.csv"}
                                   << Padded({"462.5625"}) << "Drop one file at a time";
        QTest::newRow("a folder") << QStringList{"folder"} << Padded({"462.5625"})
                                  << "A folder cannot be opened: %1/folder";
        QTest::newRow("a web address")
            << QStringList{"https://example.org/plan.cfg"} << Padded({"462.5625"})
            << "Only a file on this computer can be opened: https://example.org/plan.cfg";
    }
    void drops() {
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, entries);
        QFETCH(QString, status);
        WriteBytes(PathOf("dropped.cfg"), "L1:463.0000,A\r\n");
        WriteBytes(PathOf("dropped.csv"), "Location,Frequency\n1,464.0\n");
        QVERIFY(QDir().mkpath(PathOf("folder")));
        QVERIFY(fixture->ShowActive());
        SetEntries(*window, Padded({"462.5625"}));
        QList<QUrl> urls;
        for (const QString& name : dropped)
            urls << (name.contains("://") ? QUrl(name) : QUrl::fromLocalFile(PathOf(name)));
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        QCOMPARE(Entries(*window), entries);
        QCOMPARE(window->StatusText(), status.arg(dir.path()));
        if (dropped == QStringList{"dropped.cfg"})
            QCOMPARE(window->SettingsFN, PathOf("dropped.cfg"));
        QVERIFY(fixture->reported.isEmpty());
    }
};

QTEST_MAIN(TestExchange)
#include "test_Exchange.moc"
