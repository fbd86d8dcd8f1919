// Sample files kept in tests/data/, each a case of its own folder, read as the program reads
// them: a CHIRP CSV imported (its first choice of rows) and exported again, a list file with
// its companion. Each folder's `expected` holds what the channels come out as, a line each.
// The files are hand-written here, never a vendor's.

#include "plan/ChannelPlan.h"
#include "plan/ChannelTable.h"
#include "plan/ChirpCsv.h"
#include "plan/CompanionFile.h"
#include "plan/FreqList.h"

#include <QDir>
#include <QLocale>
#include <QtTest>

#include "TestFiles.h"

using namespace TestSupport;

namespace {

QDir CasesOf(const char* kind) {
    return QDir(QStringLiteral(QUARN_TEST_DATA "/") + QString::fromLatin1(kind));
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
