// Files dropped on the window: a list file opens, a CHIRP CSV file imports, anything else is
// refused with a word in the status line.

#include "window/uChProg.h"

#include <QDir>
#include <QMimeData>
#include <QtTest>

#include "TestFiles.h"
#include "TestTable.h"
#include "TestWindow.h"

using namespace TestSupport;

class TestDrops : public WindowTest {
    Q_OBJECT

private slots:
    void init() {
        WindowTest::init();
        window->Document().SetListFile(dir.PathOf("plans/plan.cfg"));
    }

    // A list file dropped opens as Open does, a CSV file imports; anything else says why in
    // the status line and leaves the table.
    void drops_data() {
        QTest::addColumn<QStringList>("dropped"); // names in the folder, or URLs with "://"
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("status"); // %1: the dropped file, as the program shows paths
        QTest::newRow("a list file") << QStringList{"dropped.cfg"} << Padded({"463.0000"})
                                     << "Frequencies read from file %1";
        QTest::newRow("a CHIRP file") << QStringList{"dropped.csv"} << Padded({"464.0000"})
                                      << "Imported 1 row from %1 (0 left out)";
        QTest::newRow("two files") << QStringList{"dropped.cfg", "dropped.csv"}
                                   << Padded({"462.5625"}) << "Drop one file at a time";
        QTest::newRow("a folder") << QStringList{"folder"} << Padded({"462.5625"})
                                  << "A folder cannot be opened: %1";
        QTest::newRow("a web address")
            << QStringList{"https://example.org/plan.cfg"} << Padded({"462.5625"})
            << "Only a file on this computer can be opened: https://example.org/plan.cfg";
    }
    void drops() {
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, entries);
        QFETCH(QString, status);
        WriteBytes(dir.PathOf("dropped.cfg"), "L1:463.0000,A\r\n");
        WriteBytes(dir.PathOf("dropped.csv"), "Location,Frequency\n1,464.0\n");
        QVERIFY(QDir().mkpath(dir.PathOf("folder")));
        QVERIFY(fixture->ShowActive());
        SetEntries(*window, Padded({"462.5625"}));
        QList<QUrl> urls;
        for (const QString& name : dropped)
            urls << (name.contains("://") ? QUrl(name) : QUrl::fromLocalFile(dir.PathOf(name)));
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        QCOMPARE(Entries(*window), entries);
        const QString shown = QDir::toNativeSeparators(dir.PathOf(dropped.first()));
        QCOMPARE(window->StatusText(), QString(status).replace("%1", shown));
        if (dropped == QStringList{"dropped.cfg"})
            QCOMPARE(window->Document().ListFile(), shown);
        QVERIFY(fixture->reported.isEmpty());
    }
};

QTEST_MAIN(TestDrops)
#include "test_Drops.moc"
