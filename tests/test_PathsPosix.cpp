// The user's known folders under XDG, and symbolic links, which only POSIX systems have.

#include "platform/uKnownFolders.h"
#include "platform/uUtility.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace uUtility;

class TestPathsPosix : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QString PathOf(const QString& name) const { return dir->filePath(name); }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        qputenv("HOME", dir->path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_DIRS");
    }

    void linksAreFollowed() {
        QFile file(PathOf("plan.cfg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QFile::link(PathOf("plan.cfg"), PathOf("link.cfg")));
        QVERIFY(SafeFileExists(PathOf("link.cfg")));
        QVERIFY(QFile::link(dir->path(), PathOf("folder-link")));
        QVERIFY(SafeDirExists(PathOf("folder-link")));
        QVERIFY(QFile::link(PathOf("missing.cfg"), PathOf("dangling.cfg")));
        QVERIFY(!SafeFileExists(PathOf("dangling.cfg")));
    }

    void appDataFolder() {
        QCOMPARE(uKnownFolders::GetAppDataFolder(), dir->path() + "/.config/");
        QVERIFY(!QFileInfo::exists(dir->path() + "/.config")); // known, but not made
        qputenv("XDG_CONFIG_HOME", PathOf("cfg").toUtf8());
        QCOMPARE(uKnownFolders::GetAppDataFolder(), PathOf("cfg") + "/");
        QCOMPARE(uKnownFolders::GetAppDataFolder(), uKnownFolders::GetAppDataFolderFor(false));
    }

    void commonAppDataFolder() {
        qputenv("XDG_CONFIG_DIRS", (PathOf("etc-a") + ":" + PathOf("etc-b")).toUtf8());
        QCOMPARE(uKnownFolders::GetAppDataFolderFor(true), QString()); // missing: empty
        QVERIFY(QDir().mkpath(PathOf("etc-a")));
        QCOMPARE(uKnownFolders::GetAppDataFolderFor(true), PathOf("etc-a") + "/");
    }

    void documentsFolder() {
        QCOMPARE(uKnownFolders::GetDocumentsFolder(), QString());
        QVERIFY(!QFileInfo::exists(PathOf("Documents")));
        QVERIFY(QDir().mkpath(PathOf("Documents")));
        QCOMPARE(uKnownFolders::GetDocumentsFolder(), PathOf("Documents") + "/");
        // The user's own choice in user-dirs.dirs.
        QVERIFY(QDir().mkpath(PathOf(".config")));
        QVERIFY(QDir().mkpath(PathOf("Papers")));
        QFile dirs(PathOf(".config/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
        dirs.close();
        QCOMPARE(uKnownFolders::GetDocumentsFolder(), PathOf("Papers") + "/");
        QCOMPARE(uKnownFolders::GetSpecialFolder(12345), QString());
    }
};

QTEST_GUILESS_MAIN(TestPathsPosix)
#include "test_PathsPosix.moc"
