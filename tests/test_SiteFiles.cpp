// The files a site is read from and written to: each scanner's scan, read to the same
// spectrum (the hand-written samples in tests/data/scans hold 462.5000-462.7375 MHz in 12.5 kHz
// bins, the floor at -101.5 dBm, a carrier at 462.6125 MHz at -62 dBm in the last sweep, and one
// line that holds no levels), and the frequency lists coordination tools exchange.

#include "formats/scan/ScanFile.h"
#include "formats/sitelist/SiteLists.h"
#include "platform/Errors.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;

class TestSiteFiles : public QObject {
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
        QTest::newRow("rtl_power past any scanner's frequencies")
            << QByteArray("2027-01-04, 10:00:00, 1e300, 2e300, 12500, 100, -101.5\r\n");
        QTest::newRow("WSM past any scanner's frequencies")
            << QByteArray("Receiver;\r\nFrequency Range [kHz];462500;462600;25\r\n"
                          "4628888888888888888888888888;;-101.5\r\n");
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

    // A bin of a wide sweep (a survey of 100 MHz a bin) is found under a channel far from its
    // start; of two sweeps of one start and other widths, each keeps its own highest level.
    void wideAndOverlappingBins() {
        Scan scan;
        scan.Take(400'000'000, 100'000'000, -50.0);
        const std::optional<Scan::Bin> wide = scan.OccupiedAt(462'562'500, 6'250, -90.0);
        QVERIFY(wide);
        QCOMPARE(wide->level, -50.0);
        scan.Take(462'556'250, 12'500, -70.0);
        scan.Take(462'556'250, 25'000, -80.0);
        scan.Take(462'556'250, 12'500, -60.0);
        QCOMPARE(scan.Bins().size(), std::size_t(3));
        QCOMPARE(scan.OccupiedAt(462'562'500, 6'250, -55.0)->level, -50.0);
        QVERIFY(!scan.OccupiedAt(300'000'000, 6'250, -90.0));
    }

    // Both lists written and read back give the same frequencies and names, a name with a ";"
    // or a quote too.
    void frequencyListsBothWays_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("in MHz") << int(SiteLists::Kind::FrequencyList)
                                << QByteArray("462.562500 FRS 1\r\n467.712500\r\n"
                                              "462.600000 A;B \"C\"\r\n");
        QTest::newRow("WSM's, in kHz")
            << int(SiteLists::Kind::WsmCsv)
            << QByteArray("Frequency [kHz];Name\r\n462562.5;FRS 1\r\n467712.5;\r\n"
                          "462600;\"A;B \"\"C\"\"\"\r\n");
    }
    void frequencyListsBothWays() {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        const QList<SiteLists::Entry> entries = {{462'562'500, QStringLiteral("FRS 1")},
                                                 {467'712'500, QString()},
                                                 {462'600'000, QStringLiteral("A;B \"C\"")}};
        QCOMPARE(SiteLists::Bytes(SiteLists::Kind(kind), entries), bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("site.txt"));
        WriteBytes(path, bytes);
        const SiteLists::Read read = SiteLists::ReadFile(path);
        QVERIFY(read.problems.isEmpty());
        QList<SiteLists::Entry> back;
        for (const Site::Carrier& carrier : read.carriers)
            back.append({carrier.hertz, carrier.name});
        QCOMPARE(back.size(), entries.size());
        for (qsizetype at = 0; at < back.size(); ++at) {
            QCOMPARE(back.at(at).hertz, entries.at(at).hertz);
            QCOMPARE(back.at(at).name, entries.at(at).name);
        }
    }

    // A line that is no frequency is named, the others read: a WSM export's further columns are
    // passed over, a frequency of more than 1 Hz's precision is none.
    void aListsLinesThatAreNone() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("site.csv"));
        WriteBytes(path, "Frequency;Name;Group\r\n462562.5;FRS 1;Front\r\nabc;x\r\n"
                         "462587.50001;y\r\n\"462600\";z\r\n");
        const SiteLists::Read read = SiteLists::ReadFile(path);
        QCOMPARE(read.carriers.size(), 1);
        QCOMPARE(read.carriers.first().name, QStringLiteral("FRS 1"));
        QCOMPARE(read.problems, QStringList({"line 3: \"abc\" is no frequency in kHz",
                                             "line 4: \"462587.50001\" is no frequency in kHz",
                                             "line 5: \"\"462600\"\" is no frequency in kHz"}));
    }
};

QTEST_GUILESS_MAIN(TestSiteFiles)
#include "test_SiteFiles.moc"
