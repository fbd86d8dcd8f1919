// One line of the frequency list file, read and written.

#include "Errors.h"
#include "FreqList.h"

#include <QLocale>
#include <QtTest>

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

    void fileNumbersIgnoreTheLocale() {
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        QCOMPARE(FreqList::FormatLine(1, 462.5625L), QStringLiteral("L1:462.5625,A"));
        const auto assignment = FreqList::ParseLine(QStringLiteral("L1:462.5625,A"));
        QVERIFY(assignment);
        QCOMPARE(double(assignment->megahertz), 462.5625);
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
