#include "window/WindowMenus.h"

#include "document/CoordinationSettings.h"
#include "document/PlanDocument.h"
#include "document/TableHistory.h"
#include "grid/StringGrid.h"
#include "plan/Services.h"
#include "platform/uUtility.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {
// How wide an Open Recent item may be, in average characters.
constexpr int kRecentCaptionChars = 70;

// The columns the user chose to see beside the described ones, by their keys, comma apart.
const Setting<QString> kShownColumns{"View", "Columns", QString()};

struct ChosenColumn {
    int column;
    const char* key;     // in the setting
    const char* name;    // the action's
    const char* caption; // the View menu's
};
constexpr ChosenColumn kChosenColumns[] = {
    {ChannelTableModel::ModeColumn, "mode", "ShowModeColumn1",
     QT_TRANSLATE_NOOP("WindowMenus", "&Mode")},
    {ChannelTableModel::TonesColumn, "tones", "ShowTonesColumn1",
     QT_TRANSLATE_NOOP("WindowMenus", "&Tones")},
    {ChannelTableModel::DuplexColumn, "duplex", "ShowDuplexColumn1",
     QT_TRANSLATE_NOOP("WindowMenus", "&Duplex")},
    {ChannelTableModel::PowerColumn, "power", "ShowPowerColumn1",
     QT_TRANSLATE_NOOP("WindowMenus", "&Power")},
    {ChannelTableModel::SkipColumn, "skip", "ShowSkipColumn1",
     QT_TRANSLATE_NOOP("WindowMenus", "S&kip")},
};
} // namespace

WindowMenus::WindowMenus(QMainWindow& window, PlanDocument& document, SettingsStore& settings,
                         StringGrid& grid, Guarded guarded, const Own& own)
    : QObject(&window), m_document(document), m_settings(settings), m_grid(grid),
      m_guarded(std::move(guarded)) {
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("File1"));
    for (const Commands::Command& command : Commands::File())
        AddCommand(file, command, own);
    BuildRecentMenu(file);
    AddCommand(file, Commands::Exit(), own);

    QMenu* edit = bar->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    for (const Commands::Command& command : Commands::Edit())
        AddCommand(edit, command, own);
    edit->addSeparator();
    // "F" is Preferences': Preferences has no letter of its own left in this menu.
    QMenu* fill = edit->addMenu(tr("Fill &with Service"));
    fill->setObjectName(QStringLiteral("FillWithService1"));
    for (const Commands::Command& command : Commands::Fill())
        AddCommand(fill, command, own);
    FollowRegion(fill);
    BuildCleanOnly(fill);
    QMenu* sort = edit->addMenu(tr("&Sort"));
    sort->setObjectName(QStringLiteral("Sort1"));
    for (const Commands::Command& command : Commands::Sort())
        AddCommand(sort, command, own);
    AddCommand(edit, Commands::Preferences(), own);
    // Undo and Redo name the step they would take back or bring again, and are disabled when
    // there is none.
    m_document.History().Caption(window.findChild<QAction*>(QStringLiteral("Undo1")),
                                 window.findChild<QAction*>(QStringLiteral("Redo1")));

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    for (const Commands::Command& command : Commands::Help())
        AddCommand(help, command, own);
    BuildViewMenu(window);

    connect(&m_settings, &SettingsStore::changed, this, [this](SettingsStore::Part part) {
        if (part == SettingsStore::Part::Recent)
            ShowRecentFiles();
    });
}

QAction* WindowMenus::AddCommand(QMenu* menu, const Commands::Command& command, const Own& own) {
    QAction* action = menu->addAction(QCoreApplication::translate("Commands", command.caption));
    const QString name = QString::fromLatin1(command.name);
    action->setObjectName(name);
    action->setShortcuts(command.keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(command.enabled);
    if (const auto& operation = command.operation)
        connect(action, &QAction::triggered, this,
                [this, operation] { m_guarded([this, &operation] { operation(m_document); }); });
    else if (const std::function<void()> handler = own.value(name))
        connect(action, &QAction::triggered, this, handler);
    m_actions.append(action);
    return action;
}

// Open Recent comes after the File items, before Exit: the list files opened or saved last,
// newest first, a file that is gone shown disabled, and Clear Recent at the end.
void WindowMenus::BuildRecentMenu(QMenu* file) {
    m_recentMenu = file->addMenu(tr("Open &Recent"));
    m_recentMenu->setObjectName(QStringLiteral("OpenRecent1"));
    connect(m_recentMenu, &QMenu::aboutToShow, this, &WindowMenus::ShowRecentFiles);
    ShowRecentFiles();
}

void WindowMenus::ShowRecentFiles() {
    // The items go once control is back in the event loop: one of them may be the sender of
    // what brought us here.
    for (QAction* shown : m_recentMenu->actions()) {
        m_recentMenu->removeAction(shown);
        shown->setParent(nullptr);
        shown->deleteLater();
    }
    // A long path is shortened in its middle, where its folders are; the item's tool tip has it
    // whole.
    const int widest = m_recentMenu->fontMetrics().averageCharWidth() * kRecentCaptionChars;
    m_recentMenu->setToolTipsVisible(true);
    int place = 0;
    for (const QString& path : m_settings.Recent().Files()) {
        ++place;
        const QString shown = QDir::toNativeSeparators(path);
        QString caption = m_recentMenu->fontMetrics().elidedText(shown, Qt::ElideMiddle, widest);
        caption.replace(u'&', QStringLiteral("&&"));
        if (place < 10)
            caption = QStringLiteral("&%1 ").arg(place) + caption;
        QAction* open = m_recentMenu->addAction(caption);
        open->setToolTip(shown);
        open->setObjectName(QStringLiteral("OpenRecent%1").arg(place));
        open->setEnabled(uUtility::SafeFileExists(path));
        connect(open, &QAction::triggered, this,
                [this, path] { m_guarded([this, &path] { m_document.OpenFile(path); }); });
    }
    m_recentMenu->addSeparator();
    QAction* clear = m_recentMenu->addAction(tr("&Clear Recent"));
    clear->setObjectName(QStringLiteral("ClearRecent1"));
    clear->setEnabled(!m_settings.Recent().Files().isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        RecentFiles cleared = m_settings.Recent();
        cleared.Clear();
        m_settings.SetRecent(cleared);
    });
}

// Fill with Service offers the services of the user's region (every one for International),
// as the region changes.
void WindowMenus::FollowRegion(QMenu* fill) {
    const auto offer = [this, fill] {
        const Services::Region region = m_document.Reading().region;
        const QList<QAction*> items = fill->actions();
        for (qsizetype at = 0; at < Services::All().size() && at < items.size(); ++at)
            items.at(at)->setEnabled(Commands::Fill().at(at).enabled &&
                                     Services::OfferedIn(*Services::All().at(at), region));
    };
    connect(&m_document, &PlanDocument::readingChanged, this, offer);
    offer();
}

// At the end of Fill with Service: whether it fills only channels free of intermodulation
// together, as the settings remember it.
void WindowMenus::BuildCleanOnly(QMenu* fill) {
    fill->addSeparator();
    QAction* cleanOnly = fill->addAction(tr("Clean Channels &Only"));
    cleanOnly->setObjectName(QStringLiteral("FillCleanOnly1"));
    cleanOnly->setCheckable(true);
    connect(cleanOnly, &QAction::toggled, this,
            [this](bool on) { m_settings.Set(CoordinationSettings::FillCleanOnly, on); });
    connect(&m_settings, &SettingsStore::settingChanged, this,
            [this, cleanOnly](const QString& id) {
                if (id == CoordinationSettings::FillCleanOnly.Id())
                    cleanOnly->setChecked(m_settings.Value(CoordinationSettings::FillCleanOnly));
            });
    cleanOnly->setChecked(m_settings.Value(CoordinationSettings::FillCleanOnly));
}

// The View menu, after the described ones, and the table's header on a right-click: which of
// the columns beside the described ones the table shows, as the settings remember it.
void WindowMenus::BuildViewMenu(QMainWindow& window) {
    QMenu* view = window.menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("View1"));
    QHeaderView* header = m_grid.View()->horizontalHeader();
    header->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const ChosenColumn& chosen : kChosenColumns) {
        QAction* shown = view->addAction(tr(chosen.caption));
        shown->setObjectName(QString::fromLatin1(chosen.name));
        shown->setCheckable(true);
        header->addAction(shown);
        const int column = chosen.column;
        const QString key = QString::fromLatin1(chosen.key);
        connect(shown, &QAction::toggled, this, [this, column, key](bool on) {
            m_grid.ShowColumn(column, on);
            QStringList keys = m_settings.Value(kShownColumns).split(u',', Qt::SkipEmptyParts);
            keys.removeAll(key);
            if (on)
                keys << key;
            m_settings.Set(kShownColumns, keys.join(u','));
        });
    }
    connect(&m_settings, &SettingsStore::settingChanged, this, [this, &window](const QString& id) {
        if (id != kShownColumns.Id())
            return;
        const QStringList keys = m_settings.Value(kShownColumns).split(u',');
        for (const ChosenColumn& chosen : kChosenColumns)
            if (auto* shown = window.findChild<QAction*>(QString::fromLatin1(chosen.name)))
                shown->setChecked(keys.contains(QString::fromLatin1(chosen.key)));
    });
}
