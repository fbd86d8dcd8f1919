// The frequency list file: reading it into the table, writing the table to it, and the File
// menu's Open and Save.

#include "uChProg.h"

#include <QUndoStack>

void TfQuarn_UHF_Radio::ReadFreq(const QString& filename, TableBefore table) {
    Stat(QStringLiteral("Read frequencies from ") + filename);
    m_table->ReadListFile(filename, table == TableBefore::Emptied ? ChannelTable::Others::Emptied
                                                                  : ChannelTable::Others::Kept);
    Stat(QStringLiteral("Frequencies read from file ") + filename);
}

void TfQuarn_UHF_Radio::SaveFreq(const QString& Filename) {
    Stat(QStringLiteral("Save frequencies to ") + Filename);
    m_table->WriteListFile(Filename);
    Stat(QStringLiteral("Frequency list saved to ") + Filename);
}

void TfQuarn_UHF_Radio::Open1Click() {
    const std::optional<QString> chosen = m_fileDialog(this, OpenListRequest(SettingsFN));
    if (!chosen)
        return; // Cancel leaves the table as it was
    SettingsFN = *chosen;
    // Reading the file and packing it are one step.
    Step(QStringLiteral("Open"), [this] {
        ReadFreq(SettingsFN, TableBefore::Emptied);
        PackAndLog();
    });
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
