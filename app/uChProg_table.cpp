// The channel table: labels, the Edit commands, Undo and Redo. Every change goes to the
// ChannelTable as one step of its history.

#include "uChProg.h"

#include "StringGrid.h"
#include "TableHistory.h"

void TfQuarn_UHF_Radio::Undo1Click() {
    if (const QString step = m_history->Undo(); !step.isEmpty())
        Stat(QStringLiteral("Undone: ") + step);
}

void TfQuarn_UHF_Radio::Redo1Click() {
    if (const QString step = m_history->Redo(); !step.isEmpty())
        Stat(QStringLiteral("Redone: ") + step);
}

void TfQuarn_UHF_Radio::WriteChannelLabels() {
    Grid->SetCells(ChannelTableModel::LabelColumn, 0, QStringLiteral("Channel"));
    Grid->SetCells(ChannelTableModel::EntryColumn, 0, QStringLiteral("Frequency"));
    for (int row = 1; row <= ChannelPlan::ChannelCount; ++row)
        Grid->SetCells(ChannelTableModel::LabelColumn, row, u' ' + ChannelPlan::ChannelName(row));
}

void TfQuarn_UHF_Radio::ClearAll1Click() {
    m_history->Step(QStringLiteral("Clear All"), [this] { m_table->ClearAll(); });
}

void TfQuarn_UHF_Radio::InsertLine1Click() {
    m_history->Step(QStringLiteral("Insert Line"), [this] { m_table->InsertLine(); });
}

void TfQuarn_UHF_Radio::DeleteLine1Click() {
    m_history->Step(QStringLiteral("Delete Line"), [this] { m_table->DeleteLine(); });
}

void TfQuarn_UHF_Radio::MoveDown1Click() {
    m_history->Step(QStringLiteral("Move Down"), [this] { m_table->MoveDown(); });
}

void TfQuarn_UHF_Radio::MoveUp1Click() {
    m_history->Step(QStringLiteral("Move Up"), [this] { m_table->MoveUp(); });
}

void TfQuarn_UHF_Radio::Pack() {
    m_history->Step(QStringLiteral("Pack"), [this] { PackAndLog(); });
}

// Nothing leaves the table unseen: each entry Pack removes gets a log line.
void TfQuarn_UHF_Radio::PackAndLog() {
    for (const ChannelTable::Removal& removal : m_table->Pack())
        Log(QStringLiteral("Pack removed %1 \"%2\": %3")
                .arg(ChannelPlan::ChannelName(removal.channel), removal.text, removal.reason));
}

void TfQuarn_UHF_Radio::USAStandard1Click() {
    m_history->Step(QStringLiteral("USA Standard"), [this] { m_table->USAStandard(); });
}
