// The services' channels: what the grid, the card and the export name, how each may be used,
// and every service's channels carried through the list file and out to CHIRP as their rules
// have them.

#include "formats/chirp/ChirpCsv.h"
#include "formats/chirp/ChirpRows.h"
#include "formats/listfile/FreqList.h"
#include "plan/ChannelTable.h"
#include "plan/PlanEntry.h"
#include "plan/Services.h"
#include "platform/uUtility.h"

#include <QLocale>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "TestEntries.h"
#include "TestFiles.h"

using namespace TestSupport;

namespace {

using Memory = QMap<QString, QString>; // an exported memory's fields, by column name

// A CHIRP CSV holding the frequencies, one simplex memory each, as CHIRP writes them.
QByteArray ChirpRows(const QStringList& megahertz) {
    QByteArray rows = ChirpCsv::Columns.join(u',').toUtf8() + "\r\n";
    int location = 0;
    for (const QString& frequency : megahertz)
        rows += QByteArray::number(++location) + ",," + frequency.toUtf8() +
                ",,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n";
    return rows;
}

QList<Memory> ExportedMemories(const QString& path) {
    QList<Memory> memories;
    const QList<QByteArray> lines = ReadBytes(path).split('\n');
    for (qsizetype at = 1; at < lines.size(); ++at) {
        const QStringList fields = QString::fromUtf8(lines.at(at)).trimmed().split(u',');
        if (fields.size() != ChirpCsv::Columns.size())
            continue;
        Memory memory;
        for (qsizetype column = 0; column < fields.size(); ++column)
            memory.insert(ChirpCsv::Columns.at(column), fields.at(column));
        memories << memory;
    }
    return memories;
}

// The entry a list file keeps of a frequency: four decimals.
QString EntryOf(qint64 hertz) {
    return QString::number(hertz / 1e6, 'f', 4);
}

qint64 HertzOfText(const QString& megahertz) {
    return qRound64(megahertz.toDouble() * 1e6);
}

// The frequencies a memory receives and transmits on, as CHIRP reads Duplex and Offset; no
// transmit frequency for Duplex "off".
QPair<qint64, std::optional<qint64>> FrequenciesOf(const Memory& memory) {
    const qint64 receive = HertzOfText(memory.value("Frequency"));
    const qint64 offset = HertzOfText(memory.value("Offset"));
    const QString duplex = memory.value("Duplex");
    if (duplex == "off")
        return {receive, std::nullopt};
    return {receive, duplex == "+" ? receive + offset : duplex == "-" ? receive - offset : receive};
}

// What CHIRP checks of a memory it reads: a step of its own that reaches the frequency, a
// Duplex it knows, a mode it knows.
void CheckAsChirpWould(const Memory& memory) {
    const qint64 hertz = HertzOfText(memory.value("Frequency"));
    const qint64 step = qRound64(memory.value("TStep").toDouble() * 1000);
    QVERIFY2(QList<qint64>({2500, 5000, 6250, 12500, 25000}).contains(step),
             qPrintable(memory.value("TStep")));
    QCOMPARE(hertz % step, 0);
    QVERIFY(QStringList({"", "+", "-", "off"}).contains(memory.value("Duplex")));
    QVERIFY(QStringList({"FM", "NFM", "DIG"}).contains(memory.value("Mode")));
}

} // namespace

class TestServices : public QObject {
    Q_OBJECT
    ScratchDir dir;
    // What the test's plan is read by: International unless the test says.
    Services::Reading reading;

    // Exports the entries and gives back each memory written.
    QList<Memory> Export(const QStringList& entries, QList<ChirpCsv::Skipped>* skipped = nullptr,
                         const QList<ChannelDetails>& details = {}) const {
        const QString path = dir.PathOf("export.csv");
        QFile::remove(path); // an export of nothing writes none
        ChirpCsv::Write(entries, details, reading, path, skipped);
        return ExportedMemories(path);
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        reading = {};
    }

    // Where a frequency means different things, the user's region and licences decide: the
    // Service column's label, and where the export makes the radio receive and transmit.
    void theReadingDecides_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("gmrs");
        QTest::addColumn<QString>("megahertz");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("memory"); // Name, Frequency, Duplex, Offset, Mode
        QTest::newRow("156.050 in the US: the simplex 01A") << "us" << false << "156.0500"
                                                            << "Marine 01A"
                                                            << "MAR01A 156.050000  0.000000 FM";
        QTest::newRow("156.050 elsewhere: the ITU pair")
            << "international" << false << "156.0500"
            << "Marine 01/01A (ship side, coast station on 160.6500 MHz)"
            << "MAR 01 160.650000 - 4.600000 FM";
        QTest::newRow("22A in the US") << "us" << false << "157.1000"
                                       << "Marine 22A"
                                       << "MAR22A 157.100000  0.000000 FM";
        QTest::newRow("marine 15, coast to ship only in US waters")
            << "us" << false << "156.7500"
            << "Marine 15 (receive only)"
            << "MAR15 156.750000 off 0.000000 FM";
        QTest::newRow("marine 21A, the US Government's") << "us" << false << "157.0500"
                                                         << "Marine 21A (receive only)"
                                                         << "MAR21A 157.050000 off 0.000000 FM";
        QTest::newRow("FRS 1 without a GMRS licence") << "us" << false << "462.5625"
                                                      << "FRS/GMRS 1"
                                                      << "FRS 1 462.562500  0.000000 NFM";
        QTest::newRow("GMRS 1 for a GMRS licensee: wide FM") << "us" << true << "462.5625"
                                                             << "GMRS/FRS 1"
                                                             << "GMRS 1 462.562500  0.000000 FM";
        QTest::newRow("GMRS 15 for a GMRS licensee") << "us" << true << "462.5500"
                                                     << "GMRS/FRS 15"
                                                     << "GMRS15 462.550000  0.000000 FM";
        QTest::newRow("Canada's FRS/GMRS 1") << "canada" << false << "462.5625"
                                             << "FRS/GMRS 1"
                                             << "FRS 1 462.562500  0.000000 NFM";
        QTest::newRow("no GMRS repeater input in Canada")
            << "canada" << false << "467.5750"
            << "GMRS 16R (receive only: not a service of Canada (GMRS: USA, licence needed))"
            << "GMR16R 467.575000 off 0.000000 FM";
        QTest::newRow("a GMRS repeater input in the US") << "us" << false << "467.5750"
                                                         << "GMRS 16R (repeater input of GMRS 16)"
                                                         << "GMR16R 462.575000 + 5.000000 FM";
        QTest::newRow("New Zealand's PRS 1") << "nz" << false << "476.4250"
                                             << "PRS 1 (repeater output, input +0.75 MHz)"
                                             << "PRS 1 476.425000 off 0.000000 NFM";
        QTest::newRow("UHF CB 1 elsewhere") << "international" << false << "476.4250"
                                            << "UHF CB 1 (repeater output, input +0.75 MHz)"
                                            << "CB 1 476.425000 off 0.000000 NFM";
        QTest::newRow("China's public band 1") << "international" << false << "409.7500"
                                               << "Public band 1"
                                               << "PUB 1 409.750000  0.000000 NFM";
    }
    void theReadingDecides() {
        QFETCH(QString, region);
        QFETCH(bool, gmrs);
        QFETCH(QString, megahertz);
        QFETCH(QString, label);
        QFETCH(QString, memory);
        reading = {Services::RegionOfKey(region), gmrs};
        QCOMPARE(Services::RegionKey(reading.region), region);
        QCOMPARE(Services::Label(Services::At(Services::HertzOf(megahertz.toDouble()), reading)),
                 label);
        const QList<Memory> memories = Export({megahertz});
        QCOMPARE(memories.size(), 1);
        const Memory& m = memories.first();
        QCOMPARE(QStringList({m.value("Name"), m.value("Frequency"), m.value("Duplex"),
                              m.value("Offset"), m.value("Mode")})
                     .join(u' '),
                 memory);
    }

    // Two plans read in two regions side by side: nothing of one reading leaks into the other,
    // whichever is read first.
    void oneFrequencyReadsInTwoRegionsAtOnce() {
        const Services::Reading us{Services::Region::UnitedStates, false};
        const Services::Reading world{};
        const qint64 marine01 = 156'050'000;
        const QString inUs = Services::Label(Services::At(marine01, us));
        const QString inTheWorld = Services::Label(Services::At(marine01, world));
        QCOMPARE(inUs, QStringLiteral("Marine 01A"));
        QCOMPARE(inTheWorld,
                 QStringLiteral("Marine 01/01A (ship side, coast station on 160.6500 MHz)"));
        QCOMPARE(Services::Label(Services::At(marine01, us)), inUs);
        // The exports of the same entry in both, one after the other and back.
        const QStringList plan = Padded({QStringLiteral("156.0500")});
        const auto exported = [this, &plan](const Services::Reading& by) {
            const QString path = dir.PathOf("export.csv");
            QFile::remove(path);
            ChirpCsv::Write(plan, {}, by, path);
            const QList<Memory> memories = ExportedMemories(path);
            return memories.isEmpty()
                       ? QString()
                       : memories.first().value("Duplex") + u' ' + memories.first().value("Offset");
        };
        const QString usMemory = exported(us);
        const QString worldMemory = exported(world);
        QCOMPARE(usMemory, QStringLiteral(" 0.000000"));
        QCOMPARE(worldMemory, QStringLiteral("- 4.600000")); // received on the coast's 160.650
        QCOMPARE(exported(us), usMemory);
    }

    // Fill with Service for a Canadian: Canada's 22 FRS/GMRS channels, no repeater input.
    void aCanadiansGmrsFillHasNoRepeaterInputs() {
        reading = Services::Reading{Services::Region::Canada, false};
        const Services::Service* canada = nullptr;
        for (const Services::Service* each : Services::All())
            if (QString::fromLatin1(each->name) == QStringLiteral("FRS/GMRS"))
                canada = each;
        QVERIFY(canada);
        const QList<Services::Channel> fill = Services::ChannelsToFill(*canada, reading);
        QCOMPARE(fill.size(), 22);
        for (const Services::Channel& channel : fill) {
            QCOMPARE(channel.pair, Services::Pair::None);
            QVERIFY(channel.hertz < 467'550'000 || channel.hertz > 467'725'000 ||
                    (channel.hertz - 467'562'500) % 25'000 == 0);
        }
        QStringList entries;
        for (const Services::Channel& channel : fill)
            entries << EntryOf(channel.hertz);
        for (const Memory& memory : Export(entries)) {
            const auto [receive, transmit] = FrequenciesOf(memory);
            QCOMPARE(transmit, std::optional<qint64>(receive));
        }
    }

    // What the grid shows and the export writes for one channel of each kind, from the
    // regulations' own numbers, and from the four decimals a list file keeps of them.
    void channelsOfEachService_data() {
        QTest::addColumn<QString>("megahertz");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("frequency"); // where the memory receives
        QTest::addColumn<QString>("duplex");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("step");
        const QString none = "0.000000";
        QTest::newRow("FRS/GMRS 1") << "462.5625"
                                    << "FRS/GMRS 1"
                                    << "FRS 1"
                                    << "462.562500"
                                    << "" << none << "NFM"
                                    << "12.50";
        QTest::newRow("FRS/GMRS 8, narrow for both") << "467.5625"
                                                     << "FRS/GMRS 8"
                                                     << "FRS 8"
                                                     << "467.562500"
                                                     << "" << none << "NFM"
                                                     << "12.50";
        QTest::newRow("GMRS 15R, a repeater input: the repeater's pair")
            << "467.5500"
            << "GMRS 15R (repeater input of GMRS 15)"
            << "GMR15R"
            << "462.550000"
            << "+"
            << "5.000000"
            << "FM"
            << "12.50";
        QTest::newRow("MURS 1, 11.25 kHz") << "151.8200"
                                           << "MURS 1"
                                           << "MURS 1"
                                           << "151.820000"
                                           << "" << none << "NFM"
                                           << "5.00";
        QTest::newRow("MURS 5, 20 kHz") << "154.6000"
                                        << "MURS 5"
                                        << "MURS 5"
                                        << "154.600000"
                                        << "" << none << "FM"
                                        << "5.00";
        QTest::newRow("Business Brown Dot, of the USA Standard list") << "464.5000"
                                                                      << "Business Brown Dot"
                                                                      << "BRNDOT"
                                                                      << "464.500000"
                                                                      << "" << none << "NFM"
                                                                      << "25.00";
        QTest::newRow("Business Purple Dot") << "151.9550"
                                             << "Business Purple Dot"
                                             << "PURDOT"
                                             << "151.955000"
                                             << "" << none << "NFM"
                                             << "5.00";
        QTest::newRow("PMR446 1, rounded up") << "446.0063"
                                              << "PMR446 1"
                                              << "PMR 1"
                                              << "446.006250"
                                              << "" << none << "NFM"
                                              << "6.25";
        QTest::newRow("PMR446 16, rounded up") << "446.1938"
                                               << "PMR446 16"
                                               << "PMR 16"
                                               << "446.193750"
                                               << "" << none << "NFM"
                                               << "6.25";
        QTest::newRow("LPD433 1, FM as its plan has it") << "433.0750"
                                                         << "LPD433 1"
                                                         << "LPD 1"
                                                         << "433.075000"
                                                         << "" << none << "FM"
                                                         << "25.00";
        QTest::newRow("LPD433 69") << "434.7750"
                                   << "LPD433 69"
                                   << "LPD 69"
                                   << "434.775000"
                                   << "" << none << "FM"
                                   << "25.00";
        QTest::newRow("KDR 444 6") << "444.8750"
                                   << "KDR 444 6"
                                   << "KDR 6"
                                   << "444.875000"
                                   << "" << none << "FM"
                                   << "25.00";
        QTest::newRow("Freenet 2") << "149.0375"
                                   << "Freenet 2"
                                   << "FRN 2"
                                   << "149.037500"
                                   << "" << none << "NFM"
                                   << "12.50";
        QTest::newRow("NOAA WX 1, receive only") << "162.5500"
                                                 << "NOAA WX 1 (receive only)"
                                                 << "WX 1"
                                                 << "162.550000"
                                                 << "off" << none << "FM"
                                                 << "25.00";
        QTest::newRow("AIS 2, receive only") << "162.0250"
                                             << "AIS 2 (receive only)"
                                             << "AIS 2"
                                             << "162.025000"
                                             << "off" << none << "DIG"
                                             << "25.00";
        QTest::newRow("marine 16") << "156.8000"
                                   << "Marine 16"
                                   << "MAR 16"
                                   << "156.800000"
                                   << "" << none << "FM"
                                   << "25.00";
        QTest::newRow("marine 70, DSC only") << "156.5250"
                                             << "Marine 70 (data only)"
                                             << "MAR 70"
                                             << "156.525000"
                                             << "off" << none << "FM"
                                             << "25.00";
        // A coast station's or a repeater's output entered alone is received only: its pair
        // would transmit on a frequency the plan does not hold (Canada's weather broadcast WX8
        // on marine 21's coast frequency, a US railroad channel on marine 01's).
        QTest::newRow("marine 01 coast station alone, a railroad channel")
            << "160.6500"
            << "Marine 01 (coast station, ship -4.6 MHz)"
            << "MAR 01"
            << "160.650000"
            << "off" << none << "FM"
            << "25.00";
        QTest::newRow("marine 21 coast station alone, Canada's WX8")
            << "161.6500"
            << "Marine 21/21B (coast station, ship -4.6 MHz)"
            << "MAR 21"
            << "161.650000"
            << "off" << none << "FM"
            << "25.00";
        QTest::newRow("marine 02 ship side: the pair")
            << "156.1000"
            << "Marine 02 (ship side, coast station on 160.7000 MHz)"
            << "MAR 02"
            << "160.700000"
            << "-"
            << "4.600000"
            << "FM"
            << "25.00";
        QTest::newRow("marine 22 coast station alone") << "161.7000"
                                                       << "Marine 22 (coast station, ship -4.6 MHz)"
                                                       << "MAR 22"
                                                       << "161.700000"
                                                       << "off" << none << "FM"
                                                       << "25.00";
        QTest::newRow("UHF CB 1, a repeater output alone")
            << "476.4250"
            << "UHF CB 1 (repeater output, input +0.75 MHz)"
            << "CB 1"
            << "476.425000"
            << "off" << none << "NFM"
            << "12.50";
        QTest::newRow("UHF CB 31, its input") << "477.1750"
                                              << "UHF CB 31 (repeater input of UHF CB 1)"
                                              << "CB 1"
                                              << "476.425000"
                                              << "+"
                                              << "0.750000"
                                              << "NFM"
                                              << "12.50";
        QTest::newRow("UHF CB 5, emergency only")
            << "476.5250"
            << "UHF CB 5 (emergency only; repeater output, input +0.75 MHz)"
            << "CB 5"
            << "476.525000"
            << "off" << none << "NFM"
            << "12.50";
        QTest::newRow("UHF CB 22, data only") << "476.9500"
                                              << "UHF CB 22 (data only)"
                                              << "CB 22"
                                              << "476.950000"
                                              << "off" << none << "FM"
                                              << "12.50";
        QTest::newRow("UHF CB 40") << "477.4000"
                                   << "UHF CB 40"
                                   << "CB 40"
                                   << "477.400000"
                                   << "" << none << "NFM"
                                   << "12.50";
        QTest::newRow("UHF CB 62, reserved") << "476.9625"
                                             << "UHF CB 62 (receive only)"
                                             << "CB 62"
                                             << "476.962500"
                                             << "off" << none << "NFM"
                                             << "12.50";
    }
    void channelsOfEachService() {
        QFETCH(QString, megahertz);
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(QString, frequency);
        QFETCH(QString, duplex);
        QFETCH(QString, offset);
        QFETCH(QString, mode);
        QFETCH(QString, step);
        const QList<Services::Channel> channels =
            Services::At(Services::HertzOf(megahertz.toDouble()), reading);
        QVERIFY(!channels.isEmpty());
        QCOMPARE(Services::Label(channels), label);
        QVERIFY(!Services::OffChannel(channels.first().hertz, reading));

        const QList<Memory> memories = Export({megahertz});
        QCOMPARE(memories.size(), 1);
        const Memory& memory = memories.first();
        QCOMPARE(memory.value("Name"), name);
        QCOMPARE(memory.value("Frequency"), frequency);
        QCOMPARE(memory.value("Duplex"), duplex);
        QCOMPARE(memory.value("Offset"), offset);
        QCOMPARE(memory.value("Mode"), mode);
        QCOMPARE(memory.value("TStep"), step);
        CheckAsChirpWould(memory);
    }

    // Each service as its source gives it: how many channels (a marine pair counts its coast
    // station's frequency too), the lowest and the highest, and how many may not transmit.
    void eachServiceAsItsSourceGivesIt_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<QString>("highest");
        QTest::addColumn<int>("notTransmitting");
        QTest::newRow("NOAA WX") << "National Weather Service" << 7 << "162.4000"
                                 << "162.5500" << 7;
        QTest::newRow("AIS") << "ITU Radio Regulations Appendix 18" << 2 + 90 << "156.0250"
                             << "162.0250"
                             << 2 + 5; // with marine: AIS 1, 2, channel 70, 75, 76, 2027, 2028
        QTest::newRow("FRS") << "47 CFR 95.563" << 22 << "462.5500"
                             << "467.7125" << 0;
        QTest::newRow("GMRS") << "47 CFR 95.1763" << 30 << "462.5500"
                              << "467.7250" << 0;
        QTest::newRow("MURS") << "47 CFR 95.2763" << 5 << "151.8200"
                              << "154.6000" << 0;
        QTest::newRow("Business") << "47 CFR 90.35, itinerant" << 10 << "151.6250"
                                  << "467.9250" << 0;
        QTest::newRow("PMR446 and dPMR446") << "ECC Decision (15)05" << 16 + 32 << "446.0031"
                                            << "446.1969" << 0;
        QTest::newRow("LPD433") << "ERC Recommendation 70-03" << 69 << "433.0750"
                                << "434.7750" << 0;
        QTest::newRow("KDR 444") << "PTSFS 2012:3" << 8 << "444.6000"
                                 << "444.9750" << 0;
        QTest::newRow("Freenet, analogue and digital")
            << "BNetzA Vfg. 45/2025" << 6 + 12 << "149.0219"
            << "149.1156" << 0;
        QTest::newRow("Marine USA") << "47 CFR 80.373" << 14 + 18 + 1 + 1 + 8 + 2 * 8 << "156.0500"
                                    << "162.0000" << 1 + 1 + 8;
        QTest::newRow("Marine Canada")
            << "Canadian Coast Guard, Radio Aids to Marine Navigation" << 8 << "156.5250"
            << "162.0000" << 1 + 4;
        QTest::newRow("FRS/GMRS Canada") << "ISED SP 462/467 MHz Issue 2" << 22 << "462.5500"
                                         << "467.7125" << 0;
        QTest::newRow("PRS New Zealand")
            << "NZ General User Radio Licence for CB and PRS (2011)" << 80 << "476.4250"
            << "477.4125" << 2 + 3;
        QTest::newRow("Public band China") << "MII Xin Bu Wu [2001] 869" << 20 << "409.7500"
                                           << "409.9875" << 0;
        QTest::newRow("UHF CB") << "ACMA Citizen Band Radio Stations Class Licence 2025" << 80
                                << "476.4250"
                                << "477.4125" << 2 + 3;
    }
    void eachServiceAsItsSourceGivesIt() {
        QFETCH(QString, source);
        QFETCH(int, count);
        QFETCH(QString, lowest);
        QFETCH(QString, highest);
        QFETCH(int, notTransmitting);
        QList<qint64> hertz;
        int silent = 0;
        for (const Services::Channel& channel : Services::Channels())
            if (QString::fromLatin1(channel.service->source) == source) {
                hertz << channel.hertz;
                silent += channel.MayTransmit() ? 0 : 1;
            }
        QCOMPARE(hertz.size(), count);
        QCOMPARE(EntryOf(*std::min_element(hertz.cbegin(), hertz.cend())), lowest);
        QCOMPARE(EntryOf(*std::max_element(hertz.cbegin(), hertz.cend())), highest);
        QCOMPARE(silent, notTransmitting);
    }

    // The digital channels of 6.25 kHz: named, and left out of the export with why, as no
    // tuning step of CHIRP's reaches their centres.
    void digitalChannelsCentredOffEveryStep_data() {
        QTest::addColumn<QString>("megahertz");
        QTest::addColumn<QString>("label");
        QTest::newRow("dPMR446 1") << "446.0031"
                                   << "dPMR446 1";
        QTest::newRow("dPMR446 32") << "446.1969"
                                    << "dPMR446 32";
        QTest::newRow("a user's dPMR entry on Freenet") << "149.0281"
                                                        << "Freenet digital 2";
    }
    void digitalChannelsCentredOffEveryStep() {
        QFETCH(QString, megahertz);
        QFETCH(QString, label);
        const QList<Services::Channel> channels =
            Services::At(Services::HertzOf(megahertz.toDouble()), reading);
        QCOMPARE(Services::Label(channels), label);
        QCOMPARE(channels.first().mode, Services::Mode::Digital);
        // A plan of such channels alone gives CHIRP nothing it takes: no file is written.
        QList<ChirpCsv::Skipped> skipped;
        const QString path = dir.PathOf("digital.csv");
        QCOMPARE(ChirpCsv::Write(Padded({megahertz}), {}, reading, path, &skipped), 0);
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(skipped.size(), 1);
        QVERIFY2(skipped.first().reason.contains(label), qPrintable(skipped.first().reason));
    }

    void entriesOffAChannel_data() {
        QTest::addColumn<QString>("megahertz");
        QTest::addColumn<QString>("off"); // empty: not off a channel
        QTest::newRow("a list file's PMR446") << "446.0063"
                                              << "";
        QTest::newRow("1.25 kHz above PMR446 3") << "446.0325"
                                                 << "1.3 kHz above PMR446 3, 446.03125 MHz";
        QTest::newRow("below FRS/GMRS 1") << "462.5600"
                                          << "2.5 kHz below FRS/GMRS 1, 462.5625 MHz";
        QTest::newRow("half a step away") << "433.0875"
                                          << ""; // 12.5 kHz of a 25 kHz raster
        QTest::newRow("no service near") << "461.0250"
                                         << "";
        QTest::newRow("a Freenet digital channel, not off the analogue one") << "149.0281"
                                                                             << "";
    }
    void entriesOffAChannel() {
        QFETCH(QString, megahertz);
        QFETCH(QString, off);
        QCOMPARE(Services::OffChannel(Services::HertzOf(megahertz.toDouble()), reading)
                     .value_or(QString()),
                 off);
    }

    // An entry a little off a channel that must not be transmitted on (as the grid marks it)
    // is exported receive only, and a CHIRP row there is imported receive only; an entry off a
    // channel that may be transmitted on, or near none, transmits where it is.
    void besideAChannelNotToTransmitOn_data() {
        QTest::addColumn<QString>("megahertz");
        QTest::addColumn<QString>("duplex");
        QTest::newRow("2.5 kHz off NOAA WX 1") << "162.5525"
                                               << "off";
        QTest::newRow("off marine 70, DSC distress") << "156.5275"
                                                     << "off";
        QTest::newRow("off AIS 1") << "161.9775"
                                   << "off";
        QTest::newRow("off FRS/GMRS 1") << "462.5600"
                                        << "";
        QTest::newRow("near no channel") << "461.0250"
                                         << "";
    }
    void besideAChannelNotToTransmitOn() {
        QFETCH(QString, megahertz);
        QFETCH(QString, duplex);
        const QList<Memory> memories = Export(Padded({megahertz}));
        QCOMPARE(memories.size(), 1);
        QCOMPARE(memories.first().value("Duplex"), duplex);

        const QString csv = dir.PathOf("beside.csv");
        WriteBytes(csv, "Location,Name,Frequency,Duplex,Offset\r\n1,X," + megahertz.toLatin1() +
                            ",,0.000000\r\n");
        const RowsToTake rows = ChirpCsv::Read(csv, reading);
        const TakenRows taken = rows.Take(rows.FirstDistinct({0}));
        QCOMPARE(taken.details.at(0).receiveOnly, duplex == "off");
    }

    // A number read from a file becomes hertz only once bounded: a CHIRP repeater row with an
    // offset of 5.9e30 MHz once overflowed the sum of its two frequencies.
    void numbersFromAFileAreBoundedBeforeHertz_data() {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("offset");
        QTest::newRow("an offset of 5.9e30 MHz") << "462.550000"
                                                 << "5888888888888888888888888888888.000000";
        QTest::newRow("a frequency of 1e40 MHz")
            << QString("1" + QString(40, u'0') + ".0") << "5.000000";
    }
    void numbersFromAFileAreBoundedBeforeHertz() {
        QFETCH(QString, frequency);
        QFETCH(QString, offset);
        const long double receive = uUtility::FileStrToFloat(frequency);
        const long double apart = uUtility::FileStrToFloat(offset);
        const qint64 most = 1'000'000'000'000; // a terahertz
        const long double huge = std::max(receive, apart);
        QCOMPARE(Services::HertzOf(huge), most);
        QCOMPARE(Services::HertzOf(-huge), -most);
        QCOMPARE(PlanEntry::SavedHertz(huge), most);
        QCOMPARE(Services::HertzOf(std::nanl("")), qint64(0));
        QVERIFY(!ChirpCsv::Rows::ServiceEntryOf(frequency, QStringLiteral("+"), offset, reading)
                     .has_value());
        QVERIFY(!ChirpCsv::Rows::ServiceEntryOf(frequency, QStringLiteral("-"), offset, reading)
                     .has_value());
    }

    // A plain decimal read without a conversion gives the hertz the conversion gives.
    void plainDecimalsGiveTheSavedHertz_data() {
        QTest::addColumn<QString>("text");
        for (const char* text : {"462.562500", "462.5625", "462", "462.", "0462.5625", "446.00625",
                                 "446.006250", "462.56255", "462.56245", "100.000001", "800",
                                 "799.99995", "462.1", "1234567.5", "0.0001"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void plainDecimalsGiveTheSavedHertz() {
        QFETCH(QString, text);
        QCOMPARE(PlanEntry::SavedHertzOfPlainDecimal(text.toStdString()),
                 PlanEntry::SavedHertz(uUtility::FileStrToFloat(text)));
    }

    // Services share a frequency only where their rules do: FRS, GMRS and Canada's FRS/GMRS
    // their 22 channels, the US marine "A" channels the ships' side of the international pairs,
    // Australia's UHF CB and New Zealand's PRS their 80.
    void onlySharedChannelsShareFrequencies() {
        QMap<qint64, QStringList> services;
        for (const Services::Channel& channel : Services::Channels())
            services[channel.hertz] << QString::fromLatin1(channel.service->source);
        for (auto at = services.cbegin(); at != services.cend(); ++at)
            if (at.value().size() > 1)
                QVERIFY2(
                    at.value() == QStringList({"47 CFR 95.563", "47 CFR 95.1763",
                                               "ISED SP 462/467 MHz Issue 2"}) ||
                        QStringList({"47 CFR 80.373",
                                     "Canadian Coast Guard, Radio Aids to Marine Navigation",
                                     "ITU Radio Regulations Appendix 18"})
                            .contains(at.value().first()) ||
                        at.value() ==
                            QStringList({"ACMA Citizen Band Radio Stations Class Licence 2025",
                                         "NZ General User Radio Licence for CB and PRS (2011)"}),
                    qPrintable(at.value().join(", ")));
    }

    // Every service's channels, exported, read as CHIRP reads them: receive-only and data-only
    // channels cannot transmit, a repeater's channel is its pair, and no two memories share a
    // name, not even cut to the shortest name field a radio has.
    void everyChannelExportsAsItsRuleHasIt_data() {
        QTest::addColumn<int>("service");
        for (int at = 0; at < Services::All().size(); ++at) {
            const Services::Service& service = *Services::All().at(at);
            QTest::addRow("%s, %s", service.name, service.region) << at;
        }
    }
    void everyChannelExportsAsItsRuleHasIt() {
        QFETCH(int, service);
        QStringList entries;
        for (const Services::Channel& channel : Services::Channels())
            if (channel.service == Services::All().at(service))
                entries << EntryOf(channel.hertz);
        QVERIFY(!entries.isEmpty());
        QHash<QString, Memory> byName;
        for (qsizetype first = 0; first < entries.size(); first += ChannelPlan::ChannelCount) {
            const QStringList plan = entries.mid(first, ChannelPlan::ChannelCount);
            QList<ChirpCsv::Skipped> skipped;
            // As Fill has them: each output used through its input.
            ChannelDetails pairChosen;
            pairChosen.pairChosen = true;
            const QList<Memory> memories =
                Export(plan, &skipped, QList<ChannelDetails>(plan.size(), pairChosen));
            for (const ChirpCsv::Skipped& left : skipped) // only what no CHIRP step reaches
                QVERIFY2(left.reason.contains("no tuning step"), qPrintable(left.reason));
            for (const Memory& memory : memories) {
                CheckAsChirpWould(memory);
                const QString entry = plan.at(memory.value("Location").toInt() - 1);
                const QList<Services::Channel> at = Services::At(HertzOfText(entry), reading);
                const Services::Channel& channel = at.first();
                const auto [receive, transmit] = FrequenciesOf(memory);
                if (!channel.MayTransmit())
                    QVERIFY2(!transmit, qPrintable(entry));
                else if (channel.pair == Services::Pair::None)
                    QCOMPARE(transmit, std::optional<qint64>(receive));
                else // the pair, whichever side the entry is
                    QCOMPARE(QSet<qint64>({receive, transmit.value_or(0)}),
                             QSet<qint64>({channel.hertz, channel.pairHertz}));
                const QString name = memory.value("Name");
                QVERIFY2(name.size() <= Services::MemoryNameLength, qPrintable(name));
                // Entered alone, without the pair chosen, no memory transmits on a frequency the
                // plan does not hold.
                if (const QList<Memory> alone = Export({entry}); !alone.isEmpty()) {
                    const std::optional<qint64> sent = FrequenciesOf(alone.first()).second;
                    QVERIFY2(!sent ||
                                 std::llabs(*sent - HertzOfText(entry)) <= Services::MatchHertz,
                             qPrintable(entry));
                    if (channel.pair == Services::Pair::Output)
                        QVERIFY2(!sent, qPrintable(entry));
                }
                Memory same = memory;
                same.remove("Location");
                if (byName.contains(name))
                    QCOMPARE(byName.value(name), same);
                byName.insert(name, same);
            }
        }
    }

    // In every region, every service channel entered alone (as typed, with its pair chosen,
    // received only) and every channel Fill gives (Clean Channels Only and Suggest choose
    // among those): no memory transmits where the region reads the frequency as one not to
    // transmit on, and none receives or transmits on a frequency the plan does not hold, but
    // for the pair of a repeater's or a coast station's channel the user chose (an output with
    // its pair chosen; an input, the side the user transmits on, with its output).
    void noExportTransmitsWhereTheRegionForbids_data() {
        QTest::addColumn<int>("region");
        QTest::addColumn<bool>("gmrsLicence");
        for (const Services::Region region : Services::Regions())
            QTest::addRow("%s", qPrintable(Services::RegionName(region))) << int(region) << false;
        QTest::newRow("United States, a GMRS licensee")
            << int(Services::Region::UnitedStates) << true;
    }
    void noExportTransmitsWhereTheRegionForbids() {
        QFETCH(int, region);
        QFETCH(bool, gmrsLicence);
        const Services::Region where = Services::Region(region);
        reading = Services::Reading{where, gmrsLicence};
        const auto check = [this](const QString& entry, const ChannelDetails& held,
                                  const Memory& memory) {
            const QList<Services::Channel> read = Services::At(HertzOfText(entry), reading);
            QVERIFY(!read.isEmpty());
            const Services::Channel& channel = read.first();
            const auto [receive, transmit] = FrequenciesOf(memory);
            const bool pairTaken = channel.pair == Services::Pair::Input ||
                                   (channel.pair == Services::Pair::Output && held.pairChosen);
            // The entry keeps four decimals: the channel it names is the frequency it holds.
            const QSet<qint64> heldHertz = pairTaken
                                               ? QSet<qint64>{channel.hertz, channel.pairHertz}
                                               : QSet<qint64>{channel.hertz};
            const QString what = entry + u' ' + Services::Label(read);
            QVERIFY2(heldHertz.contains(receive), qPrintable(what));
            if (!channel.MayTransmit() || held.receiveOnly) {
                QVERIFY2(!transmit, qPrintable(what));
                QVERIFY2(receive == channel.hertz, qPrintable(what)); // where it is held
            } else if (transmit) {
                QVERIFY2(heldHertz.contains(*transmit), qPrintable(what));
            }
        };
        ChannelDetails asTyped;
        ChannelDetails pairChosen;
        pairChosen.pairChosen = true;
        ChannelDetails receiveOnly;
        receiveOnly.receiveOnly = true;
        for (const Services::Channel& channel : Services::Channels()) {
            const QString entry = EntryOf(channel.hertz);
            for (const ChannelDetails& held : {asTyped, pairChosen, receiveOnly})
                for (const Memory& memory : Export({entry}, nullptr, {held}))
                    check(entry, held, memory);
        }
        for (const Services::Service* service : Services::All()) {
            if (!Services::OfferedIn(*service, where))
                continue;
            const QList<Services::Channel> fill = Services::ChannelsToFill(*service, reading);
            for (qsizetype first = 0; first < fill.size(); first += ChannelPlan::ChannelCount) {
                QStringList entries;
                QList<ChannelDetails> details;
                for (const Services::Channel& channel :
                     fill.mid(first, ChannelPlan::ChannelCount)) {
                    QVERIFY2(channel.rule != Services::Rule::EmergencyOnly,
                             qPrintable(channel.number));
                    entries << EntryOf(channel.hertz);
                    ChannelDetails filled; // as Fill puts it in
                    filled.pairChosen = channel.pair == Services::Pair::Output;
                    details << filled;
                }
                for (const Memory& memory : Export(entries, nullptr, details)) {
                    const int at = memory.value("Location").toInt() - 1;
                    check(entries.at(at), details.at(at), memory);
                    // What Fill gives, the region lets transmit.
                    QVERIFY2(FrequenciesOf(memory).second, qPrintable(entries.at(at)));
                }
            }
        }
    }

    // Until the user chooses, the region is the system locale's country's (it was
    // International for everyone, so a US user's 156.050 was the ITU pair).
    void theRegionOfALocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("region");
        const auto row = [](const char* locale, Services::Region region) {
            QTest::newRow(locale) << QString::fromLatin1(locale) << int(region);
        };
        row("en_US", Services::Region::UnitedStates);
        row("es_US", Services::Region::UnitedStates);
        row("en_CA", Services::Region::Canada);
        row("fr_CA", Services::Region::Canada);
        row("en_GB", Services::Region::UnitedKingdom);
        row("en_AU", Services::Region::Australia);
        row("en_NZ", Services::Region::NewZealand);
        row("de_DE", Services::Region::Europe);
        row("sv_SE", Services::Region::Europe);
        row("tr_TR", Services::Region::Europe);
        row("ru_RU", Services::Region::International); // suspended from CEPT
        row("ja_JP", Services::Region::International);
        row("C", Services::Region::International);
    }
    void theRegionOfALocale() {
        QFETCH(QString, locale);
        QFETCH(int, region);
        QCOMPARE(int(Services::RegionOfLocale(QLocale(locale))), region);
    }

    // The faults found: each a frequency read in a region, as the grid names it and the export
    // writes it.
    void readingsOfTheRegion_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("receiveOnly"); // the user's Duplex off
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("memory"); // Frequency, Duplex, Offset
        // 22A listened to: received on 157.100, not on the coast's 161.700.
        QTest::newRow("a receive-only 157.100, International")
            << "international"
            << "157.1000" << true << "Marine 22/22A (ship side, coast station on 161.7000 MHz)"
            << "157.100000 off 0.000000";
        QTest::newRow("the US railroad's 160.650 is no marine pair there")
            << "us"
            << "160.6500" << false
            << "Marine 01 (receive only: not a service of United States (Marine: international))"
            << "160.650000 off 0.000000";
        QTest::newRow("161.550 in the US") << "us"
                                           << "161.5500" << false
                                           << "Marine 19 (receive only: not a service of United "
                                              "States (Marine: international))"
                                           << "161.550000 off 0.000000";
        QTest::newRow("Canada's continuous marine broadcast on 21B")
            << "canada"
            << "161.6500" << false << "Marine 21B (receive only)"
            << "161.650000 off 0.000000";
        QTest::newRow("Canada's 22A, the Coast Guard's liaison channel")
            << "canada"
            << "157.1000" << false << "Marine 22A"
            << "157.100000  0.000000";
        QTest::newRow("Canada's 83A, a Coast Guard working channel")
            << "canada"
            << "157.1750" << false << "Marine 83A"
            << "157.175000  0.000000";
        QTest::newRow("marine 27 is simplex 1027 since 2019")
            << "europe"
            << "157.3500" << false << "Marine 1027"
            << "157.350000  0.000000";
        QTest::newRow("marine 2027 carries data")
            << "europe"
            << "161.9500" << false << "Marine 2027 (data only)"
            << "161.950000 off 0.000000";
        QTest::newRow("marine 27 stays duplex in the US")
            << "us"
            << "161.9500" << false << "Marine 27 (coast station, ship -4.6 MHz)"
            << "161.950000 off 0.000000";
        QTest::newRow("marine 75, navigation only")
            << "europe"
            << "156.7750" << false << "Marine 75 (receive only)"
            << "156.775000 off 0.000000";
        QTest::newRow("PMR446 in the US") << "us"
                                          << "446.0063" << false
                                          << "PMR446 1 (receive only: not a service of United "
                                             "States (PMR446: Europe and India, licence-free))"
                                          << "446.006250 off 0.000000";
        QTest::newRow("FRS in Europe") << "europe"
                                       << "462.5625" << false
                                       << "FRS/GMRS 1 (receive only: not a service of Europe "
                                          "(CEPT) (FRS: USA, licence-free))"
                                       << "462.562500 off 0.000000";
        QTest::newRow("China's public band in Australia")
            << "au"
            << "409.7500" << false
            << "Public band 1 (receive only: not a service of Australia (Public band: China, "
               "licence-free))"
            << "409.750000 off 0.000000";
    }
    void readingsOfTheRegion() {
        QFETCH(QString, region);
        QFETCH(QString, entry);
        QFETCH(bool, receiveOnly);
        QFETCH(QString, label);
        QFETCH(QString, memory);
        reading = Services::Reading{Services::RegionOfKey(region), false};
        QCOMPARE(Services::Label(Services::At(HertzOfText(entry), reading)), label);
        ChannelDetails held;
        held.receiveOnly = receiveOnly;
        QList<ChirpCsv::Skipped> skipped;
        const QList<Memory> memories = Export({entry}, &skipped, {held});
        QVERIFY2(memories.size() == 1, qPrintable(skipped.value(0).reason));
        const Memory& m = memories.first();
        QCOMPARE(
            QStringList({m.value("Frequency"), m.value("Duplex"), m.value("Offset")}).join(u' '),
            memory);
    }

    // Names stay distinct across services too: the memories of all of them, cut to six.
    void memoryNamesAreDistinctAcrossServices() {
        QHash<QString, QPair<qint64, std::optional<qint64>>> byName;
        for (const Services::Channel& channel : Services::Channels()) {
            const Services::Memory memory =
                Services::MemoryOf(Services::At(channel.hertz, reading), true);
            const QString name = memory.name.left(Services::MemoryNameLength);
            const QPair<qint64, std::optional<qint64>> frequencies{memory.receiveHertz,
                                                                   memory.transmitHertz};
            QVERIFY2(!byName.contains(name) || byName.value(name) == frequencies, qPrintable(name));
            byName.insert(name, frequencies);
        }
    }

    // Each service's channels, as CHIRP exports them, imported, saved in a list file, read back,
    // exported and imported again: the same memories, and the same entries.
    void aServicePlanSurvivesTheListFile_data() { everyChannelExportsAsItsRuleHasIt_data(); }
    void aServicePlanSurvivesTheListFile() {
        QFETCH(int, service);
        // Read where the service is the local one.
        for (const Services::Region region : Services::Regions())
            if (Services::All().at(service)->localTo & Services::LocalTo(region)) {
                reading = Services::Reading{region, false};
                break;
            }
        QStringList exact;
        for (const Services::Channel& channel : Services::Channels())
            if (channel.service == Services::All().at(service) &&
                exact.size() < ChannelPlan::ChannelCount)
                exact << ChirpCsv::Frequency(channel.hertz);
        WriteBytes(dir.PathOf("stock.csv"), ChirpRows(exact));

        const RowsToTake imported = ChirpCsv::Read(dir.PathOf("stock.csv"), reading);
        const TakenRows taken = imported.Take(imported.firstChoice);
        ChannelTable table;
        table.SetEntries(taken.entries);
        FreqList::Write(dir.PathOf("plan.cfg"), table.Entries());
        FreqList::ReadResult read;
        QVERIFY(FreqList::Read(dir.PathOf("plan.cfg"), read));
        ChannelTable reopened;
        reopened.Apply(read.channels, ChannelTable::Others::Emptied);
        const QList<Memory> memories = Export(reopened.Entries());
        for (const Memory& memory : memories) {
            const int channel = memory.value("Location").toInt();
            const Services::Memory expected = Services::MemoryOf(
                Services::At(HertzOfText(reopened.Entries().at(channel - 1)), reading), false);
            QCOMPARE(HertzOfText(memory.value("Frequency")), expected.receiveHertz);
            QCOMPARE(memory.value("Name"), expected.name);
            QCOMPARE(memory.value("Mode"), ModeText(expected.mode));
        }

        // The export reads back as the memories it holds, pairs and Duplex "off" included: a
        // second export of what it gave holds the same memories. A frequency is taken once: a
        // pair entered from its ship side and its coast frequency entered alone (received only)
        // are two memories of one receive frequency. A service of which CHIRP takes nothing
        // gives no file.
        if (memories.isEmpty()) {
            QVERIFY(!QFileInfo::exists(dir.PathOf("export.csv")));
            return;
        }
        const RowsToTake again = ChirpCsv::Read(dir.PathOf("export.csv"), reading);
        const auto withoutLocation = [](QList<Memory> memories) {
            QSet<QString> set;
            for (Memory& memory : memories) {
                memory.remove("Location");
                set << QStringList(memory.values()).join(u',');
            }
            return set;
        };
        const QSet<QString> first = withoutLocation(memories);
        QSet<QString> frequencies;
        for (const Memory& memory : memories)
            frequencies << memory.value("Frequency");
        const QList<Memory> back = Export(again.Take(again.firstChoice).entries);
        QSet<QString> frequenciesBack;
        for (const Memory& memory : back)
            frequenciesBack << memory.value("Frequency");
        QCOMPARE(frequenciesBack, frequencies);
        QVERIFY(withoutLocation(back).subtract(first).isEmpty());
    }

    // Fill with Service: the channels a radio may transmit on, each memory once.
    void fillTakesWhatMayTransmit_data() {
        QTest::addColumn<QString>("service");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last"); // the 27th, or the last
        QTest::newRow("GMRS: 22 simplex and the first repeaters") << "GMRS" << 30 << "462.5625"
                                                                  << "467.6500";
        QTest::newRow("UHF CB: without data, reserved, inputs and the emergency channel")
            << "UHF CB" << 80 - 2 - 3 - 16 - 1 << "476.4250"
            << "477.1500";
        QTest::newRow("NOAA WX: nothing") << "NOAA WX" << 0 << ""
                                          << "";
        QTest::newRow("Marine USA: its simplex channels, the A channels among them, and its "
                      "pairs; without 15, 75, 76")
            << "Marine USA" << 14 + 18 + 8 << "156.0500"
            << "156.4250";
    }
    void fillTakesWhatMayTransmit() {
        QFETCH(QString, service);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const Services::Service* found = nullptr;
        for (const Services::Service* each : Services::All())
            if (QString::fromLatin1(each->name) == service ||
                QString::fromLatin1(each->name) + u' ' +
                        QString::fromLatin1(each->region).section(u',', 0, 0) ==
                    service)
                found = each;
        QVERIFY(found);
        const QList<Services::Channel> fill = Services::ChannelsToFill(*found, reading);
        QCOMPARE(fill.size(), count);
        if (count == 0)
            return;
        QCOMPARE(EntryOf(fill.first().hertz), first);
        QCOMPARE(EntryOf(fill.at(std::min<qsizetype>(fill.size(), 27) - 1).hertz), last);
        for (const Services::Channel& channel : fill)
            QVERIFY(channel.MayTransmit());
    }
};

QTEST_MAIN(TestServices)
#include "test_Services.moc"
