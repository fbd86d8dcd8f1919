// What the settings file keeps beside the window's keys: the recent list files and the folder
// each kind of file was last chosen in, each in a section of its own.

#include "placement/DialogFolders.h"
#include "placement/RecentFiles.h"

#include <QTemporaryDir>
#include <QtTest>

#include "TestFiles.h"

using namespace TestSupport;

class TestSettingsRecords : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString Settings() const { return dir.filePath("Settings.ini"); }

private slots:
    void init() { QFile::remove(Settings()); }

    // Newest first, each path once, eight at most; a path that would break its line is not
    // kept. The described keys and any other line stay as they were.
    void recentFilesRoundTrip() {
        WriteBytes(Settings(), "[OPTIONS]\nSettingsFN=/p/a.cfg\n");
        RecentFiles recent = RecentFiles::Load(Settings());
        QVERIFY(recent.Files().isEmpty());
        for (int file = 1; file <= 10; ++file)
            recent.Add(QStringLiteral("/p/%1.cfg").arg(file));
        recent.Add(QStringLiteral("/p/5.cfg"));
        recent.Add(QStringLiteral("/p/two\nlines.cfg"));
        const QStringList expected = {"/p/5.cfg", "/p/10.cfg", "/p/9.cfg", "/p/8.cfg",
                                      "/p/7.cfg", "/p/6.cfg",  "/p/4.cfg", "/p/3.cfg"};
        QCOMPARE(recent.Files(), expected);
        recent.Save(Settings());
        QVERIFY(ReadBytes(Settings())
                    .startsWith("[OPTIONS]\nSettingsFN=/p/a.cfg\n"
                                "[Recent Files]\nFile1=/p/5.cfg\n"));
        QCOMPARE(RecentFiles::Load(Settings()).Files(), expected);
    }

    // Cleared, every key the file held goes empty, and the list reads back empty; a list
    // that did not change is not written at all.
    void clearedAndUnchanged() {
        WriteBytes(Settings(), "[Recent Files]\nFile1=/p/a.cfg\nFile2=\nFile3=/p/a.cfg\n"
                               "File4=/p/b.cfg\n");
        RecentFiles recent = RecentFiles::Load(Settings());
        QCOMPARE(recent.Files(), QStringList({"/p/a.cfg", "/p/b.cfg"}));
        QFile::setPermissions(Settings(), QFileDevice::ReadOwner); // a write would raise
        recent.Save(Settings());
        QFile::setPermissions(Settings(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        recent.Clear();
        recent.Save(Settings());
        QCOMPARE(ReadBytes(Settings()),
                 QByteArray("[Recent Files]\nFile1=\nFile2=\nFile3=\nFile4=\n"));
        QVERIFY(RecentFiles::Load(Settings()).Files().isEmpty());
    }

    void dialogFoldersRoundTrip() {
        QVERIFY(!DialogFolders::Load(Settings()).chirpCsv);
        DialogFolders folders;
        folders.chirpCsv = QStringLiteral("/exports/");
        folders.Save(Settings());
        QCOMPARE(ReadBytes(Settings()), QByteArray("[Folders]\nChirpCsv=/exports/\n"));
        const DialogFolders read = DialogFolders::Load(Settings());
        QCOMPARE(read.chirpCsv, std::optional<QString>("/exports/"));
        QVERIFY(!read.channelCard);
    }
};

QTEST_GUILESS_MAIN(TestSettingsRecords)
#include "test_SettingsRecords.moc"
