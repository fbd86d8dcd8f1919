// What differs on Windows, run there (under Wine here): the shell's known folders, the drive
// check through GetVolumeInformationW, the version read from the program's own resource, and a
// list file written byte for byte as on Linux ("\" as the path delimiter is in test_Paths).

#include "formats/listfile/FreqList.h"
#include "plan/ChannelTable.h"
#include "platform/Version.h"
#include "platform/uKnownFolders.h"
#include "platform/uUtility.h"
#include "platform/verinfo.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "TestFiles.h"

using namespace TestSupport;

class TestWindowsPlatform : public QObject {
    Q_OBJECT

private slots:
    void knownFolders_data() {
        QTest::addColumn<int>("csidl");
        QTest::addColumn<QString>("ending"); // how the folder's path ends
        QTest::newRow("Documents") << int(uKnownFolders::CSIDL_PERSONAL) << "\\Documents\\";
        QTest::newRow("local application data")
            << int(uKnownFolders::CSIDL_LOCAL_APPDATA) << "\\AppData\\Local\\";
        QTest::newRow("common application data")
            << int(uKnownFolders::CSIDL_COMMON_APPDATA) << "\\ProgramData\\";
    }
    void knownFolders() {
        QFETCH(int, csidl);
        QFETCH(QString, ending);
        const QString folder = uKnownFolders::GetSpecialFolder(uKnownFolders::SpecialFolder(csidl));
        QVERIFY2(folder.startsWith("C:\\", Qt::CaseInsensitive), qPrintable(folder));
        QVERIFY2(folder.endsWith(ending, Qt::CaseInsensitive), qPrintable(folder));
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(uKnownFolders::GetSpecialFolder(uKnownFolders::SpecialFolder(9999)),
                 QString()); // no such folder
    }

    // The settings file and the first list file, where the program looks for them.
    void programPaths() {
        QCOMPARE(uKnownFolders::GetAppDataFolder(),
                 uKnownFolders::GetSpecialFolder(uKnownFolders::CSIDL_LOCAL_APPDATA));
        QVERIFY(uKnownFolders::GetDocumentsFolder().endsWith("\\Documents\\"));
    }

    void drives_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("ready");
        QTest::newRow("C:\\") << "C:\\" << true;
        QTest::newRow("a file to be on C:") << "C:\\no-such-folder\\plan.cfg" << true;
        QTest::newRow("a drive that is not there") << "Q:\\plan.cfg" << false;
        // The share answers for itself: the check does not go up to the current drive.
        QTest::newRow("a share that does not answer") << "\\\\nosuchserver\\share\\f.txt" << false;
        QTest::newRow("its root") << "\\\\nosuchserver\\share\\" << false;
    }
    void drives() {
        QFETCH(QString, path);
        QFETCH(bool, ready);
        QString label = QStringLiteral("stale");
        QCOMPARE(uUtility::GetVolumeName(path, label), ready);
        if (!ready)
            QCOMPARE(label, QString());
        QCOMPARE(uUtility::SafeFileExists(path), false);
    }

    // The captions' version comes from the program's VERSIONINFO resource.
    void versionFromTheResource() {
        const std::optional<verinfo::VersionBlock> block = verinfo::ProgramVersionBlock();
        QVERIFY(block);
        QVERIFY(block->size > verinfo::BuiltInVersionBlock().size); // the whole resource
        QCOMPARE(block->strings, verinfo::BuiltInVersionBlock().strings);
        QVERIFY(QRegularExpression("^Build \\d{1,4}$").match(Version::BuildText()).hasMatch());
    }

    // The list file has CR LF line ends on every system.
    void listFileBytes() {
        QTemporaryDir dir;
        ChannelTable table;
        table.USAStandard();
        const QString path = QDir::toNativeSeparators(dir.filePath("plan.cfg"));
        FreqList::Write(path, table.Entries());
        const QByteArray bytes = ReadBytes(path);
        QVERIFY(bytes.startsWith("L1:461.0250,A\r\nL2:461.0750,A\r\n"));
        QVERIFY(bytes.endsWith("M6:464.7500,A\r\n"));
        QCOMPARE(bytes.count("\r\n"), 15);
        QCOMPARE(bytes.count('\n'), 15);
        FreqList::ReadResult read;
        QVERIFY(FreqList::Read(path, read));
        QCOMPARE(read.channels.size(), 15);
        QCOMPARE(read.channels.value(15), QStringLiteral("464.7500"));
    }
};

QTEST_GUILESS_MAIN(TestWindowsPlatform)
#include "test_WindowsPlatform.moc"
