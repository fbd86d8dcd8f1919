// What the text-file layer does with what only POSIX systems have: pipes, owners, symbolic
// links and permission bits, and a file system that fills up (a small tmpfs).

#include "platform/Errors.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include "TestFiles.h"

using TestSupport::ReadBytes;
using TestSupport::ScratchDir;
using TestSupport::WriteBytes;
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

class TestTextFilePosix : public QObject {
    Q_OBJECT
    std::unique_ptr<ScratchDir> dir; // a fresh folder for each test

private slots:
    void init() { dir = std::make_unique<ScratchDir>(); }

    // Only regular files are written: a pipe would block the program until something read it.
    void writerRefusesWhatIsNotARegularFile() {
        const QString pipe = dir->PathOf("pipe.cfg");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        try {
            TextFileWriter writer(pipe);
            QFAIL("no error raised");
        } catch (const FileAccessError& error) {
            QVERIFY2(error.message().contains(QStringLiteral("Not a regular file")),
                     qPrintable(error.message()));
        }
        QVERIFY(!QFileInfo(pipe).isFile()); // still the pipe
    }

    // Root saving a user's file leaves it the user's.
    void writerKeepsOwnerAndGroup() {
        if (geteuid() != 0)
            QSKIP("only root can give a file to another user");
        const QString path = dir->PathOf("theirs.cfg");
        WriteBytes(path, "old\r\n");
        const uid_t nobody = 65534;
        QCOMPARE(chown(QFile::encodeName(path).constData(), nobody, nobody), 0);
        TextFileWriter writer(path);
        writer.WriteLine(QStringLiteral("new"));
        writer.Commit();
        QCOMPARE(ReadBytes(path), QByteArray("new\r\n"));
        QCOMPARE(QFileInfo(path).ownerId(), uint(nobody));
        QCOMPARE(QFileInfo(path).groupId(), uint(nobody));
    }

    void writerKeepsLinksAndPermissions() {
        const QString target = dir->PathOf("target.cfg");
        const QString link = dir->PathOf("link.cfg");
        WriteBytes(target, "old\r\n");
        QVERIFY(
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(QFile::link(target, link));
        TextFileWriter writer(link);
        writer.WriteLine(QStringLiteral("new"));
        writer.Commit();
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(ReadBytes(target), QByteArray("new\r\n"));
        const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(target) & modeBits,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    }

    // Run by CTest inside its own mount namespace, with QUARN_SMALL_FS naming a tmpfs of a few
    // KiB; skipped where no such file system could be made.
    void aFullDiskKeepsTheOldFile_data() {
        QTest::addColumn<bool>("fillFirst");
        QTest::addColumn<int>("lines");
        // More than fits: a write fails on the way.
        QTest::newRow("fills up while writing") << false << 200;
        // A few lines wait in Qt's buffer, and only the final flush meets the full disk.
        QTest::newRow("full at the final flush") << true << 4;
    }
    void aFullDiskKeepsTheOldFile() {
        QFETCH(bool, fillFirst);
        QFETCH(int, lines);
        const QString smallFs = qEnvironmentVariable("QUARN_SMALL_FS");
        if (smallFs.isEmpty())
            QSKIP("no small file system to fill (needs root or unshare -rm)");
        const QString path = smallFs + QStringLiteral("/full.cfg");
        const QString filler = smallFs + QStringLiteral("/filler");
        const QByteArray before = "L1:462.5625,A\r\n";
        WriteBytes(path, before);
        if (fillFirst) {
            QFile fill(filler);
            QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            while (fill.write(QByteArray(512, 'f')) > 0) {
            }
        }
        bool raised = false;
        try {
            TextFileWriter writer(path);
            const QString line(1000, u'x');
            for (int i = 0; i < lines; ++i)
                writer.WriteLine(line);
            writer.Commit();
        } catch (const FileAccessError& error) {
            raised = true;
            QCOMPARE(error.code(), ENOSPC);
        }
        QFile::remove(filler);
        QVERIFY(raised);
        QCOMPARE(ReadBytes(path), before);
        QCOMPARE(QDir(smallFs).entryList(QDir::Files | QDir::Hidden), QStringList{"full.cfg"});
    }
};

QTEST_GUILESS_MAIN(TestTextFilePosix)
#include "test_TextFilePosix.moc"
