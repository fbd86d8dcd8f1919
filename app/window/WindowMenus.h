#pragma once

// The main window's menu bar: each command of the command table an action with its caption,
// keys and operation on the plan document, Fill with Service, Open Recent with the list files
// opened or saved last, Undo and Redo named after the steps they would take, and View: the
// table's columns beside the described ones.

#include "document/Commands.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <functional>

class PlanDocument;
class QAction;
class QMainWindow;
class QMenu;
class SettingsStore;
class StringGrid;

class WindowMenus : public QObject {
    Q_OBJECT
public:
    // Runs a command where an error is shown and the program goes on.
    using Guarded = std::function<void(const std::function<void()>& action)>;
    // The window's own commands (Exit, Help), by their action's name; each guards itself.
    using Own = QHash<QString, std::function<void()>>;
    // Builds the menus into `window`'s menu bar; the others outlive it.
    WindowMenus(QMainWindow& window, PlanDocument& document, SettingsStore& settings,
                StringGrid& grid, Guarded guarded, const Own& own);

    // Every action of the menus that has keys or a caption, in menu order.
    const QList<QAction*>& Actions() const { return m_actions; }

private:
    QAction* AddCommand(QMenu* menu, const Commands::Command& command, const Own& own);
    void BuildRecentMenu(QMenu* file);
    void ShowRecentFiles();
    void BuildViewMenu(QMainWindow& window);
    void BuildCleanOnly(QMenu* fill);
    void FollowRegion(QMenu* fill);

    PlanDocument& m_document;
    SettingsStore& m_settings;
    StringGrid& m_grid;
    Guarded m_guarded;
    QList<QAction*> m_actions;
    QMenu* m_recentMenu = nullptr;
};
