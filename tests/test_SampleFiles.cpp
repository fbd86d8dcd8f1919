// Sample files kept in tests/data/, each a case of its own folder, read as the program reads
// them: a CHIRP CSV imported (its first choice of rows) and exported again, a list file with
// its companion. Each folder's `expected` holds what the channels come out as, a line each.
// The files are hand-written here, never a vendor's.

#include "plan/ChannelPlan.h"
#include "plan/ChannelTable.h"
#include "plan/ChirpCsv.h"
#include "plan/CompanionFile.h"
#include "plan/FreqList.h"
#include "plan/PlanFiles.h"

#include <QDir>
#include <QLocale>
#include <QMap>
#include <QtTest>
#include <algorithm>
#include <utility>

#include "TestFiles.h"

using namespace TestSupport;

namespace {

QDir CasesOf(const char* kind) {
    return QDir(QStringLiteral(QUARN_TEST_DATA "/") + QString::fromLatin1(kind));
}

// A CSV's memories as CHIRP reads them: by column name, numbers as numbers; the Location and
// the tuning step left out (the export numbers and steps channels its own way).
using Memory = QMap<QString, QString>;
QList<Memory> MemoriesOf(const QString& path) {
    QList<Memory> memories;
    QStringList lines = QString::fromUtf8(ReadBytes(path)).remove(u'\r').split(u'\n');
    lines.removeAll(QString());
    const QStringList header = lines.takeFirst().split(u',');
    for (const QString& line : std::as_const(lines)) {
        // The hand-written files quote a field only for its comma.
        QStringList fields;
        QString field;
        bool quoted = false;
        for (const QChar c : line) {
            if (c == u'"')
                quoted = !quoted;
            else if (c == u',' && !quoted)
                fields << std::exchange(field, QString());
            else
                field += c;
        }
        fields << field;
        Memory memory;
        for (qsizetype at = 0; at < header.size(); ++at) {
            const QString& name = header.at(at);
            QString value = fields.value(at);
            if (name == QStringLiteral("Location") || name == QStringLiteral("TStep"))
                continue;
            if (name == QStringLiteral("Frequency") || name == QStringLiteral("Offset"))
                value = QString::number(Details::HertzOf(value).value_or(-1));
            else if (name.endsWith(QStringLiteral("ToneFreq")))
                value = QString::number(value.toDouble(), 'f', 1);
            else if (name.endsWith(QStringLiteral("DtcsCode")))
                value = QString::number(value.toInt());
            memory.insert(name, value);
        }
        memories << memory;
    }
    return memories;
}

QStringList Expected(const QString& folder) {
    QStringList lines =
        QString::fromUtf8(ReadBytes(folder + QStringLiteral("/expected"))).split(u'\n');
    lines.removeAll(QString());
    return lines;
}

void AddCases(const char* kind) {
    QTest::addColumn<QString>("folder");
    const QDir cases = CasesOf(kind);
    for (const QString& name : cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QTest::newRow(qPrintable(name)) << cases.filePath(name);
}

} // namespace

class TestSampleFiles : public QObject {
    Q_OBJECT
    ScratchDir dir;

private slots:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }

    void casesAreThere() {
        QVERIFY(!CasesOf("import").entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(!CasesOf("companion").entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }

    // A line a channel taken: its number, entry and name, and how the export writes its
    // Duplex and Offset.
    void importedAndExportedAgain_data() { AddCases("import"); }
    void importedAndExportedAgain() {
        QFETCH(QString, folder);
        const RowsToTake rows = ChirpCsv::Read(folder + QStringLiteral("/rows.csv"));
        const TakenRows taken = rows.Take(rows.firstChoice);
        const QString exported = dir.PathOf("exported.csv");
        QFile::remove(exported);
        ChirpCsv::Write(taken.entries, taken.details, exported);
        QHash<int, QStringList> written; // by channel: the export's fields
        for (const QByteArray& line : ReadBytes(exported).split('\n').mid(1))
            if (const QStringList fields = QString::fromUtf8(line.trimmed()).split(u',');
                fields.size() > 4)
                written.insert(fields.at(0).toInt(), fields);
        QStringList got;
        for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel) {
            const QString entry = taken.entries.at(channel - 1);
            if (entry.isEmpty())
                continue;
            const QStringList fields = written.value(channel);
            got << QStringLiteral("%1\t%2\t%3\t%4 %5")
                       .arg(channel)
                       .arg(entry, taken.details.at(channel - 1).name, fields.value(3),
                            fields.value(4));
        }
        QCOMPARE(got, Expected(folder));
    }

    // A case with a file "round-trip": every row taken goes through a save of the list file
    // and its companion, a new reading of both and the export, and the export, read as CHIRP
    // reads a CSV, gives back the row's memory: each column the row has, as CHIRP takes its
    // value (numbers as numbers), less the Location and the tuning step the export gives.
    void savedReadAndExportedGiveTheSameMemories_data() {
        QTest::addColumn<QString>("folder");
        const QDir cases = CasesOf("import");
        for (const QString& name : cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (QFile::exists(cases.filePath(name + QStringLiteral("/round-trip"))))
                QTest::newRow(qPrintable(name)) << cases.filePath(name);
    }
    void savedReadAndExportedGiveTheSameMemories() {
        QFETCH(QString, folder);
        const RowsToTake rows = ChirpCsv::Read(folder + QStringLiteral("/rows.csv"));
        QVERIFY(rows.rows.size() > 0);
        const TakenRows taken = rows.Take(rows.firstChoice);
        const QString listFile = dir.PathOf("plan.cfg");
        PlanFiles::Save(listFile, taken.entries, taken.details);

        FreqList::ReadResult read;
        QVERIFY(FreqList::Read(listFile, read));
        ChannelTable table;
        table.Apply(read, ChannelTable::Others::Emptied);
        const CompanionFile::ReadResult companion = CompanionFile::Read(listFile, table.Entries());
        const QString exported = dir.PathOf("exported.csv");
        QFile::remove(exported);
        ChirpCsv::Write(table.Entries(), companion.details, exported);

        const QList<Memory> source = MemoriesOf(folder + QStringLiteral("/rows.csv"));
        const QList<Memory> written = MemoriesOf(exported);
        QCOMPARE(written.size(), source.size()); // every row taken, each once
        for (const Memory& row : source) {
            const auto same = std::find_if(written.begin(), written.end(), [&row](const Memory& m) {
                return m.value(QStringLiteral("Frequency")) ==
                       row.value(QStringLiteral("Frequency"));
            });
            QVERIFY2(same != written.end(), qPrintable(row.value(QStringLiteral("Frequency"))));
            for (auto column = row.cbegin(); column != row.cend(); ++column)
                QCOMPARE(same->value(column.key()), column.value());
        }
    }

    // A line a channel the list file sets: its number, entry, name, receive only, and how many
    // of the companion's lines were kept for it unapplied.
    void listFileWithItsCompanion_data() { AddCases("companion"); }
    void listFileWithItsCompanion() {
        QFETCH(QString, folder);
        const QString listFile = folder + QStringLiteral("/plan.cfg");
        FreqList::ReadResult read;
        QVERIFY(FreqList::Read(listFile, read));
        ChannelTable table;
        table.Apply(read, ChannelTable::Others::Emptied);
        const CompanionFile::ReadResult companion = CompanionFile::Read(listFile, table.Entries());
        QStringList got;
        for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel) {
            if (table.Entry(channel).isEmpty())
                continue;
            const ChannelDetails& details = companion.details.at(channel - 1);
            got << QStringLiteral("%1\t%2\t%3\t%4\t%5")
                       .arg(channel)
                       .arg(table.Entry(channel), details.name,
                            details.receiveOnly ? QStringLiteral("receive only") : QString())
                       .arg(details.kept.size());
        }
        QCOMPARE(got, Expected(folder));
    }
};

QTEST_GUILESS_MAIN(TestSampleFiles)
#include "test_SampleFiles.moc"
