#pragma once

// The File and Edit commands, one row each: the action's name, its menu caption with its access
// key, its keys, what it runs, and the name of the step of the plan's history it makes. The
// menus, the history's step names ("Undo Clear All") and the tests read this one table.

#include <QKeySequence>
#include <QList>
#include <QString>

class TfQuarn_UHF_Radio;

namespace Commands {

struct Command {
    const char* name;    // the action's object name
    const char* caption; // the menu item
    QList<QKeySequence> keys;
    void (TfQuarn_UHF_Radio::*handler)(); // null: the window connects it itself
    const char* step;                     // the history step it makes; null for none
};

// In menu order. Open Recent stands between the File commands and Exit.
const QList<Command>& File();
const Command& Exit();
const QList<Command>& Edit(); // Undo and Redo last
const QList<Command>& Help();

// The history step the command named `name` makes ("Clear All"); raises nothing, and answers
// the name itself for a command that makes none.
QString StepName(const char* name);

} // namespace Commands
