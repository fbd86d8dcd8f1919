// The radio makers' programming software's channel CSV, both ways: Anytone's and OpenGD77's.
// Every kind of channel exported is read back to the same channels, each where the CHIRP
// export has it transmit (a channel received only never transmitting); what a dialect cannot
// hold is left out or told; a hand-written file of each imports as its CHIRP twin does.

#include "formats/FileKind.h"
#include "formats/anytone/AnytoneCsv.h"
#include "formats/chirp/ChirpCsv.h"
#include "formats/opengd77/OpenGd77Csv.h"
#include "plan/ChannelPlan.h"

#include <QLocale>
#include <QtTest>

#include "ExportPlans.h"
#include "TestFiles.h"

using namespace TestSupport;

namespace {

struct Dialect {
    const char* name; // the registry's
    const char* key;
    const QStringList& columns;
    const char* transmitColumn;
    const char* prohibitColumn; // and its value for a channel received only
    const char* prohibited;
};

const Dialect kDialects[] = {
    {"Anytone CSV", "anytone", AnytoneCsv::Columns, "Transmit Frequency", "PTT Prohibit", "On"},
    {"OpenGD77 CSV", "opengd77", OpenGd77Csv::Columns, "Tx Frequency", "Rx Only", "Yes"},
};

// Where a CHIRP memory transmits, or nothing for one received only.
std::optional<qint64> TransmitOf(const Row& memory) {
    const QString duplex = memory.value("Duplex");
    const qint64 receive = Details::HertzOf(memory.value("Frequency")).value_or(0);
    const qint64 offset = Details::HertzOf(memory.value("Offset")).value_or(0);
    if (duplex == "off")
        return std::nullopt;
    return duplex == "+"       ? receive + offset
           : duplex == "-"     ? receive - offset
           : duplex == "split" ? offset
                               : receive;
}

// A channel's tone squelch with only what its mode uses: the tones and codes a radio never
// sends nor expects are the defaults, as a dialect of two tone columns gives them back.
ChannelDetails Used(ChannelDetails details) {
    if (!details.squelch)
        return details;
    const ToneSquelch& given = *details.squelch;
    ToneSquelch used;
    used.mode = given.mode;
    used.crossMode = given.crossMode;
    const QStringList sides = given.mode == "Cross"  ? given.crossMode.split("->")
                              : given.mode == "Tone" ? QStringList{"Tone", ""}
                              : given.mode == "TSQL" ? QStringList{"", "TSQL"}
                              : given.mode == "DTCS" ? QStringList{"DTCS", "DTCS"}
                                                     : QStringList{"", ""};
    if (sides.value(0) == "Tone")
        used.rToneFreq = given.rToneFreq;
    if (sides.value(1) == "Tone" || sides.value(1) == "TSQL")
        used.cToneFreq = given.cToneFreq;
    if (sides.value(0) == "DTCS")
        used.dtcsCode = given.dtcsCode;
    if (sides.value(1) == "DTCS")
        (given.mode == "DTCS" ? used.dtcsCode : used.rxDtcsCode) =
            given.mode == "DTCS" ? given.dtcsCode : given.rxDtcsCode;
    if (sides.contains("DTCS"))
        used.dtcsPolarity = given.dtcsPolarity;
    details.squelch = used;
    return details;
}

} // namespace

class TestCpsCsv : public QObject {
    Q_OBJECT
    ScratchDir dir;

private slots:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }

    void everyChannelBothWays_data() {
        QTest::addColumn<int>("dialect");
        for (int at = 0; at < int(std::size(kDialects)); ++at)
            QTest::newRow(kDialects[at].name) << at;
    }
    void everyChannelBothWays() {
        QFETCH(int, dialect);
        const Dialect& of = kDialects[dialect];
        const FileKind::Format* format = FileKind::FormatNamed(QLatin1String(of.key));
        QVERIFY(format);
        for (const Plan& plan : EveryKindOfChannel()) {
            const QString chirp = dir.PathOf("plan.csv");
            const QString cps = dir.PathOf("plan-cps.csv");
            QFile::remove(chirp);
            QFile::remove(cps);
            QList<ChirpCsv::Skipped> skippedByChirp;
            ChirpCsv::Write(plan.entries, plan.details, {}, chirp, &skippedByChirp);
            const FileKind::Written written =
                format->write(plan.entries, plan.details, {}, {}, {}, cps);
            QHash<int, QString> leftOut;
            for (const ChirpCsv::Skipped& entry : written.leftOut)
                leftOut.insert(entry.channel, entry.reason);
            for (const ChirpCsv::Skipped& entry : skippedByChirp)
                QCOMPARE(leftOut.take(entry.channel), entry.reason);
            QStringList header;
            QHash<int, Row> rows;
            for (const Row& row : RowsOf(cps, &header))
                rows.insert(row.value(of.columns.first()).toInt(), row);
            if (written.channels > 0)
                QCOMPARE(header, of.columns);
            QHash<QString, ChannelDetails> expected;
            for (const RowToTake& row : ChirpCsv::Read(chirp, {}).rows)
                if (row.CanBeTaken())
                    expected.insert(row.entry, row.details);
            for (const Row& memory : RowsOf(chirp)) {
                const int channel = memory.value("Location").toInt();
                const QString why = plan.name + u' ' + plan.entries.at(channel - 1);
                const bool expressible =
                    QStringList({"FM", "NFM"}).contains(memory.value("Mode")) &&
                    !memory.value("Tone").endsWith("-R");
                QVERIFY2(rows.contains(channel) == expressible, qPrintable(why));
                QVERIFY2(leftOut.contains(channel) != expressible, qPrintable(why));
                leftOut.remove(channel);
                if (!expressible)
                    continue;
                // Never transmitting where the CHIRP export does not.
                const Row row = rows.take(channel);
                const std::optional<qint64> transmit = TransmitOf(memory);
                QCOMPARE(row.value(of.prohibitColumn) == QLatin1String(of.prohibited), !transmit);
                if (transmit)
                    QCOMPARE(Details::HertzOf(row.value(of.transmitColumn)), transmit);
            }
            QVERIFY(rows.isEmpty());
            QVERIFY(leftOut.isEmpty());
            if (written.channels == 0)
                continue;
            // Read back: the same channels, less what the dialect cannot hold.
            QCOMPARE(QLatin1String(FileKind::ImportReading(cps).name), QLatin1String(of.name));
            const RowsToTake back = format->import->read(cps, {}, nullptr);
            QCOMPARE(back.cannotBeTaken.size(), 0);
            for (const RowToTake& row : back.rows) {
                QVERIFY2(expected.contains(row.entry), qPrintable(row.entry));
                ChannelDetails held = expected.value(row.entry);
                held.power.clear();
                held.comment.clear();
                if (of.key == QLatin1String("anytone") || held.skip == "P")
                    held.skip.clear();
                QCOMPARE(Described(Used(row.details)), Described(Used(held)));
            }
        }
    }

    // A file as the software writes one, by hand: Anytone's of an older CPS (45 columns, "TX
    // Prohibit"), OpenGD77's where the decimal point is a comma (";" between the fields, a tab
    // before a number). Each imports to its CHIRP twin's channels; its digital channel is left
    // out with its reason.
    void aHandWrittenFileImportsAsItsChirpTwin_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("dialect");
        QTest::newRow("Anytone") << "anytone-ham"
                                 << "Anytone CSV";
        QTest::newRow("OpenGD77") << "opengd77-ham"
                                  << "OpenGD77 CSV";
    }
    void aHandWrittenFileImportsAsItsChirpTwin() {
        QFETCH(QString, folder);
        QFETCH(QString, dialect);
        const QString at = QStringLiteral(QUARN_TEST_DATA "/import/") + folder + u'/';
        const FileKind::Import& kind = FileKind::ImportReading(at + QStringLiteral("rows.csv"));
        QCOMPARE(QLatin1String(kind.name), dialect);
        const RowsToTake cps = kind.read(at + QStringLiteral("rows.csv"), {}, nullptr);
        const RowsToTake chirp = ChirpCsv::Read(at + QStringLiteral("chirp-twin.csv"), {});
        QCOMPARE(cps.rowCount, chirp.rowCount + 1);
        QCOMPARE(cps.cannotBeTaken.size(), 1);
        QCOMPARE(cps.cannotBeTaken.first().why,
                 QStringLiteral("a digital (DMR) channel: the plan holds analog channels"));
        QCOMPARE(cps.cannotBeTaken.first().places, QList<qint64>{7});
        const TakenRows fromCps = cps.Take(cps.firstChoice);
        const TakenRows fromChirp = chirp.Take(chirp.firstChoice);
        QCOMPARE(fromCps.entries, fromChirp.entries);
        QCOMPARE(fromCps.details, fromChirp.details);
        for (qsizetype row = 0; row < cps.rows.size(); ++row)
            if (cps.rows.at(row).CanBeTaken())
                QCOMPARE(cps.rows.at(row).dropped.join(u';'),
                         chirp.rows.at(row < 6 ? row : row - 1).dropped.join(u';'));
    }

    // Anytone's busy lock is no setting the plan holds: a row that has one is taken, and the
    // preview says the lock is dropped, where "Off" drops nothing.
    void anAnytoneBusyLockIsToldDropped() {
        const QString sample = QStringLiteral(QUARN_TEST_DATA "/import/anytone-ham/rows.csv");
        QList<QByteArray> lines = ReadBytes(sample).split('\n');
        const QByteArray analog = lines.at(1);
        lines[1] =
            QByteArray(analog).replace(",\"My Radio\",\"Off\",", ",\"My Radio\",\"Channel Free\",");
        QVERIFY(lines.at(1) != analog);
        ScratchDir dir;
        const QString locked = dir.path() + QStringLiteral("/locked.csv");
        WriteBytes(locked, lines.join('\n'));
        const RowsToTake plain = AnytoneCsv::Read(sample, {}, nullptr);
        const RowsToTake read = AnytoneCsv::Read(locked, {}, nullptr);
        QVERIFY(read.rows.first().CanBeTaken());
        QCOMPARE(read.rows.first().dropped,
                 plain.rows.first().dropped + QStringList{"busy lock Channel Free"});
        QCOMPARE(read.rows.at(1).dropped, plain.rows.at(1).dropped);
        QCOMPARE(read.Take(read.firstChoice).details, plain.Take(plain.firstChoice).details);
    }
};

QTEST_GUILESS_MAIN(TestCpsCsv)
#include "test_CpsCsv.moc"
