// Channels as clipboard text: what Copy writes, and what Paste makes of a spreadsheet's column,
// a web page's list or our own copy, in the user's locale.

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
        const QList<ClipboardText::PastedLine> lines = ClipboardText::Lines(text);
        QStringList gotEntries;
        QStringList gotNames;
        for (const ClipboardText::PastedLine& line : lines) {
            gotEntries << line.entry;
            gotNames << line.name.value_or(QStringLiteral("-"));
        }
        QCOMPARE(gotEntries, entries);
        QCOMPARE(gotNames, names);
    }
};

QTEST_MAIN(TestClipboardText)
#include "test_ClipboardText.moc"
