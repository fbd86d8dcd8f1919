#pragma once

// The commands of the menus, one row each: the action's name, its menu caption with its access
// key, its keys, the plan document's operation it runs, and the name of the step of the plan's
// history it makes. The menus and the history's step names ("Undo Clear All") read this one
// table; the window's own commands (Exit, Help) have no operation of the document's, and the
// window connects them itself.

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

class PlanDocument;

namespace Commands {

struct Command {
    const char* name;    // the action's object name
    const char* caption; // the menu item
    QList<QKeySequence> keys;
    // What it runs on the plan document; empty: the window connects it itself.
    std::function<void(PlanDocument&)> operation;
    const char* step; // the history step it makes; null for none
    bool enabled = true;
};

// In menu order, each export (Exports::All) after the command its row names. Open Recent
// stands between the File commands and Exit.
const QList<Command>& File();
const Command& Exit();
// Edit > Preferences..., after Sort.
const Command& Preferences();
// The described items, then Undo, Redo, Cut, Copy, Paste, Channel Settings and the kept
// settings' two.
const QList<Command>& Edit();
// Fill with Service, after the Edit items: one item a service, with where its rule holds; a
// service whose channels only receive has nothing to fill with, and its item is disabled.
const QList<Command>& Fill();
// Sort, after Fill with Service: by frequency, by name, by service.
const QList<Command>& Sort();
const QList<Command>& Help();

// The command of the document's with that action name, in any menu; null for none.
const Command* Find(const char* name);

// The history step the command named `name` makes ("Clear All"); raises nothing, and answers
// the name itself for a command that makes none.
QString StepName(const char* name);

} // namespace Commands
