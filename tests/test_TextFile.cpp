// Reading line by line and replacing a file atomically, on every system (the POSIX-only cases
// are in test_TextFilePosix.cpp).

#include "platform/ByteSearch.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include "PeakMemory.h"
#include "TestFiles.h"

using TestSupport::PeakResidentKiB;
using TestSupport::ReadBytes;
using TestSupport::ScratchDir;
using TestSupport::WriteBytes;
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#endif

namespace {

// The codes each system gives for the failures below.
struct SystemCodes {
    int fileNotFound, folderNotFound, isAFolder, accessDenied;
};
#ifdef Q_OS_WIN
constexpr SystemCodes kCodes{ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED,
                             ERROR_ACCESS_DENIED};
#else
constexpr SystemCodes kCodes{ENOENT, ENOENT, EISDIR, EACCES};
#endif

QStringList ReadAllLines(const QString& path,
                         TextFileReader::LineEnds ends = TextFileReader::LineEnds::LineFeed) {
    TextFileReader reader(path, nullptr, ends);
    QStringList lines;
    while (!reader.AtEnd())
        lines << reader.ReadLine();
    return lines;
}

} // namespace

class TestTextFile : public QObject {
    Q_OBJECT
    std::unique_ptr<ScratchDir> dir; // a fresh folder for each test

    QStringList FolderEntries() const {
        return QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

private slots:
    void init() { dir = std::make_unique<ScratchDir>(); }

    // Eight bytes at a time, the searches answer what the plain loops answer, from every start
    // and at every length: bytes next to the one searched for (a borrow would find a byte one
    // above it after it), high bytes, and the byte in the last place of a word or past it.
    void byteSearchIsThePlainLoop_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("CHIRP's tail") << QByteArray("5.00,,,-1,-,-,,,,x,+,\x80,\xFF,,");
        QTest::newRow("line ends") << QByteArray("ab\x0B\r\x0E\n\x0C\r\n\x0D\x0A\xE0\x8A\x8D");
        QTest::newRow("none") << QByteArray("abcdefghijklmnopqrstuvw");
        QTest::newRow("all") << QByteArray(",,,,,,,,,,,,,,,,,\n\n\n\n\n\n\n\n\r");
    }
    void byteSearchIsThePlainLoop() {
        QFETCH(QByteArray, bytes);
        const char* const data = bytes.constData();
        for (qsizetype start = 0; start <= bytes.size(); ++start)
            for (qsizetype end = start; end <= bytes.size(); ++end) {
                const char* first = std::find_if(data + start, data + end,
                                                 [](char c) { return c == '\n' || c == '\r'; });
                QCOMPARE(ByteSearch::FirstOf(data + start, data + end, '\n', '\r'), first);
                QCOMPARE(ByteSearch::CountOf(data + start, data + end, ','),
                         qsizetype(std::count(data + start, data + end, ',')));
            }
    }

    void lineEnds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("last line without end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("lone CR dropped") << QByteArray("a\rb\r\nc") << QStringList{"ab", "c"};
        QTest::newRow("blank lines kept") << QByteArray("\n\r\nx\n") << QStringList{"", "", "x"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("NUL inside")
            << QByteArray("a\0b\n", 4) << QStringList{QString("a") + QChar(0) + "b"};
    }
    void lineEnds() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        WriteBytes(dir->PathOf("lines.txt"), bytes);
        QCOMPARE(ReadAllLines(dir->PathOf("lines.txt")), lines);
    }

    // With any line end, as a CSV is read: a CR alone ends a line too, CR LF is one line end,
    // also where the CR ends one block and the LF begins the next or ends a long line.
    void anyLineEnds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("carriageReturnLineEnds");
        QTest::newRow("CR alone") << QByteArray("a\rb\r") << QStringList{"a", "b"} << 2;
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"}
                               << 1;
        QTest::newRow("blank lines") << QByteArray("\r\r\nx") << QStringList{"", "", "x"} << 1;
        const qsizetype block = TextFileReader::kBlockBytes;
        // The first read takes the buffer's 2 MiB: the CR of line 699,051 is its last byte.
        QTest::newRow("CR LF across reads") << QByteArray("x\r\n").repeated(700000)
                                            << QStringList(700000, QStringLiteral("x")) << 0;
        const QString kept(TextFileReader::kKeptLineBytes, u'x');
        QTest::newRow("a long line ended by a CR") << QByteArray(3 * block, 'x') + "\rnext\r\nlast"
                                                   << QStringList{kept, "next", "last"} << 1;
    }
    void anyLineEnds() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(int, carriageReturnLineEnds);
        WriteBytes(dir->PathOf("lines.csv"), bytes);
        TextFileReader reader(dir->PathOf("lines.csv"), nullptr, TextFileReader::LineEnds::Any);
        QStringList read;
        while (!reader.AtEnd())
            read << reader.ReadLine();
        QCOMPARE(read, lines);
        QCOMPARE(reader.CarriageReturnLineEnds(), qint64(carriageReturnLineEnds));
    }

    // Of a line longer than any list line, the first megabyte is kept and the rest read past.
    void aVeryLongLineKeepsItsFirstMegabyte() {
        const QByteArray longLine = "start" + QByteArray(3 * 1024 * 1024, 'x');
        WriteBytes(dir->PathOf("long.txt"), longLine + "\r\nend");
        const QStringList lines = ReadAllLines(dir->PathOf("long.txt"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.first().size(), TextFileReader::kKeptLineBytes);
        QVERIFY(lines.first().startsWith(QStringLiteral("startxxx")));
        QCOMPARE(lines.last(), QStringLiteral("end"));
    }

    void readingStreamsInBoundedMemory() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer keeps freed memory in quarantine: resident size says nothing here");
#endif
        const QString path = dir->PathOf("big.txt");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray line = "; " + QByteArray(4094, 'c') + "\r\n";
            for (int i = 0; i < 64 * 256; ++i) // 64 MiB
                QCOMPARE(file.write(line), line.size());
        }
        const long before = PeakResidentKiB();
        TextFileReader reader(path);
        qint64 count = 0;
        while (!reader.AtEnd()) {
            reader.ReadLine();
            ++count;
        }
        QCOMPARE(count, qint64(64 * 256));
        QVERIFY2(PeakResidentKiB() - before < 16 * 1024,
                 qPrintable(QStringLiteral("peak grew by %1 KiB").arg(PeakResidentKiB() - before)));
        QFile::remove(path);
    }

    // The progress hears of each block, up to the file's size, and can stop the reading.
    void progressFollowsTheBlocksAndCanStop_data() {
        QTest::addColumn<int>("stopAfter"); // blocks; 0: never
        QTest::newRow("read to the end") << 0;
        QTest::newRow("stopped at the first block") << 1;
        QTest::newRow("stopped at the second block") << 2;
    }
    void progressFollowsTheBlocksAndCanStop() {
        QFETCH(int, stopAfter);
        const QString path = dir->PathOf("blocks.txt");
        const QByteArray line = "L1:462.5625,A\r\n";
        WriteBytes(path, line.repeated(5 * TextFileReader::kBlockBytes / line.size()));
        const qint64 size = QFileInfo(path).size();
        QList<qint64> reports;
        TextFileReader reader(path, [&](qint64 bytesRead, qint64 fileSize) {
            if (fileSize != size)
                return false;
            reports << bytesRead;
            return stopAfter == 0 || reports.size() < stopAfter;
        });
        qint64 lines = 0;
        while (!reader.AtEnd()) {
            const QString text = reader.ReadLine();
            // Once stopped, the line cut short is no line at all.
            QCOMPARE(text, reader.Stopped() ? QString() : QStringLiteral("L1:462.5625,A"));
            ++lines;
        }
        QVERIFY(!reports.isEmpty());
        QVERIFY(std::is_sorted(reports.begin(), reports.end()));
        if (stopAfter == 0) {
            QVERIFY(!reader.Stopped());
            QCOMPARE(reports.last(), size);
            QCOMPARE(lines, size / line.size());
        } else {
            QVERIFY(reader.Stopped());
            QCOMPARE(reports.size(), stopAfter);
            QVERIFY(lines < size / line.size());
        }
    }

    // A failure names the file and carries the system's own code and words for it, as the user
    // would look them up.
    void failuresCarryTheSystemError_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("code");
        QTest::newRow("missing file") << "missing.cfg" << false << kCodes.fileNotFound;
        QTest::newRow("missing folder") << "nowhere/x.cfg" << false << kCodes.folderNotFound;
        QTest::newRow("a folder") << "." << false << kCodes.isAFolder;
        QTest::newRow("write into a missing folder")
            << "nowhere/x.cfg" << true << kCodes.folderNotFound;
        QTest::newRow("write a read-only file") << "read-only.cfg" << true << kCodes.accessDenied;
    }
    void failuresCarryTheSystemError() {
        QFETCH(QString, name);
        QFETCH(bool, write);
        QFETCH(int, code);
        const QString path = QDir::toNativeSeparators(dir->PathOf(name));
        WriteBytes(dir->PathOf("read-only.cfg"), "kept\r\n");
        QVERIFY(QFile::setPermissions(dir->PathOf("read-only.cfg"), QFile::ReadOwner));
        try {
            if (write)
                TextFileWriter writer(path);
            else
                TextFileReader reader(path);
            QFAIL("no error raised");
        } catch (const FileAccessError& error) {
            QCOMPARE(error.code(), code);
            QVERIFY2(error.message().contains(path), qPrintable(error.message()));
            QVERIFY2(error.message().endsWith(QStringLiteral("(system error %1)").arg(code)),
                     qPrintable(error.message()));
        }
        QCOMPARE(ReadBytes(dir->PathOf("read-only.cfg")), QByteArray("kept\r\n"));
        QVERIFY(QFile::setPermissions(dir->PathOf("read-only.cfg"),
                                      QFile::ReadOwner | QFile::WriteOwner));
    }

    void writerWritesCrLfAndReplacesWhenCommitted() {
        const QString path = dir->PathOf("out.cfg");
        WriteBytes(path, "old content\r\n");
        {
            TextFileWriter writer(path);
            writer.WriteLine(QStringLiteral("L1:462.5625,A"));
            writer.WriteLine(QStringLiteral("H9:467.7125,A"));
            QCOMPARE(ReadBytes(path), QByteArray("old content\r\n")); // untouched until commit
            writer.Commit();
        }
        QCOMPARE(ReadBytes(path), QByteArray("L1:462.5625,A\r\nH9:467.7125,A\r\n"));
        QCOMPARE(FolderEntries(), QStringList{"out.cfg"});
    }

    void writerWithoutCommitLeavesTheOldFile() {
        const QString path = dir->PathOf("keep.cfg");
        WriteBytes(path, "keep me\r\n");
        {
            TextFileWriter writer(path);
            writer.WriteLine(QStringLiteral("half"));
        }
        QCOMPARE(ReadBytes(path), QByteArray("keep me\r\n"));
        QVERIFY(!FolderEntries().join(',').contains("half"));
        QCOMPARE(FolderEntries().filter("keep").size(), 1); // no temporary file left
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "test_TextFile.moc"
