// File and drive helpers, on every system (the known folders are in test_PathsPosix.cpp and
// test_WindowsPlatform.cpp).

#include "TestFiles.h"
#include "platform/Errors.h"
#include "platform/uUtility.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace uUtility;

using namespace TestSupport;

class TestPaths : public QObject {
    Q_OBJECT
    std::unique_ptr<ScratchDir> dir;

private slots:
    void init() { dir = std::make_unique<ScratchDir>(); }

    void addPathDelim_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
#ifdef Q_OS_WIN
        QTest::newRow("added") << "C:\\Data"
                               << "C:\\Data\\";
        QTest::newRow("already there") << "C:\\Data\\"
                                       << "C:\\Data\\";
        QTest::newRow("a slash ends it too") << "C:/Data/"
                                             << "C:/Data/";
        QTest::newRow("drive") << "C:"
                               << "C:\\";
#else
        QTest::newRow("added") << "/home/u/Data"
                               << "/home/u/Data/";
        QTest::newRow("already there") << "/home/u/Data/"
                                       << "/home/u/Data/";
        QTest::newRow("root") << "/"
                              << "/";
        QTest::newRow("backslash is a plain character") << "dir\\"
                                                        << "dir\\/";
#endif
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
#ifdef Q_OS_WIN
        QTest::newRow("full") << "C:\\plans\\plan.cfg"
                              << "C:\\plans\\"
                              << "plan.cfg";
        QTest::newRow("drive root") << "C:\\plan.cfg"
                                    << "C:\\"
                                    << "plan.cfg";
        QTest::newRow("drive without a folder") << "C:plan.cfg"
                                                << "C:"
                                                << "plan.cfg";
        QTest::newRow("network share") << "\\\\server\\share\\plan.cfg"
                                       << "\\\\server\\share\\"
                                       << "plan.cfg";
        QTest::newRow("slashes, as Windows takes them too") << "C:/plans/plan.cfg"
                                                            << "C:/plans/"
                                                            << "plan.cfg";
        QTest::newRow("folder") << "C:\\plans\\"
                                << "C:\\plans\\"
                                << "";
#else
        QTest::newRow("full") << "/home/u/plan.cfg"
                              << "/home/u/"
                              << "plan.cfg";
        QTest::newRow("folder") << "/home/u/"
                                << "/home/u/"
                                << "";
        QTest::newRow("backslash and colon are plain characters") << "/home/u/C:a\\plan.cfg"
                                                                  << "/home/u/"
                                                                  << "C:a\\plan.cfg";
#endif
        QTest::newRow("name only") << "plan.cfg"
                                   << ""
                                   << "plan.cfg";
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
        QFile file(dir->PathOf("plan.cfg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(SafeFileExists(dir->PathOf("plan.cfg")));
        QVERIFY(!SafeDirExists(dir->PathOf("plan.cfg")));
        QVERIFY(SafeDirExists(dir->path()));
        QVERIFY(!SafeFileExists(dir->path()));
        QVERIFY(!SafeFileExists(dir->PathOf("missing.cfg")));
        QVERIFY(!SafeFileExists(QString()));
        QVERIFY(!SafeDirExists(QString()));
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
        QVERIFY(DriveReady(dir->PathOf("not/yet/there.cfg")));
    }

    void ensureFileDir() {
        QVERIFY(EnsureFileDir(dir->PathOf("plan.cfg")));
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(EnsureFileDir(dir->PathOf("one/two/plan.cfg")));
        QVERIFY(QFileInfo(dir->PathOf("one/two")).isDir());
        QVERIFY(!QFile::exists(dir->PathOf("one/two/plan.cfg")));
        try {
            EnsureFileDir(QStringLiteral("plan.cfg"));
            QFAIL("no error raised");
        } catch (const InOutError& error) {
            QCOMPARE(error.message(), QStringLiteral("Unable to create directory"));
        }
        QVERIFY_THROWS_EXCEPTION(InOutError, MakeDirs(QString()));
        QVERIFY(MakeDirs(dir->PathOf("one")));
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "test_Paths.moc"
