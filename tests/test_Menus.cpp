// The menus and their keys: the described File, Edit and Help items with their captions and
// keys, in their order, Help's user guide and About box, the shortcuts while the cell editor has
// the focus, and Exit.

#include "grid/StringGrid.h"
#include "plan/Intermod.h"
#include "plan/Services.h"
#include "platform/Version.h"
#include "report/CoordinationReport.h"
#include "settings/Languages.h"
#include "window/uChProg.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "TestEntries.h"
#include "TestFiles.h"
#include "TestLanguages.h"
#include "TestProfile.h"
#include "TestTable.h"
#include "TestWindow.h"

using namespace TestSupport;

namespace {

// The described menus, in their order: the menu, the action's name, its caption, its key.
struct DescribedItem {
    const char* menu;
    const char* name;
    const char* caption;
    const char* key;
};
const DescribedItem kDescribed[] = {
    {"&File", "Open1", "&Open...", "Ctrl+O"},
    {"&File", "Save1", "&Save", "Ctrl+S"},
    {"&File", "ExportChirp1", "&Export CHIRP CSV...", "Ctrl+E"},
    {"&File", "ImportChirp1", "&Import CHIRP CSV...", "Ctrl+I"},
    {"&File", "PrintCard1", "&Print Channel Card...", "Ctrl+P"},
    {"&File", "ExportCard1", "Export Channel Card as P&DF...", "Ctrl+Shift+P"},
    {"&File", "Exit1", "E&xit", "Alt+X"},
    {"&Edit", "PacK1", "Pac&k", "F4"},
    {"&Edit", "MoveUp1", "Move &Up", "F2"},
    {"&Edit", "MoveDown1", "Move &Down", "F3"},
    {"&Edit", "ClearAll1", "&Clear All", "Alt+C"},
    {"&Edit", "InsertLine1", "&Insert Line", "Ctrl+Ins"},
    {"&Edit", "DeleteLine1", "D&elete Line", "Ctrl+Del"},
    {"&Edit", "USAStandard1", "&USA Standard", "Alt+U"},
    {"&Help", "UserGuide1", "&User Guide", "F1"},
    {"&Help", "About1", "&About Quarn Radio Channel", ""},
};

// What the program adds to a described menu, and before which described item (or at its end).
struct AddedItem {
    const char* name;
    const char* before; // null: at the end
};
const QHash<QString, QList<AddedItem>> kAdded = {
    {"&File",
     {{"ExportRtSystems1", "ImportChirp1"},
      {"ExportAnytone1", "ImportChirp1"},
      {"ExportOpenGd771", "ImportChirp1"},
      {"CompareWith1", "PrintCard1"},
      {"ImportScan1", "PrintCard1"},
      {"ExportSiteList1", "PrintCard1"},
      {"ExportSiteWsm1", "PrintCard1"},
      {"CoordinationReport1", "Exit1"},
      {"OpenRecent1", "Exit1"}}},
    {"&Edit",
     {{"Undo1", nullptr},
      {"Redo1", nullptr},
      {"Cut1", nullptr},
      {"Copy1", nullptr},
      {"Paste1", nullptr},
      {"ChannelSettings1", nullptr},
      {"TakeBackKept1", nullptr},
      {"LetGoKept1", nullptr},
      {"SuggestClean1", nullptr},
      {"Site1", nullptr},
      {"AddPlanToSite1", nullptr},
      {"AddFrequenciesToSite1", nullptr},
      {"", nullptr},
      {"FillWithService1", nullptr},
      {"Sort1", nullptr},
      {"Preferences1", nullptr}}},
    {"&View",
     {{"ShowModeColumn1", nullptr},
      {"ShowTonesColumn1", nullptr},
      {"ShowDuplexColumn1", nullptr},
      {"ShowPowerColumn1", nullptr},
      {"ShowSkipColumn1", nullptr}}},
};

} // namespace

class TestMenus : public WindowTest {
    Q_OBJECT

    void ShowActive() { QVERIFY(fixture->ShowActive()); }
    QLineEdit* EditorAt(int row) { return fixture->EditorAt(row); }

private slots:
    // Each described item: its caption and key, in its menu.
    void describedItems_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("key");
        for (const DescribedItem& item : kDescribed)
            QTest::newRow(item.name) << item.menu << item.name << item.caption
                                     << QKeySequence(QString::fromLatin1(item.key));
    }
    void describedItems() {
        QFETCH(QString, menu);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, key);
        QAction* action = window->findChild<QAction*>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), key);
        QVERIFY(action->isEnabled() && action->isVisible() && !action->isCheckable());
        const QList<QAction*> titles = window->menuBar()->actions();
        const auto owner = std::find_if(titles.begin(), titles.end(), [&](QAction* title) {
            return title->menu()->actions().contains(action);
        });
        QVERIFY(owner != titles.end());
        QCOMPARE((*owner)->text(), menu);
    }

    // The menus in the described order, File, Edit, Help, then the program's own View; each
    // with its described items in their order and the program's own where they belong.
    void menusInTheirOrder() {
        QStringList titles;
        for (QAction* title : window->menuBar()->actions())
            titles << title->text();
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&Help", "&View"}));
        for (QAction* title : window->menuBar()->actions()) {
            QStringList expected;
            for (const DescribedItem& item : kDescribed)
                if (title->text() == QLatin1String(item.menu))
                    expected << QString::fromLatin1(item.name);
            for (const AddedItem& added : kAdded.value(title->text())) {
                const qsizetype at = added.before
                                         ? expected.indexOf(QString::fromLatin1(added.before))
                                         : expected.size();
                expected.insert(at, QString::fromLatin1(added.name));
            }
            QStringList shown;
            for (QAction* action : title->menu()->actions())
                shown << (action->menu() ? action->menu()->objectName() : action->objectName());
            QCOMPARE(shown, expected);
        }
    }

    // Fill with Service lists every service with where its rule holds; one whose channels only
    // receive has nothing to fill with. An item fills the grid.
    // Each item the program adds to the File and Edit menus has a key of its own: Alt+F or
    // Alt+E then that letter reaches it, and only it (Preferences' "F" once led into Fill with
    // Service). Two described items share "U" (Move Up, USA Standard), as described.
    void addedItemsHaveKeysOfTheirOwn_data() {
        QTest::addColumn<QString>("menu");
        QTest::newRow("File") << "File1";
        QTest::newRow("Edit") << "Edit1";
    }
    void addedItemsHaveKeysOfTheirOwn() {
        QFETCH(QString, menu);
        QMenu* edit = window->findChild<QMenu*>(menu);
        QVERIFY(edit);
        QMap<QString, QStringList> itemsOf; // by key
        for (QAction* item : edit->actions()) {
            if (item->isSeparator())
                continue;
            const QString text = item->text();
            const qsizetype at = text.indexOf(u'&');
            QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text));
            itemsOf[text.mid(at + 1, 1).toLower()] << text;
        }
        for (auto key = itemsOf.cbegin(); key != itemsOf.cend(); ++key)
            QVERIFY2(key.value().size() == 1 ||
                         key.value() == QStringList({"Move &Up", "&USA Standard"}),
                     qPrintable(key.value().join(", ")));
    }

    // In each language the program speaks, every menu's items, and the menu bar's menus, keep
    // letters of their own: a translation that gives two items one letter leaves one of them
    // out of reach of the keyboard.
    void eachLanguageKeepsItsKeysApart_data() {
        QTest::addColumn<QString>("language");
        for (const Languages::Language& language : Languages::All())
            if (QLatin1String(language.key) != QLatin1String("en"))
                QTest::newRow(language.key) << QString::fromLatin1(language.key);
    }
    void eachLanguageKeepsItsKeysApart() {
        QFETCH(QString, language);
        const CatalogueInstalled catalogue(language);
        QVERIFY(catalogue.Loaded());
        WindowFixture translated;
        QList<QList<QAction*>> menus = {translated->menuBar()->actions()};
        for (QMenu* menu : translated->menuBar()->findChildren<QMenu*>())
            menus << menu->actions();
        QVERIFY(menus.size() > 5);
        QStringList clashes;
        for (const QList<QAction*>& items : menus) {
            QStringList texts;
            for (QAction* item : items)
                if (!item->isSeparator() && !item->text().isEmpty())
                    texts << item->text();
            clashes << LetterClashes(texts);
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
    }

    void fillWithServiceFromTheMenu() {
        auto* fill = window->findChild<QMenu*>(QStringLiteral("FillWithService1"));
        QVERIFY(fill);
        QStringList captions;
        for (QAction* item : fill->actions())
            if (!item->isSeparator() && item->objectName() != QStringLiteral("FillCleanOnly1"))
                captions << item->text();
        QCOMPARE(captions.size(), Services::All().size());
        QVERIFY2(captions.contains("&3 FRS (USA, licence-free)"), qPrintable(captions.join(", ")));
        QVERIFY2(captions.contains("&F Marine (USA)"), qPrintable(captions.join(", ")));
        QVERIFY(!fill->actions().first()->isEnabled()); // NOAA WX
        window->findChild<QAction*>(QStringLiteral("ClearAll1"))->trigger();
        fill->actions().at(2)->trigger();
        QCOMPARE(Entry(*window, 1), QStringLiteral("462.5625"));
        QCOMPARE(Entry(*window, 22), QStringLiteral("462.7250")); // FRS 22
        QCOMPARE(Entry(*window, 23), QString());

        // Clean channels only: FRS's that are free of critical hits together, fewer than the
        // 8 the largest such set has at most.
        auto* cleanOnly = window->findChild<QAction*>(QStringLiteral("FillCleanOnly1"));
        QVERIFY(cleanOnly && cleanOnly->isCheckable() && !cleanOnly->isChecked());
        cleanOnly->trigger();
        fill->actions().at(2)->trigger();
        const QStringList entries = window->Document().Table().Entries();
        const qsizetype filled = std::count_if(entries.begin(), entries.end(),
                                               [](const QString& e) { return !e.isEmpty(); });
        QCOMPARE(filled, 8); // the largest there is: FRS 1, 5, 8, 10, 13, 15, 21, 22
        QCOMPARE(Entry(*window, 1), QStringLiteral("462.5625"));
        const Intermod::Report report =
            Intermod::CheckPlan(entries, window->Document().Table().AllDetails(), {});
        QCOMPARE(report.Critical(), 0);
        QCOMPARE(window->StatusText(),
                 QStringLiteral("Filled %1 clean channels with FRS (USA, licence-free): %1 of its "
                                "22 are free of intermodulation together")
                     .arg(filled));
        cleanOnly->trigger();
    }

    // F1 opens the user guide that ships with the program in the browser; About names the
    // product, its version, the Qt it runs on and where its files are, as selectable text.
    void help() {
        ShowActive();
        window->Document().SetListFile(QStringLiteral("/plans/plan.cfg"));
        QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(fixture->prompts.pages.size(), 1);
        const QString guide = fixture->prompts.pages.first().toLocalFile();
        QVERIFY2(guide.endsWith("user-guide.html") && QFileInfo(guide).isFile(), qPrintable(guide));
        QVERIFY(ReadBytes(guide).contains("<h3>Services</h3>"));
        fixture->prompts.pageOpens = false; // no browser: an error, not silence
        QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(fixture->reported.size(), 1);
        QVERIFY(fixture->reported.first().contains("No browser opened the user guide"));
        fixture->prompts.pageOpens = true; // an opener that started, then failed (xdg-open)
        QTest::keyClick(window, Qt::Key_F1);
        fixture->prompts.pageNotOpened(QStringLiteral("xdg-open ended with exit code 3"));
        QCOMPARE(fixture->reported.size(), 2);
        QVERIFY(fixture->reported.last().contains("No browser opened the user guide"));
        QVERIFY(fixture->reported.last().contains("xdg-open ended with exit code 3"));

        fixture->Action("About1")->trigger();
        QCOMPARE(fixture->prompts.informed.size(), 1);
        const QString about = fixture->prompts.informed.first();
        QVERIFY(about.startsWith("About Quarn Radio Channel\nQuarn Radio Channel 1.0.0 ("));
        QVERIFY(about.contains(Version::BuildText()));
        QVERIFY(about.contains(QString::fromLatin1(qVersion())));
        QVERIFY(about.contains("LGPL-3.0"));
        QVERIFY(
            about.contains("Current list file: " + QDir::toNativeSeparators("/plans/plan.cfg")));
        QVERIFY(about.contains("Settings file: " + window->ChProgINIFilename()));
    }

    // Each shortcut runs its command while the cell editor has the focus.
    void shortcutsWinOverTheCellEditor_data() {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("entry1");
        QTest::addColumn<QString>("entry2");
        QTest::addColumn<int>("rowAfter");
        QTest::newRow("F2 move up") << QKeyCombination(Qt::Key_F2) << 2 << "461.0750"
                                    << "461.0250" << 1;
        QTest::newRow("F3 move down") << QKeyCombination(Qt::Key_F3) << 1 << "461.0750"
                                      << "461.0250" << 2;
        QTest::newRow("Ctrl+Insert") << QKeyCombination(Qt::CTRL, Qt::Key_Insert) << 1 << ""
                                     << "461.0250" << 1;
        QTest::newRow("Ctrl+keypad Insert")
            << QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Insert) << 1 << ""
            << "461.0250" << 1;
        QTest::newRow("Ctrl+Delete") << QKeyCombination(Qt::CTRL, Qt::Key_Delete) << 1 << "461.0750"
                                     << "461.1000" << 1;
        QTest::newRow("Alt+C") << QKeyCombination(Qt::ALT, Qt::Key_C) << 3 << ""
                               << "" << 3;
        // Not a command: Tab goes to the channel's name, and from there leaves the grid; the
        // current row stays where it was.
        QTest::newRow("Tab") << QKeyCombination(Qt::Key_Tab) << 1 << "461.0250"
                             << "461.0750" << 1;
    }

    void shortcutsWinOverTheCellEditor() {
        QFETCH(QKeyCombination, keys);
        QFETCH(int, row);
        QFETCH(QString, entry1);
        QFETCH(QString, entry2);
        QFETCH(int, rowAfter);
        ShowActive();
        QLineEdit* editor = EditorAt(row);
        QVERIFY(editor);
        QTest::keyClick(editor, keys.key(), keys.keyboardModifiers());
        if (keys.key() == Qt::Key_Tab) {
            QCOMPARE(window->Grid->View()->currentIndex().column(), ChannelTableModel::NameColumn);
            QTRY_VERIFY(window->Grid->CellEditor() &&
                        window->Grid->CellEditor() == QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(!window->Grid->isAncestorOf(QApplication::focusWidget()));
        }
        QCOMPARE(Entry(*window, 1), entry1);
        QCOMPARE(Entry(*window, 2), entry2);
        QCOMPARE(window->Grid->Row(), rowAfter);
        QTRY_VERIFY(window->Grid->CellEditor());
        QTRY_COMPARE(window->Grid->CellEditor()->text(),
                     keys.key() == Qt::Key_Tab ? QString() // the name, which is empty
                                               : Entry(*window, rowAfter));
        // The current cell's text is selected, as after moving into it: typing replaces it.
        if (keys.key() != Qt::Key_Tab) // (a line edit left by Tab lets go of its selection)
            QCOMPARE(window->Grid->CellEditor()->selectedText(),
                     window->Grid->CellEditor()->text());
    }

    void usaStandardShortcut() {
        ShowActive();
        window->Document().Edits().ClearAll();
        QLineEdit* editor = EditorAt(5);
        QTest::keyClick(editor, Qt::Key_U, Qt::AltModifier);
        QCOMPARE(Entry(*window, 1), QStringLiteral("461.0250"));
        QCOMPARE(Entry(*window, 5), QStringLiteral("462.1250"));
    }

    void exitClosesLikeTheCloseBox() {
        ShowActive();
        QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(fixture->reported.isEmpty());
    }

    // Undo and Redo have their keys, and nothing to do right after the start.
    void historyStartsEmptyAfterTheStart() {
        ShowActive();
        QAction* undo = fixture->Action("Undo1");
        QAction* redo = fixture->Action("Redo1");
        QCOMPARE(Entries(*window).first(), QStringLiteral("461.0250")); // USA Standard, packed
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        QCOMPARE(undo->text(), QStringLiteral("U&ndo"));
        QCOMPARE(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(redo->shortcuts(),
                 QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    }

    // The menu's report is the plan's, at the margin the preferences choose, even with the
    // grid's marks off.
    void coordinationReportFromTheMenu() {
        const TestProfile profile;
        WindowFixture own;
        QVERIFY(own.ShowActive());
        TfQuarn_UHF_Radio& window = own.Window();
        window.Document().Table().SetEntries(Padded({"462.5625", "462.5875", "462.6275"}));
        own.prompts.preferences = [](const Preferences&) {
            return std::optional<Preferences>(Preferences{false, Intermod::Margin::Strict, {}});
        };
        own.Action("Preferences1")->trigger();
        own.Action("CoordinationReport1")->trigger();
        QCOMPARE(own.prompts.coordination.size(), 1);
        const CoordinationReport::Plan& shown = own.prompts.coordination.last();
        // 2 × CH 02 − CH 01 lands 15 kHz from CH 03: a warning only at the strict margin.
        const CoordinationReport::Plan normal = CoordinationReport::Of(
            "plan", window.Document().Table().Entries(), {}, {}, Intermod::Margin::Normal);
        QVERIFY(shown.report.hits.size() > normal.report.hits.size());
        QVERIFY(std::any_of(
            shown.report.hits.begin(), shown.report.hits.end(),
            [](const Intermod::Hit& hit) { return hit.victim == 3 && hit.awayHertz == 15'000; }));
        QCOMPARE(window.Grid->Model()->Intermodulation().hits.size(), 0);
    }
};

QTEST_MAIN(TestMenus)
#include "test_Menus.moc"
