// The downloads of the repeater and frequency directories: RepeaterBook's and
// RadioReference's CSV, each hand-written as the directory writes it, import as their CHIRP
// twins do; a repeater or channel the plan cannot hold is left out with its reason, and
// RadioReference's stations are received only but for an amateur repeater's input.

#include "formats/DirectoryRows.h"
#include "formats/FileKind.h"
#include "formats/chirp/ChirpCsv.h"

#include <QLocale>
#include <QtTest>

class TestDirectoryCsv : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }

    void aDownloadImportsAsItsChirpTwin_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("dialect");
        QTest::addColumn<QString>("refused");
        QTest::newRow("RepeaterBook")
            << "repeaterbook-near"
            << "RepeaterBook CSV"
            << "a repeater without FM (analog), DMR: the plan holds analog channels";
        QTest::newRow("RadioReference")
            << "radioreference-county"
            << "RadioReference CSV"
            << "a P25 channel: the plan holds analog FM and AM channels";
    }
    void aDownloadImportsAsItsChirpTwin() {
        QFETCH(QString, folder);
        QFETCH(QString, dialect);
        QFETCH(QString, refused);
        const QString at = QStringLiteral(QUARN_TEST_DATA "/import/") + folder + u'/';
        const FileKind::Import& kind = FileKind::ImportReading(at + QStringLiteral("rows.csv"));
        QCOMPARE(QLatin1String(kind.name), dialect);
        const RowsToTake download = kind.read(at + QStringLiteral("rows.csv"), {}, nullptr);
        const RowsToTake chirp = ChirpCsv::Read(at + QStringLiteral("chirp-twin.csv"), {});
        QCOMPARE(download.rowCount, chirp.rowCount + 1);
        QCOMPARE(download.cannotBeTaken.size(), 1);
        QCOMPARE(download.cannotBeTaken.first().why, refused);
        QCOMPARE(download.cannotBeTaken.first().places, QList<qint64>{3});
        const TakenRows fromDownload = download.Take(download.firstChoice);
        const TakenRows fromChirp = chirp.Take(chirp.firstChoice);
        QCOMPARE(fromDownload.entries, fromChirp.entries);
        QCOMPARE(fromDownload.details, fromChirp.details);
    }

    // Tones as the directories write them.
    void directoryTones_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("side"); // "" none, "88.5", "D023N", "?" unreadable
        QTest::newRow("carrier squelch") << "CSQ"
                                         << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("RepeaterBook's tone") << "100.0"
                                             << "100.0";
        QTest::newRow("RadioReference's tone") << "156.7 PL"
                                               << "156.7";
        QTest::newRow("RepeaterBook's code") << "D071"
                                             << "D071N";
        QTest::newRow("RadioReference's code") << "023 DPL"
                                               << "D023N";
        QTest::newRow("an inverted code") << "D023I"
                                          << "D023I";
        QTest::newRow("a DMR colour code") << "CC1"
                                           << "?";
        QTest::newRow("a bare number") << "023"
                                       << "?";
    }
    void directoryTones() {
        QFETCH(QString, cell);
        QFETCH(QString, side);
        const std::optional<CpsTones::Side> read = DirectoryRows::ToneOf(cell);
        QCOMPARE(read ? CpsTones::CellOf(*read, QString()) : QStringLiteral("?"), side);
    }
};

QTEST_GUILESS_MAIN(TestDirectoryCsv)
#include "test_DirectoryCsv.moc"
