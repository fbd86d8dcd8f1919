// File and drive helpers, and the user's known folders under XDG.

#include "platform/Errors.h"
#include "platform/uKnownFolders.h"
#include "platform/uUtility.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace uUtility;

class TestPaths : public QObject {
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

    void addPathDelim_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("added") << "/home/u/Data"
                               << "/home/u/Data/";
        QTest::newRow("already there") << "/home/u/Data/"
                                       << "/home/u/Data/";
        QTest::newRow("root") << "/"
                              << "/";
        QTest::newRow("backslash is a plain character") << "dir\\"
                                                        << "dir\\/";
        QTest::newRow("empty") << ""
                               << "";
    }
    void addPathDelim() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(AddPathDelim(text), expected);
    }

    void pathParts_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("name");
        QTest::newRow("full") << "/home/u/plan.cfg"
                              << "/home/u/"
                              << "plan.cfg";
        QTest::newRow("name only") << "plan.cfg"
                                   << ""
                                   << "plan.cfg";
        QTest::newRow("folder") << "/home/u/"
                                << "/home/u/"
                                << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void pathParts() {
        QFETCH(QString, path);
        QFETCH(QString, directory);
        QFETCH(QString, name);
        QCOMPARE(ExtractFilePath(path), directory);
        QCOMPARE(ExtractFileName(path), name);
    }

    void existenceTests() {
        QFile file(PathOf("plan.cfg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(SafeFileExists(PathOf("plan.cfg")));
        QVERIFY(!SafeDirExists(PathOf("plan.cfg")));
        QVERIFY(SafeDirExists(dir->path()));
        QVERIFY(!SafeFileExists(dir->path()));
        QVERIFY(!SafeFileExists(PathOf("missing.cfg")));
        QVERIFY(!SafeFileExists(QString()));
        QVERIFY(!SafeDirExists(QString()));
        QVERIFY(QFile::link(PathOf("plan.cfg"), PathOf("link.cfg")));
        QVERIFY(SafeFileExists(PathOf("link.cfg"))); // links are followed
        // A relative name is judged from the current directory.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir->path());
        QVERIFY(SafeFileExists(QStringLiteral("plan.cfg")));
        QDir::setCurrent(previous);
    }

    void volumes() {
        QString label = QStringLiteral("stale");
        QVERIFY(!GetVolumeName(QString(), label));
        QCOMPARE(label, QString());
        QVERIFY(!DriveReady(QString()));
        QVERIFY(GetVolumeName(dir->path(), label));
        // A path that does not exist yet lies on the file system of its nearest folder.
        QVERIFY(DriveReady(PathOf("not/yet/there.cfg")));
    }

    void ensureFileDir() {
        QVERIFY(EnsureFileDir(PathOf("plan.cfg")));
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(EnsureFileDir(PathOf("one/two/plan.cfg")));
        QVERIFY(QFileInfo(PathOf("one/two")).isDir());
        QVERIFY(!QFile::exists(PathOf("one/two/plan.cfg")));
        try {
            EnsureFileDir(QStringLiteral("plan.cfg"));
            QFAIL("no error raised");
        } catch (const InOutError& error) {
            QCOMPARE(error.message(), QStringLiteral("Unable to create directory"));
        }
        QVERIFY_THROWS_EXCEPTION(InOutError, MakeDirs(QString()));
        QVERIFY(MakeDirs(PathOf("one")));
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

QTEST_GUILESS_MAIN(TestPaths)
#include "test_Paths.moc"
