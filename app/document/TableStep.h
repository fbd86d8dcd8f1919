#pragma once

// One step of the channel table's undo history: the table as it was before and after, which
// is small (27 short texts and the current row) and cannot get an inverse wrong; and where
// the step changed where the plan came from (an Open), that too.

#include "document/PlanOrigin.h"
#include "plan/ChannelTable.h"

#include <optional>

#include <QUndoCommand>

class TableStep : public QUndoCommand {
public:
    TableStep(const QString& name, ChannelTable& table, ChannelTable::State before,
              ChannelTable::State after);

    // The step also moves `origin` from `before` to `after`.
    struct Moved {
        PlanOrigin& origin;
        PlanOrigin before;
        PlanOrigin after;
    };
    void Moves(Moved moved) { m_moved.emplace(std::move(moved)); }

    void undo() override;
    void redo() override;

protected:
    ChannelTable& m_table;
    ChannelTable::State m_before;
    ChannelTable::State m_after;
    std::optional<Moved> m_moved;
};

// Typing into one cell, an entry or a name: the keystrokes of one visit to the same cell make
// one step.
class TypingStep : public TableStep {
public:
    enum class What { Entry, Name };
    TypingStep(ChannelTable& table, ChannelTable::State before, ChannelTable::State after,
               int channel, int visit, What what);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    int m_channel;
    int m_visit;
    What m_what;
};
