#include "document/TableStep.h"

#include <QCoreApplication>
TableStep::TableStep(const QString& name, ChannelTable& table, ChannelTable::State before,
                     ChannelTable::State after)
    : QUndoCommand(name), m_table(table), m_before(std::move(before)), m_after(std::move(after)) {}

void TableStep::undo() {
    m_table.Restore(m_before);
    if (m_moved)
        m_moved->origin = m_moved->before;
}

void TableStep::redo() {
    m_table.Restore(m_after); // when first pushed, the table is already in this state
    if (m_moved)
        m_moved->origin = m_moved->after;
}

TypingStep::TypingStep(ChannelTable& table, ChannelTable::State before, ChannelTable::State after,
                       int channel, int visit, What what)
    : TableStep((what == What::Name ? QCoreApplication::translate("TableStep", "Naming ")
                                    : QCoreApplication::translate("TableStep", "Typing in ")) +
                    ChannelPlan::ChannelName(channel),
                table, std::move(before), std::move(after)),
      m_channel(channel), m_visit(visit), m_what(what) {}

int TypingStep::id() const {
    return 1;
}

bool TypingStep::mergeWith(const QUndoCommand* other) {
    const auto* typing = static_cast<const TypingStep*>(other);
    if (typing->m_channel != m_channel || typing->m_visit != m_visit || typing->m_what != m_what)
        return false;
    m_after = typing->m_after;
    return true;
}
