#include "document/TableHistory.h"

#include "document/TableStep.h"

#include <QAction>
#include <QScopeGuard>
#include <QUndoStack>

TableHistory::TableHistory(ChannelTable& table, PlanOrigin& origin, QObject* parent)
    : QObject(parent), m_table(table), m_origin(origin), m_stack(new QUndoStack(this)) {
    m_stack->setUndoLimit(Steps);
    connect(&m_table, &ChannelTable::currentRowChanged, this, [this] { ++m_typingVisit; });
}

void TableHistory::Step(const QString& name, const std::function<void()>& change) {
    const ChannelTable::State before = m_table.Snapshot();
    const PlanOrigin originBefore = m_origin;
    const auto record = qScopeGuard([this, &name, &before, &originBefore] {
        ChannelTable::State after = m_table.Snapshot();
        const bool moved = m_origin != originBefore;
        if (after == before && !moved)
            return;
        auto* step = new TableStep(name, m_table, before, std::move(after));
        if (moved)
            step->Moves({m_origin, originBefore, m_origin});
        m_stack->push(step);
    });
    change();
}

void TableHistory::Type(int channel, const QString& text) {
    ChannelTable::State before = m_table.Snapshot();
    m_table.SetEntry(channel, text);
    ChannelTable::State after = m_table.Snapshot();
    if (after != before)
        m_stack->push(new TypingStep(m_table, std::move(before), std::move(after), channel,
                                     m_typingVisit, TypingStep::What::Entry));
}

void TableHistory::Name(int channel, const QString& name) {
    ChannelTable::State before = m_table.Snapshot();
    m_table.SetName(channel, name);
    ChannelTable::State after = m_table.Snapshot();
    if (after != before)
        m_stack->push(new TypingStep(m_table, std::move(before), std::move(after), channel,
                                     m_typingVisit, TypingStep::What::Name));
}

void TableHistory::EndTyping() {
    ++m_typingVisit;
}

QString TableHistory::Undo() {
    ++m_typingVisit; // typing after an undo is a step of its own
    QString step = m_stack->canUndo() ? m_stack->undoText() : QString();
    m_stack->undo();
    return step;
}

QString TableHistory::Redo() {
    ++m_typingVisit;
    QString step = m_stack->canRedo() ? m_stack->redoText() : QString();
    m_stack->redo();
    return step;
}

void TableHistory::Clear() {
    m_stack->clear();
}

bool TableHistory::IsClean() const {
    return m_stack->isClean();
}

void TableHistory::MarkClean() {
    m_stack->setClean();
}

void TableHistory::Caption(QAction* undo, QAction* redo) {
    const QString undoVerb = undo->text();
    const QString redoVerb = redo->text();
    const auto caption = [](const QString& verb, const QString& step) {
        return step.isEmpty() ? verb : verb + u' ' + step;
    };
    const auto update = [=] {
        undo->setEnabled(m_stack->canUndo());
        undo->setText(caption(undoVerb, m_stack->undoText()));
        redo->setEnabled(m_stack->canRedo());
        redo->setText(caption(redoVerb, m_stack->redoText()));
    };
    connect(m_stack, &QUndoStack::canUndoChanged, this, update);
    connect(m_stack, &QUndoStack::canRedoChanged, this, update);
    connect(m_stack, &QUndoStack::undoTextChanged, this, update);
    connect(m_stack, &QUndoStack::redoTextChanged, this, update);
    update();
}
