#pragma once

// The channel table's history: every change is one step that Undo takes back and Redo brings
// again; the keys typed in one cell during one visit to it make one step. The Undo and Redo
// actions given to it name the step they would take back or bring again. A step that changes
// where the plan came from (the document's PlanOrigin) takes that back and brings it again too.

#include "document/PlanOrigin.h"
#include "plan/ChannelTable.h"

#include <QObject>
#include <functional>

class QAction;
class QUndoStack;

class TableHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int Steps = 1000; // the history holds this many

    // `origin` outlives the history.
    TableHistory(ChannelTable& table, PlanOrigin& origin, QObject* parent = nullptr);

    // Runs a change of the table, or of where the plan came from, as one step named `name`
    // (none if nothing changed). What a change did before it failed is a step too, so that it
    // can be undone.
    void Step(const QString& name, const std::function<void()>& change);
    // Sets an entry as typed; the keys of one visit to a cell merge into one step.
    void Type(int channel, const QString& text);
    // Sets a channel's name as typed; the keys of one visit to its cell merge into one step.
    void Name(int channel, const QString& name);
    // Ends the typing in the current cell: the keys typed next make a step of their own.
    void EndTyping();
    // Each answers the name of the step it took back or brought again; empty when there was none.
    QString Undo();
    QString Redo();
    // Forgets every step: what the table holds now is where the history begins.
    void Clear();
    // Whether the table is as it was when last marked: as last opened or saved.
    bool IsClean() const;
    void MarkClean();

    // Keeps the actions' captions ("Undo Clear All") and enabled states up to date.
    void Caption(QAction* undo, QAction* redo);

private:
    ChannelTable& m_table;
    PlanOrigin& m_origin;
    QUndoStack* m_stack;
    int m_typingVisit = 0; // a new visit to a cell starts a new typing step
};
