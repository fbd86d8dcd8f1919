// The user's known folders under XDG, and symbolic links, which only POSIX systems have.

#include "TestFiles.h"
#include "platform/uCommandLine.h"
#include "platform/uKnownFolders.h"
#include "platform/uUtility.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace uUtility;

using namespace TestSupport;

class TestPathsPosix : public QObject {
    Q_OBJECT
    std::unique_ptr<ScratchDir> dir;

private slots:
    void init() {
        dir = std::make_unique<ScratchDir>();
        qputenv("HOME", dir->path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_DIRS");
    }

    void linksAreFollowed() {
        QFile file(dir->PathOf("plan.cfg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QFile::link(dir->PathOf("plan.cfg"), dir->PathOf("link.cfg")));
        QVERIFY(SafeFileExists(dir->PathOf("link.cfg")));
        QVERIFY(QFile::link(dir->path(), dir->PathOf("folder-link")));
        QVERIFY(SafeDirExists(dir->PathOf("folder-link")));
        QVERIFY(QFile::link(dir->PathOf("missing.cfg"), dir->PathOf("dangling.cfg")));
        QVERIFY(!SafeFileExists(dir->PathOf("dangling.cfg")));
    }

    void appDataFolder() {
        QCOMPARE(uKnownFolders::GetAppDataFolder(), dir->path() + "/.config/");
        QVERIFY(!QFileInfo::exists(dir->path() + "/.config")); // known, but not made
        qputenv("XDG_CONFIG_HOME", dir->PathOf("cfg").toUtf8());
        QCOMPARE(uKnownFolders::GetAppDataFolder(), dir->PathOf("cfg") + "/");
        QCOMPARE(uKnownFolders::GetAppDataFolder(), uKnownFolders::GetAppDataFolderFor(false));
    }

    void commonAppDataFolder() {
        qputenv("XDG_CONFIG_DIRS", (dir->PathOf("etc-a") + ":" + dir->PathOf("etc-b")).toUtf8());
        QCOMPARE(uKnownFolders::GetAppDataFolderFor(true), QString()); // missing: empty
        QVERIFY(QDir().mkpath(dir->PathOf("etc-a")));
        QCOMPARE(uKnownFolders::GetAppDataFolderFor(true), dir->PathOf("etc-a") + "/");
    }

    void documentsFolder() {
        QCOMPARE(uKnownFolders::GetDocumentsFolder(), QString());
        QVERIFY(!QFileInfo::exists(dir->PathOf("Documents")));
        QVERIFY(QDir().mkpath(dir->PathOf("Documents")));
        QCOMPARE(uKnownFolders::GetDocumentsFolder(), dir->PathOf("Documents") + "/");
        // The user's own choice in user-dirs.dirs.
        QVERIFY(QDir().mkpath(dir->PathOf(".config")));
        QVERIFY(QDir().mkpath(dir->PathOf("Papers")));
        QFile dirs(dir->PathOf(".config/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
        dirs.close();
        QCOMPARE(uKnownFolders::GetDocumentsFolder(), dir->PathOf("Papers") + "/");
        QCOMPARE(uKnownFolders::GetSpecialFolder(uKnownFolders::SpecialFolder(12345)), QString());
    }

    // A relative HOME gives way to the account's home folder; an absolute one stays.
    void aRelativeHomeIsNotUsed() {
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", "relative/home");
        uKnownFolders::MakeHomeAbsolute();
        QVERIFY2(QDir::isAbsolutePath(qEnvironmentVariable("HOME")), qgetenv("HOME"));
        QVERIFY(QDir::isAbsolutePath(uKnownFolders::GetDocumentsOrHomeFolder()));
        qputenv("HOME", home);
        uKnownFolders::MakeHomeAbsolute();
        QCOMPARE(qgetenv("HOME"), home);
    }

    // Everything after "--" is a file, whatever it looks like; Qt's part is what Qt left of it.
    void filesOnTheCommandLine() {
        QByteArray words[] = {"Quarn_RadioChannel", "-reverse", "a.cfg",    "--",
                              "-reverse",           "--",       "b\xFF.cfg"};
        char* argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(),
                        words[4].data(), words[5].data(), words[6].data()};
        const int qtPart = uCommandLine::QtPart(7, argv);
        QCOMPARE(qtPart, 3);
        QCOMPARE(uCommandLine::Files({"Quarn_RadioChannel", "a.cfg"}, 7, argv, qtPart),
                 QStringList({"a.cfg", "-reverse", "--", QFile::decodeName("b\xFF.cfg")}));
        QCOMPARE(uCommandLine::QtPart(3, argv), 3); // no "--": all of it is Qt's
    }

    // --help and --version before "--" ask for the usage and the version (they opened files
    // named so); after it they are file names.
    void usageAndVersion_data() {
        QTest::addColumn<QByteArrayList>("words");
        QTest::addColumn<int>("request");
        using R = uCommandLine::Request;
        QTest::newRow("a file") << QByteArrayList{"a.cfg"} << int(R::Run);
        QTest::newRow("--help") << QByteArrayList{"--help"} << int(R::Usage);
        QTest::newRow("-h, with a file") << QByteArrayList{"a.cfg", "-h"} << int(R::Usage);
        QTest::newRow("--version") << QByteArrayList{"--version"} << int(R::Version);
        QTest::newRow("a file named --help") << QByteArrayList{"--", "--help"} << int(R::Run);
    }
    void usageAndVersion() {
        QFETCH(QByteArrayList, words);
        QFETCH(int, request);
        words.prepend("Quarn_RadioChannel");
        QList<char*> argv;
        for (QByteArray& word : words)
            argv << word.data();
        const int argc = int(argv.size());
        QCOMPARE(int(uCommandLine::RequestOf(argc, argv.data(),
                                             uCommandLine::QtPart(argc, argv.data()))),
                 request);
    }
};

QTEST_GUILESS_MAIN(TestPathsPosix)
#include "test_PathsPosix.moc"
