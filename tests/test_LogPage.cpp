// The log hook and the window's log page.

#include "platform/uGenericLogger.h"
#include "window/uChProg.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

namespace {

QStringList Numbered(int count, const QString& prefix) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << prefix + QString::number(i);
    return lines;
}

} // namespace

class TestLogPage : public QObject {
    Q_OBJECT
    TfQuarn_UHF_Radio* window = nullptr;
    QPlainTextEdit* memo = nullptr;

private slots:
    void init() {
        uGenericLogger::SetLogHook({});
        window = new TfQuarn_UHF_Radio;
        memo = window->findChild<QPlainTextEdit*>("LogMemo");
    }
    void cleanup() { delete window; }

    // Assistive technology names the log page.
    void theLogIsNamed() {
        QAccessibleInterface* log = QAccessible::queryAccessibleInterface(memo);
        QVERIFY(log);
        QCOMPARE(log->text(QAccessible::Name), QStringLiteral("Log"));
    }

    void withoutAHookLinesAreDropped() {
        uGenericLogger::LogMessage(QStringLiteral("nobody listens"));
        QVERIFY(window->LogLines().isEmpty());
    }

    void hookPassesTheTextUnchanged() {
        uGenericLogger::LogHook hook;
        hook.receiver = this;
        hook.operation = [](QObject*, const QString& text) { qApp->setProperty("first", text); };
        uGenericLogger::SetLogHook(hook);
        uGenericLogger::LogMessage(QStringLiteral("  as is  "));
        QCOMPARE(qApp->property("first").toString(), QStringLiteral("  as is  "));
        hook.operation = [](QObject*, const QString& text) { qApp->setProperty("second", text); };
        uGenericLogger::SetLogHook(hook);
        uGenericLogger::LogMessage(QStringLiteral("later"));
        QCOMPARE(qApp->property("first").toString(), QStringLiteral("  as is  "));
        QCOMPARE(qApp->property("second").toString(), QStringLiteral("later"));
    }

    void trimming_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("firstKept");
        QTest::newRow("250 is not trimmed") << 250 << 251 << "line1";
        QTest::newRow("251 loses 26") << 251 << 226 << "line27";
        QTest::newRow("1000 typed lose 775") << 1000 << 226 << "line776";
        QTest::newRow("empty page") << 0 << 1 << "new";
    }
    void trimming() {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, firstKept);
        memo->setPlainText(Numbered(before, "line").join('\n')); // as if typed by the user
        QCOMPARE(window->LogLines().size(), before);
        window->Log(QStringLiteral("new"));
        const QStringList lines = window->LogLines();
        QCOMPARE(lines.size(), after);
        QCOMPARE(lines.first(), firstKept);
        QCOMPARE(lines.last(), QStringLiteral("new"));
    }

    void steadyLoggingTrimsEvery26thLine() {
        int trims = 0;
        int previous = 0;
        for (int i = 1; i <= 600; ++i) {
            window->Log(QStringLiteral("l%1").arg(i));
            const int count = int(window->LogLines().size());
            if (count < previous)
                ++trims;
            QVERIFY(count <= 251);
            previous = count;
        }
        QCOMPARE(trims, (600 - 251 + 25) / 26);
        QCOMPARE(window->LogLines().last(), QStringLiteral("l600"));
    }

    void emptyTextIsAnEmptyLine_data() {
        QTest::addColumn<QStringList>("logged");
        QTest::newRow("between lines") << QStringList({"a", "", "b"});
        QTest::newRow("first line") << QStringList({"", "b"});
        QTest::newRow("only line") << QStringList({""});
        QTest::newRow("two empty lines") << QStringList({"", "", "c"});
    }
    void emptyTextIsAnEmptyLine() {
        QFETCH(QStringList, logged);
        for (const QString& line : logged)
            window->Log(line);
        QCOMPARE(window->LogLines(), logged);
    }

    // What the user typed at the end of the page stays as typed, and the next logged line
    // follows it without an empty line between.
    void loggingAfterTheUsersTyping_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("a line break") << "\n" << QStringList({"a", "b"});
        QTest::newRow("a line") << "\nmine" << QStringList({"a", "mine", "b"});
        QTest::newRow("a line and a break") << "\nmine\n" << QStringList({"a", "mine", "b"});
        QTest::newRow("two line breaks") << "\n\n" << QStringList({"a", "", "b"});
    }
    void loggingAfterTheUsersTyping() {
        QFETCH(QString, typed);
        QFETCH(QStringList, lines);
        window->Log(QStringLiteral("a"));
        memo->moveCursor(QTextCursor::End);
        for (const QChar c : typed) {
            if (c == u'\n')
                QTest::keyClick(memo, Qt::Key_Return);
            else
                QTest::keyClicks(memo, QString(c));
        }
        window->Log(QStringLiteral("b"));
        QCOMPARE(window->LogLines(), lines);
    }

    void clearingThePageByHandLeavesNoLines() {
        window->Log(QString());
        memo->setPlainText(QStringLiteral("typed"));
        memo->clear();
        QCOMPARE(window->LogLines(), QStringList());
    }

    // The page opens at the start of its lines, however long the line just logged.
    void longLinesDoNotScrollThePageSideways() {
        window->show();
        window->Log(QStringLiteral("Reading configuration from /") + QString(400, u'x'));
        window->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QVERIFY(memo->horizontalScrollBar()->maximum() > 0); // there is something to scroll
        QCOMPARE(memo->horizontalScrollBar()->value(), 0);
    }

    // Opened, the page shows its newest line.
    void openingThePageShowsTheNewestLine() {
        window->show();
        for (int line = 1; line <= 200; ++line)
            window->Log(QStringLiteral("line %1").arg(line));
        memo->verticalScrollBar()->setValue(0);
        window->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QVERIFY(memo->verticalScrollBar()->maximum() > 0);
        QCOMPARE(memo->verticalScrollBar()->value(), memo->verticalScrollBar()->maximum());
    }

    // Edit > Copy (Ctrl+C) with the log page in the focus copies the log's selected text, not
    // the grid's channels.
    void copyOnTheLogPageCopiesItsText() {
        window->show();
        window->Log(QStringLiteral("a line to quote"));
        window->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        memo->setFocus();
        QTRY_VERIFY(memo->hasFocus());
        memo->selectAll();
        window->findChild<QAction*>("Copy1")->trigger();
        QVERIFY2(QApplication::clipboard()->text().contains("a line to quote"),
                 qPrintable(QApplication::clipboard()->text()));
    }

    void pageLooksLikeALog() {
        const QFontMetrics metrics(memo->font()); // every character as wide as the next
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiii")),
                 metrics.horizontalAdvance(QStringLiteral("WWWW")));
        QCOMPARE(memo->font().pixelSize(), 11);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    }
};

QTEST_MAIN(TestLogPage)
#include "test_LogPage.moc"
