// What the settings file keeps beside the window's keys: the recent list files and the declared
// settings (the folder each kind of file was last chosen in, later preferences), each in a
// section of its own; and the store that owns them all for a run.

#include "platform/IniFile.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "TestFiles.h"

using namespace TestSupport;

namespace {

// Declared as the program declares its own: the store knows them by that alone.
inline const Setting<QString> CsvFolder{"Folders", "ChirpCsv", QString()};
inline const Setting<QString> CardFolder{"Folders", "ChannelCard", QString()};
inline const Setting<int> Tolerance{"Checks", "Tolerance", 12500};
inline const Setting<bool> ShowModes{"View", "ModeColumn", false};

} // namespace

class TestSettingsRecords : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString Settings() const { return dir.filePath("Settings.ini"); }
    template <typename Record> static Record Loaded(const QString& path) {
        return Record::Load(IniFile(path));
    }
    template <typename Record> static void SaveInto(const QString& path, const Record& record) {
        IniFile ini(path);
        record.Save(ini);
        ini.Commit();
    }

private slots:
    void init() { QFile::remove(Settings()); }

    // Newest first, each path once, eight at most; a path that would break its line is not
    // kept. The described keys and any other line stay as they were.
    void recentFilesRoundTrip() {
        WriteBytes(Settings(), "[OPTIONS]\nSettingsFN=/p/a.cfg\n");
        RecentFiles recent = Loaded<RecentFiles>(Settings());
        QVERIFY(recent.Files().isEmpty());
        for (int file = 1; file <= 10; ++file)
            recent.Add(QStringLiteral("/p/%1.cfg").arg(file));
        recent.Add(QStringLiteral("/p/5.cfg"));
        recent.Add(QStringLiteral("/p/two\nlines.cfg"));
        const QStringList expected = {"/p/5.cfg", "/p/10.cfg", "/p/9.cfg", "/p/8.cfg",
                                      "/p/7.cfg", "/p/6.cfg",  "/p/4.cfg", "/p/3.cfg"};
        QCOMPARE(recent.Files(), expected);
        SaveInto(Settings(), recent);
        QVERIFY(ReadBytes(Settings())
                    .startsWith("[OPTIONS]\nSettingsFN=/p/a.cfg\n"
                                "[Recent Files]\nFile1=/p/5.cfg\n"));
        QCOMPARE(Loaded<RecentFiles>(Settings()).Files(), expected);
    }

    // Cleared, every key the file held goes empty, and the list reads back empty; a list
    // that did not change leaves its keys as they were, repeats and gaps included.
    void clearedAndUnchanged() {
        const QByteArray before = "[Recent Files]\nFile1=/p/a.cfg\nFile2=\nFile3=/p/a.cfg\n"
                                  "File4=/p/b.cfg\n";
        WriteBytes(Settings(), before);
        RecentFiles recent = Loaded<RecentFiles>(Settings());
        QCOMPARE(recent.Files(), QStringList({"/p/a.cfg", "/p/b.cfg"}));
        SaveInto(Settings(), recent);
        QCOMPARE(ReadBytes(Settings()), before);
        recent.Clear();
        SaveInto(Settings(), recent);
        QCOMPARE(ReadBytes(Settings()),
                 QByteArray("[Recent Files]\nFile1=\nFile2=\nFile3=\nFile4=\n"));
        QVERIFY(Loaded<RecentFiles>(Settings()).Files().isEmpty());
    }

    // A declared setting comes back as it was set; missing, empty or unreadable, it is its
    // default. Each is written in its own section.
    void declaredSettingsRoundTrip_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<bool>("modes");
        QTest::newRow("missing") << QByteArray() << QString() << 12500 << false;
        QTest::newRow("set") << QByteArray("[Folders]\nChirpCsv=/csv/\n[Checks]\n"
                                           "Tolerance=6250\n[View]\nModeColumn=1\n")
                             << "/csv/" << 6250 << true;
        QTest::newRow("empty or unreadable")
            << QByteArray("[Folders]\nChirpCsv=\n[Checks]\nTolerance=wide\n[View]\n"
                          "ModeColumn=2\n")
            << QString() << 12500 << false;
    }
    void declaredSettingsRoundTrip() {
        QFETCH(QByteArray, file);
        QFETCH(QString, folder);
        QFETCH(int, tolerance);
        QFETCH(bool, modes);
        WriteBytes(Settings(), file);
        SettingsStore store;
        store.Read(Settings());
        QCOMPARE(store.Value(CsvFolder), folder);
        QCOMPARE(store.Value(Tolerance), tolerance);
        QCOMPARE(store.Value(ShowModes), modes);

        store.Set(CsvFolder, QStringLiteral("/exports/"));
        store.Set(Tolerance, 3125);
        store.Set(ShowModes, !modes);
        store.Commit();
        SettingsStore again;
        again.Read(Settings());
        QCOMPARE(again.Value(CsvFolder), QStringLiteral("/exports/"));
        QCOMPARE(again.Value(CardFolder), QString());
        QCOMPARE(again.Value(Tolerance), 3125);
        QCOMPARE(again.Value(ShowModes), !modes);
        if (file.isEmpty()) // (a new file has the system's line ends)
            QCOMPARE(ReadBytes(Settings()).replace("\r\n", "\n"),
                     QByteArray("[Checks]\nTolerance=3125\n[Folders]\nChirpCsv=/exports/\n"
                                "[View]\nModeColumn=1\n"));
    }

    // The store reads the file once and tells each part's readers; a part set later is told
    // alone. The file changes only at Commit, and keeps every line it had that is not ours.
    void theStoreTellsWhatChanged() {
        using Part = SettingsStore::Part;
        const auto parts = [](const QSignalSpy& spy) {
            QList<Part> told;
            for (const QList<QVariant>& signal : spy)
                told << signal.first().value<Part>();
            return told;
        };
        WriteBytes(Settings(), "[FORM]\nLeft=40\n[Recent Files]\nFile1=/p/a.cfg\n"
                               "[Folders]\nChirpCsv=/csv/\n[Other]\nKept=1\n");
        SettingsStore store;
        QSignalSpy changed(&store, &SettingsStore::changed);
        QStringList told;
        connect(&store, &SettingsStore::settingChanged, this,
                [&told](const QString& id) { told << id; });
        store.Read(Settings());
        QCOMPARE(parts(changed), QList<Part>({Part::Window, Part::Recent}));
        QVERIFY(told.contains(CsvFolder.Id()) && told.contains(CardFolder.Id()));
        QCOMPARE(store.Window().left, std::optional<int>(40));
        QCOMPARE(store.Recent().Files(), QStringList({"/p/a.cfg"}));
        QCOMPARE(store.Value(CsvFolder), QStringLiteral("/csv/"));

        changed.clear();
        told.clear();
        RecentFiles recent = store.Recent();
        recent.Add(QStringLiteral("/p/b.cfg"));
        store.SetRecent(recent);
        store.Set(CardFolder, QStringLiteral("/cards/"));
        store.Set(CsvFolder, QStringLiteral("/csv/")); // as it was: nothing to tell
        QCOMPARE(parts(changed), QList<Part>({Part::Recent}));
        QCOMPARE(told, QStringList({CardFolder.Id()}));
        QVERIFY(!ReadBytes(Settings()).contains("b.cfg")); // not before Commit

        store.Commit();
        SettingsStore again;
        again.Read(Settings());
        QCOMPARE(again.Recent().Files(), QStringList({"/p/b.cfg", "/p/a.cfg"}));
        QCOMPARE(again.Value(CardFolder), QStringLiteral("/cards/"));
        QCOMPARE(again.Window().left, std::optional<int>(40));
        QVERIFY(ReadBytes(Settings()).contains("Kept=1"));
    }

    // Two instances started together each open a file and close one after the other: the
    // second closer keeps the first's recent file beside its own (it once wrote its whole list
    // over the first's). A Clear in the second is its user's word over both lists.
    void instancesClosingTogetherMergeTheirRecentFiles_data() {
        QTest::addColumn<bool>("secondClears");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("each adds one")
            << false << QStringList({"/p/b.cfg", "/p/a.cfg", "/p/old.cfg"});
        QTest::newRow("the second clears, then adds") << true << QStringList({"/p/b.cfg"});
    }
    void instancesClosingTogetherMergeTheirRecentFiles() {
        QFETCH(bool, secondClears);
        QFETCH(QStringList, after);
        WriteBytes(Settings(), "[Recent Files]\nFile1=/p/old.cfg\n");
        SettingsStore first;
        SettingsStore second;
        first.Read(Settings());
        second.Read(Settings());
        RecentFiles firstRecent = first.Recent();
        firstRecent.Add(QStringLiteral("/p/a.cfg"));
        first.SetRecent(firstRecent);
        RecentFiles secondRecent = second.Recent();
        if (secondClears)
            secondRecent.Clear();
        secondRecent.Add(QStringLiteral("/p/b.cfg"));
        second.SetRecent(secondRecent);
        first.Commit();
        second.Commit();
        SettingsStore next;
        next.Read(Settings());
        QCOMPARE(next.Recent().Files(), after);
    }
};

QTEST_GUILESS_MAIN(TestSettingsRecords)
#include "test_SettingsRecords.moc"
