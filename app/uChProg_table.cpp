// The channel table: labels and the Edit commands. Entries live in column 1, rows 1 to 27.

#include "uChProg.h"

#include "ChannelPlan.h"
#include "StringGrid.h"
#include "uUtility.h"

using ChannelPlan::ChannelCount;

namespace {
constexpr int kLabelColumn = 0;
constexpr int kEntryColumn = 1;
} // namespace

void TfQuarn_UHF_Radio::EmptyRow(int row) {
    Grid->SetCells(kEntryColumn, row, QString());
}

void TfQuarn_UHF_Radio::ExchangeEntries(int rowA, int rowB) {
    const QString entryA = Grid->Cells(kEntryColumn, rowA);
    Grid->SetCells(kEntryColumn, rowA, Grid->Cells(kEntryColumn, rowB));
    Grid->SetCells(kEntryColumn, rowB, entryA);
}

void TfQuarn_UHF_Radio::WriteChannelLabels() {
    Grid->SetCells(kLabelColumn, 0, QStringLiteral("Channel"));
    Grid->SetCells(kEntryColumn, 0, QStringLiteral("Frequency"));
    for (int row = 1; row <= ChannelCount; ++row)
        Grid->SetCells(kLabelColumn, row, QStringLiteral(" CH ") + uUtility::IntToStrZ(row, 2));
}

void TfQuarn_UHF_Radio::ClearAll1Click() {
    for (int row = 1; row <= ChannelCount; ++row)
        EmptyRow(row);
}

void TfQuarn_UHF_Radio::InsertLine1Click() {
    const int current = Grid->Row();
    for (int row = ChannelCount; row > current; --row)
        Grid->SetCells(kEntryColumn, row, Grid->Cells(kEntryColumn, row - 1));
    EmptyRow(current);
}

void TfQuarn_UHF_Radio::DeleteLine1Click() {
    const int current = Grid->Row();
    for (int row = current; row < ChannelCount; ++row)
        Grid->SetCells(kEntryColumn, row, Grid->Cells(kEntryColumn, row + 1));
    EmptyRow(ChannelCount);
}

void TfQuarn_UHF_Radio::MoveDown1Click() {
    const int current = Grid->Row();
    if (current >= ChannelCount - 1)
        return; // no entry is moved down into the last row
    ExchangeEntries(current, current + 1);
    Grid->SetRow(current + 1);
}

void TfQuarn_UHF_Radio::MoveUp1Click() {
    const int current = Grid->Row();
    if (current <= 1)
        return;
    ExchangeEntries(current, current - 1);
    Grid->SetRow(current - 1);
}

void TfQuarn_UHF_Radio::Pack() {
    const int current = Grid->Row();
    int row = 1;
    // Rows 1 to 26 are examined; an entry in row 27 goes only once a removal moved it up.
    while (row < ChannelCount) {
        const QString entry = Grid->Cells(kEntryColumn, row);
        if (entry.isEmpty() || ChannelPlan::IsValidFrequencyText(entry)) {
            ++row;
            continue;
        }
        Grid->SetRow(row);
        DeleteLine1Click(); // the next entry is now in this row: examine it again
    }
    Grid->SetRow(current);
}

void TfQuarn_UHF_Radio::USAStandard1Click() {
    ClearAll1Click();
    // The preset is written with "."; cells hold numbers in the user's locale.
    const QChar decimal = uUtility::LocaleDecimalSeparator();
    QString presets = ChannelPlan::USAStandardList;
    for (int row = 1; !presets.isEmpty(); ++row) {
        QString token = uUtility::NextToken(presets, QStringLiteral(" ,;\t"));
        if (decimal != u'.')
            token.replace(u'.', decimal);
        Grid->SetCells(kEntryColumn, row, token);
    }
}
