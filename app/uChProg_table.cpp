// The channel table: labels, the Edit commands and their undo history. Every change goes to the
// ChannelTable as one step that Undo and Redo can take back and bring again.

#include "uChProg.h"

#include "StringGrid.h"
#include "TableStep.h"
#include "platform/uUtility.h"

#include <QScopeGuard>
#include <QUndoStack>

void TfQuarn_UHF_Radio::Step(const QString& name, const std::function<void()>& change) {
    const ChannelTable::State before = m_table->Snapshot();
    // What a change did before it failed is a step too, so that it can be undone.
    const auto record = qScopeGuard([this, &name, &before] {
        ChannelTable::State after = m_table->Snapshot();
        if (after != before)
            m_history->push(new TableStep(name, *m_table, before, std::move(after)));
    });
    change();
}

void TfQuarn_UHF_Radio::TypeEntry(int channel, const QString& text) {
    ChannelTable::State before = m_table->Snapshot();
    m_table->SetEntry(channel, text);
    ChannelTable::State after = m_table->Snapshot();
    if (after != before)
        m_history->push(
            new TypingStep(*m_table, std::move(before), std::move(after), channel, m_typingVisit));
}

void TfQuarn_UHF_Radio::Undo1Click() {
    ++m_typingVisit; // typing after an undo is a step of its own
    m_history->undo();
}

void TfQuarn_UHF_Radio::Redo1Click() {
    ++m_typingVisit;
    m_history->redo();
}

void TfQuarn_UHF_Radio::WriteChannelLabels() {
    Grid->SetCells(ChannelTableModel::LabelColumn, 0, QStringLiteral("Channel"));
    Grid->SetCells(ChannelTableModel::EntryColumn, 0, QStringLiteral("Frequency"));
    for (int row = 1; row <= ChannelPlan::ChannelCount; ++row)
        Grid->SetCells(ChannelTableModel::LabelColumn, row, u' ' + ChannelPlan::ChannelName(row));
}

void TfQuarn_UHF_Radio::ClearAll1Click() {
    Step(QStringLiteral("Clear All"), [this] { m_table->ClearAll(); });
}

void TfQuarn_UHF_Radio::InsertLine1Click() {
    Step(QStringLiteral("Insert Line"), [this] { m_table->InsertLine(); });
}

void TfQuarn_UHF_Radio::DeleteLine1Click() {
    Step(QStringLiteral("Delete Line"), [this] { m_table->DeleteLine(); });
}

void TfQuarn_UHF_Radio::MoveDown1Click() {
    Step(QStringLiteral("Move Down"), [this] { m_table->MoveDown(); });
}

void TfQuarn_UHF_Radio::MoveUp1Click() {
    Step(QStringLiteral("Move Up"), [this] { m_table->MoveUp(); });
}

void TfQuarn_UHF_Radio::Pack() {
    Step(QStringLiteral("Pack"), [this] { PackAndLog(); });
}

// Nothing leaves the table unseen: each entry Pack removes gets a log line.
void TfQuarn_UHF_Radio::PackAndLog() {
    for (const ChannelTable::Removal& removal : m_table->Pack())
        Log(QStringLiteral("Pack removed %1 \"%2\": %3")
                .arg(ChannelPlan::ChannelName(removal.channel), removal.text, removal.reason));
}

void TfQuarn_UHF_Radio::USAStandard1Click() {
    Step(QStringLiteral("USA Standard"), [this] { m_table->USAStandard(); });
}
