// The services' channels: what the grid, the card and the export name, and a plan of each
// service's channels carried through the list file and out to CHIRP unchanged.

#include "plan/ChannelTable.h"
#include "plan/ChirpCsv.h"
#include "plan/FreqList.h"
#include "plan/Services.h"

#include <QLocale>
#include <QtTest>

#include "TestFiles.h"

using namespace TestSupport;

namespace {

// A CHIRP CSV holding the frequencies, one memory each, as CHIRP writes them.
QByteArray ChirpRows(const QStringList& megahertz) {
    QByteArray rows = ChirpCsv::Columns.join(u',').toUtf8() + "\r\n";
    int location = 0;
    for (const QString& frequency : megahertz)
        rows += QByteArray::number(++location) + ",," + frequency.toUtf8() +
                ",,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n";
    return rows;
}

// Each exported memory's fields, by column name.
QList<QMap<QString, QString>> ExportedMemories(const QString& path) {
    QList<QMap<QString, QString>> memories;
    const QList<QByteArray> lines = ReadBytes(path).split('\n');
    for (qsizetype at = 1; at < lines.size(); ++at) {
        const QStringList fields = QString::fromUtf8(lines.at(at)).trimmed().split(u',');
        if (fields.size() != ChirpCsv::Columns.size())
            continue;
        QMap<QString, QString> memory;
        for (qsizetype column = 0; column < fields.size(); ++column)
            memory.insert(ChirpCsv::Columns.at(column), fields.at(column));
        memories << memory;
    }
    return memories;
}

} // namespace

class TestServices : public QObject {
    Q_OBJECT
    ScratchDir dir;

private slots:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }

    // What the grid shows and the export names, from the regulations' own numbers, and from
    // the four decimals a list file keeps of them.
    void channelsOfEachService_data() {
        QTest::addColumn<QString>("megahertz");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("memoryName");
        QTest::addColumn<QString>("chirpFrequency");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("narrow");
        QTest::newRow("FRS/GMRS 1") << "462.5625"
                                    << "FRS/GMRS 1"
                                    << "FRS 1"
                                    << "462.562500"
                                    << "12.50" << true;
        QTest::newRow("FRS/GMRS 8") << "467.5625"
                                    << "FRS/GMRS 8"
                                    << "FRS 8"
                                    << "467.562500"
                                    << "12.50" << true;
        QTest::newRow("FRS/GMRS 22") << "462.7250"
                                     << "FRS/GMRS 22"
                                     << "FRS 22"
                                     << "462.725000"
                                     << "12.50" << true;
        QTest::newRow("GMRS repeater input") << "467.7250"
                                             << "GMRS 22R"
                                             << "GMRS 22R"
                                             << "467.725000"
                                             << "12.50" << false;
        QTest::newRow("MURS 1") << "151.8200"
                                << "MURS 1"
                                << "MURS 1"
                                << "151.820000"
                                << "5.00" << true;
        QTest::newRow("MURS 5") << "154.6000"
                                << "MURS 5"
                                << "MURS 5"
                                << "154.600000"
                                << "5.00" << false;
        QTest::newRow("PMR446 1, rounded up") << "446.0063"
                                              << "PMR446 1"
                                              << "PMR 1"
                                              << "446.006250"
                                              << "6.25" << true;
        QTest::newRow("PMR446 16, rounded up") << "446.1938"
                                               << "PMR446 16"
                                               << "PMR 16"
                                               << "446.193750"
                                               << "6.25" << true;
        QTest::newRow("PMR446 3, exact") << "446.03125"
                                         << "PMR446 3"
                                         << "PMR 3"
                                         << "446.031250"
                                         << "6.25" << true;
        QTest::newRow("LPD433 1") << "433.0750"
                                  << "LPD433 1"
                                  << "LPD 1"
                                  << "433.075000"
                                  << "25.00" << true;
        QTest::newRow("LPD433 69") << "434.7750"
                                   << "LPD433 69"
                                   << "LPD 69"
                                   << "434.775000"
                                   << "25.00" << true;
        QTest::newRow("Freenet 2") << "149.0375"
                                   << "Freenet 2"
                                   << "FRNET 2"
                                   << "149.037500"
                                   << "12.50" << true;
        QTest::newRow("NOAA WX 1") << "162.5500"
                                   << "NOAA WX 1 (receive only)"
                                   << "WX 1"
                                   << "162.550000"
                                   << "25.00" << false;
        QTest::newRow("marine 16") << "156.8000"
                                   << "Marine 16"
                                   << "MAR 16"
                                   << "156.800000"
                                   << "25.00" << false;
        QTest::newRow("marine 88") << "157.4250"
                                   << "Marine 88"
                                   << "MAR 88"
                                   << "157.425000"
                                   << "25.00" << false;
        QTest::newRow("UHF CB 1") << "476.4250"
                                  << "UHF CB 1"
                                  << "CB 1"
                                  << "476.425000"
                                  << "12.50" << true;
        QTest::newRow("UHF CB 80") << "477.4125"
                                   << "UHF CB 80"
                                   << "CB 80"
                                   << "477.412500"
                                   << "12.50" << true;
        QTest::newRow("UHF CB 62, reserved") << "476.9625"
                                             << "UHF CB 62 (receive only)"
                                             << "CB 62"
                                             << "476.962500"
                                             << "12.50" << true;
    }
    void channelsOfEachService() {
        QFETCH(QString, megahertz);
        QFETCH(QString, label);
        QFETCH(QString, memoryName);
        QFETCH(QString, chirpFrequency);
        QFETCH(QString, step);
        QFETCH(bool, narrow);
        const QList<Services::Channel> channels =
            Services::At(Services::HertzOf(megahertz.toDouble()));
        QVERIFY(!channels.isEmpty());
        QCOMPARE(Services::Label(channels), label);
        QCOMPARE(Services::MemoryName(channels), memoryName);
        QVERIFY(memoryName.size() <= 8);
        QCOMPARE(ChirpCsv::Frequency(channels.first().hertz), chirpFrequency);
        QCOMPARE(ChirpCsv::Step(channels.first().stepHertz), step);
        QCOMPARE(channels.first().narrow, narrow);
        QVERIFY(!Services::OffChannel(channels.first().hertz));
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
        QTest::newRow("half a step away") << "446.0094"
                                          << ""; // 3.15 kHz of a 6.25 kHz raster
        QTest::newRow("no service near") << "461.0250"
                                         << "";
    }
    void entriesOffAChannel() {
        QFETCH(QString, megahertz);
        QFETCH(QString, off);
        QCOMPARE(Services::OffChannel(Services::HertzOf(megahertz.toDouble())).value_or(QString()),
                 off);
    }

    // No two services share a frequency but FRS and GMRS, which share their 22 channels.
    void onlyFrsAndGmrsShareFrequencies() {
        QMap<qint64, QStringList> services;
        for (const Services::Channel& channel : Services::Channels())
            services[channel.hertz] << QString::fromLatin1(channel.service->name);
        for (auto at = services.cbegin(); at != services.cend(); ++at)
            if (at.value().size() > 1)
                QCOMPARE(at.value(), QStringList({"FRS", "GMRS"}));
    }

    // Each service's channels, as CHIRP exports them, imported, saved in a list file, read back
    // and exported: exact, named by the service, each a frequency CHIRP can tune with its step.
    void aServicePlanSurvivesTheListFile_data() {
        QTest::addColumn<QString>("service");
        for (const char* service :
             {"FRS", "GMRS", "MURS", "PMR446", "LPD433", "Freenet", "NOAA WX", "Marine", "UHF CB"})
            QTest::newRow(service) << QString::fromLatin1(service);
    }
    void aServicePlanSurvivesTheListFile() {
        QFETCH(QString, service);
        QList<Services::Channel> channels;
        for (const Services::Channel& channel : Services::Channels())
            if (QString::fromLatin1(channel.service->name) == service &&
                channels.size() < ChannelPlan::ChannelCount)
                channels << channel;
        QVERIFY(!channels.isEmpty());
        QStringList exact;
        for (const Services::Channel& channel : channels)
            exact << ChirpCsv::Frequency(channel.hertz);
        WriteBytes(dir.PathOf("stock.csv"), ChirpRows(exact));

        const ChirpCsv::Import imported = ChirpCsv::Read(dir.PathOf("stock.csv"));
        const ChirpCsv::Taken taken = ChirpCsv::Take(imported, imported.firstChoice);
        ChannelTable table;
        table.SetEntries(taken.entries);
        FreqList::Write(dir.PathOf("plan.cfg"), table.Entries());
        FreqList::ReadResult read;
        QVERIFY(FreqList::Read(dir.PathOf("plan.cfg"), read));
        ChannelTable reopened;
        reopened.Apply(read, ChannelTable::Others::Emptied);
        ChirpCsv::Write(reopened.Entries(), dir.PathOf("out.csv"));

        const QList<QMap<QString, QString>> memories = ExportedMemories(dir.PathOf("out.csv"));
        QCOMPARE(memories.size(), channels.size());
        for (qsizetype at = 0; at < memories.size(); ++at) {
            const QMap<QString, QString>& memory = memories.at(at);
            const QList<Services::Channel> at_ = Services::At(channels.at(at).hertz);
            QCOMPARE(memory.value("Frequency"), exact.at(at));
            QCOMPARE(memory.value("Name"), Services::MemoryName(at_));
            QCOMPARE(memory.value("Mode"), at_.first().narrow ? "NFM" : "FM");
            // Tunable: the frequency in hertz is a whole multiple of the step it names.
            const qint64 hertz = qRound64(memory.value("Frequency").toDouble() * 1e6);
            const qint64 step = qRound64(memory.value("TStep").toDouble() * 1000);
            QVERIFY(QList<qint64>({2500, 5000, 6250, 12500, 25000}).contains(step));
            QCOMPARE(hertz % step, 0);
        }
    }
};

QTEST_MAIN(TestServices)
#include "test_Services.moc"
