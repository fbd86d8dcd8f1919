// Sample files kept in tests/data/, each a case of its own folder, read as the program reads
// them: a CSV (CHIRP's, RT Systems') imported (its first choice of rows) and exported again, a list
// file with its companion. Each folder's `expected` holds what the channels come out as, a line
// each. The files are hand-written here, never a vendor's.

#include "formats/FileKind.h"
#include "formats/chirp/ChirpCsv.h"
#include "formats/listfile/CompanionFile.h"
#include "formats/listfile/FreqList.h"
#include "formats/listfile/PlanFiles.h"
#include "plan/ChannelPlan.h"
#include "plan/ChannelTable.h"
#include "plan/PlanEntry.h"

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
        // A duplex of no offset is simplex (the radio transmits where it receives), and a
        // simplex memory's offset is no setting of it: CHIRP uses it only with a duplex.
        if ((memory.value(QStringLiteral("Duplex")) == QStringLiteral("+") ||
             memory.value(QStringLiteral("Duplex")) == QStringLiteral("-")) &&
            memory.value(QStringLiteral("Offset")) == QStringLiteral("0"))
            memory.insert(QStringLiteral("Duplex"), QString());
        if (memory.value(QStringLiteral("Duplex")).isEmpty())
            memory.remove(QStringLiteral("Offset"));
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

// Where a memory transmits, in hertz, as CHIRP reads its Duplex and Offset.
qint64 TransmitOf(const Memory& memory) {
    const qint64 frequency = memory.value(QStringLiteral("Frequency")).toLongLong();
    const qint64 offset = memory.value(QStringLiteral("Offset")).toLongLong();
    const QString duplex = memory.value(QStringLiteral("Duplex"));
    if (duplex == QStringLiteral("+"))
        return frequency + offset;
    if (duplex == QStringLiteral("-"))
        return frequency - offset;
    return duplex == QStringLiteral("split") ? offset : frequency;
}

// What the import told of a row's column that it could not hold, or nothing.
QString ToldOf(const RowToTake& row, const QString& column) {
    for (const ChannelField& field : ChannelFields()) {
        if (ChirpCsv::ColumnOf(field) != column)
            continue;
        for (const QString& dropped : row.dropped)
            if (dropped.startsWith((field.toneSquelch ? QStringLiteral("tone") : field.key) + u' '))
                return dropped;
    }
    return QString();
}

} // namespace

class TestSampleFiles : public QObject {
    Q_OBJECT
    ScratchDir dir;

    // The memories an export of the rows gives after a save and a new reading of the plan.
    QList<Memory> SavedReadAndExported(const TakenRows& taken) {
        const QString listFile = dir.PathOf("plan.cfg");
        PlanFiles::Save(listFile, taken.entries, taken.details);
        FreqList::ReadResult read;
        if (!FreqList::Read(listFile, read))
            return {};
        ChannelTable table;
        table.Apply(read.channels, ChannelTable::Others::Emptied);
        const CompanionFile::ReadResult companion = CompanionFile::Read(listFile, table.Entries());
        const QString exported = dir.PathOf("exported.csv");
        QFile::remove(exported);
        ChirpCsv::Write(table.Entries(), companion.details, {}, exported);
        return MemoriesOf(exported);
    }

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
        const QString path = folder + QStringLiteral("/rows.csv");
        const RowsToTake rows = FileKind::ImportReading(path).read(path, {}, nullptr);
        const TakenRows taken = rows.Take(rows.firstChoice);
        const QString exported = dir.PathOf("exported.csv");
        QFile::remove(exported);
        ChirpCsv::Write(taken.entries, taken.details, {}, exported);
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

    // A case with a file "round-trip": every row that can be taken goes through a save of the
    // list file and its companion, a new reading of both and the export, 27 channels at a time
    // as a user takes a longer list in parts, and the export, read as CHIRP reads a CSV, gives
    // back the row's memory: each column the row has, as CHIRP takes its value (numbers as
    // numbers), less the Location and the tuning step the export gives. Every row of a
    // hand-written case can be taken. QUARN_ROUND_TRIP_CASES may name a folder of more cases
    // (other programs' lists, which stay out of tests/data/): each of its folders is one, and
    // what their files hold that cannot be taken is told, not failed.
    void savedReadAndExportedGiveTheSameMemories_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("handWritten");
        const QDir cases = CasesOf("import");
        for (const QString& name : cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (QFile::exists(cases.filePath(name + QStringLiteral("/round-trip"))))
                QTest::newRow(qPrintable(name)) << cases.filePath(name) << true;
        if (const QString more = qEnvironmentVariable("QUARN_ROUND_TRIP_CASES"); !more.isEmpty())
            for (const QString& name : QDir(more).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                QTest::newRow(qPrintable(name)) << QDir(more).filePath(name) << false;
    }
    void savedReadAndExportedGiveTheSameMemories() {
        QFETCH(QString, folder);
        QFETCH(bool, handWritten);
        const RowsToTake rows = ChirpCsv::Read(folder + QStringLiteral("/rows.csv"), {});
        QVERIFY(rows.rows.size() > 0);
        if (handWritten)
            QCOMPARE(rows.canBeTaken, rows.rowCount);
        for (const LeftOutRows& left : rows.cannotBeTaken)
            qInfo("%lld rows cannot be taken: %s", left.count, qPrintable(left.why));
        const QList<Memory> source = MemoriesOf(folder + QStringLiteral("/rows.csv"));
        QCOMPARE(source.size(), rows.rows.size());

        QList<int> toTake;
        for (int at = 0; at < rows.rows.size(); ++at)
            if (rows.rows.at(at).CanBeTaken())
                toTake << at;
        QList<Memory> written;
        while (!toTake.isEmpty()) {
            const QList<int> part = rows.FirstDistinct(toTake);
            for (const int at : part)
                toTake.removeOne(at);
            written << SavedReadAndExported(rows.Take(part));
        }
        // What differs is what the import told (the preview lists what it cannot hold) or
        // what a rule makes of the channel: received only where radios may not transmit or on
        // a repeater's output used without its input; a repeater's input held as its pair
        // (received on the output, still transmitting where the row does); a memory of no name
        // named by the export. In a hand-written case, nothing.
        qsizetype compared = 0;
        QStringList told, ruled;
        for (int at = 0; at < rows.rows.size(); ++at) {
            const RowToTake& taken = rows.rows.at(at);
            if (!taken.CanBeTaken())
                continue;
            const Memory& row = source.at(at);
            const QString where = taken.location + u' ' + taken.frequency;
            const qint64 frequency = row.value(QStringLiteral("Frequency")).toLongLong();
            // The memory of the row's frequency, of its name where several are; else one that
            // transmits there from another (its pair's output).
            const auto here = [&row, frequency](const Memory& m, bool named, bool paired) {
                return (paired ? TransmitOf(m) == frequency &&
                                     m.value(QStringLiteral("Duplex")) != QString()
                               : m.value(QStringLiteral("Frequency")).toLongLong() == frequency) &&
                       (!named ||
                        m.value(QStringLiteral("Name")) == row.value(QStringLiteral("Name")));
            };
            bool paired = false;
            auto same = written.end();
            for (const auto& [named, pair] : {std::pair(true, false), std::pair(false, false),
                                              std::pair(true, true), std::pair(false, true)}) {
                same = std::find_if(written.begin(), written.end(),
                                    [&](const Memory& m) { return here(m, named, pair); });
                paired = pair;
                if (same != written.end())
                    break;
            }
            QVERIFY2(same != written.end(), qPrintable(where));
            if (paired)
                ruled << where + QStringLiteral(": an input, held as its pair");
            for (auto column = row.cbegin(); column != row.cend(); ++column) {
                const QString got = same->value(column.key());
                if (got == column.value())
                    continue;
                if (paired && (column.key() == QStringLiteral("Frequency") ||
                               column.key() == QStringLiteral("Duplex") ||
                               column.key() == QStringLiteral("Offset")))
                    continue;
                if (column.key() == QStringLiteral("Duplex") && got == QStringLiteral("off") &&
                    PlanEntry::ResolveChannel(taken.entry, taken.details, {}).duplex == got) {
                    ruled << where + QStringLiteral(": received only");
                    continue;
                }
                if (column.key() == QStringLiteral("Name") && column.value().isEmpty()) {
                    ruled << where + QStringLiteral(": named \"%1\" by the export").arg(got);
                    continue;
                }
                if (const QString why = ToldOf(taken, column.key()); !why.isEmpty()) {
                    told << where + QStringLiteral(": ") + why;
                    continue;
                }
                QFAIL(qPrintable(QStringLiteral("Location %1 MHz, %2: \"%3\" came back as \"%4\"")
                                     .arg(where, column.key(), column.value(), got)));
            }
            written.erase(same); // each row once
            ++compared;
        }
        QVERIFY(written.isEmpty()); // nothing but the rows taken
        if (handWritten) {
            QCOMPARE(told, QStringList());
            QCOMPARE(ruled, QStringList());
        }
        for (const QString& line : std::as_const(told))
            qInfo("told at the import, not held: %s", qPrintable(line));
        for (const QString& line : std::as_const(ruled))
            qInfo("by a rule: %s", qPrintable(line));
        qInfo("%lld of %lld rows came back the same, %lld of them with what a rule made of "
              "them, %lld with what the import told it could not hold",
              qlonglong(compared), rows.rowCount, qlonglong(ruled.size()), qlonglong(told.size()));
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
        table.Apply(read.channels, ChannelTable::Others::Emptied);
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
