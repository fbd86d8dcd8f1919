// One line of the frequency list file, read and written.

#include "formats/listfile/FreqList.h"
#include "platform/Errors.h"
#include "platform/uUtility.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include "TestEntries.h"
#include "TestFiles.h"

using namespace TestSupport;

class TestFreqList : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }

    void parseLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("channel"); // 0: the line sets nothing
        QTest::addColumn<double>("megahertz");
        QTest::newRow("L1") << "L1:462.5625,A" << 1 << 462.5625;
        QTest::newRow("lower-case flag") << "M1:462.5625,a" << 10 << 462.5625;
        QTest::newRow("H9") << "H9:462.5625,A" << 27 << 462.5625;
        QTest::newRow("no flag") << "L1:462.5625" << 0 << 0.0;
        QTest::newRow("inactive") << "L1:462.5625,I" << 0 << 0.0;
        QTest::newRow("space before the comma") << "L1:462.5625 ,A" << 0 << 0.0;
        QTest::newRow("space after the colon") << "L1: 462.5625,A" << 1 << 462.5625;
        QTest::newRow("space for the comma") << "L1:462.5625 A" << 1 << 462.5625;
        QTest::newRow("tab for the comma") << "L1:462.5625\tA" << 1 << 462.5625;
        QTest::newRow("lower-case bank") << "m3:462.5625,A" << 3 << 462.5625;
        QTest::newRow("other bank letter") << "X3:462.5625,A" << 3 << 462.5625;
        QTest::newRow("L10 is channel 10") << "L10:462.5625,A" << 10 << 462.5625;
        QTest::newRow("M0 is channel 9") << "M0:462.5625,A" << 9 << 462.5625;
        QTest::newRow("H10 outside") << "H10:462.5625,A" << 0 << 0.0;
        QTest::newRow("L0 outside") << "L0:462.5625,A" << 0 << 0.0;
        QTest::newRow("below 100") << "L1:99.5,A" << 0 << 0.0;
        QTest::newRow("too small is 0, not an error") << "L1:1e-5000,A" << 0 << 0.0;
        QTest::newRow("channel tested first") << "L0:abc,A" << 0 << 0.0;
        QTest::newRow("channel not a number") << "Lx:462.5625,A" << 0 << 0.0;
        QTest::newRow("two decimals") << "L1:462.56,A" << 1 << 462.56;
        QTest::newRow("bounds") << "L2:800,A" << 2 << 800.0;
        QTest::newRow("blank line") << "   \t " << 0 << 0.0;
        QTest::newRow("empty line") << "" << 0 << 0.0;
        QTest::newRow("comment") << "  ; L1:462.5625,A" << 0 << 0.0;
        QTest::newRow("trimmed") << "\t L4:462.5625,A \x01" << 4 << 462.5625;
        QTest::newRow("comma decimal is cut") << "L1:462,5625,A" << 0 << 0.0;
        QTest::newRow("grouping cuts the value") << "L1:1,000.5,A" << 0 << 0.0;
    }
    void parseLine() {
        QFETCH(QString, line);
        QFETCH(int, channel);
        QFETCH(double, megahertz);
        const auto assignment = FreqList::ParseLine(line);
        QCOMPARE(assignment.has_value(), channel != 0);
        if (assignment) {
            QCOMPARE(assignment->channel, channel);
            QCOMPARE(double(assignment->megahertz), megahertz);
        }
    }

    void badFrequencyRaises_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("token");
        QTest::newRow("letters") << "L1:abc,A"
                                 << "abc";
        QTest::newRow("empty token") << "L1:,A"
                                     << "";
        QTest::newRow("bank H alone") << "H"
                                      << "";
        QTest::newRow("bank M alone") << "M"
                                      << "";
    }
    void badFrequencyRaises() {
        QFETCH(QString, line);
        QFETCH(QString, token);
        try {
            FreqList::ParseLine(line);
            QFAIL("no error raised");
        } catch (const ConversionError& error) {
            QCOMPARE(error.message(),
                     QStringLiteral("'%1' is not a valid floating point value").arg(token));
        }
    }

    // The quick reading of a line's bytes decides the plain lines nearly every file holds, and
    // whatever it decides is what Parse says of the same line.
    void quickReadingAgreesWithParse_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("quick"); // decided without Parse
        QTest::newRow("plain") << QByteArray("L1:462.5625,A") << true;
        QTest::newRow("lower-case flag") << QByteArray("H9:464.5500,a") << true;
        QTest::newRow("comment") << QByteArray("  ; L1:462.5625,A") << true;
        QTest::newRow("blank") << QByteArray(" \t\x01 ") << true;
        QTest::newRow("NUL is blank") << QByteArray("\0L2:462.5,A\0", 13) << true;
        QTest::newRow("L10") << QByteArray("L10:462.1250,A") << true;
        QTest::newRow("leading zeros") << QByteArray("M0003:0462.5,A") << true;
        QTest::newRow("other bank") << QByteArray("x3:462.5,A") << true;
        QTest::newRow("spaces around") << QByteArray("\t L 4 : 462.5625 A \x01") << true;
        QTest::newRow("tab for the comma") << QByteArray("L1:462.5625\tA") << true;
        QTest::newRow("tab, then a comma") << QByteArray("L1:462.5625\tA,") << false;
        QTest::newRow("comma, then a space") << QByteArray("L1:462.5625,A x") << false;
        QTest::newRow("space before the comma") << QByteArray("L1:462.5625 ,A") << true;
        QTest::newRow("no flag") << QByteArray("L1:462.5625") << true;
        QTest::newRow("inactive") << QByteArray("L1:462.5625,I") << true;
        QTest::newRow("whole number") << QByteArray("L1:462,A") << true;
        QTest::newRow("point, no decimals") << QByteArray("L1:462.,A") << true;
        QTest::newRow("channel outside") << QByteArray("H10:abc,A") << true;
        QTest::newRow("channel 0") << QByteArray("L0:462.5,A") << true;
        QTest::newRow("below the range") << QByteArray("L1:98.99999,A") << true;
        QTest::newRow("above the range") << QByteArray("L1:801,A") << true;
        QTest::newRow("far above") << QByteArray("L1:00012345.6,A") << true;
        QTest::newRow("lowest") << QByteArray("L1:100,A") << true;
        QTest::newRow("highest whole") << QByteArray("L1:799.99999999999999999999,A") << true;
        QTest::newRow("800 exactly") << QByteArray("L1:800.0000,A") << false;
        QTest::newRow("rounds down to 800") << QByteArray("L1:800.00000000000000000001,A") << false;
        QTest::newRow("past 800") << QByteArray("L1:800.0001,A") << false;
        QTest::newRow("rounds up to 100") << QByteArray("L1:99.999999999999999999999,A") << false;
        QTest::newRow("not a number") << QByteArray("L1:abc,A") << false;
        QTest::newRow("empty number") << QByteArray("L1:,A") << false;
        QTest::newRow("no colon") << QByteArray("L1") << false;
        QTest::newRow("sign") << QByteArray("L1:+462.5,A") << false;
        QTest::newRow("exponent") << QByteArray("L1:4.625e2,A") << false;
        QTest::newRow("leading point") << QByteArray("L1:.5,A") << false;
        QTest::newRow("quoted") << QByteArray("L1:\"462.5\",A") << false;
        QTest::newRow("quoted channel") << QByteArray("L'1':462.5,A") << false;
        QTest::newRow("hexadecimal channel") << QByteArray("L$1:462.5,A") << false;
        QTest::newRow("grouped channel") << QByteArray("L1,0:462.5,A") << false;
        QTest::newRow("ten-digit channel") << QByteArray("L0000000001:462.5,A") << false;
        QTest::newRow("not ASCII") << QByteArray("L1:462.5625,A \xC3\xA9") << false;
        QTest::newRow("invalid UTF-8") << QByteArray("\xFFL1:462.5625,A") << false;
        QTest::newRow("long number") << "L1:" + QByteArray(5000, '4') + ",A" << false;
        QTest::newRow("longest number") << "L1:" + QByteArray(4096, '4') + ",A" << true;
    }
    void quickReadingAgreesWithParse() {
        QFETCH(QByteArray, line);
        QFETCH(bool, quick);
        for (const char* locale : {"en_US", "de_DE", "fr_CH", "C"}) {
            QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
            const std::optional<FreqList::QuickLine> fast = FreqList::ParseQuick(line);
            QCOMPARE(fast.has_value(), quick);
            if (!fast)
                continue;
            const FreqList::ParsedLine parsed = FreqList::Parse(QString::fromLocal8Bit(line));
            QCOMPARE(int(fast->kind), int(parsed.kind));
            if (parsed.kind != FreqList::LineKind::Sets)
                continue;
            QCOMPARE(fast->channel, parsed.assignment.channel);
            const QString number =
                QString::fromLatin1(fast->megahertz.data(), qsizetype(fast->megahertz.size()));
            QVERIFY(uUtility::FileStrToFloat(number) == parsed.assignment.megahertz);
        }
    }

    void fileNumbersIgnoreTheLocale() {
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        QCOMPARE(FreqList::FormatLine(1, 462.5625L), QStringLiteral("L1:462.5625,A"));
        const auto assignment = FreqList::ParseLine(QStringLiteral("L1:462.5625,A"));
        QVERIFY(assignment);
        QCOMPARE(double(assignment->megahertz), 462.5625);
    }

    // The channel field is read as the frequency is, without the locale's thousands separator:
    // a file sets the same channels everywhere.
    void channelFieldIgnoresTheLocale_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en_US", "de_DE", "fr_FR", "C"})
            QTest::newRow(locale) << QString::fromLatin1(locale);
    }
    void channelFieldIgnoresTheLocale() {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        const auto comma = FreqList::ParseLine(QStringLiteral("L1,5:462.5625,A"));
        const auto point = FreqList::ParseLine(QStringLiteral("L2.7:467.7125,A"));
        QVERIFY(comma && point);
        QCOMPARE(comma->channel, 1);
        QCOMPARE(point->channel, 2);
    }

    // A whole file: the channels its lines set, and the report of the lines that set none.
    void read_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("channels"); // "channel=entry", in channel order
        QTest::addColumn<QStringList>("unused");   // "reason: count (first lines)"
        QTest::addColumn<int>("skipped");
        QTest::addColumn<int>("loneCarriageReturns");
        QTest::newRow("the later line wins")
            << QByteArray("L1:462.5625,A\r\nH9:467.7125,A\r\nL1:462.5875,A\r\n")
            << QStringList{"1=462.5875", "27=467.7125"} << QStringList{} << 0 << 0;
        QTest::newRow("an inactive line sets nothing, and wins nothing")
            << QByteArray("L1:462.5625,A\nL1:462.5875,I\nL2:462.6125\n")
            << QStringList{"1=462.5625"} << QStringList{"inactive: 2 (2, 3)"} << 0 << 0;
        QTest::newRow("channels outside 1..27")
            << QByteArray("L0:462.5625,A\nH10:462.5625,A\nM9:462.5625,A\nX99:1,A\n")
            << QStringList{"18=462.5625"} << QStringList{"channel outside 1-27: 3 (1, 2, 4)"} << 0
            << 0;
        QTest::newRow("reasons in the order met, five lines named")
            << QByteArray("L1:99,A\nL1:99,A\nL2:1,I\nL1:99,A\nL1:801,A\nL1:99,A\nL1:99,A\n"
                          "; note\n\n")
            << QStringList{}
            << QStringList{"frequency outside 100-800 MHz: 6 (1, 2, 4, 5, 6)", "inactive: 1 (3)"}
            << 2 << 0;
        QTest::newRow("old Mac line ends read as one line")
            << QByteArray("L1:462.5625,A\rL2:462.5875,A\rL3:462.6125,A\r")
            << QStringList{"1=462.5625"} << QStringList{} << 0 << 2;
    }
    void read() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, channels);
        QFETCH(QStringList, unused);
        QFETCH(int, skipped);
        QFETCH(int, loneCarriageReturns);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plan.cfg"));
        WriteBytes(path, content);
        FreqList::ReadResult read;
        QVERIFY(FreqList::Read(path, read));
        QStringList set;
        for (auto channel = read.channels.cbegin(); channel != read.channels.cend(); ++channel)
            set << QStringLiteral("%1=%2").arg(channel.key()).arg(channel.value());
        QCOMPARE(set, channels);
        QStringList reasons;
        for (const FreqList::ReadResult::Unused& kind : read.unused) {
            QStringList lines;
            for (const qint64 line : kind.firstLines)
                lines << QString::number(line);
            reasons << QStringLiteral("%1: %2 (%3)")
                           .arg(kind.reason)
                           .arg(kind.count)
                           .arg(lines.join(QStringLiteral(", ")));
        }
        QCOMPARE(reasons, unused);
        QCOMPARE(read.skipped, qint64(skipped));
        QCOMPARE(read.loneCarriageReturns, qint64(loneCarriageReturns));
        QCOMPARE(read.line, qint64(content.count('\n') + (content.endsWith('\n') ? 0 : 1)));
    }

    // A line whose frequency does not convert stops the read there; the caller learns which.
    void badNumberRaisesAndNamesItsLine() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plan.cfg"));
        WriteBytes(path, "L1:462.5625,A\r\nL2:462.5875, A\r\nL3:462.6125,A\r\n");
        FreqList::ReadResult read;
        QVERIFY_THROWS_EXCEPTION(ConversionError, FreqList::Read(path, read));
        QCOMPARE(read.line, qint64(2));
    }

    void writeTakesTheValidEntries() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plan.cfg"));
        QStringList entries = Padded({"462.5625", "abc", "", "99", "467.7125"});
        entries[26] = QStringLiteral("800");
        QCOMPARE(FreqList::Write(path, entries), QList<int>());
        QCOMPARE(ReadBytes(path),
                 QByteArray("L1:462.5625,A\r\nL5:467.7125,A\r\nH9:800.0000,A\r\n"));
    }

    // A line holds four decimals: the channels whose frequency needs more are told.
    void writeTellsWhatItRounded() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plan.cfg"));
        const QStringList entries = Padded({"446.00625", "462.56250", "446.01875", "462.5625001"});
        QCOMPARE(FreqList::Write(path, entries), QList<int>({1, 3, 4}));
        QCOMPARE(ReadBytes(path), QByteArray("L1:446.0063,A\r\nL2:462.5625,A\r\nL3:446.0187,A\r\n"
                                             "L4:462.5625,A\r\n"));
    }

    void formatLine_data() {
        QTest::addColumn<int>("channel");
        QTest::addColumn<double>("megahertz");
        QTest::addColumn<QString>("line");
        QTest::newRow("first") << 1 << 462.5625 << "L1:462.5625,A";
        QTest::newRow("last of L") << 9 << 100.0 << "L9:100.0000,A";
        QTest::newRow("first of M") << 10 << 800.0 << "M1:800.0000,A";
        QTest::newRow("last") << 27 << 467.7125 << "H9:467.7125,A";
        QTest::newRow("one decimal") << 19 << 462.5 << "H1:462.5000,A";
    }
    void formatLine() {
        QFETCH(int, channel);
        QFETCH(double, megahertz);
        QFETCH(QString, line);
        QCOMPARE(FreqList::FormatLine(channel, megahertz), line);
        const auto back = FreqList::ParseLine(line);
        QVERIFY(back);
        QCOMPARE(back->channel, channel);
    }
};

QTEST_GUILESS_MAIN(TestFreqList)
#include "test_FreqList.moc"
