// What the text-file layer does with what only POSIX systems have: pipes, owners, symbolic
// links and permission bits, and a file system that fills up (a small tmpfs).

#include "platform/Errors.h"
#include "platform/FilesSavedTogether.h"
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

    // In a folder that takes no new file, the file is written over in place, whole or not at
    // all: a disk that fills up on the way leaves the old content (the companion was cut at
    // 4,096 bytes, its old lines lost, and the log said both files were as they were), and of
    // two files saved together the one written first is put back.
    void aFullDiskInAFolderThatTakesNoFileKeepsTheOldFiles_data() {
        QTest::addColumn<bool>("fits");
        QTest::newRow("fills up on the way") << false;
        QTest::newRow("room enough") << true;
    }
    void aFullDiskInAFolderThatTakesNoFileKeepsTheOldFiles() {
        QFETCH(bool, fits);
        const QString smallFs = qEnvironmentVariable("QUARN_SMALL_FS");
        if (smallFs.isEmpty())
            QSKIP("no small file system to fill (needs root or unshare -rm)");
        const QString folder = smallFs + QStringLiteral("/closed");
        const QString list = folder + QStringLiteral("/plan.cfg");
        const QString companion = list + QStringLiteral(".channels");
        const QString filler = smallFs + QStringLiteral("/filler");
        QVERIFY(QDir().mkpath(folder));
        const QByteArray oldList = "L1:462.5625,A\r\n";
        const QByteArray oldCompanion = QByteArray(3000, 'c') + "\r\n";
        WriteBytes(list, oldList);
        WriteBytes(companion, oldCompanion);
        // The folder is closed to the one saving: root gives the files to another user and
        // saves as that user.
        const uid_t saver = geteuid() == 0 ? 65534 : geteuid();
        for (const QString& path : {list, companion})
            QCOMPARE(chown(QFile::encodeName(path).constData(), saver, saver), 0);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup |
                                                  QFile::ReadOther | QFile::ExeOther));
        const auto reopen = qScopeGuard([&] {
            QFile::remove(filler);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        QFile fill(filler);
        QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (fill.write(QByteArray(512, 'f')) > 0) {
        }
        if (fits)
            fill.resize(0);
        fill.close();

        const QByteArray newCompanion = QByteArray(2000, 'n') + "\r\n"; // fits in the old space
        const QByteArray newList = QByteArray(fits ? 200 : 20000, 'L') + "\r\n";
        QString failure;
        {
            const bool asAnother = geteuid() != saver;
            // The real user too, which is whom the system's access checks ask of; the saved one
            // stays root, to come back.
            if (asAnother)
                QCOMPARE(setresuid(saver, saver, 0), 0);
            try {
                FilesSavedTogether files;
                files.Write(list, newList);
                files.Write(companion, newCompanion);
                files.Commit();
            } catch (const QuarnError& error) {
                failure = error.message();
            }
            if (asAnother)
                QCOMPARE(setresuid(0, 0, 0), 0);
        }
        if (fits) {
            QCOMPARE(failure, QString());
            QCOMPARE(ReadBytes(list), newList);
            QCOMPARE(ReadBytes(companion), newCompanion); // shorter than before: no old tail
            return;
        }
        QVERIFY2(failure.contains(QStringLiteral("No space left on device")), qPrintable(failure));
        QCOMPARE(ReadBytes(list), oldList);
        QCOMPARE(ReadBytes(companion), oldCompanion);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"plan.cfg", "plan.cfg.channels"}));
    }
};

QTEST_GUILESS_MAIN(TestTextFilePosix)
#include "test_TextFilePosix.moc"
