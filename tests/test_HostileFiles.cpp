// Files nobody should have to open, opened by the plan document all the same: each gives its
// documented result or a clear error, never a crash or a hang, and the file stays as it was.

#include "document/PlanDocument.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "OddFiles.h"
#include "PeakMemory.h"
#include "PromptsDocumentFixture.h"
#include "TestEntries.h"
#include "TestFiles.h"
#include "TestProfile.h"

using namespace TestSupport;

namespace {

// How the system words a folder opened as a file.
#ifdef Q_OS_WIN
const char* const kFolderError = "\\(system error 5\\)$"; // access denied
#else
const char* const kFolderError = "Is a directory";
#endif

} // namespace

class TestHostileFiles : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProfile> profile;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PromptsDocumentFixture> fixture;

private slots:
    void init() {
        profile = std::make_unique<TestProfile>();
        dir = std::make_unique<QTemporaryDir>();
        fixture = std::make_unique<PromptsDocumentFixture>();
    }
    void cleanup() {
        fixture.reset();
        profile.reset();
    }

    void openHostileListFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");    // a pattern for the message; empty: none
        QTest::addColumn<QString>("channel1"); // what channel 1 holds afterwards
        QTest::addColumn<QString>("channel2");
        QByteArray garbage(50 * 1024 * 1024, '\0');
        QRandomGenerator random(20261216);
        for (char& byte : garbage)
            byte = char(random.bounded(256));
        QTest::newRow("binary garbage")
            << "file" << garbage << "^(|'.*' is not a valid floating point value)$"
            << "*"
            << "*";
        QTest::newRow("NUL inside a line")
            << "file" << QByteArray("L1:462.5625,A\0junk\r\nL2:463.0000,A\0\r\n", 33) << "^$"
            << "462.5625"
            << "463.0000";
        QTest::newRow("UTF-8 byte-order mark")
            << "file" << QByteArray("\xEF\xBB\xBFL1:462.5625,A\r\nL2:463.0000,A\r\n") << "^$"
            << "462.5625"
            << "463.0000";
        QTest::newRow("CR-only line ends are one line")
            << "file" << QByteArray("L1:462.5625,A\rL2:463.0000,A\r") << "^$"
            << "462.5625"
            << "";
        QTest::newRow("a 50 MB line") << "file"
                                      << (QByteArray("L1:462.5625,A") +
                                          QByteArray(50 * 1024 * 1024, 'x') + "\r\nL2:463.0000,A")
                                      << "^$"
                                      << "462.5625"
                                      << "463.0000";
        QTest::newRow("invalid UTF-8")
            << "file"
            << QByteArray("L1:462.5625,A\xff\xfe\r\n\xc3\x28L2:463.0000,A\r\nL2:46\xe2\x82,A")
            // The system's 8-bit text: UTF-8 on Linux, the ANSI code page on Windows.
            << "^'46" + QRegularExpression::escape(QString::fromLocal8Bit("\xe2\x82")) +
                   "' is not a valid floating point value$"
            << "462.5625"
            << "";
        // Each of these raises, and a read that raises changes nothing: the table, and the
        // current list file, stay as they were.
        const QByteArray plan = "L1:462.5625,A\r\nL2:%1\r\nL3:462.6125,A\r\n";
        const auto planWith = [&plan](const QByteArray& line) {
            return QByteArray(plan).replace("%1", line);
        };
        QTest::newRow("a space after the comma")
            << "file" << planWith("462.5875, A")
            << "^'462.5875,' is not a valid floating point value$"
            << ""
            << "";
        QTest::newRow("an unused channel")
            << "file" << planWith("unused,I") << "^'unused' is not a valid floating point value$"
            << ""
            << "";
        QTest::newRow("no frequency")
            << "file" << planWith(",A") << "^'' is not a valid floating point value$"
            << ""
            << "";
        QTest::newRow("not a number")
            << "file" << planWith("nan,A") << "^'nan' is not a valid floating point value$"
            << ""
            << "";
        QTest::newRow("a note after the flag")
            << "file" << QByteArray("L1:462.5625,A ; note\r\n")
            << "^'462.5625,A' is not a valid floating point value$"
            << ""
            << "";
        QTest::newRow("a token of 5,000 digits")
            << "file"
            << "L1:462.5625,A\r\nL2:" + QByteArray(5000, '4') + ",A\r\n"
            << "^'4{32}\\.\\.\\.' is not a valid floating point value$"
            << ""
            << "";
        // Removing a thousands separator searched the text again from its front after each one:
        // such a channel field froze the window for 25 s, and the second file for 500 s.
        QTest::newRow("a channel field of a million commas")
            << "file"
            << "L1:462.5625,A\r\nL" + QByteArray(1048000, ',') + ":462.5625,A\r\n"
            << "^$"
            << "462.5625"
            << "";
        QTest::newRow("20 lines of a letter and a million commas")
            << "file" << ("\xc3\xa9" + QByteArray(1048574, ',') + "\n").repeated(20) << "^$"
            << ""
            << "";
        QTest::newRow("3 GB without a line break") << "sparse" << QByteArray() << "^$"
                                                   << ""
                                                   << "";
        QTest::newRow("a directory") << "directory" << QByteArray() << kFolderError << ""
                                     << "";
        QTest::newRow("a named pipe") << "fifo" << QByteArray() << "Not a regular file"
                                      << ""
                                      << "";
        QTest::newRow("an unreadable file")
            << "unreadable" << QByteArray("L1:462.5625,A\r\n") << "Permission denied"
            << ""
            << "";
    }
    void openHostileListFile() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        QFETCH(QString, channel1);
        QFETCH(QString, channel2);
        const QString path = dir->filePath(QStringLiteral("hostile.cfg"));
        if (kind == "directory") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "sparse") { // truncate -s 3G: nothing but NUL bytes, on no disk
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(3LL * 1024 * 1024 * 1024));
        } else if (kind == "fifo") {
            if (!MakeNamedPipe(path))
                QSKIP("no named pipes in this file system");
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
        }
        if (kind == "unreadable") {
            if (!PermissionsCanDenyAccess())
                QSKIP("this process reads every file; run as another user to check this case");
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        }
        fixture->document.Edits().USAStandard();
        fixture->prompts.answer = path;

#if defined(__SANITIZE_ADDRESS__) // its quarantine keeps freed memory resident
        fixture->Run([this] { fixture->document.Open(); });
#else
        const long before = PeakResidentKiB();
        fixture->Run([this] { fixture->document.Open(); });
        QVERIFY2(PeakResidentKiB() - before < 20 * 1024,
                 qPrintable(QStringLiteral("peak grew by %1 KiB").arg(PeakResidentKiB() - before)));
#endif

        const QString message = fixture->prompts.reported.value(0);
        QVERIFY2(QRegularExpression(error).match(message).hasMatch(), qPrintable(message));
        QVERIFY(fixture->prompts.reported.size() <= 1);
        if (channel1 != "*") {
            // A file that could not be read to its end changes nothing; one that could replaced
            // the table and became the current list file.
            const bool read = message.isEmpty();
            QCOMPARE(fixture->document.Table().Entry(1),
                     read ? channel1 : QStringLiteral("461.0250"));
            QCOMPARE(fixture->document.Table().Entry(2),
                     read ? channel2 : QStringLiteral("461.0750"));
            QCOMPARE(fixture->document.ListFile(), read ? path : QString());
        }
        if (kind == "file" || kind == "unreadable") {
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QCOMPARE(ReadBytes(path), content); // reading never changes the file
        }
    }

    // Every file the program writes (the list file, a CHIRP CSV, the card as PDF, the card
    // printed to a file) is a regular file only: a pipe would freeze the window until something
    // read it. In a folder where no file can be made, a writable file is written in place. A
    // failed Save leaves the current list file as it was.
    void writeToHostileTarget_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");    // empty: written
        QTest::addColumn<QByteArray>("start"); // what the written file starts with
        const QList<std::pair<const char*, QByteArray>> outputs = {{"list", "L1:462.5625,A\r\n"},
                                                                   {"csv", "Location,"},
                                                                   {"pdf", "%PDF"},
                                                                   {"print", "%PDF"}};
        for (const auto& [output, start] : outputs) {
            QTest::addRow("%s to a named pipe", output) << output << "fifo"
                                                        << "Not a regular file" << start;
            QTest::addRow("%s to a socket", output) << output << "socket"
                                                    << "Not a regular file" << start;
            QTest::addRow("%s to a file in a read-only folder", output)
                << output << "read-only folder"
                << "" << start;
        }
    }
    void writeToHostileTarget() {
        QFETCH(QString, output);
        QFETCH(QString, kind);
        QFETCH(QString, error);
        QFETCH(QByteArray, start);
        const QString folder = dir->filePath(QStringLiteral("plans"));
        const QString path = folder + QStringLiteral("/plan.out");
        QVERIFY(QDir().mkpath(folder));
        if (kind == "fifo" && !MakeNamedPipe(path))
            QSKIP("no named pipes in this file system");
        if (kind == "socket" && !MakeSocketFile(path))
            QSKIP("no sockets in this file system");
        if (kind == "read-only folder") {
            if (!PermissionsCanDenyAccess())
                QSKIP("this process makes files in every folder; run as another user to check "
                      "this case");
            WriteBytes(path, "L1:100.0000,A\r\n");
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        fixture->document.Edits().ClearAll();
        fixture->document.Table().SetEntry(1, QStringLiteral("462.5625"));
        fixture->document.SetListFile(dir->filePath(QStringLiteral("before.cfg")));
        fixture->prompts.answer = path;
        fixture->prompts.print = [path](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        };
        const QMap<QString, const char*> commands = {{"list", "Save1"},
                                                     {"csv", "ExportChirp1"},
                                                     {"pdf", "ExportCard1"},
                                                     {"print", "PrintCard1"}};

        fixture->Trigger(commands.value(output));

        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (error.isEmpty()) {
            QVERIFY(fixture->prompts.reported.isEmpty());
            QVERIFY2(ReadBytes(path).startsWith(start), ReadBytes(path).left(40).constData());
            QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"plan.out"});
        } else {
            QCOMPARE(fixture->prompts.reported.size(), 1);
            QVERIFY2(fixture->prompts.reported.first().contains(error),
                     qPrintable(fixture->prompts.reported.first()));
            QVERIFY(!QFileInfo(path).isFile()); // still what it was
            QCOMPARE(fixture->StatusText().contains(QStringLiteral("printed")), false);
        }
        QCOMPARE(fixture->document.ListFile(), output == "list" && error.isEmpty()
                                                   ? path
                                                   : dir->filePath(QStringLiteral("before.cfg")));
    }

    // CHIRP CSV files made to hurt: huge fields, rows CHIRP reads. The file is written a row
    // at a time (header, then the row `count` times, then the tail), so that only the import
    // counts for memory. An import that takes no row changes nothing.
    void importHostileCsv_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QString>("error");       // a pattern for the message; empty: none
        QTest::addColumn<QStringList>("entries"); // the table afterwards
        QTest::addColumn<QString>("logged");      // a pattern one log line matches; or empty
        const QByteArray chirpHeader =
            "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
            "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,"
            "RPT2CALL,DVCODE\r\n";
        const QStringList before = Padded({"461.0250"});
        QTest::newRow("600 Locations of a million letters")
            << chirpHeader
            << QByteArray(1000000, 'A') +
                   ",L1,462.562500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n"
            << 600 << QByteArray() << "" << before
            << "^600 rows with a Location that is not a whole number from 0 to 2147483647: "
               "lines 2-65, \\.\\.\\.$";
        QTest::newRow("300 Frequencies of a million characters")
            << chirpHeader
            << "1,L1," + QByteArray(4000, '9') + QByteArray(996000, 'x') +
                   ",,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n"
            << 300 << QByteArray() << "" << before
            << "^300 rows with a frequency that is not a number: Locations 1, \\.\\.\\.$";
    }
    void importHostileCsv() {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, row);
        QFETCH(int, count);
        QFETCH(QByteArray, tail);
        QFETCH(QString, error);
        QFETCH(QStringList, entries);
        QFETCH(QString, logged);
        const QString path = dir->filePath(QStringLiteral("hostile.csv"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(header) == header.size());
            for (int written = 0; written < count; ++written)
                QVERIFY(file.write(row) == row.size());
            QVERIFY(file.write(tail) == tail.size());
        }
        fixture->document.Edits().ClearAll();
        fixture->document.Table().SetEntry(1, QStringLiteral("461.0250"));
        fixture->prompts.answer = path;
        qsizetype longestText = 0; // of what the preview shows
        fixture->prompts.choose = [&longestText](const RowsToTake& imported) {
            for (const RowToTake& shown : imported.rows)
                for (const QString& text :
                     {shown.location, shown.name, shown.frequency, shown.leftOut})
                    longestText = std::max(longestText, text.size());
            return std::optional<QList<int>>(imported.firstChoice);
        };

#if defined(__SANITIZE_ADDRESS__) // its quarantine keeps freed memory resident
        fixture->Trigger("ImportChirp1");
#else
        const long before = PeakResidentKiB();
        fixture->Trigger("ImportChirp1");
        QVERIFY2(PeakResidentKiB() - before < 20 * 1024,
                 qPrintable(QStringLiteral("peak grew by %1 KiB").arg(PeakResidentKiB() - before)));
#endif

        const QString message = fixture->prompts.reported.value(0);
        QVERIFY2(QRegularExpression(error.isEmpty() ? QStringLiteral("^$") : error)
                     .match(message)
                     .hasMatch(),
                 qPrintable(message));
        QCOMPARE(fixture->document.Table().Entries(), entries);
        if (!logged.isEmpty()) {
            const QRegularExpression pattern(logged);
            const QStringList lines = fixture->logs;
            QVERIFY2(
                std::any_of(lines.begin(), lines.end(),
                            [&](const QString& line) { return pattern.match(line).hasMatch(); }),
                qPrintable(lines.mid(0, 8).join(u'\n').left(2000)));
        }
        for (const QString& line : fixture->logs)
            QVERIFY2(line.size() < 2000, qPrintable(line.left(200)));
        QVERIFY2(longestText < 200, qPrintable(QString::number(longestText)));
    }
};

QTEST_MAIN(TestHostileFiles)
#include "test_HostileFiles.moc"
