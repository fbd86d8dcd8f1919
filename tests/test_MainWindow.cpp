// The main window: layout, show stages, size limits, fitting to the screen, the status line,
// closing with its question, and the error guard.

#include "grid/ChannelTableModel.h"
#include "grid/StringGrid.h"
#include "platform/Errors.h"
#include "platform/Version.h"
#include "window/BrellinLogo.h"
#include "window/EventGuard.h"
#include "window/uChProg.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "TestFiles.h"
#include "TestTable.h"
#include "TestWindow.h"

using TestSupport::WindowFixture;

using namespace TestSupport;

class TestMainWindow : public WindowTest {
    Q_OBJECT

    void ShowActive() { QVERIFY(fixture->ShowActive()); }
    QLineEdit* EditorAt(int row) { return fixture->EditorAt(row); }

private slots:
    void layout() {
        auto* tabs = window->findChild<QTabWidget*>("PageControl1");
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Frequency"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Log"));
        QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("tsFreq"));
        QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("tsLog"));
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(window->Grid->parentWidget(), tabs->widget(0));
        auto* memo = window->findChild<QPlainTextEdit*>("LogMemo");
        QVERIFY(memo && memo->parentWidget() == tabs->widget(1));
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!memo->isReadOnly());
        auto* box = window->findChild<QGroupBox*>("gbControl");
        QVERIFY(box && box->title().isEmpty());
        auto* logo = box->findChild<QLabel*>("BrellinLogo");
        QVERIFY(logo);
        QCOMPARE(logo->geometry(), QRect(4, 3, 84, 36));
        QCOMPARE(logo->toolTip(), QStringLiteral("Brellin"));
        QCOMPARE(logo->pixmap().deviceIndependentSize(), QSizeF(84, 36));
        // Drawn for the screen: at 200 % the logo has twice the pixels, not a blown-up copy.
        const QPixmap sharp = PaintBrellinLogo(2.0);
        QCOMPARE(sharp.size(), QSize(168, 72));
        QCOMPARE(sharp.deviceIndependentSize(), QSizeF(84, 36));
        QList<QSize> iconSizes;
        for (int size : {QUARN_WINDOW_ICON_SIZES})
            iconSizes << QSize(size, size);
        QList<QSize> available = window->windowIcon().availableSizes();
        std::sort(available.begin(), available.end(),
                  [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(available, iconSizes);
        QCOMPARE(window->statusBar()->objectName(), QStringLiteral("StatusBar"));
        QCOMPARE(window->StatusText(), QString()); // empty until shown

        QCOMPARE(window->Grid->RowCount(), 28);
        int shown = 0; // label, frequency, name, service; the others only when chosen
        for (int column = 0; column < window->Grid->Model()->columnCount(); ++column)
            shown += window->Grid->IsColumnShown(column) ? 1 : 0;
        QCOMPARE(shown, 4);
        QCOMPARE(window->Grid->View()->columnWidth(0), 64);
        QCOMPARE(window->Grid->View()->columnWidth(1), 117);
        QCOMPARE(window->Grid->View()->rowHeight(5), 20);
        QCOMPARE(window->Grid->Row(), 1);
        QVERIFY(window->ChProgINIFilename().isEmpty());
        QVERIFY(window->Document().ListFile().isEmpty());
    }

    void layoutKeepsControlBoxAndStatusBelowTheTabs() {
        ShowActive();
        window->SetOuterBounds(QRect(50, 50, 900, 700));
        QTRY_COMPARE(window->OuterBounds().size(), QSize(900, 700));
        auto* tabs = window->findChild<QTabWidget*>("PageControl1");
        auto* box = window->findChild<QGroupBox*>("gbControl");
        const QWidget* client = window->centralWidget();
        QCOMPARE(box->height(), 45);
        QCOMPARE(window->statusBar()->height(), 19);
        QCOMPARE(tabs->geometry().bottom() + 1, box->geometry().top());
        QCOMPARE(box->geometry().bottom() + 1, client->height());
        QCOMPARE(tabs->width(), client->width());
        // The grid keeps a 3-pixel margin inside its page.
        QCOMPARE(window->Grid->geometry(), tabs->widget(0)->rect().adjusted(3, 3, -3, -3));
    }

    // The name column widens with the window (names were cut at every size), up to what the
    // longest name needs; the frequency column keeps its width.
    void theNameColumnWidensWithTheWindow() {
        ShowActive();
        QTableView* view = window->Grid->View();
        window->SetOuterBounds(QRect(50, 50, 535, 500)); // the narrowest
        QTRY_COMPARE(window->OuterBounds().size(), QSize(535, 500));
        const int narrow = view->columnWidth(ChannelTableModel::NameColumn);
        window->SetOuterBounds(QRect(50, 50, 1200, 500));
        QTRY_COMPARE(window->OuterBounds().size(), QSize(1200, 500));
        const int wide = view->columnWidth(ChannelTableModel::NameColumn);
        QVERIFY2(wide > narrow, qPrintable(QStringLiteral("%1 -> %2").arg(narrow).arg(wide)));
        QVERIFY(wide >= view->fontMetrics().horizontalAdvance(QString(16, u'M')));
        QCOMPARE(view->columnWidth(ChannelTableModel::EntryColumn), 117);
        QVERIFY(view->columnWidth(ChannelTableModel::ServiceColumn) > 0);
    }

    void showStagesRunOnceInOrder() {
        QStringList statusTexts;
        auto* status = window->statusBar()->findChild<QLabel*>("StatusText");
        connect(status, &QObject::objectNameChanged, this, [] {});
        SetEntry(*window, 20, QStringLiteral("left before the start"));
        ShowActive();
        QCOMPARE(window->StatusText(), QStringLiteral("Ready..."));
        QCOMPARE(window->Grid->Cells(0, 27), QStringLiteral(" CH 27"));
        QCOMPARE(Entry(*window, 1), QStringLiteral("461.0250"));
        QCOMPARE(Entry(*window, 15), QStringLiteral("464.7500"));
        QCOMPARE(Entry(*window, 20), QString()); // USA Standard cleared the table
        QVERIFY(fixture->reported.isEmpty());

        window->Stat(QStringLiteral("after start"));
        SetEntry(*window, 1, QStringLiteral("abc"));
        window->hide();
        window->show();
        QCOMPARE(window->StatusText(), QStringLiteral("after start"));
        QCOMPARE(Entry(*window, 1), QStringLiteral("abc"));
    }

    void labelsAndHeaderAfterShow() {
        ShowActive();
        QCOMPARE(window->Grid->Cells(0, 0), QStringLiteral("Channel"));
        QCOMPARE(window->Grid->Cells(1, 0), QStringLiteral("Frequency"));
        QCOMPARE(window->Grid->Cells(0, 1), QStringLiteral(" CH 01"));
        QCOMPARE(window->Grid->Cells(0, 27), QStringLiteral(" CH 27"));
        window->Document().Edits().ClearAll();
        QCOMPARE(window->Grid->Cells(0, 9), QStringLiteral(" CH 09"));
        QCOMPARE(window->Grid->Cells(1, 0), QStringLiteral("Frequency"));
        QVERIFY(fixture->reported.isEmpty());
    }

    void statSetsOnlyTheText() {
        window->Stat(QStringLiteral("Hello"));
        QCOMPARE(window->StatusText(), QStringLiteral("Hello"));
        QCOMPARE(window->statusBar()->currentMessage(), QString());
        QVERIFY(window->findChild<QPlainTextEdit*>("LogMemo")->toPlainText().isEmpty());
    }

    void minimumOuterSize() {
        ShowActive();
        window->SetOuterBounds(QRect(10, 10, 100, 100));
        QTRY_COMPARE(window->OuterBounds().size(), QSize(535, 435));
        window->resize(100, 100);
        QTRY_COMPARE(window->OuterBounds().size(), QSize(535, 435));
        window->SetOuterBounds(QRect(10, 10, 1000, 700));
        QTRY_COMPARE(window->OuterBounds().size(), QSize(1000, 700));
        int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
        window->FormConstrainedResize(minWidth, minHeight, maxWidth, maxHeight);
        QCOMPARE(QSize(minWidth, minHeight), QSize(535, 435));
        QCOMPARE(QSize(maxWidth, maxHeight), QSize(0, 0));
        QCOMPARE(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
    }

    void fitToScreen_data() {
        QTest::addColumn<int>("monitors");
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("one monitor, pulled back")
            << 1 << QRect(0, 0, 1024, 728) << QRect(900, 600, 535, 435)
            << QRect(489, 293, 535, 435);
        QTest::newRow("one monitor, top wins")
            << 1 << QRect(0, 0, 800, 400) << QRect(100, 100, 535, 435) << QRect(100, 0, 535, 435);
        QTest::newRow("two monitors, whole desktop")
            << 2 << QRect(0, 0, 1024, 728) << QRect(1500, 600, 535, 435)
            << QRect(1500, 600, 535, 435);
    }

    void fitToScreen() {
        QFETCH(int, monitors);
        QFETCH(QRect, workArea);
        QFETCH(QRect, window);
        QFETCH(QRect, expected);
        this->window->SetScreenProvider([monitors, workArea] {
            ScreenFit::ScreenArea area;
            area.monitorCount = monitors;
            area.workArea = workArea;
            area.desktop = QRect(0, 0, 2048, 1100);
            return area;
        });
        ShowActive();
        this->window->SetOuterBounds(window);
        QTRY_COMPARE(this->window->OuterBounds(), window);
        this->window->FitToScreen();
        QTRY_COMPARE(this->window->OuterBounds(), expected);
    }

    void fitToScreenRestoresAMinimizedWindow() {
        ShowActive();
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        window->FitToScreen();
        QTRY_VERIFY(!window->isMinimized());
    }

    // A status too long for the line is shortened there and whole in its tool tip; Undo and
    // Redo say what they did.
    void statusLine() {
        ShowActive();
        auto* label = window->statusBar()->findChild<QLabel*>("StatusText");
        const QString longText =
            QStringLiteral("Frequencies read from file /") + QString(300, u'p');
        window->Stat(longText);
        QCOMPARE(window->StatusText(), longText);
        QVERIFY2(label->text().endsWith(QChar(0x2026)) && label->text().size() < 200,
                 qPrintable(label->text()));
        QCOMPARE(label->toolTip(), longText);
        window->Stat(QStringLiteral("Ready..."));
        QCOMPARE(label->text(), QStringLiteral("Ready..."));
        QCOMPARE(label->toolTip(), QString());
        window->Document().Edits().ClearAll();
        fixture->Action("Undo1")->trigger();
        QCOMPARE(window->StatusText(), QStringLiteral("Undone: Clear All"));
        fixture->Action("Redo1")->trigger();
        QCOMPARE(window->StatusText(), QStringLiteral("Redone: Clear All"));
    }

    // With changes that are in no file, closing asks; without, it closes as it always did.
    void closingWithUnsavedChangesAsks_data() {
        QTest::addColumn<QString>("change");  // "", "typed", "typed and undone"
        QTest::addColumn<int>("answer");      // CloseAnswer
        QTest::addColumn<bool>("saveChosen"); // the Save dialog answers a file
        QTest::addColumn<bool>("closed");
        const int save = int(CloseAnswer::Save);
        const int discard = int(CloseAnswer::CloseWithoutSaving);
        const int cancel = int(CloseAnswer::Cancel);
        QTest::newRow("no change") << "" << cancel << false << true;
        QTest::newRow("changed back by Undo") << "typed and undone" << cancel << false << true;
        QTest::newRow("cancel") << "typed" << cancel << false << false;
        QTest::newRow("close without saving") << "typed" << discard << false << true;
        QTest::newRow("save") << "typed" << save << true << true;
        QTest::newRow("save, its dialog cancelled") << "typed" << save << false << false;
    }

    void closingWithUnsavedChangesAsks() {
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(bool, saveChosen);
        QFETCH(bool, closed);
        QTemporaryDir folder;
        ShowActive();
        if (change.startsWith("typed")) {
            QLineEdit* editor = EditorAt(16);
            QVERIFY(editor);
            QTest::keyClicks(editor, QStringLiteral("462.5625"));
        }
        if (change == "typed and undone")
            fixture->Action("Undo1")->trigger();
        fixture->prompts.closeAnswer = CloseAnswer(answer);
        if (saveChosen)
            fixture->prompts.answer = folder.filePath(QStringLiteral("saved.cfg"));
        QCOMPARE(window->close(), closed);
        QCOMPARE(fixture->prompts.questions.size(), change == "typed" ? 1 : 0);
        QCOMPARE(QFile::exists(folder.filePath(QStringLiteral("saved.cfg"))), saveChosen);
        QVERIFY(fixture->reported.isEmpty());
    }

    // The close question itself, answered by keys: Return saves, Escape cancels, and
    // Alt+W closes without saving.
    void closeQuestionKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("answer");
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << int(CloseAnswer::Save);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << int(CloseAnswer::Cancel);
        QTest::newRow("Alt+W") << int(Qt::Key_W) << int(Qt::AltModifier)
                               << int(CloseAnswer::CloseWithoutSaving);
    }

    void closeQuestionKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, answer);
        ShowActive();
        QString buttons;
        bool active = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            for (const QAbstractButton* button : box->findChildren<QAbstractButton*>())
                buttons += button->text() + u'|';
            box->activateWindow();
            active = QTest::qWaitFor([box] { return QApplication::activeWindow() == box; });
            if (active)
                QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            // An access key clicks its button a moment later; a key that did nothing leaves
            // the box, which is then closed: Cancel.
            if (!QTest::qWaitFor([box] { return !box->isVisible(); }))
                box->close();
        });
        QCOMPARE(int(RunCloseQuestion(window)), answer);
        QVERIFY(active);
        QVERIFY(buttons.contains(QStringLiteral("Close &Without Saving|")));
    }

    void guardReportsAndLetsTheProgramGoOn() {
        QVERIFY(!EventGuard::Run(fixture->prompts, window,
                                 [] { throw ConversionError(QStringLiteral("abc")); }));
        QVERIFY(
            !EventGuard::Run(fixture->prompts, window, [] { throw std::runtime_error("plain"); }));
        QVERIFY(EventGuard::Run(fixture->prompts, window, [] {}));
        QCOMPARE(fixture->reported,
                 QStringList({"'abc' is not a valid floating point value", "plain"}));

        EventGuard::Run(
            fixture->prompts, window,
            [] { throw IniWriteError(QStringLiteral("/x/Settings.ini")); },
            EventGuard::Delivery::Queued);
        QCOMPARE(fixture->reported.size(), 2); // not yet: it waits for the event loop
        QTRY_COMPARE(fixture->reported.size(), 3);
        QCOMPARE(fixture->reported.last(), QStringLiteral("Unable to write to /x/Settings.ini"));
    }

    // A file dropped on the window is taken: it opens as Open opens it (what each kind of drop
    // does is the document's, tested there).
    void aFileDroppedOnTheWindowOpens() {
        WriteBytes(dir.PathOf("dropped.cfg"), "L1:463.0000,A\r\n");
        QVERIFY(fixture->ShowActive());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dir.PathOf("dropped.cfg"))});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        QCOMPARE(Entries(*window), Padded({"463.0000"}));
        QCOMPARE(window->Document().ListFile(), dir.PathOf("dropped.cfg"));
        QVERIFY(fixture->reported.isEmpty());
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_MainWindow.moc"
