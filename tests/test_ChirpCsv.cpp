// CHIRP CSV: the export's bytes, the round trip, and imports of the forms CHIRP writes (its
// current columns, an older export with fewer, comments, quotes, a byte-order mark).

#include "formats/chirp/ChirpCsv.h"
#include "plan/ChannelTable.h"
#include "plan/Services.h"
#include "platform/Errors.h"

#include <QLocale>
#include <QScopeGuard>
#include <QtTest>

#include "TestEntries.h"
#include "TestFiles.h"

using namespace TestSupport;

namespace {

// The 21 columns in the order the export writes them, with the CR LF that ends the line. It is
// both the first line expected of an export and the start of several files to import, so a change
// here reaches both directions.
const QByteArray kHeader = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                           "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,"
                           "Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";

// Per row: its channel or why it was left out, then what was dropped.
QStringList Described(const RowsToTake& imported) {
    QStringList described;
    for (const RowToTake& row : imported.rows) {
        if (row.channel == 0) {
            described << row.leftOut;
            continue;
        }
        QString text = QString::number(row.channel);
        const ChannelDetails kept = row.DetailsAt(row.channel, imported.reading);
        QStringList held;
        if (!kept.name.isEmpty())
            held << "name \"" + kept.name + '"';
        if (kept.mode)
            held << "mode " + ModeText(*kept.mode);
        if (kept.squelch)
            held << kept.squelch->Text();
        if (kept.receiveOnly)
            held << "receive only";
        if (!kept.power.isEmpty())
            held << "power " + kept.power;
        if (!kept.skip.isEmpty())
            held << "skip " + kept.skip;
        if (!kept.comment.isEmpty())
            held << "comment \"" + kept.comment + '"';
        if (!held.isEmpty())
            text += "; keeps " + held.join(", ");
        const QStringList dropped = row.dropped;
        if (!dropped.isEmpty())
            text += "; " + dropped.join(", ");
        described << text;
    }
    return described;
}

} // namespace

class TestChirpCsv : public QObject {
    Q_OBJECT
    ScratchDir dir;

private slots:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("de_DE"))); } // "," decimals

    // The field table as the recipe for a new field has it made: each field can be read, set,
    // checked and cleared, and a field kept in a CHIRP column names a column CHIRP's CSV has
    // (the export writes each into its column).
    void everyFieldIsWholeAndInCHIRPsColumns() {
        QStringList columns;
        for (const ChannelField& field : ChannelFields()) {
            QVERIFY2(field.text && field.assign && field.clear && field.check,
                     qPrintable(field.key));
            if (const QString column = ChirpCsv::ColumnOf(field); !column.isEmpty()) {
                QVERIFY2(ChirpCsv::Columns.contains(column), qPrintable(column));
                QVERIFY2(!columns.contains(column), qPrintable(column));
                columns << column;
            }
            ChannelDetails details;
            QVERIFY2(!field.SetOrClear(details, QString()), qPrintable(field.key));
            QVERIFY2(field.text(details).isEmpty(), qPrintable(field.key));
        }
        // Every column of CHIRP's that a channel's setting goes in is some field's: a key of the
        // format's table that names no field would leave its column unwritten.
        QCOMPARE(columns, QString("Name Mode Tone rToneFreq cToneFreq DtcsCode DtcsPolarity "
                                  "RxDtcsCode CrossMode Power Skip Comment")
                              .split(u' '));
    }

    void exportWritesCHIRPsNewMemories() {
        ChannelTable table;
        QStringList entries = Padded({"462,5625", "abc", "461,0375", "46,25"});
        entries[26] = "446,0063"; // PMR446 1, kept to four decimals
        table.SetEntries(entries);
        QList<ChirpCsv::Skipped> skipped;
        QCOMPARE(ChirpCsv::Write(table.Entries(), {}, {}, dir.PathOf("out.csv"), &skipped), 3);
        // A service's channel is exact, named and in its mode, with the step of its raster; any
        // other entry is named by its bank label, with the largest step that divides it.
        QCOMPARE(ReadBytes(dir.PathOf("out.csv")),
                 kHeader +
                     "1,FRS 1,462.562500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,,,,"
                     ",,\r\n"
                     "3,L3,461.037500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,,,,,,"
                     "\r\n"
                     "27,PMR 1,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,,,,"
                     ",,\r\n");
        QCOMPARE(skipped.size(), 2);
        QCOMPARE(skipped.at(0).channel, 2);
        QCOMPARE(skipped.at(0).reason, QStringLiteral("not a number"));
        QCOMPARE(skipped.at(1).channel, 4);
        QCOMPARE(skipped.at(1).reason, QStringLiteral("below 100 MHz"));
    }

    // Every memory exported is one CHIRP reads: a step it can calculate that reaches the
    // frequency, and a Duplex it knows; a receive-only channel cannot transmit. An entry is
    // taken as Save keeps it, four decimals.
    void exportWritesWhatCHIRPCanTune_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("frequency"); // empty: left out
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("duplex");
        QTest::addColumn<QString>("step");
        QTest::newRow("NOAA WX 1, receive only") << "162,5500"
                                                 << "162.550000"
                                                 << "WX 1"
                                                 << "off"
                                                 << "25.00";
        QTest::newRow("marine 70, DSC only") << "156,5250"
                                             << "156.525000"
                                             << "MAR 70"
                                             << "off"
                                             << "25.00";
        QTest::newRow("UHF CB 62, reserved") << "476,9625"
                                             << "476.962500"
                                             << "CB 62"
                                             << "off"
                                             << "12.50";
        QTest::newRow("on the 6.25 kHz raster within 50 Hz") << "145,0063"
                                                             << "145.006250"
                                                             << "L1"
                                                             << ""
                                                             << "6.25";
        QTest::newRow("saved as PMR446 1") << "446,0063499"
                                           << "446.006250"
                                           << "PMR 1"
                                           << ""
                                           << "6.25";
        QTest::newRow("dPMR, no step reaches it") << "446,1031"
                                                  << ""
                                                  << ""
                                                  << ""
                                                  << "";
        QTest::newRow("off a PMR channel") << "446,0070"
                                           << ""
                                           << ""
                                           << ""
                                           << "";
        QTest::newRow("off FRS 1") << "462,5640"
                                   << ""
                                   << ""
                                   << ""
                                   << "";
        QTest::newRow("off NOAA WX 1") << "162,5510"
                                       << ""
                                       << ""
                                       << ""
                                       << "";
        QTest::newRow("saved as 462.5626, no longer FRS 1") << "462,5625501"
                                                            << ""
                                                            << ""
                                                            << ""
                                                            << "";
    }
    void exportWritesWhatCHIRPCanTune() {
        QFETCH(QString, entry);
        QFETCH(QString, frequency);
        QFETCH(QString, name);
        QFETCH(QString, duplex);
        QFETCH(QString, step);
        QList<ChirpCsv::Skipped> skipped;
        const int written =
            ChirpCsv::Write(Padded({entry}), {}, {}, dir.PathOf("out.csv"), &skipped);
        const QList<QByteArray> lines = ReadBytes(dir.PathOf("out.csv")).split('\n');
        if (frequency.isEmpty()) {
            QCOMPARE(written, 0);
            QCOMPARE(skipped.size(), 1);
            QVERIFY2(skipped.first().reason.contains("no tuning step of CHIRP's"),
                     qPrintable(skipped.first().reason));
            return;
        }
        QCOMPARE(written, 1);
        QVERIFY(skipped.isEmpty());
        const QStringList memory = QString::fromUtf8(lines.value(1).trimmed()).split(u',');
        QCOMPARE(memory.value(1), name);
        QCOMPARE(memory.value(2), frequency);
        QCOMPARE(memory.value(3), duplex);
        QCOMPARE(memory.value(13), step);
    }

    // Every value a list file can hold across two busy bands, 100 Hz apart, exports as a
    // memory CHIRP can tune, or is left out with the reason: never a step that misses it.
    void everyExportedMemoryIsTunable() {
        const QList<qint64> chirpSteps = {2500, 5000, 6250, 12500, 25000};
        for (const qint64 first : {446'000'000LL, 462'550'000LL}) {
            for (qint64 batch = first; batch < first + 200'000; batch += 27 * 100) {
                QStringList entries;
                for (int channel = 0; channel < ChannelPlan::ChannelCount; ++channel)
                    entries << QLocale().toString(double(batch + channel * 100) / 1e6, 'f', 4);
                QList<ChirpCsv::Skipped> skipped;
                const int written =
                    ChirpCsv::Write(entries, {}, {}, dir.PathOf("out.csv"), &skipped);
                QCOMPARE(written + skipped.size(), ChannelPlan::ChannelCount);
                const QList<QByteArray> lines = ReadBytes(dir.PathOf("out.csv")).split('\n');
                for (qsizetype at = 1; at < lines.size(); ++at) {
                    const QList<QByteArray> fields = lines.at(at).trimmed().split(',');
                    if (fields.size() < 14)
                        continue;
                    const qint64 hertz = qRound64(fields.at(2).toDouble() * 1e6);
                    const qint64 step = qRound64(fields.at(13).toDouble() * 1000);
                    QVERIFY2(chirpSteps.contains(step) && hertz % step == 0, lines.at(at));
                    QVERIFY(QList<QByteArray>({"", "off"}).contains(fields.at(3)));
                }
            }
        }
    }

    // A packed table (as Save and Import leave it) comes back as it was, with nothing dropped.
    void exportReadsBackToTheSameTable() {
        ChannelTable table;
        table.USAStandard();
        table.SetEntry(16, QStringLiteral("467,7125"));
        ChirpCsv::Write(table.Entries(), {}, {}, dir.PathOf("plan.csv"));
        const RowsToTake imported = ChirpCsv::Read(dir.PathOf("plan.csv"), {});
        QCOMPARE(imported.entries, table.Entries());
        QCOMPARE(imported.taken, 16);
        for (const RowToTake& row : imported.rows)
            QVERIFY(row.dropped.isEmpty() && row.leftOut.isEmpty());
    }

    void import_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("rows"); // per row: channel or why left out; dropped
        QTest::newRow("current columns, with what a channel cannot hold")
            << kHeader +
                   "2,RPT,462.550000,+,5.000000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,"
                   "High,,,,,\r\n"
                   "1,,462.562500,,0.000000,DTCS,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,,,,,,,"
                   "\r\n"
                   "3,,50.125000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n"
                   "4,,0.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n"
            << Padded({"462,5625", "467,5500"})
            << QStringList({"2; keeps name \"RPT\", Tone 100.0 Hz; power High",
                            "1; keeps DTCS 023 NN", "frequency 50.125000 MHz outside 100-800 MHz",
                            "no frequency"});
        // A row whose radio would transmit elsewhere is left out, never made simplex, unless it
        // is a service's channel just so (a GMRS repeater's pair is its input 15R); a marine row
        // transmitting on the coast station's frequency is no such channel. A row that only
        // receives is a channel kept receive only (a weather channel is so by its rule). The others
        // keep the file's precision (PMR446 lies on 6.25 kHz steps).
        QTest::newRow("duplex rows, and the file's precision")
            << kHeader +
                   "1,16,156.800000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,,,,,,\r\n"
                   "2,26,157.300000,-,4.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,,,,,,\r\n"
                   "3,WX,162.550000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,25.00,,,,,,,"
                   "\r\n"
                   "7,,462.562500,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,,,,,,"
                   "\r\n"
                   "8,,462.562500,+,5.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,,,,,,"
                   "\r\n"
                   "4,split,157.300000,split,161.900000,,88.5,88.5,023,NN,023,Tone->Tone,FM,"
                   "25.00,,,,,,,\r\n"
                   "5,PMR1,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,,,,,,"
                   "\r\n"
                   "6,PMR2,446.018750,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,,,,,,"
                   "\r\n"
            << Padded({"156,8000", "162,5500", "446,00625", "446,01875", "462,5625"})
            << QStringList({"1; keeps name \"16\"",
                            "transmits on another frequency (duplex -) than its service's rule "
                            "lets it, or by an offset that is no frequency",
                            "2; keeps name \"WX\"", "5; keeps receive only",
                            "transmits on another frequency (duplex +) than its service's rule "
                            "lets it, or by an offset that is no frequency",
                            "transmits on another frequency (duplex split) than its service's rule "
                            "lets it, or by an offset that is no frequency",
                            "3; keeps name \"PMR1\"", "4; keeps name \"PMR2\""});
        QTest::newRow("older export of 18 columns")
            << QByteArray("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                          "DtcsCode,DtcsPolarity,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,"
                          "RPT2CALL,DVCODE\n"
                          "0,FRS1,462.562500,,0.000000,,88.5,88.5,023,NN,NFM,12.50,,,,,,\n")
            << Padded({"462,5625"}) << QStringList({"1; keeps name \"FRS1\""});
        QTest::newRow("comments, quoted headers, a byte-order mark, columns in another order")
            << QByteArray("\xEF\xBB\xBF# exported by hand\n\"Frequency\",\"Location\",\"Comment\"\n"
                          "# a comment row\n\"467.712500\",\"5\",\"a, b\"\n")
            << Padded({"467,7125"}) << QStringList({"1; keeps comment \"a, b\""});
        // What CHIRP itself refuses is left out, with why; before, these Locations counted as 0
        // or as hexadecimal and came first, and these frequencies were taken cut or rounded.
        QTest::newRow("rows CHIRP refuses")
            << kHeader +
                   "99999999999,,462.562500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,"
                   "5.00,,,,,,,\r\n"
                   "2147483648,,462.562500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,"
                   "5.00,,,,,,,\r\n"
                   "$10,,462.587500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,"
                   "\r\n"
                   "1,A,462,5625,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,"
                   "\r\n"
                   "2,,800.00000000000000000000001,,0.000000,,88.5,88.5,023,NN,023,"
                   "Tone->Tone,FM,5.00,,,,,,,\r\n"
                   "2147483647,,462.612500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,"
                   ",,,,,,\r\n"
            << Padded({"462,6125"})
            << QStringList({"Location \"99999999999\" is not a whole number from 0 to 2147483647",
                            "Location \"2147483648\" is not a whole number from 0 to 2147483647",
                            "Location \"$10\" is not a whole number from 0 to 2147483647",
                            "duplex \"5625\" is not one CHIRP knows (a decimal comma?)",
                            "frequency 800.00000000000000000000001 has more than six decimals",
                            "1; keeps mode FM"}); // FRS 3 is narrow FM
        // Fields past those the import reads are counted eight bytes at a time: a "-" after a
        // comma is no comma, white space past the header is no field of text, a word is.
        QTest::newRow("fields past those read")
            << kHeader +
                   "1,,462.562500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,-5 dB,-,"
                   ",,\r\n"
                   "2,,462.587500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,,  "
                   "\r\n"
                   "3,,462.612500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,-1,-,-,,,,x"
                   "\r\n"
            << Padded({"462,5625", "462,5875"})
            << QStringList({"1; keeps mode FM, comment \"-5 dB\"", "2; keeps mode FM",
                            "the row has 23 fields, more than its header (a decimal comma?)"});
        QTest::newRow("a decimal comma without a Duplex column")
            << QByteArray("Location,Frequency\n1,462,5625\n2,462.5875,\n") << Padded({"462,5875"})
            << QStringList({"the row has 3 fields, more than its header (a decimal comma?)", "1"});
        QByteArray rows = "Location,Frequency\n";
        for (int location = 1; location <= 28; ++location)
            rows += QByteArray::number(location) + ',' +
                    QByteArray::number(400 + location * 0.025, 'f', 3) + '\n';
        QStringList full;
        for (int channel = 1; channel <= 27; ++channel)
            full << QString::number(400 + channel * 0.025, 'f', 4).replace(u'.', u',');
        QStringList taken;
        for (int channel = 1; channel <= 27; ++channel)
            taken << QString::number(channel);
        QTest::newRow("rows past channel 27") << rows << full << (taken << "past channel 27");
    }
    void import() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, rows);
        WriteBytes(dir.PathOf("in.csv"), file);
        const RowsToTake imported = ChirpCsv::Read(dir.PathOf("in.csv"), {});
        QCOMPARE(imported.entries, entries);
        QCOMPARE(Described(imported), rows);
        QCOMPARE(imported.unlisted, 0);
    }

    // A row that transmits in the file and will be received only says so in the preview, and
    // why: CHIRP's railroad list (AAR036, 160.650) is no marine pair in the US, the US marine
    // list's SEA 21 is the Government's 21A (both came back Duplex off without a word).
    void rowsReceivedOnlySaySo_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("dropped");
        QTest::newRow("AAR036 in the US")
            << "us" << QByteArray("1,AAR036,160.650000,,0.000000,,88.5,88.5,023,NN,FM,5.00")
            << "transmitting: received only, as Marine 01 (receive only: not a service of United "
               "States (Marine: international)) is";
        QTest::newRow("SEA 21 in the US")
            << "us" << QByteArray("1,SEA 21,157.050000,,0.000000,,88.5,88.5,023,NN,FM,25.00")
            << "transmitting: received only, as Marine 21A (receive only) is";
        QTest::newRow("SEA 21 received only as the file has it")
            << "us" << QByteArray("1,SEA 21,157.050000,off,0.000000,,88.5,88.5,023,NN,FM,25.00")
            << "";
        QTest::newRow("FRS 1 in the US transmits")
            << "us" << QByteArray("1,FRS 1,462.562500,,0.000000,,88.5,88.5,023,NN,NFM,12.50") << "";
    }
    void rowsReceivedOnlySaySo() {
        QFETCH(QString, region);
        QFETCH(QByteArray, row);
        QFETCH(QString, dropped);
        WriteBytes(dir.PathOf("one.csv"),
                   "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                   "DtcsPolarity,Mode,TStep\r\n" +
                       row + "\r\n");
        const RowsToTake imported =
            ChirpCsv::Read(dir.PathOf("one.csv"), {Services::RegionOfKey(region), false});
        QCOMPARE(imported.rows.size(), 1);
        QVERIFY(imported.rows.first().CanBeTaken());
        QCOMPARE(imported.rows.first().dropped.join(", "), dropped);
    }

    // A long file: the first thousand rows are listed, after them only the rows taken, and
    // the others are counted. The rows taken come last here, so they push out the earlier ones.
    // Rows whose first fields are quoted or not ASCII read the same as plain ones.
    void longImportListsTheFirstRowsAndEveryRowTaken_data() {
        QTest::addColumn<QByteArray>("comment");
        QTest::addColumn<QString>("named"); // how the import names the comment it drops
        QTest::newRow("plain") << QByteArray("x") << "x";
        QTest::newRow("quoted") << QByteArray("\"x\"") << "x";
        QTest::newRow("not ASCII") << QByteArray("\xC3\xA4") << QString(QChar(0xE4));
    }
    void longImportListsTheFirstRowsAndEveryRowTaken() {
        QFETCH(QByteArray, comment);
        QFETCH(QString, named);
        QByteArray file = "Comment,Location,Frequency\r\n";
        for (int row = 1; row <= 1200; ++row) {
            const QByteArray frequency =
                row % 100 == 0 ? "abc" : QByteArray::number(400 + row * 0.0125, 'f', 4);
            file += comment + ',' + QByteArray::number(2000 - row) + ',' + frequency + "\r\n";
        }
        WriteBytes(dir.PathOf("long.csv"), file);
        const RowsToTake imported = ChirpCsv::Read(dir.PathOf("long.csv"), {});
        QCOMPARE(imported.rowCount, 1200);
        QCOMPARE(imported.taken, 27);
        QStringList taken; // Locations 801 to 827, rows 1199 down to 1173
        for (int channel = 1; channel <= 27; ++channel)
            taken << QString::number(400 + (1200 - channel) * 0.0125, 'f', 4).replace(u'.', u',');
        QCOMPARE(imported.entries, taken);
        QStringList expected;
        for (int row = 1; row <= 1000; ++row)
            expected << (row % 100 == 0 ? QStringLiteral("frequency \"abc\" is not a number")
                                        : QStringLiteral("past channel 27"));
        for (int row = 1173; row <= 1199; ++row) // Locations 827 down to 801
            expected << QString::number(1200 - row) + "; keeps comment \"" + named + "\"";
        QCOMPARE(Described(imported), expected);
        QCOMPARE(imported.rows.last().line, 1200); // the header is line 1
        QCOMPARE(imported.rows.last().location, QStringLiteral("801"));
        QCOMPARE(imported.unlisted, 1200 - 1000 - 27);
    }

    // CHIRP reads these rows, and so does the import: old Mac line ends (a CR alone), and a
    // quoted field holding a line break. Both were refused or read as nothing before.
    void rowsCsvReadersRead_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("carriageReturnLineEnds");
        QTest::newRow("old Mac line ends")
            << QByteArray("Location,Frequency\r1,462.5625\r2,462.5875\r") << QStringList({"1", "2"})
            << 3;
        QTest::newRow("a quoted name holding a line break")
            << QByteArray("Location,Name,Frequency\r\n1,\"two\r\nlines\",462.5625\r\n"
                          "2,\"one \"\"line\"\"\",462.5875\r\n")
            << QStringList({"1; keeps name \"twolines\"; name \"two\nlines\" kept as \"twolines\"",
                            "2; keeps name \"one \"line\"\""})
            << 0;
        QTest::newRow("both") << QByteArray("Location,Name,Frequency\r1,\"a\rb\",462.5625\r")
                              << QStringList({"1; keeps name \"ab\"; name \"a\nb\" kept as \"ab\""})
                              << 3;
        // A quote opens a quoted field only where the field starts; elsewhere it is text.
        QTest::newRow("a quote in an unquoted comment")
            << QByteArray(
                   "Location,Name,Frequency,Duplex,Offset,Comment\n1,A,462.5625,,0,6\" whip\n"
                   "2,B,462.5875,,0,x\n")
            << QStringList({"1; keeps name \"A\", comment \"6\" whip\"",
                            "2; keeps name \"B\", comment \"x\""})
            << 0;
        QTest::newRow("a quote in an unquoted name")
            << QByteArray("Location,Name,Frequency,Duplex,Offset\n1,A,462.5625,,0\n"
                          "2,6\" whip,462.5875,,0\n3,C,462.6125,,0\n")
            << QStringList(
                   {"1; keeps name \"A\"", "2; keeps name \"6\" whip\"", "3; keeps name \"C\""})
            << 0;
        // A comment is kept as written, its spaces too; a tab or a longer text is held as
        // far as it can be, and the preview says so (it was dropped whole before).
        QTest::newRow("comments as written, and held as far as they can be")
            << QByteArray("Location,Name,Frequency,Comment\n1,A,462.5625,Weather \n"
                          "2,B,462.5875,Training \t\n3,C,462.6125," +
                          QByteArray(70, 'x') + "\n")
            << QStringList({"1; keeps name \"A\", comment \"Weather \"",
                            "2; keeps name \"B\", comment \"Training \"; comment \"Training \t\" "
                            "kept as \"Training \"",
                            "3; keeps name \"C\", comment \"" + QString(64, u'x') +
                                "\"; comment \"" + QString(70, u'x') + "\" kept as \"" +
                                QString(64, u'x') + "\""})
            << 0;
        QTest::newRow("text after a closing quote, then a quote")
            << QByteArray("Location,Name,Frequency\n1,\"a,b\"c\"d,462.5625\n2,B,462.5875\n")
            << QStringList({"1; keeps name \"a,bc\"d\"", "2; keeps name \"B\""}) << 0;
    }
    void rowsCsvReadersRead() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, rows);
        QFETCH(int, carriageReturnLineEnds);
        WriteBytes(dir.PathOf("in.csv"), file);
        const RowsToTake imported = ChirpCsv::Read(dir.PathOf("in.csv"), {});
        QCOMPARE(Described(imported), rows);
        QCOMPARE(imported.carriageReturnLineEnds, qint64(carriageReturnLineEnds));
        QCOMPARE(imported.entries.mid(0, 2).join(u' ').isEmpty(), false);
    }

    void importErrors_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("no Location") << QByteArray("Name,Frequency\nA,462.5625\n")
                                     << "is not a CHIRP CSV file: it has no Location column";
        QTest::newRow("no Frequency") << QByteArray("Location,Name\n1,A\n")
                                      << "is not a CHIRP CSV file: it has no Frequency column";
        QTest::newRow("a list file") << QByteArray("L1:462.5625,A\r\n")
                                     << "is not a CHIRP CSV file: it has no Location column";
        QTest::newRow("empty") << QByteArray() << "is not a CHIRP CSV file: it has no header";
        QTest::newRow("short row") << QByteArray("Location,Name,Frequency\n1,A\n")
                                   << "line 2: the row has 2 fields, fewer than its header";
        QTest::newRow("a quoted field never closed")
            << "Location,Name,Frequency\n1,\"open,462.5625,,0\n" + QByteArray(3000, '\n')
            << "line 2: a quoted field is never closed";
        QTest::newRow("UTF-16 with a byte-order mark")
            << QByteArray("\xFF\xFEL\0o\0c\0a\0t\0i\0o\0n\0,\0F\0r\0e\0q\0\n\0", 30)
            << "is UTF-16 text, which the import does not read";
        QTest::newRow("UTF-16 without a byte-order mark")
            << QByteArray("L\0o\0c\0a\0t\0i\0o\0n\0,\0F\0r\0e\0q\0\n\0", 28)
            << "is UTF-16 text, which the import does not read";
        QTest::newRow("a Name of 2 MiB before the Frequency")
            << "Location,Name,Frequency\n1," + QByteArray(2 * 1024 * 1024, 'n') + ",462.5625\n"
            << "line 2: the row is longer than the 1 MiB that are read of a row, and its "
               "Location and Frequency lie past them";
    }
    void importErrors() {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        WriteBytes(dir.PathOf("bad.csv"), file);
        try {
            ChirpCsv::Read(dir.PathOf("bad.csv"), {});
            QFAIL("no error raised");
        } catch (const FormatError& raised) {
            QVERIFY2(raised.message().contains(error), qPrintable(raised.message()));
        }
    }

    // Off any service, a repeater of the user's own (+ or - and an offset) or a split is taken
    // with its duplex and offset and written back as it was; where the offset leads on or
    // beside a frequency a rule keeps radios from transmitting on (NOAA weather), the channel
    // is kept, and the export receives there only.
    void usersOwnRepeaters_data() {
        QTest::addColumn<QString>("row");      // Frequency, Duplex, Offset
        QTest::addColumn<QString>("kept");     // the channel's duplex and offset
        QTest::addColumn<QString>("exported"); // the export's Duplex and Offset
        QTest::newRow("a 2 m repeater, minus") << "146.940000,-,0.600000"
                                               << "- 0.600000"
                                               << "-,0.600000";
        QTest::newRow("a 70 cm repeater, plus") << "442.100000,+,5.000000"
                                                << "+ 5.000000"
                                                << "+,5.000000";
        QTest::newRow("a split") << "147.000000,split,146.400000"
                                 << "split 146.400000"
                                 << "split,146.400000";
        QTest::newRow("an offset that leads onto a weather channel") << "161.000000,+,1.550000"
                                                                     << "+ 1.550000"
                                                                     << "off,0.000000";
    }
    void usersOwnRepeaters() {
        QFETCH(QString, row);
        QFETCH(QString, kept);
        QFETCH(QString, exported);
        const QString path = dir.PathOf("repeaters.csv");
        WriteBytes(path,
                   "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Power,Skip,Comment\r\n"
                   "1,RPT," +
                       row.toLatin1() + ",Tone,100.0,5.0W,S,Club\r\n");
        const RowsToTake rows = ChirpCsv::Read(path, {});
        const TakenRows taken = rows.Take(rows.firstChoice);
        QCOMPARE(taken.entries.first().isEmpty(), false);
        const ChannelDetails details = taken.details.first();
        QCOMPARE(details.duplex + u' ' + details.offset, kept);
        QCOMPARE(details.power + details.skip + details.comment, QStringLiteral("5.0WSClub"));
        QCOMPARE(rows.rows.first().dropped.isEmpty(), !exported.startsWith(QStringLiteral("off")));

        const QString out = dir.PathOf("out.csv");
        QCOMPARE(ChirpCsv::Write(taken.entries, taken.details, {}, out), 1);
        const QStringList fields =
            QString::fromUtf8(ReadBytes(out).split('\n').value(1)).split(u',');
        QCOMPARE(fields.value(3) + u',' + fields.value(4), exported);
        QCOMPARE(fields.value(14) + fields.value(15) + fields.value(16).trimmed(),
                 QStringLiteral("S5.0WClub"));
    }
};

// Reading and writing files needs no widgets, so a core application is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(TestChirpCsv)
#include "test_ChirpCsv.moc"
