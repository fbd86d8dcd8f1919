// The frequency list file: reading it into the table, writing the table to it, and the File
// menu's Open and Save.

#include "uChProg.h"

#include "ChannelPlan.h"
#include "FreqList.h"
#include "StringGrid.h"
#include "TextFile.h"
#include "uUtility.h"

namespace {
constexpr int kEntryColumn = 1;
} // namespace

void TfQuarn_UHF_Radio::ReadFreq(const QString& filename, TableBefore table) {
    Stat(QStringLiteral("Read frequencies from ") + filename);
    TextFileReader file(filename);
    if (table == TableBefore::Emptied)
        ClearAll1Click(); // only now that the file is open: a file that cannot be read loses
                          // nothing
    while (!file.AtEnd()) {
        // Later lines for the same channel win; channels no line sets keep their entry.
        if (const auto assignment = FreqList::ParseLine(file.ReadLine()))
            Grid->SetCells(kEntryColumn, assignment->channel,
                           uUtility::FloatToStrFix(assignment->megahertz, 4));
    }
    Stat(QStringLiteral("Frequencies read from file ") + filename);
}

void TfQuarn_UHF_Radio::WriteBank(TextFileWriter& file, int first) {
    for (int row = first; row < first + ChannelPlan::BankSize; ++row) {
        const long double megahertz = uUtility::SafeStrToFloat(Grid->Cells(kEntryColumn, row), 0);
        if (ChannelPlan::IsValidFrequency(megahertz))
            file.WriteLine(FreqList::FormatLine(row, megahertz));
    }
}

void TfQuarn_UHF_Radio::SaveFreq(const QString& Filename) {
    Stat(QStringLiteral("Save frequencies to ") + Filename);
    TextFileWriter file(Filename);
    for (int first = 1; first <= ChannelPlan::ChannelCount; first += ChannelPlan::BankSize)
        WriteBank(file, first);
    file.Commit();
    Stat(QStringLiteral("Frequency list saved to ") + Filename);
}

void TfQuarn_UHF_Radio::Open1Click() {
    const std::optional<QString> chosen = m_fileDialog(this, OpenListRequest(SettingsFN));
    if (!chosen)
        return; // Cancel leaves the table as it was
    SettingsFN = *chosen;
    ReadFreq(SettingsFN, TableBefore::Emptied);
    Pack();
}

void TfQuarn_UHF_Radio::Save1Click() {
    const std::optional<QString> chosen = m_fileDialog(this, SaveListRequest(SettingsFN));
    if (!chosen)
        return;
    SettingsFN = *chosen;
    Pack(); // what is written is what the table shows
    SaveFreq(SettingsFN);
}

void TfQuarn_UHF_Radio::SetFileDialogRunner(FileDialogRunner runner) {
    m_fileDialog = runner ? std::move(runner) : FileDialogRunner(RunFileDialog);
}
