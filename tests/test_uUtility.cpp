// The text and number helpers, under a "." decimal / "," thousands locale (en_US) and under a
// "," decimal / "." thousands locale (de_DE).

#include "platform/Errors.h"
#include "platform/uUtility.h"

#include <QLocale>
#include <QtTest>
#include <cmath>
#include <limits>

using namespace uUtility;

namespace {
void UseLocale(const QString& name) {
    QLocale::setDefault(QLocale(name));
}
} // namespace

class TestUtility : public QObject {
    Q_OBJECT
private slots:
    void init() { UseLocale(QStringLiteral("en_US")); }

    void separatorsFollowTheLocaleAtEveryCall() {
        QCOMPARE(LocaleDecimalSeparator(), QChar(u'.'));
        QCOMPARE(LocaleThousandSeparator(), QChar(u','));
        UseLocale(QStringLiteral("de_DE"));
        QCOMPARE(LocaleDecimalSeparator(), QChar(u','));
        QCOMPARE(LocaleThousandSeparator(), QChar(u'.'));
        QCOMPARE(SafeStrToFloat(QStringLiteral("462,5625"), 0), 462.5625L);
    }

    void charAt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QChar>("expected");
        QTest::newRow("first of empty") << QString() << 1 << QChar(u' ');
        QTest::newRow("past the end") << QStringLiteral("ab") << 3 << QChar(u' ');
        QTest::newRow("last") << QStringLiteral("ab") << 2 << QChar(u'b');
        QTest::newRow("first") << QStringLiteral("L1:") << 1 << QChar(u'L');
    }
    void charAt() {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QChar, expected);
        QCOMPARE(CharAt(text, index), expected);
        if (index == 1)
            QCOMPARE(FirstChar(text), expected);
    }

    void trimRemovesEveryControlCharacter() {
        QCOMPARE(Trim(QChar(0) + QStringLiteral("\t x y\r\n") + QChar(1)), QStringLiteral("x y"));
        QCOMPARE(Trim(QStringLiteral(" \t ")), QString());
        QCOMPARE(Trim(QString::fromUtf16(u"\u00a0a\u00a0")), QString::fromUtf16(u"\u00a0a\u00a0"));
    }

    void rangeTests_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("expected");
        QTest::newRow("upper bound") << 800.0 << 100.0 << 800.0 << true;
        QTest::newRow("bounds reversed") << 100.0 << 800.0 << 100.0 << true;
        QTest::newRow("just above") << 800.0001 << 100.0 << 800.0 << false;
        QTest::newRow("below") << 99.9999 << 100.0 << 800.0 << false;
        QTest::newRow("row 0") << 0.0 << 1.0 << 27.0 << false;
        QTest::newRow("row 28") << 28.0 << 1.0 << 27.0 << false;
        QTest::newRow("row 27") << 27.0 << 1.0 << 27.0 << true;
    }
    void rangeTests() {
        QFETCH(double, value);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, expected);
        QCOMPARE(InRangeF(value, a, b), expected);
        if (value == std::floor(value))
            QCOMPARE(InRangeI(qint64(value), qint64(a), qint64(b)), expected);
    }

    void rangeWithNaNIsFalse() {
        const long double nan = std::numeric_limits<long double>::quiet_NaN();
        QVERIFY(!InRangeF(nan, 100, 800));
        QVERIFY(!InRangeF(400, nan, 800));
        QVERIFY(!InRangeF(400, 100, nan));
        QCOMPARE(MinI(-5, 3), qint64(-5));
        QCOMPARE(MaxI(std::numeric_limits<qint64>::min(), 0), qint64(0));
    }

    void padding_data() {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("padded") << qint64(7) << 2 << QStringLiteral("07");
        QTest::newRow("already wide") << qint64(123) << 2 << QStringLiteral("123");
        QTest::newRow("exact") << qint64(27) << 2 << QStringLiteral("27");
        QTest::newRow("zeros before the sign") << qint64(-5) << 3 << QStringLiteral("0-5");
        QTest::newRow("64-bit") << qint64(-9223372036854775807LL) << 1
                                << QStringLiteral("-9223372036854775807");
    }
    void padding() {
        QFETCH(qint64, value);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(IntToStrZ(value, width), expected);
        QCOMPARE(PadZeros(QString::number(value), width), expected);
    }

    void nextToken_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("delims");
        QTest::addColumn<QStringList>("tokens"); // cut one after the other
        QTest::addColumn<QString>("rest");
        QTest::newRow("empty") << QString() << QString() << QStringList{QString()} << QString();
        QTest::newRow("blanks") << QStringLiteral(" \t ") << QString() << QStringList{QString()}
                                << QString();
        QTest::newRow("channel then frequency")
            << QStringLiteral("1:462.5625,A") << QStringLiteral(":")
            << QStringList{QStringLiteral("1")} << QStringLiteral("462.5625,A");
        QTest::newRow("frequency")
            << QStringLiteral("462.5625,A") << QStringLiteral(" ,\t")
            << QStringList{QStringLiteral("462.5625")} << QStringLiteral("A");
        QTest::newRow("padded with spaces") << QStringLiteral("  abc  ") << QString()
                                            << QStringList{QStringLiteral("abc")} << QString();
        QTest::newRow("empty field")
            << QStringLiteral("a,,b") << QStringLiteral(",")
            << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")} << QString();
        QTest::newRow("earlier delimiter of the set wins")
            << QStringLiteral("a,b c") << QStringLiteral(" ,") << QStringList{QStringLiteral("a,b")}
            << QStringLiteral("c");
        QTest::newRow("double quoted")
            << QStringLiteral("\"x y\",z") << QString() << QStringList{QStringLiteral("\"x y\"")}
            << QStringLiteral("z");
        QTest::newRow("single quoted")
            << QStringLiteral("'x y',z") << QString() << QStringList{QStringLiteral("\"x y\"")}
            << QStringLiteral("z");
        QTest::newRow("empty single quotes") << QStringLiteral("'',z") << QString()
                                             << QStringList{QString()} << QStringLiteral(",z");
        QTest::newRow("empty double quotes")
            << QStringLiteral("\"\",z") << QString() << QStringList{QStringLiteral("\"\"")}
            << QStringLiteral("z");
        QTest::newRow("unterminated quote") << QStringLiteral("\"abc, d") << QString()
                                            << QStringList{QStringLiteral("abc, d")} << QString();
        QTest::newRow("closing quote at the end")
            << QStringLiteral("\"ab\"") << QString() << QStringList{QStringLiteral("\"ab\"")}
            << QString();
        QTest::newRow("blank before the cut stays")
            << QStringLiteral("ab \t;c") << QStringLiteral(";")
            << QStringList{QStringLiteral("ab \t")} << QStringLiteral("c");
        QTest::newRow("leading delimiter") << QStringLiteral(",x") << QStringLiteral(",")
                                           << QStringList{QString()} << QStringLiteral("x");
        QTest::newRow("USA list") << QStringLiteral("461.0250,461.0750") << QStringLiteral(" ,;\t")
                                  << QStringList{QStringLiteral("461.0250"),
                                                 QStringLiteral("461.0750")}
                                  << QString();
    }
    void nextToken() {
        QFETCH(QString, text);
        QFETCH(QString, delims);
        QFETCH(QStringList, tokens);
        QFETCH(QString, rest);
        for (const QString& expected : tokens)
            QCOMPARE(NextToken(text, delims), expected);
        QCOMPARE(text, rest);
    }

    void replaceAll_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("expected");
        QTest::newRow("thousands") << QStringLiteral("1,234,567") << QStringLiteral(",")
                                   << QString() << QStringLiteral("1234567");
        QTest::newRow("replacement holds search") << QStringLiteral("abc") << QStringLiteral("b")
                                                  << QStringLiteral("xbx") << QStringLiteral("abc");
        QTest::newRow("formed by a replacement")
            << QStringLiteral("aabb") << QStringLiteral("ab") << QString() << QString();
        QTest::newRow("empty search")
            << QStringLiteral("abc") << QString() << QStringLiteral("x") << QStringLiteral("abc");
        QTest::newRow("longer") << QStringLiteral("a-b-c") << QStringLiteral("-")
                                << QStringLiteral("==") << QStringLiteral("a==b==c");
        QTest::newRow("formed across a replacement")
            << QStringLiteral("aabb") << QStringLiteral("ab") << QStringLiteral("b")
            << QStringLiteral("bb");
        QTest::newRow("moved along") << QStringLiteral("aabb") << QStringLiteral("ab")
                                     << QStringLiteral("ba") << QStringLiteral("bbaa");
        QTest::newRow("formed behind the text") << QStringLiteral("xaab") << QStringLiteral("ab")
                                                << QStringLiteral("b") << QStringLiteral("xb");
        // Searching again from the front after each replacement took minutes here, and froze
        // the window with it (the entry check at every key, a list line's channel).
        QTest::newRow("four million commas")
            << QString(4 * 1024 * 1024, u',') + u'1' << QStringLiteral(",") << QString()
            << QStringLiteral("1");
    }
    void replaceAll() {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(QString, expected);
        QCOMPARE(ReplaceAll(text, search, replacement), expected);
    }

    void characterFilters_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("intChars");
        QTest::addColumn<QString>("floatChars");
        QTest::newRow("en unit after number")
            << "en_US" << QStringLiteral(" 462.5625 MHz") << QStringLiteral("462")
            << QStringLiteral("462.5625");
        QTest::newRow("en thousands removed") << "en_US" << QStringLiteral("1,234.5")
                                              << QStringLiteral("1234") << QStringLiteral("1234.5");
        QTest::newRow("en exponent cut")
            << "en_US" << QStringLiteral("4.6E2") << QStringLiteral("4") << QStringLiteral("4.6");
        QTest::newRow("en hex") << "en_US" << QStringLiteral("$1Fz") << QStringLiteral("$1F")
                                << QString();
        QTest::newRow("de dot removed") << "de_DE" << QStringLiteral("462.5625")
                                        << QStringLiteral("4625625") << QStringLiteral("4625625");
        QTest::newRow("de comma kept") << "de_DE" << QStringLiteral("462,5625")
                                       << QStringLiteral("462") << QStringLiteral("462,5625");
    }
    void characterFilters() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, intChars);
        QFETCH(QString, floatChars);
        UseLocale(locale);
        QCOMPARE(IntChars(text), intChars);
        QCOMPARE(FloatChars(text), floatChars);
    }

    void safeStrToInt_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("thousands and blanks") << "en_US" << QStringLiteral(" 1,234 ") << 1234;
        QTest::newRow("hex letters spoil") << "en_US" << QStringLiteral("12abc") << 0;
        QTest::newRow("other letters end it") << "en_US" << QStringLiteral("12xyz") << 12;
        QTest::newRow("hex") << "en_US" << QStringLiteral("$1F") << 31;
        QTest::newRow("hex lower case") << "en_US" << QStringLiteral("$ff") << 255;
        QTest::newRow("hex all ones") << "en_US" << QStringLiteral("$FFFFFFFF") << -1;
        QTest::newRow("hex negated") << "en_US" << QStringLiteral("-$10") << -16;
        QTest::newRow("hex too long") << "en_US" << QStringLiteral("$100000000") << 0;
        QTest::newRow("largest") << "en_US" << QStringLiteral("2147483647") << 2147483647;
        QTest::newRow("one above largest") << "en_US" << QStringLiteral("2147483648") << 0;
        QTest::newRow("smallest") << "en_US" << QStringLiteral("-2147483648") << int(-2147483648LL);
        QTest::newRow("leading zeros") << "en_US" << QStringLiteral("+007") << 7;
        QTest::newRow("two signs") << "en_US" << QStringLiteral("+-7") << 0;
        QTest::newRow("sign after digits") << "en_US" << QStringLiteral("7-") << 0;
        QTest::newRow("dollar only") << "en_US" << QStringLiteral("$") << 0;
        QTest::newRow("empty") << "en_US" << QString() << 0;
        QTest::newRow("channel 0x") << "en_US" << QStringLiteral("0x1F") << 0;
        QTest::newRow("de thousands") << "de_DE" << QStringLiteral("1.234") << 1234;
        QTest::newRow("de comma ends it") << "de_DE" << QStringLiteral("12,5") << 12;
    }
    void safeStrToInt() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(int, expected);
        UseLocale(locale);
        QCOMPARE(SafeStrToInt(text), expected);
    }

    void safeStrToFloat_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("defaultValue");
        QTest::addColumn<double>("expected");
        QTest::newRow("comma is thousands") << "en_US" << QStringLiteral("12,5") << 0.0 << 125.0;
        QTest::newRow("lone point") << "en_US" << QStringLiteral(".") << 7.0 << 0.0;
        QTest::newRow("lone minus") << "en_US" << QStringLiteral("-") << 7.0 << 7.0;
        QTest::newRow("empty") << "en_US" << QString() << 7.0 << 7.0;
        QTest::newRow("unit after") << "en_US" << QStringLiteral("462.5625 MHz") << 0.0 << 462.5625;
        QTest::newRow("exponent cut") << "en_US" << QStringLiteral("4.6E2") << 0.0 << 4.6;
        QTest::newRow("no number") << "en_US" << QStringLiteral("abc") << 0.0 << 0.0;
        QTest::newRow("negative") << "en_US" << QStringLiteral("-462.5625") << 0.0 << -462.5625;
        QTest::newRow("two points") << "en_US" << QStringLiteral("1.2.3") << 9.0 << 9.0;
        QTest::newRow("de dot is thousands")
            << "de_DE" << QStringLiteral("462.5625") << 0.0 << 4625625.0;
        QTest::newRow("de comma is decimal")
            << "de_DE" << QStringLiteral("462,5625") << 0.0 << 462.5625;
    }
    void safeStrToFloat() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, defaultValue);
        QFETCH(double, expected);
        UseLocale(locale);
        QCOMPARE(double(SafeStrToFloat(text, defaultValue)), expected);
    }

    void localStrToFloat_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("exponent") << "en_US" << QStringLiteral("4.6E2") << 460.0;
        QTest::newRow("exponent lower, signed") << "en_US" << QStringLiteral("5e-1") << 0.5;
        QTest::newRow("spaces around") << "en_US" << QStringLiteral("  +1.5  ") << 1.5;
        QTest::newRow("thousands removed") << "en_US" << QStringLiteral("1,000.25") << 1000.25;
        QTest::newRow("lone point") << "en_US" << QStringLiteral(".") << 0.0;
        QTest::newRow("trailing point") << "en_US" << QStringLiteral("5.") << 5.0;
        QTest::newRow("leading point") << "en_US" << QStringLiteral(".5") << 0.5;
        QTest::newRow("de") << "de_DE" << QStringLiteral("462,5625") << 462.5625;
        QTest::newRow("de dot removed") << "de_DE" << QStringLiteral("1.000,5") << 1000.5;
        QTest::newRow("too small is zero") << "en_US" << QStringLiteral("1e-5000") << 0.0;
        QTest::newRow("too small, many digits")
            << "en_US" << QStringLiteral("0.0001e-99999999999999999999") << 0.0;
        QTest::newRow("too small, negative") << "en_US" << QStringLiteral("-5e-6000") << 0.0;
    }
    void localStrToFloat() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, expected);
        UseLocale(locale);
        QCOMPARE(double(LocalStrToFloat(text)), expected);
    }

    void localStrToFloatRaises_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("inMessage"); // the text after thousands separators went
        QTest::newRow("letters") << "en_US" << QStringLiteral("abc") << QStringLiteral("abc");
        QTest::newRow("empty") << "en_US" << QString() << QString();
        QTest::newRow("tab is not skipped")
            << "en_US" << QStringLiteral("\t1") << QStringLiteral("\t1");
        QTest::newRow("unit after")
            << "en_US" << QStringLiteral("1.5 MHz") << QStringLiteral("1.5 MHz");
        QTest::newRow("exponent without digits")
            << "en_US" << QStringLiteral("1e") << QStringLiteral("1e");
        QTest::newRow("sign only") << "en_US" << QStringLiteral("-") << QStringLiteral("-");
        QTest::newRow("too large")
            << "en_US" << QStringLiteral("1e99999") << QStringLiteral("1e99999");
        QTest::newRow("too large, digits before a small exponent")
            << "en_US" << QStringLiteral("1") + QString(5000, u'0') + QStringLiteral("e-5")
            << QStringLiteral("1") + QString(31, u'0') + QStringLiteral("..."); // shortened
        QTest::newRow("thousands dropped in message")
            << "en_US" << QStringLiteral("1,2x") << QStringLiteral("12x");
        QTest::newRow("de point is not decimal")
            << "de_DE" << QStringLiteral("4,5,6") << QStringLiteral("4,5,6");
    }
    void localStrToFloatRaises() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, inMessage);
        UseLocale(locale);
        try {
            LocalStrToFloat(text);
            QFAIL("no error raised");
        } catch (const ConversionError& error) {
            QCOMPARE(error.message(),
                     QStringLiteral("'%1' is not a valid floating point value").arg(inMessage));
        }
    }

    void floatToStrFix_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        QTest::newRow("frequency") << "en_US" << 462.5625 << 4 << QStringLiteral("462.5625");
        QTest::newRow("whole") << "en_US" << 100.0 << 4 << QStringLiteral("100.0000");
        QTest::newRow("leading zero") << "en_US" << 0.5 << 4 << QStringLiteral("0.5000");
        QTest::newRow("negative") << "en_US" << -462.5 << 4 << QStringLiteral("-462.5000");
        QTest::newRow("rounded") << "en_US" << 462.56256 << 4 << QStringLiteral("462.5626");
        QTest::newRow("no grouping") << "en_US" << 4625625.0 << 4 << QStringLiteral("4625625.0000");
        QTest::newRow("de") << "de_DE" << 462.5625 << 4 << QStringLiteral("462,5625");
        QTest::newRow("de no grouping")
            << "de_DE" << 4625625.0 << 2 << QStringLiteral("4625625,00");
    }
    void floatToStrFix() {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        UseLocale(locale);
        QCOMPARE(FloatToStrFix(value, decimals), expected);
    }
};

QTEST_GUILESS_MAIN(TestUtility)
#include "test_uUtility.moc"
