// What the settings file keeps beside the window's keys: the recent list files and the folder
// each kind of file was last chosen in, each in a section of its own.

#include "platform/IniFile.h"
#include "settings/DialogFolders.h"
#include "settings/RecentFiles.h"

#include <QTemporaryDir>
#include <QtTest>

#include "TestFiles.h"

using namespace TestSupport;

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

    void dialogFoldersRoundTrip() {
        QVERIFY(!Loaded<DialogFolders>(Settings()).chirpCsv);
        DialogFolders folders;
        folders.chirpCsv = QStringLiteral("/exports/");
        SaveInto(Settings(), folders);
        // (a new file has the system's line ends)
        QCOMPARE(ReadBytes(Settings()).replace("\r\n", "\n"),
                 QByteArray("[Folders]\nChirpCsv=/exports/\n"));
        const DialogFolders read = Loaded<DialogFolders>(Settings());
        QCOMPARE(read.chirpCsv, std::optional<QString>("/exports/"));
        QVERIFY(!read.channelCard);
    }
};

QTEST_GUILESS_MAIN(TestSettingsRecords)
#include "test_SettingsRecords.moc"
