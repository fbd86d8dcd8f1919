// Each scanner's file read to the same spectrum: the hand-written samples in tests/data/scans
// hold 462.5000-462.7375 MHz in 12.5 kHz bins, the floor at -101.5 dBm, a carrier at 462.6125
// MHz at -62 dBm in the last sweep, and one line that holds no levels.

#include "formats/scan/ScanFile.h"
#include "platform/Errors.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;

class TestScanFiles : public QObject {
    Q_OBJECT

private slots:
    void eachScannersFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("firstRefused");
        QTest::newRow("rtl_power") << "rtl_power.csv" << 2 << 3;
        QTest::newRow("RF Explorer, commas") << "rf-explorer.csv" << 2 << 9;
        QTest::newRow("RF Explorer, tabs") << "rf-explorer-tab.csv" << 2 << 9;
        QTest::newRow("WSM") << "wsm.csv" << 20 << 30;
    }
    void eachScannersFile() {
        QFETCH(QString, file);
        QFETCH(int, lines);
        QFETCH(int, firstRefused);
        const ScanFile::Read read =
            ScanFile::ReadScan(QStringLiteral(QUARN_TEST_DATA "/scans/") + file);
        QCOMPARE(read.lines, lines);
        QCOMPARE(read.refused, 1);
        QCOMPARE(read.firstRefused, firstRefused);
        const Scan& scan = read.scan;
        QCOMPARE(scan.NoiseFloor(), -101.5);
        const std::optional<Scan::Bin> carrier = scan.OccupiedAt(462'612'500, 6'250, -91.5);
        QVERIFY(carrier);
        QCOMPARE(carrier->level, -62.0);
        QCOMPARE(carrier->lowHertz, 462'606'250);
        QCOMPARE(carrier->widthHertz, 12'500);
        // FRS 2 and 4, a channel either side, are free; the spectrum spans all 20 bins.
        QVERIFY(!scan.OccupiedAt(462'587'500, 6'250, -91.5));
        QVERIFY(!scan.OccupiedAt(462'637'500, 6'250, -91.5));
        QCOMPARE(scan.Bins().front().lowHertz, 462'493'750);
        QCOMPARE(scan.Bins().back().lowHertz + scan.Bins().back().widthHertz, 462'743'750);
    }

    // A file of no scanner's is refused whole, and says which files are read.
    void aFileOfNoScanner_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a CHIRP file") << QByteArray("Location,Name,Frequency\r\n0,A,462.5625\r\n");
        QTest::newRow("WSM without its range and step")
            << QByteArray("Receiver;\r\nRFUnit;dBm\r\n462500;;-101.5\r\n");
        QTest::newRow("WSM in per cent")
            << QByteArray("Receiver;\r\nRFUnit;%\r\nFrequency Range [kHz];462500;462600;25\r\n"
                          "462500;40;\r\n");
        QTest::newRow("RF Explorer without its start")
            << QByteArray("RF Explorer CSV data file: RFExplorer PC Client - Format v005\r\n"
                          "0\t-101.5\t-99\r\n");
    }
    void aFileOfNoScanner() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scan.csv"));
        WriteBytes(path, bytes);
        try {
            ScanFile::ReadScan(path);
            QFAIL("read as a scan");
        } catch (const FormatError& error) {
            QVERIFY2(error.message().contains(QStringLiteral("RF Explorer or WSM")),
                     qPrintable(error.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestScanFiles)
#include "test_ScanFiles.moc"
