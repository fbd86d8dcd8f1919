// Channels as clipboard text: what Copy writes, and what Paste makes of a spreadsheet's column,
// a web page's list or our own copy, in the user's locale.

#include "plan/ChannelPlan.h"
#include "plan/ClipboardText.h"

#include <QLocale>
#include <QtTest>

class TestClipboardText : public QObject {
    Q_OBJECT

private slots:
    void copiedIsAChannelALine() {
        QCOMPARE(ClipboardText::Copied({{"462.5625", "Front desk"}, {"462.5875", ""}}),
                 QStringLiteral("462.5625\tFront desk\n462.5875\t\n"));
    }

    void pastedLines_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("names"); // "-": the line gives no name
        QTest::newRow("a spreadsheet's column")
            << "en_US"
            << "462.5625\r\n462.5875\r\n\r\n"
            << QStringList{"462.5625", "462.5875"} << QStringList{"-", "-"};
        QTest::newRow("our own copy, back")
            << "en_US"
            << "462.5625\tFront desk\n462.5875\t\n"
            << QStringList{"462.5625", "462.5875"} << QStringList{"Front desk", ""};
        QTest::newRow("a web page's list, with units")
            << "en_US"
            << "  462.5625 MHz, Channel 1\n462.5875 MHz; Channel 2 \n"
            << QStringList{"462.5625", "462.5875"} << QStringList{"Channel 1", "Channel 2"};
        QTest::newRow("a name with commas after a tab")
            << "en_US"
            << "151.8200\tMURS 1, blue\n"
            << QStringList{"151.8200"} << QStringList{"MURS 1, blue"};
        QTest::newRow("a German spreadsheet, decimal commas")
            << "de_DE"
            << "462,5625\n462,5875;Küche\n462,6125,Halle\n"
            << QStringList{"462,5625", "462,5875", "462,6125"}
            << QStringList{"-", "Küche", "Halle"};
        QTest::newRow("a web page's points in a German locale")
            << "de_DE"
            << "462.5625\n"
            << QStringList{"462,5625"} << QStringList{"-"};
        QTest::newRow("what is no frequency stays as typed, to be marked")
            << "en_US"
            << "abc\n"
            << QStringList{"abc"} << QStringList{"-"};
        QTest::newRow("a decimal comma in an English locale, read as typed")
            << "en_US"
            << "462,5625\n462,5875,Hall\n"
            << QStringList{"462,5625", "462,5875"} << QStringList{"-", "Hall"};
        QTest::newRow("three columns: the name is the second")
            << "en_US"
            << "462.5625\tFront desk\tNFM\n462.5875,Hall,NFM\n"
            << QStringList{"462.5625", "462.5875"} << QStringList{"Front desk", "Hall"};
        QTest::newRow("an empty cell of a column is an empty channel")
            << "en_US"
            << "462.5625\n\n462.5875\n\n\n"
            << QStringList{"462.5625", "", "462.5875"} << QStringList{"-", "-", "-"};
        QTest::newRow("an empty row of two columns empties the name too")
            << "en_US"
            << "462.5625\tA\r\n\r\n462.5875\tB\r\n"
            << QStringList{"462.5625", "", "462.5875"} << QStringList{"A", "", "B"};
        QTest::newRow("a frequency and its channel, as a web page writes them")
            << "en_US"
            << "462.5875 MHz (FRS 2)\r462.6125 MHz FRS 3\r" << QStringList{"462.5875", "462.6125"}
            << QStringList{"FRS 2", "FRS 3"};
        QTest::newRow("a NUL and other control characters dropped")
            << "en_US" << QString::fromUtf8("462.5625\0\x01\n", 11) << QStringList{"462.5625"}
            << QStringList{"-"};
        QTest::newRow("a long name is cut, control characters dropped")
            << "en_US"
            << "462.5625\tA very long name indeed\x1b!\n"
            << QStringList{"462.5625"} << QStringList{"A very long name"};
    }
    void pastedLines() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, names);
        QLocale::setDefault(QLocale(locale));
        const QList<ClipboardText::PastedLine> lines = ClipboardText::Lines(text, 27).lines;
        QStringList gotEntries;
        QStringList gotNames;
        for (const ClipboardText::PastedLine& line : lines) {
            gotEntries << line.entry;
            gotNames << line.name.value_or(QStringLiteral("-"));
        }
        QCOMPARE(gotEntries, entries);
        QCOMPARE(gotNames, names);
    }

    // A pasted text is read only as far as the plan has room, and a cell holds a bounded text:
    // a 50 MB line once froze the window and grew the undo history by its size at each paste.
    void pastedTextIsBounded() {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QString text;
        for (int line = 1; line <= 100; ++line)
            text += QStringLiteral("462.%1\n").arg(line, 4, 10, QLatin1Char('0'));
        const ClipboardText::Pasted many = ClipboardText::Lines(text, 27);
        QCOMPARE(many.lines.size(), 27);
        QCOMPARE(many.lineCount, 100);
        QCOMPARE(many.firstLeftOut, QStringLiteral("462.0028"));

        const QString huge = QStringLiteral("462.5625") + QString(50'000'000, u'7');
        const ClipboardText::Pasted one = ClipboardText::Lines(huge + u'\t' + u'N', 27);
        QCOMPARE(one.lines.size(), 1);
        QCOMPARE(one.lines.first().entry, huge.left(ChannelPlan::EntryLength));
        QVERIFY(one.lines.first().entryCut);
        QVERIFY(!ClipboardText::Lines(QStringLiteral("462.5625"), 27).lines.first().entryCut);
    }
};

QTEST_MAIN(TestClipboardText)
#include "test_ClipboardText.moc"
