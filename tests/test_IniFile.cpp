// The settings file's INI layer.

#include "platform/Errors.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <memory>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "TestFiles.h"

using TestSupport::ReadBytes;
using TestSupport::WriteBytes;

class TestIniFile : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QString path;

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        path = dir->filePath("Settings.ini");
    }

    void missingThingsGiveTheDefault() {
        const IniFile missing(path);
        QCOMPARE(missing.ReadInteger("FORM", "Left", 17), 17);
        QCOMPARE(missing.ReadString("OPTIONS", "SettingsFN", "dflt"), QStringLiteral("dflt"));
        QVERIFY(!QFile::exists(path)); // reading does not make the file
        WriteBytes(path, "[FORM]\nTop=5\n");
        const IniFile ini(path);
        QCOMPARE(ini.ReadInteger("FORM", "Left", 17), 17);
        QCOMPARE(ini.ReadInteger("OTHER", "Top", 17), 17);
        QCOMPARE(ini.ReadInteger("form", "TOP", 17), 5); // names match in any letter case
    }

    void integers_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("decimal") << QByteArray("768") << 768;
        QTest::newRow("negative") << QByteArray("-1280") << -1280;
        QTest::newRow("hexadecimal") << QByteArray("0x300") << 768;
        QTest::newRow("hexadecimal upper") << QByteArray("0X1F") << 31;
        QTest::newRow("0x alone") << QByteArray("0x") << -7;
        QTest::newRow("letters") << QByteArray("abc") << -7;
        QTest::newRow("spaces around") << QByteArray("  42  ") << 42;
        QTest::newRow("too large") << QByteArray("99999999999") << -7;
        QTest::newRow("empty") << QByteArray("") << -7;
        QTest::newRow("trailing text") << QByteArray("12px") << -7;
    }
    void integers() {
        QFETCH(QByteArray, value);
        QFETCH(int, expected);
        WriteBytes(path, "[FORM]\r\nWidth=" + value + "\r\n");
        QCOMPARE(IniFile(path).ReadInteger("FORM", "Width", -7), expected);
    }

    void anyPathReadsBackAsWritten_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "/home/u/Documents/Quarn_RadioFreq.cfg";
        QTest::newRow("spaces") << "/home/u/My Plans/a b.cfg";
        QTest::newRow("equals and semicolon") << "/home/u/a=b;c.cfg";
        QTest::newRow("bracket") << "[FORM]/x.cfg";
        QTest::newRow("non-ASCII") << QString::fromUtf8("/home/jürgen/Frequenzen/Kanäle ✓.cfg");
        QTest::newRow("blanks at both ends") << "  /home/u/x.cfg\t ";
        QTest::newRow("in quotes") << "\"/home/u/x.cfg\"";
        QTest::newRow("one quote") << "\"/home/u/x.cfg";
        QTest::newRow("empty") << "";
        QTest::newRow("hash") << "#/x.cfg";
        QTest::newRow("carriage return inside") << "/home/u/a\rb.cfg";
        QTest::newRow("carriage return at the end") << "/home/u/ab.cfg\r";
    }
    void anyPathReadsBackAsWritten() {
        QFETCH(QString, value);
        IniFile ini(path);
        ini.WriteString("OPTIONS", "SettingsFN", value);
        ini.WriteInteger("FORM", "Left", 3);
        QCOMPARE(ini.ReadString("OPTIONS", "SettingsFN", "default"), value);
        ini.Commit();
        const IniFile again(path);
        QCOMPARE(again.ReadString("OPTIONS", "SettingsFN", "default"), value);
        QCOMPARE(again.ReadInteger("FORM", "Left", 0), 3);
    }

    void longValuesAreCut() {
        IniFile ini(path);
        ini.WriteString("OPTIONS", "SettingsFN", QString(5000, u'x'));
        ini.Commit();
        QCOMPARE(IniFile(path).ReadString("OPTIONS", "SettingsFN", {}).size(), 2047);
    }

    // Sections and keys are added in the order written, with the file's own line ends; nothing
    // reaches the file before Commit.
    void inOrderAndOnlyAtCommit() {
        WriteBytes(path, "; mine");
        IniFile ini(path);
        ini.WriteInteger("FORM", "Left", -8);
        ini.WriteInteger("FORM", "Top", 0);
        ini.WriteInteger("FORM", "Width", 535);
        ini.WriteInteger("FORM", "Height", 435);
        ini.WriteString("OPTIONS", "SettingsFN", "/home/u/x.cfg");
        QCOMPARE(ini.ReadInteger("FORM", "Width", 0), 535);
        QCOMPARE(ReadBytes(path), QByteArray("; mine"));
        ini.Commit();
        QCOMPARE(ReadBytes(path), QByteArray("; mine\n[FORM]\nLeft=-8\nTop=0\nWidth=535\n"
                                             "Height=435\n[OPTIONS]\nSettingsFN=/home/u/x.cfg\n"));
    }

    void everyOtherLineStaysAsItWas() {
        const QByteArray before = "; my settings\r\n"
                                  "[Extra]\r\n"
                                  "Colour = blue ; not a comment\r\n"
                                  "\r\n"
                                  "[form]\r\n"
                                  "  LEFT = 12\r\n"
                                  "# kept\r\n"
                                  "Width=0x300\r\n"
                                  "\r\n"
                                  "[Tail]\r\n"
                                  "x=1";
        WriteBytes(path, before);
        IniFile ini(path);
        ini.WriteInteger("FORM", "Left", 40);
        ini.WriteInteger("FORM", "Height", 500);
        ini.WriteString("OPTIONS", "SettingsFN", "/p.cfg");
        ini.Commit();
        QCOMPARE(ReadBytes(path), QByteArray("; my settings\r\n"
                                             "[Extra]\r\n"
                                             "Colour = blue ; not a comment\r\n"
                                             "\r\n"
                                             "[form]\r\n"
                                             "Left=40\r\n"
                                             "# kept\r\n"
                                             "Width=0x300\r\n"
                                             "Height=500\r\n"
                                             "\r\n"
                                             "[Tail]\r\n"
                                             "x=1\r\n"
                                             "[OPTIONS]\r\n"
                                             "SettingsFN=/p.cfg\r\n"));
        QCOMPARE(ini.ReadInteger("FORM", "Width", 0), 768);
        QCOMPARE(ini.ReadString("Extra", "colour", {}), QStringLiteral("blue ; not a comment"));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"Settings.ini"}); // no temporary file left
    }

    void failedWritesRaise_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("folder missing") << "missing/Settings.ini";
        QTest::newRow("read-only file") << "readonly.ini";
        QTest::newRow("a directory") << "adir";
        QTest::newRow("a line feed in the value") << "linefeed.ini";
    }
    void failedWritesRaise() {
        QFETCH(QString, where);
        const QString target = dir->filePath(where);
        if (where == "readonly.ini") {
            WriteBytes(target, "[FORM]\nLeft=1\n");
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup));
        }
        if (where == "adir")
            QVERIFY(QDir().mkpath(target));
        IniFile ini(target);
        try {
            if (where == "linefeed.ini")
                ini.WriteString("OPTIONS", "SettingsFN", "/home/u/two\nlines.cfg");
            else
                ini.WriteInteger("FORM", "Left", 2);
            ini.Commit();
            QFAIL("no error raised");
        } catch (const IniWriteError& error) {
            QCOMPARE(error.message(), QStringLiteral("Unable to write to ") + target);
        }
        if (where == "linefeed.ini")
            QVERIFY(!QFile::exists(target)); // nothing written
        if (where == "readonly.ini") {
            QCOMPARE(ReadBytes(target), QByteArray("[FORM]\nLeft=1\n"));
            QCOMPARE(IniFile(target).ReadInteger("FORM", "Left", 0), 1); // reading still works
        }
    }

    // A file is written back in the encoding it was found in (Notepad's "Unicode" is UTF-16
    // with a byte-order mark), every line of another's kept.
    void encodingsAreKept_data() {
        QTest::addColumn<QByteArray>("encoding");
        QTest::newRow("UTF-8") << QByteArray("UTF-8");
        QTest::newRow("UTF-8 with BOM") << QByteArray("UTF-8 BOM");
        QTest::newRow("UTF-16 little-endian") << QByteArray("UTF-16LE");
        QTest::newRow("UTF-16 big-endian") << QByteArray("UTF-16BE");
    }
    void encodingsAreKept() {
        QFETCH(QByteArray, encoding);
        const auto encoded = [&encoding](const QString& text) {
            if (encoding == "UTF-8")
                return text.toUtf8();
            if (encoding == "UTF-8 BOM")
                return "\xEF\xBB\xBF" + text.toUtf8();
            QStringEncoder encoder(encoding == "UTF-16LE" ? QStringConverter::Utf16LE
                                                          : QStringConverter::Utf16BE,
                                   QStringConverter::Flag::WriteBom);
            return QByteArray(encoder(text));
        };
        WriteBytes(path,
                   encoded(QString::fromUtf8("[FORM]\r\nLeft=7\r\n[Meine]\r\nKanal=Grün\r\n")));
        IniFile ini(path);
        QCOMPARE(ini.ReadInteger("FORM", "Left", 0), 7);
        QCOMPARE(ini.ReadString("Meine", "Kanal", {}), QString::fromUtf8("Grün"));
        ini.WriteInteger("FORM", "Left", 12);
        ini.WriteString("OPTIONS", "SettingsFN", QString::fromUtf8("/home/jürgen/plan.cfg"));
        ini.Commit();
        QCOMPARE(ReadBytes(path),
                 encoded(QString::fromUtf8("[FORM]\r\nLeft=12\r\n[Meine]\r\nKanal=Grün\r\n"
                                           "[OPTIONS]\r\nSettingsFN=/home/jürgen/plan.cfg\r\n")));
    }

    // A file far larger than settings are is neither loaded nor rewritten.
    void aLargeFileIsLeftAlone() {
        const QByteArray large =
            "[FORM]\nLeft=7\n;" + QByteArray(IniFile::kLargestFile, 'x') + "\n";
        WriteBytes(path, large);
        IniFile ini(path);
        QVERIFY(ini.TooLarge());
        QCOMPARE(ini.ReadInteger("FORM", "Left", -1), -1);
        ini.WriteInteger("FORM", "Left", 12);
        ini.Commit();
        QCOMPARE(ReadBytes(path), large);
        WriteBytes(path, large.left(IniFile::kLargestFile)); // at the limit: read
        QCOMPARE(IniFile(path).ReadInteger("FORM", "Left", -1), 7);
    }

    // A file the program would not read back as it was is left as it is, and says why: one the
    // program's keys would push past the limit, or one whose encoding is not certain.
    void filesThatWouldNotComeBackAreLeftAlone_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        QByteArray atTheLimit = "[FORM]\nLeft=7\n;";
        atTheLimit += QByteArray(IniFile::kLargestFile - atTheLimit.size() - 1, 'x') + "\n";
        QTest::newRow("at the limit, pushed over it")
            << atTheLimit << "with the program's settings it would be larger than 1024 KiB";
        QTest::newRow("UTF-16 without a byte-order mark")
            << QByteArray("[\0F\0O\0R\0M\0]\0\n\0", 14) << "it holds NUL bytes";
        QTest::newRow("UTF-16 with a lone surrogate")
            << QByteArray("\xFF\xFE[\0F\0]\0\n\0;\0\x00\xD8\n\0", 16) << "a lone surrogate";
        QTest::newRow("UTF-16 with an odd last byte")
            << QByteArray("\xFF\xFE[\0F\0]\0\n\0;", 11) << "ends in half a character";
    }
    void filesThatWouldNotComeBackAreLeftAlone() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        WriteBytes(path, bytes);
        IniFile ini(path);
        ini.WriteString("OPTIONS", "SettingsFN", "/plans/plan.cfg");
        ini.Commit();
        QCOMPARE(ReadBytes(path), bytes);
        QVERIFY(ini.LeftAsItIs());
        QVERIFY2(ini.LeftAsItIs()->contains(why), qPrintable(*ini.LeftAsItIs()));
    }

    // Two instances closing at once: the second waits for the first's lock, then finds the
    // file changed and keeps the first's lines beside its own.
    void aSecondInstanceWaitsAndMerges() {
        WriteBytes(path, "[FORM]\nLeft=7\n");
        IniFile ini(path);
        ini.WriteInteger("FORM", "Left", 12);
        QLockFile otherInstance(path + ".lock");
        QVERIFY(otherInstance.tryLock());
        // A thread of Qt's own: under Wine, a std::thread that wrote the file crashed now and
        // then once it had ended (seen 2 of 3 runs).
        std::unique_ptr<QThread> closing(QThread::create([&ini] { ini.Commit(); }));
        closing->start();
        WriteBytes(path, "[FORM]\nLeft=7\n[Recent Files]\nFile1=/other/plan.cfg\n");
        otherInstance.unlock();
        closing->wait();
        QCOMPARE(ReadBytes(path),
                 QByteArray("[FORM]\nLeft=12\n[Recent Files]\nFile1=/other/plan.cfg\n"));
    }

    // What a write killed before its rename left beside the file is removed: only files of
    // the names the program's own writes make. A user's backups of any suffix stay (start-up
    // once removed Settings.ini.backup and Settings.ini.2024q1 as "leftover writes").
    void onlyTheProgramsOwnLeftoversAreRemoved() {
        const QString folder = QFileInfo(path).absolutePath() + '/';
        const QString name = QFileInfo(path).fileName();
        const QStringList own = {name + ".quarn-saving", name + ".quarn-saving.aB3xY9",
                                 name + ".quarn-replaced"};
        const QStringList users = {name + ".backup", name + ".2024q1", name + ".aB3xY9",
                                   name + ".keep", QString("Other.ini.quarn-saving")};
        WriteBytes(path, "[FORM]\nLeft=7\n");
        for (const QString& file : own + users)
            WriteBytes(folder + file, "x");
        const QStringList said = IniFile::Recover(path);
        QCOMPARE(said.size(), own.size());
        for (const QString& file : own)
            QVERIFY2(!QFileInfo::exists(folder + file), qPrintable(file));
        for (const QString& file : users)
            QVERIFY2(QFileInfo::exists(folder + file), qPrintable(file));
        QCOMPARE(ReadBytes(path), QByteArray("[FORM]\nLeft=7\n"));
    }

    // A lock another machine holds (a home on a network share, a machine renamed after a
    // crash) never holds the start up: what a killed write left waits for a later start. At
    // close the error says what holds the write.
    void aLockOfAnotherHostIsNamed() {
        WriteBytes(path, "[FORM]\nLeft=7\n");
        WriteBytes(path + ".lock", "4242\nquarn-radiochannel\nother-host\n");
        WriteBytes(path + ".quarn-saving", "x");
        QVERIFY(IniFile::Recover(path).isEmpty());
        QVERIFY(QFileInfo::exists(path + ".quarn-saving"));
        IniFile ini(path);
        ini.WriteInteger("FORM", "Left", 12);
        try {
            ini.Commit();
            QFAIL("the write went through a held lock");
        } catch (const IniWriteError& error) {
            QVERIFY2(error.message().startsWith("Unable to write to " + path + ": "),
                     qPrintable(error.message()));
            QVERIFY2(error.message().contains(
                         "Settings.ini.lock is held by quarn-radiochannel (process 4242 on "
                         "other-host)"),
                     qPrintable(error.message()));
        }
        QCOMPARE(ReadBytes(path), QByteArray("[FORM]\nLeft=7\n"));
    }

    // Where the lock goes stands no file (a named pipe held the start up for ever): the start
    // says so and goes on, and the write at close says what holds it.
    void whatIsNoLockIsNamed_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
#ifdef Q_OS_UNIX
        QTest::newRow("a named pipe") << "pipe";
#endif
    }
    void whatIsNoLockIsNamed() {
        QFETCH(QString, kind);
        WriteBytes(path, "[FORM]\nLeft=7\n");
        const QString lock = path + ".lock";
#ifdef Q_OS_UNIX
        if (kind == "pipe")
            QCOMPARE(mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
#endif
        if (kind == "folder")
            QVERIFY(QDir().mkpath(lock));
        const QStringList said = IniFile::Recover(path);
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains("Settings.ini.lock is not a lock file"),
                 qPrintable(said.first()));
        IniFile ini(path);
        QCOMPARE(ini.ReadInteger("FORM", "Left", 0), 7);
        ini.WriteInteger("FORM", "Left", 12);
        try {
            ini.Commit();
            QFAIL("written without a lock");
        } catch (const IniWriteError& error) {
            QVERIFY2(error.message().contains("Settings.ini.lock is not a lock file"),
                     qPrintable(error.message()));
        }
        QCOMPARE(ReadBytes(path), QByteArray("[FORM]\nLeft=7\n"));
        if (kind == "folder")
            QVERIFY(QDir().rmdir(lock));
        else
            QVERIFY(QFile::remove(lock));
    }

    // Lines added by hand while the program ran stay: the file is read again before Commit.
    void handEditsMadeMeanwhileStay() {
        WriteBytes(path, "[FORM]\nLeft=7\n");
        IniFile ini(path);
        ini.WriteInteger("FORM", "Left", 12);
        WriteBytes(path, "[FORM]\nLeft=7\n[Mine]\nadded=while running\n");
        ini.Commit();
        QCOMPARE(ReadBytes(path), QByteArray("[FORM]\nLeft=12\n[Mine]\nadded=while running\n"));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "test_IniFile.moc"
