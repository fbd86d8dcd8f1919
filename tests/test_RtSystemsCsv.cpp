// RT Systems' CSV both ways: the export read as an RT Systems reader reads it and held against
// the CHIRP export of the same plan, and RT Systems' rows read back into channels.

#include "formats/FileKind.h"
#include "formats/ReadReports.h"
#include "formats/chirp/ChirpCsv.h"
#include "formats/rtsystems/RtSystemsCsv.h"
#include "plan/ChannelPlan.h"
#include "plan/Services.h"
#include "platform/Errors.h"

#include <QLocale>
#include <QRegularExpression>
#include <QtTest>
#include <utility>

#include "EveryFieldQuoted.h"
#include "ExportPlans.h"
#include "TestChannels.h"
#include "TestFiles.h"

using namespace TestSupport;

namespace {

qint64 HertzOf(const QString& megahertz) {
    return Details::HertzOf(megahertz).value_or(-1);
}

// An RT Systems offset: "600 kHz" or "5.00000 MHz".
qint64 OffsetHertzOf(const QString& text) {
    if (text.endsWith(QStringLiteral(" kHz")))
        return text.chopped(4).toLongLong() * 1000;
    return HertzOf(text.chopped(4));
}

// What an RT Systems reader checks of a row: each value one it knows, where the radio
// transmits as the direction and offset say.
void CheckAsRtSystemsWould(const Row& row) {
    const auto matches = [&row](const char* column, const char* pattern) {
        const QString value = row.value(QLatin1String(column));
        QVERIFY2(QRegularExpression(QStringLiteral("^(%1)$").arg(QLatin1String(pattern)))
                     .match(value)
                     .hasMatch(),
                 qPrintable(QStringLiteral("%1 \"%2\"").arg(QLatin1String(column), value)));
    };
    matches("Channel Number", "[1-9]|1[0-9]|2[0-7]");
    matches("Receive Frequency", "[0-9]{3}\\.[0-9]{5,6}");
    matches("Transmit Frequency", "[0-9]{3}\\.[0-9]{5,6}");
    matches("Offset Frequency", "|[1-9][0-9]* kHz|[0-9]+\\.[0-9]{5,6} MHz");
    matches("Offset Direction", "Simplex|Plus|Minus|Split");
    matches("Operating Mode", "FM|AM");
    matches("Tone Mode", "None|Tone|T Sql|DCS");
    matches("CTCSS", "[0-9]{2,3}\\.[0-9] Hz");
    QVERIFY(Details::CtcssTones().contains(row.value("CTCSS").chopped(3)));
    QVERIFY(Details::DcsCodes().contains(row.value("DCS")));
    matches("Skip", "Off|Skip|P Scan");
    matches("Step", "[0-9]+(\\.[0-9]+)? kHz");
    matches("Mask", "Off");
    matches("Half Dev", "On|Off");
    if (row.value("Operating Mode") == "AM")
        QCOMPARE(row.value("Half Dev"), QStringLiteral("Off"));
    const qint64 receive = HertzOf(row.value("Receive Frequency"));
    const qint64 transmit = HertzOf(row.value("Transmit Frequency"));
    const QString direction = row.value("Offset Direction");
    if (direction == "Plus" || direction == "Minus")
        QCOMPARE(transmit - receive,
                 (direction == "Plus" ? 1 : -1) * OffsetHertzOf(row.value("Offset Frequency")));
    else
        QVERIFY(row.value("Offset Frequency").isEmpty());
    if (direction == "Simplex")
        QCOMPARE(transmit, receive);
}

// Where a CHIRP memory receives and transmits, and RT Systems' words for the rest of it.
Row RtTermsOf(const Row& memory) {
    const qint64 receive = HertzOf(memory.value("Frequency"));
    const qint64 offset = HertzOf(memory.value("Offset"));
    const QString duplex = memory.value("Duplex");
    const QString tone = memory.value("Tone");
    const QString mode = memory.value("Mode");
    return {
        {"Receive", QString::number(receive)},
        {"Transmit", QString::number(duplex == "+"       ? receive + offset
                                     : duplex == "-"     ? receive - offset
                                     : duplex == "split" ? offset
                                                         : receive)},
        {"Name", memory.value("Name")},
        {"Mode", mode == "NFM" ? "FM narrow" : mode},
        {"Tone", tone.isEmpty()   ? "None"
                 : tone == "TSQL" ? "T Sql " + memory.value("cToneFreq")
                 : tone == "Tone" ? "Tone " + memory.value("rToneFreq")
                                  : "DCS " + memory.value("DtcsCode")},
        {"Skip", memory.value("Skip")},
        {"Step", QString::number(memory.value("TStep").toDouble())},
        {"Comment", memory.value("Comment")},
    };
}
Row RtTermsOfRow(const Row& row) {
    const QString tone = row.value("Tone Mode");
    return {
        {"Receive", QString::number(HertzOf(row.value("Receive Frequency")))},
        {"Transmit", QString::number(HertzOf(row.value("Transmit Frequency")))},
        {"Name", row.value("Name")},
        {"Mode", row.value("Half Dev") == "On" ? "FM narrow" : row.value("Operating Mode")},
        {"Tone", tone == "None"  ? tone
                 : tone == "DCS" ? "DCS " + row.value("DCS")
                                 : tone + u' ' + row.value("CTCSS").chopped(3)},
        {"Skip", row.value("Skip") == "Skip"     ? "S"
                 : row.value("Skip") == "P Scan" ? "P"
                                                 : ""},
        {"Step", row.value("Step").chopped(4)},
        {"Comment", row.value("Comment")},
    };
}

// What a channel holds besides its frequency, a field at a time, the tone's fields as one.
} // namespace

class TestRtSystemsCsv : public QObject {
    Q_OBJECT
    ScratchDir dir;

private slots:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }

    // Every channel a plan can hold, exported, reads as RT Systems writes a file, and each row is
    // the CHIRP export's memory of the channel: where it receives and transmits, its name, mode,
    // tone, skip, step and comment. A channel the CHIRP export writes and this one does not is
    // left out with its reason: received only, or a mode or tone the dialect has no word for.
    void everyChannelReadsAsRtSystemsWritesIt() {
        for (const Plan& plan : EveryKindOfChannel()) {
            const QString chirp = dir.PathOf("plan.csv");
            const QString rt = dir.PathOf("plan-rt.csv");
            QFile::remove(chirp);
            QFile::remove(rt);
            QList<ChirpCsv::Skipped> skippedByChirp;
            ChirpCsv::Write(plan.entries, plan.details, {}, chirp, &skippedByChirp);
            RtSystemsCsv::LeftOut left;
            RtSystemsCsv::Write(plan.entries, plan.details, {}, rt, &left);
            QHash<int, Row> written;
            QStringList header;
            for (const Row& row : RowsOf(rt, &header)) {
                CheckAsRtSystemsWould(row);
                written.insert(row.value("Channel Number").toInt(), row);
            }
            QCOMPARE(header, RtSystemsCsv::Columns);
            QHash<int, QString> leftOut;
            for (const ChirpCsv::Skipped& entry : left.channels)
                leftOut.insert(entry.channel, entry.reason);
            for (const ChirpCsv::Skipped& entry : skippedByChirp)
                QCOMPARE(leftOut.take(entry.channel), entry.reason);
            for (const Row& memory : RowsOf(chirp)) {
                const int channel = memory.value("Location").toInt();
                const QString why = qPrintable(plan.name + u' ' + plan.entries.at(channel - 1));
                const bool expressible =
                    memory.value("Duplex") != "off" &&
                    QStringList({"", "Tone", "TSQL", "DTCS"}).contains(memory.value("Tone")) &&
                    (memory.value("Tone") != "DTCS" || memory.value("DtcsPolarity") == "NN") &&
                    memory.value("Mode") != "DIG";
                QVERIFY2(written.contains(channel) == expressible, qPrintable(why));
                QVERIFY2(leftOut.contains(channel) != expressible, qPrintable(why));
                if (expressible)
                    QCOMPARE(RtTermsOfRow(written.take(channel)), RtTermsOf(memory));
                else
                    QVERIFY2(!leftOut.take(channel).isEmpty(), qPrintable(why));
                if (!memory.value("Power").isEmpty() && expressible)
                    QVERIFY(std::any_of(left.settings.begin(), left.settings.end(),
                                        [channel](const ChirpCsv::Skipped& entry) {
                                            return entry.channel == channel &&
                                                   entry.reason.contains("power");
                                        }));
            }
            QVERIFY(written.isEmpty()); // no channel the CHIRP export does not write
            QVERIFY(leftOut.isEmpty());
        }
    }

    // The export, read back, gives the channels the CHIRP export gives back (a repeater's pair
    // as the same entry, a name, a tone), less the power.
    void readBackGivesTheChannels() {
        for (const Plan& plan : EveryKindOfChannel()) {
            const QString chirp = dir.PathOf("plan.csv");
            const QString rt = dir.PathOf("plan-rt.csv");
            QFile::remove(chirp);
            QFile::remove(rt);
            if (ChirpCsv::Write(plan.entries, plan.details, {}, chirp) == 0 ||
                RtSystemsCsv::Write(plan.entries, plan.details, {}, rt) == 0)
                continue;
            QVERIFY(FileKind::ImportOf(rt) &&
                    QLatin1String(FileKind::ImportOf(rt)->name) == QLatin1String("RT Systems CSV"));
            const RowsToTake fromRt = RtSystemsCsv::Read(rt, {});
            const RowsToTake fromChirp = ChirpCsv::Read(chirp, {});
            QHash<QString, ChannelDetails> chirpChannels;
            for (const RowToTake& row : fromChirp.rows)
                if (row.CanBeTaken()) {
                    ChannelDetails details = row.details;
                    details.power.clear();
                    chirpChannels.insert(row.entry, details);
                }
            QCOMPARE(fromRt.cannotBeTaken.size(), 0);
            QVERIFY(fromRt.rows.size() > 0);
            for (const RowToTake& row : fromRt.rows) {
                QVERIFY2(chirpChannels.contains(row.entry), qPrintable(row.entry));
                ChannelDetails expected = chirpChannels.value(row.entry);
                QCOMPARE(Described(row.details), Described(expected));
                // RT Systems keeps one tone: the one a radio does not use is that one too.
                if (expected.squelch && row.details.squelch)
                    expected.squelch = row.details.squelch;
                QVERIFY(row.details == expected);
            }
        }
    }

    // A file as RT Systems writes one (no "Channel Number" in its header, a masked row, units
    // in the cells, more columns than these), written by hand, imports to the channels of its
    // CHIRP twin, and tells that it cannot hold a power named "High".
    void aHandWrittenFileImportsAsItsChirpTwin() {
        const QString folder = QStringLiteral(QUARN_TEST_DATA "/import/rt-systems-ham/");
        const QString path = folder + QStringLiteral("rows.csv");
        QCOMPARE(QLatin1String(FileKind::ImportReading(path).name), "RT Systems CSV");
        const RowsToTake rt = RtSystemsCsv::Read(path, {});
        const RowsToTake chirp = ChirpCsv::Read(folder + QStringLiteral("chirp-twin.csv"), {});
        QCOMPARE(rt.rowCount, chirp.rowCount);
        QCOMPARE(rt.canBeTaken, rt.rowCount);
        const TakenRows fromRt = rt.Take(rt.firstChoice);
        const TakenRows fromChirp = chirp.Take(chirp.firstChoice);
        QCOMPARE(fromRt.entries, fromChirp.entries);
        QCOMPARE(fromRt.details, fromChirp.details);
        QCOMPARE(rt.rows.at(0).location, QStringLiteral("1"));
        QCOMPARE(rt.rows.at(5).location, QStringLiteral("7"));
        QVERIFY(rt.rows.at(0).dropped.contains(QStringLiteral("power High")));
    }

    // RT Systems' values for each column, and what a row becomes.
    void rowsBecomeChannels_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("channel"); // what the channel holds: its details' lines
        QTest::newRow("a narrow FM named so") << QByteArray("Receive Frequency,Operating Mode\r\n"
                                                            "146.52000,FM Narrow\r\n")
                                              << "146.5200"
                                              << "mode NFM";
        QTest::newRow("Half Deviation Y, as some radios' files have it")
            << QByteArray("Receive Frequency,Operating Mode,Half Deviation\r\n"
                          "146.52000,FM,Y\r\n")
            << "146.5200"
            << "mode NFM";
        QTest::newRow("an offset from the transmit frequency alone")
            << QByteArray("Receive Frequency,Transmit Frequency,Offset Frequency,"
                          "Offset Direction\r\n146.94000,146.34000,,Minus\r\n")
            << "146.9400"
            << "duplex -, offset 0.600000";
        // Where the direction and the two frequencies disagree, the radio transmits on the
        // transmit frequency the row names (a split), never on one the file does not hold:
        // these were exported - 0.6 (146.450) and + 0.6 (147.630).
        QTest::newRow("Minus beside a transmit frequency above")
            << QByteArray("Receive Frequency,Transmit Frequency,Offset Frequency,"
                          "Offset Direction\r\n147.05000,147.65000,,Minus\r\n")
            << "147.0500"
            << "duplex split, offset 147.650000";
        QTest::newRow("Plus with an offset that is no number")
            << QByteArray("Receive Frequency,Transmit Frequency,Offset Frequency,"
                          "Offset Direction\r\n147.03000,146.43000,bogus,Plus\r\n")
            << "147.0300"
            << "duplex split, offset 146.430000";
        QTest::newRow("an offset that does not reach the transmit frequency")
            << QByteArray("Receive Frequency,Transmit Frequency,Offset Frequency,"
                          "Offset Direction\r\n146.94000,146.34000,5.00000 MHz,Minus\r\n")
            << "146.9400"
            << "duplex split, offset 146.340000";
        QTest::newRow("Simplex beside a transmit frequency of its own")
            << QByteArray("Receive Frequency,Transmit Frequency,Offset Frequency,"
                          "Offset Direction\r\n146.52000,146.55000,,Simplex\r\n")
            << "146.5200"
            << "duplex split, offset 146.550000";
        QTest::newRow("units on the frequencies")
            << QByteArray("Receive Frequency,Transmit Frequency,Offset Frequency,"
                          "Offset Direction\r\n442.10000 MHz,447.10000 MHz,5.00000 MHz,Plus\r\n")
            << "442.1000"
            << "duplex +, offset 5.000000";
        QTest::newRow("a tone squelch without its unit")
            << QByteArray("Receive Frequency,Tone Mode,CTCSS,DCS\r\n146.52000,T Sql,100.0,023\r\n")
            << "146.5200"
            << "tone TSQL 100.0 Hz";
        QTest::newRow("Skip On is skipped") << QByteArray("Receive Frequency,Skip\r\n"
                                                          "146.52000,On\r\n")
                                            << "146.5200"
                                            << "skip S";
        QTest::newRow("a split named so")
            << QByteArray("Receive Frequency,Transmit Frequency,Offset Direction\r\n"
                          "146.52000,147.52000,Split\r\n")
            << "146.5200"
            << "duplex split, offset 147.520000";
        QTest::newRow("white space around the values, a comment keeping its own")
            << QByteArray("Channel Number,Receive Frequency,Transmit Frequency,Offset Direction,"
                          "Operating Mode,Name,Tone Mode,CTCSS,Half Dev,Comment,Tx Power\r\n"
                          " 1 , 146.52000 MHz ,146.52000, Simplex ,FM, Calling ,Tone, 88.5 Hz ,"
                          "On, by the lake ,High\r\n")
            << "146.5200"
            << "name Calling, mode NFM, comment  by the lake , tone Tone 88.5 Hz";
        QTest::newRow("a masked row before the channel")
            << QByteArray("Channel Number,Receive Frequency,Mask\r\n0,146.55000,On\r\n"
                          "1,146.52000,Off\r\n")
            << "146.5200"
            << "";
    }
    // Each file is read as it stands and with every field quoted, which takes the reader off
    // its quick path for plain rows: both give the same channel.
    void rowsBecomeChannels() {
        QFETCH(QByteArray, row);
        QFETCH(QString, entry);
        QFETCH(QString, channel);
        const QString path = dir.PathOf("row.csv");
        for (const QByteArray& file : {row, EveryFieldQuoted(row)}) {
            WriteBytes(path, file);
            const RowsToTake rows = RtSystemsCsv::Read(path, {});
            QCOMPARE(rows.rowCount, 1);
            const TakenRows taken = rows.Take(rows.firstChoice);
            QCOMPARE(taken.entries.value(0), entry);
            QCOMPARE(Described(taken.details.value(0)), channel);
            QCOMPARE(rows.rows.at(0).location, QStringLiteral("1"));
        }
    }

    // A file in Windows' Western code page (as RT Systems' own program writes on Windows) keeps
    // its letters, in both dialects ("Caf\xE9" became "Caf\uFFFD" without a word); the log
    // says how many lines were read so.
    void aLatin1FileKeepsItsLetters_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("RT Systems")
            << QByteArray("Receive Frequency,Name\r\n146.52000,Caf\xE9\r\n");
        QTest::newRow("CHIRP") << QByteArray("Location,Name,Frequency\r\n1,Caf\xE9,146.520000\r\n");
    }
    void aLatin1FileKeepsItsLetters() {
        QFETCH(QByteArray, file);
        const QString path = dir.PathOf("latin1.csv");
        WriteBytes(path, file);
        const RowsToTake rows = FileKind::ImportReading(path).read(path, {}, nullptr);
        const TakenRows taken = rows.Take(rows.firstChoice);
        QCOMPARE(taken.details.value(0).name, QStringLiteral("Caf\u00e9"));
        QCOMPARE(rows.latin1Lines, 1);
        QVERIFY(ReadReports::ChirpImport(path, rows, taken)
                    .join(u'\n')
                    .contains("1 lines are not UTF-8 text, read as Latin-1"));
    }

    // Masked rows and rows without a receive frequency are empty channels, not rows; a row
    // cut short is the file's fault, told with its line.
    void emptyAndShortRows() {
        const QString path = dir.PathOf("rows.csv");
        WriteBytes(path,
                   ",Receive Frequency,Mask\r\n1,146.52000,On\r\n2,,Off\r\n3,446.00625,Off\r\n");
        const RowsToTake rows = RtSystemsCsv::Read(path, {});
        QCOMPARE(rows.rowCount, 1);
        QCOMPARE(rows.rows.at(0).location, QStringLiteral("3"));
        WriteBytes(path, "Channel Number,Name,Receive Frequency\r\n1,A,146.52000\r\n2,B\r\n");
        QVERIFY_THROWS_EXCEPTION(FormatError, RtSystemsCsv::Read(path, {}));
    }

    // A channel the dialect cannot hold is left out with its reason; what is written without
    // its power says so.
    void leftOutWithTheirReasons_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("reason");
        QTest::newRow("received only") << "146.5200"
                                       << "receiveOnly"
                                       << ""
                                       << "received only";
        QTest::newRow("a weather channel, which no radio may transmit on") << "162.5500"
                                                                           << ""
                                                                           << ""
                                                                           << "received only";
        QTest::newRow("dPMR's channel, which no tuning step reaches") << "446.1031"
                                                                      << ""
                                                                      << ""
                                                                      << "no tuning step";
        QTest::newRow("a cross tone") << "146.5200"
                                      << "cross"
                                      << ""
                                      << "Tone Mode has no value";
        QTest::newRow("a DCS of reverse polarity") << "146.5200"
                                                   << "reverse"
                                                   << ""
                                                   << "Tone Mode has no value";
    }
    void leftOutWithTheirReasons() {
        QFETCH(QString, entry);
        QFETCH(QString, field);
        QFETCH(QString, reason);
        ChannelDetails details;
        details.power = QStringLiteral("5.0W");
        if (field == "receiveOnly")
            details.receiveOnly = true;
        if (field == "cross" || field == "reverse") {
            details.squelch = ToneSquelch();
            details.squelch->mode = field == "cross" ? "Cross" : "DTCS";
            details.squelch->dtcsPolarity = field == "cross" ? "NN" : "RN";
            details.squelch->crossMode = "Tone->DTCS";
        }
        const QString path = dir.PathOf("left.csv");
        QFile::remove(path);
        RtSystemsCsv::LeftOut left;
        const int written = RtSystemsCsv::Write({entry, QStringLiteral("146.9400")},
                                                {details, AUsersRepeater()}, {}, path, &left);
        QCOMPARE(written, 1);
        QCOMPARE(left.channels.size(), 1);
        QCOMPARE(left.channels.at(0).channel, 1);
        QVERIFY2(left.channels.at(0).reason.contains(reason),
                 qPrintable(left.channels.at(0).reason));
        QCOMPARE(left.settings.size(), 1); // the repeater's 5.0W
        QCOMPARE(left.settings.at(0).channel, 2);
        QVERIFY(left.settings.at(0).reason.contains("5.0W"));
    }
};

QTEST_MAIN(TestRtSystemsCsv)
#include "test_RtSystemsCsv.moc"
