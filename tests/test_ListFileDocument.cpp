// Reading and writing the frequency list file, by the plan document alone: what the file holds,
// what the table gets, and what the status line and the log are told; and files dropped on the
// window, which open as Open opens them.

#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "DocumentFixture.h"
#include "TestEntries.h"
#include "TestFiles.h"

using namespace TestSupport;

namespace {

const QByteArray kUsaStandardFile =
    "L1:461.0250,A\r\nL2:461.0750,A\r\nL3:461.1000,A\r\nL4:461.1500,A\r\nL5:462.1250,A\r\n"
    "L6:462.3750,A\r\nL7:462.4000,A\r\nL8:464.5000,A\r\nL9:464.5500,A\r\nM1:464.6000,A\r\n"
    "M2:464.6250,A\r\nM3:464.6500,A\r\nM4:464.7000,A\r\nM5:464.7250,A\r\nM6:464.7500,A\r\n";

} // namespace

class TestListFileDocument : public QObject {
    Q_OBJECT
    ScratchDir dir;
    std::unique_ptr<DocumentFixture> f;

    template <typename Action> QString ErrorOf(Action action) {
        try {
            action();
        } catch (const QuarnError& error) {
            return error.message();
        }
        return QString();
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        f = std::make_unique<DocumentFixture>();
    }
    void cleanup() { f.reset(); }

    void saveWritesValidChannelsOnly() {
        QStringList entries = Padded(
            {"462.5625", "100", "800", "99.9999", "800.0001", "abc", "", "462.5625 MHz", "462.5"});
        entries[26] = "467.7125";
        f->document.Table().SetEntries(entries);
        const QString path = dir.PathOf("out.cfg");
        f->document.Write(path);
        QCOMPARE(ReadBytes(path),
                 QByteArray("L1:462.5625,A\r\nL2:100.0000,A\r\nL3:800.0000,A\r\n"
                            "L8:462.5625,A\r\nL9:462.5000,A\r\nH9:467.7125,A\r\n"));
        QCOMPARE(f->StatusText(), QStringLiteral("Frequency list saved to ") + path);
        QCOMPARE(f->document.Table().Entries(), entries); // SaveFreq itself changes no cell
    }

    void emptyTableIsAnEmptyFile() {
        const QString path = dir.PathOf("empty.cfg");
        f->document.Write(path);
        QCOMPARE(ReadBytes(path), QByteArray());
        f->document.Table().SetEntries(Padded({"keep"}));
        f->document.Read(path);
        QCOMPARE(f->document.Table().Entries(), Padded({"keep"}));
        QCOMPARE(f->StatusText(), QStringLiteral("Frequencies read from file ") + path);
    }

    // The file is the same under every locale and reads back under any other.
    void roundTripAcrossLocales_data() {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("firstCell");
        QTest::newRow("en to en") << "en_US"
                                  << "en_US"
                                  << "461.0250";
        QTest::newRow("de to de") << "de_DE"
                                  << "de_DE"
                                  << "461,0250";
        QTest::newRow("de to en") << "de_DE"
                                  << "en_US"
                                  << "461.0250";
        QTest::newRow("en to de") << "en_US"
                                  << "de_DE"
                                  << "461,0250";
    }
    void roundTripAcrossLocales() {
        QFETCH(QString, writer);
        QFETCH(QString, reader);
        QFETCH(QString, firstCell);
        QLocale::setDefault(QLocale(writer));
        f->document.Edits().USAStandard();
        const QString path = dir.PathOf("usa.cfg");
        f->document.Write(path);
        QCOMPARE(ReadBytes(path), kUsaStandardFile);
        QLocale::setDefault(QLocale(reader));
        f->document.Edits().ClearAll();
        f->document.Read(path);
        QCOMPARE(f->document.Table().Entry(1), firstCell);
        QCOMPARE(f->document.Table().Entry(16), QString());
        f->document.Write(path);
        QCOMPARE(ReadBytes(path), kUsaStandardFile);
    }

    void readAppliesLinesInOrder() {
        const QString path = dir.PathOf("in.cfg");
        WriteBytes(path, "; a comment\r\n\r\n   \nL5:462.5,A\nL5:463.25,A\nM1:462.56,a\nL6:470,I\n"
                         "H9:467.7125,A");
        f->document.Table().SetEntries(Padded({"one", "two"}));
        f->document.Read(path);
        QStringList expected = Padded({"one", "two", "", "", "463.2500"});
        expected[9] = "462.5600";
        expected[26] = "467.7125";
        QCOMPARE(f->document.Table().Entries(), expected);
        QCOMPARE(f->StatusText(), QStringLiteral("Frequencies read from file ") + path);
    }

    // A bad frequency ends the read, and a read that raises changes nothing; the log says where.
    void badFrequencyEndsTheReadAndChangesNothing() {
        const QString path = dir.PathOf("bad.cfg");
        WriteBytes(path, "L1:462.5625,A\r\nL2:abc,A\r\nL3:463.0000,A\r\n");
        f->document.Table().SetEntries(Padded({"before"}));
        const QString error = ErrorOf([&] { f->document.Read(path); });
        QCOMPARE(error, QStringLiteral("'abc' is not a valid floating point value"));
        QCOMPARE(f->document.Table().Entries(), Padded({"before"}));
        QCOMPARE(f->StatusText(), QStringLiteral("Read frequencies from ") + path);
        QCOMPARE(f->logs.last(),
                 QStringLiteral("Reading %1 failed at line 2: nothing changed").arg(path));
    }

    // A read that sets nothing, or passes over lines it cannot use, succeeds and says so once.
    void unusedLinesAreLogged_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("logged"); // after "Read <path>: "; empty: no line
        QTest::newRow("all used") << QByteArray("; plan\r\nL1:462.5625,A\r\n") << "";
        QTest::newRow("some unused")
            << QByteArray("L1:462.5625,A\nH10:462.5,A\nL2:462.5,I\nL3:99,A\nL0:1,A\n")
            << "4 of 5 lines set no channel: 2 channel outside 1-27 (lines 2, 5), 1 inactive "
               "(line 3), 1 frequency outside 100-800 MHz (line 4)";
        QTest::newRow("only comments") << QByteArray("; one\n\n; two\n")
                                       << "no line sets a channel (3 lines, all blank or "
                                          "comments)";
        QTest::newRow("old Mac line ends")
            << QByteArray("L1:462.5625,A\rL2:462.5875,A\rL3:462.6125,A\r")
            << "2 carriage returns without a line feed: such line ends are not ours, and the "
               "lines they end read as one";
        QTest::newRow("a lone CR as the last byte joins nothing")
            << QByteArray("L1:462.5625,A\r\nL2:462.5875,A\r") << "";
    }
    void unusedLinesAreLogged() {
        QFETCH(QByteArray, content);
        QFETCH(QString, logged);
        const QString path = dir.PathOf("plan.cfg");
        WriteBytes(path, content);
        const int before = int(f->logs.size());
        f->document.Read(path);
        const QStringList lines = f->logs.mid(before);
        QCOMPARE(lines,
                 logged.isEmpty() ? QStringList() : QStringList{"Read " + path + ": " + logged});
        QCOMPARE(f->StatusText(), QStringLiteral("Frequencies read from file ") + path);
    }

    void missingFileRaisesBeforeAnythingChanges() {
        const QString path = dir.PathOf("missing.cfg");
        f->document.Table().SetEntries(Padded({"462.5625"}));
        const QString error = ErrorOf([&] { f->document.Read(path); });
        QFile missing(path);
        QVERIFY(!missing.open(QIODevice::ReadOnly));
        QVERIFY2(error.contains(path) && error.contains(missing.errorString()), qPrintable(error));
        QCOMPARE(f->document.Table().Entries(), Padded({"462.5625"}));
        QCOMPARE(f->StatusText(), QStringLiteral("Read frequencies from ") + path);
    }

    // An entry with more decimals than a line holds (an imported PMR446 channel) is written
    // rounded, and the log says so.
    // A save ended between its renames (killed, a power cut) left the list file aside: the
    // start puts the old pair back before it looks for the file, and shows it.
    void aSaveEndedHalfWayIsMendedAtStart_data() {
        QTest::addColumn<bool>("companionReplaced");
        QTest::newRow("both kept aside") << false;
        QTest::newRow("the companion replaced") << true;
    }
    void aSaveEndedHalfWayIsMendedAtStart() {
        QFETCH(bool, companionReplaced);
        const QString list = QFileInfo(dir.PathOf("ended.cfg")).absoluteFilePath();
        const QString companion = list + QStringLiteral(".channels");
        const QByteArray oldCompanion =
            "# Quarn Radio Channel: names and settings of the channels of ended.cfg\r\n"
            "L1\t462.5625\tname=Old desk\r\n";
        WriteBytes(list + ".quarn-journal", "Quarn files saved together 1\n1\t" + list.toUtf8() +
                                                "\n1\t" + companion.toUtf8() + "\nend\n");
        WriteBytes(list + ".quarn-replaced", "L1:462.5625,A\r\n");
        WriteBytes(list + ".quarn-saving", "L1:446.0063,A\r\n");
        WriteBytes(companion + ".quarn-replaced", oldCompanion);
        WriteBytes(companionReplaced ? companion : companion + ".quarn-saving",
                   "# Quarn Radio Channel: names and settings of the channels of ended.cfg\r\n"
                   "L1\t446.0063\tname=New desk\r\n");
        f->document.SetListFile(list);
        f->document.ShowRemembered();
        QCOMPARE(f->document.Table().Entries(), Padded({"462.5625"}));
        QCOMPARE(f->document.Table().Details(1).name, QStringLiteral("Old desk"));
        QCOMPARE(ReadBytes(companion), oldCompanion);
        QCOMPARE(QDir(dir.path()).entryList({"ended.cfg*"}, QDir::Files | QDir::Hidden),
                 QStringList({"ended.cfg", "ended.cfg.channels"}));
        QVERIFY2(f->logs.join(u'\n').contains("was undone"), qPrintable(f->logs.join(u'\n')));
    }

    void saveLogsWhatItRounds() {
        const QString path = dir.PathOf("rounded.cfg");
        f->document.Table().SetEntries(Padded({"446.00625", "462.5625"}));
        f->document.Write(path);
        QCOMPARE(f->logs.last(),
                 QStringLiteral("CH 01 446.00625 written as 446.0063: the list file holds four "
                                "decimals"));
        QCOMPARE(ReadBytes(path), QByteArray("L1:446.0063,A\r\nL2:462.5625,A\r\n"));
    }

    void failedSaveKeepsTheStartText() {
        const QString path = dir.PathOf("no/such/folder/out.cfg");
        f->document.Edits().USAStandard();
        const QString error = ErrorOf([&] { f->document.Write(path); });
        QVERIFY2(error.contains(path), qPrintable(error));
        QCOMPARE(f->StatusText(), QStringLiteral("Save frequencies to ") + path);
        QVERIFY(!QFile::exists(path));
    }

    // A list file dropped opens as Open does, a CSV file imports; anything else says why in
    // the status line and leaves the table.
    void drops_data() {
        QTest::addColumn<QStringList>("dropped"); // names in the folder, or URLs with "://"
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("status"); // %1: the dropped file, as the program shows paths
        QTest::newRow("a list file") << QStringList{"dropped.cfg"} << Padded({"463.0000"})
                                     << "Frequencies read from file %1";
        QTest::newRow("a CHIRP file") << QStringList{"dropped.csv"} << Padded({"464.0000"})
                                      << "Imported 1 row from %1 (0 left out)";
        QTest::newRow("two files") << QStringList{"dropped.cfg", "dropped.csv"}
                                   << Padded({"462.5625"}) << "Drop one file at a time";
        QTest::newRow("a folder") << QStringList{"folder"} << Padded({"462.5625"})
                                  << "A folder cannot be opened: %1";
        QTest::newRow("a web address")
            << QStringList{"https://example.org/plan.cfg"} << Padded({"462.5625"})
            << "Only a file on this computer can be opened: https://example.org/plan.cfg";
    }
    void drops() {
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, entries);
        QFETCH(QString, status);
        f->document.SetListFile(dir.PathOf("plans/plan.cfg"));
        WriteBytes(dir.PathOf("dropped.cfg"), "L1:463.0000,A\r\n");
        WriteBytes(dir.PathOf("dropped.csv"), "Location,Frequency\n1,464.0\n");
        QVERIFY(QDir().mkpath(dir.PathOf("folder")));
        f->document.Table().SetEntries(Padded({"462.5625"}));
        QList<QUrl> urls;
        for (const QString& name : dropped)
            urls << (name.contains("://") ? QUrl(name) : QUrl::fromLocalFile(dir.PathOf(name)));
        QVERIFY(f->Run([this, &urls] { f->document.OpenDropped(urls); }));
        QCOMPARE(f->document.Table().Entries(), entries);
        const QString shown = QDir::toNativeSeparators(dir.PathOf(dropped.first()));
        QCOMPARE(f->StatusText(), QString(status).replace("%1", shown));
        if (dropped == QStringList{"dropped.cfg"})
            QCOMPARE(f->document.ListFile(), shown);
        QVERIFY(f->prompts.reported.isEmpty());
    }
};

QTEST_MAIN(TestListFileDocument)
#include "test_ListFileDocument.moc"
