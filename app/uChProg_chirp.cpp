// CHIRP CSV: the table exported for CHIRP, and a CHIRP export imported into the table.

#include "uChProg.h"

#include "TableHistory.h"

#include "plan/ChirpCsv.h"
#include "platform/uUtility.h"

void TfQuarn_UHF_Radio::ExportChirp1Click() {
    const std::optional<QString> chosen =
        m_fileDialog(this, ExportChirpRequest(SettingsFN, m_folders.chirpCsv.value_or(QString())));
    if (!chosen)
        return;
    m_folders.chirpCsv = uUtility::ExtractFilePath(*chosen);
    QList<ChirpCsv::Skipped> skipped;
    const int written = ChirpCsv::Write(m_table->Entries(), *chosen, &skipped);
    for (const ChirpCsv::Skipped& entry : skipped)
        Log(QStringLiteral("Export left out %1 \"%2\": %3")
                .arg(ChannelPlan::ChannelName(entry.channel), entry.text, entry.reason));
    QString status = QStringLiteral("Exported %1 channels to %2").arg(written).arg(*chosen);
    if (!skipped.isEmpty())
        status += QStringLiteral(" (%1 left out)").arg(skipped.size());
    Stat(status);
}

void TfQuarn_UHF_Radio::ImportChirp1Click() {
    const std::optional<QString> chosen =
        m_fileDialog(this, ImportChirpRequest(SettingsFN, m_folders.chirpCsv.value_or(QString())));
    if (!chosen)
        return;
    m_folders.chirpCsv = uUtility::ExtractFilePath(*chosen);
    ImportChirpCsv(*chosen);
}

// The whole import, and the Pack after it, are one step; a file that cannot be read, a preview
// cancelled or an import that takes no row change nothing. The log gets the import's report.
// An imported plan is in no list file: until it is saved, closing asks first.
void TfQuarn_UHF_Radio::ImportChirpCsv(const QString& path) {
    ReadProgress progress(this, path, m_readProgressDelay, [this](const QString& S) { Stat(S); });
    const ChirpCsv::Import imported = ChirpCsv::Read(path, progress.Reporter());
    if (imported.complete && imported.rowCount == 0) {
        Log(QStringLiteral("Import of %1: the file has no rows, only its header: nothing changed")
                .arg(path));
        Stat(QStringLiteral("No rows to import in ") + path);
        return;
    }
    const std::optional<QList<int>> chosen =
        imported.complete ? m_importPreview(this, path, imported) : std::nullopt;
    if (!chosen) {
        Log(QStringLiteral("Import of %1 cancelled: nothing changed").arg(path));
        Stat(QStringLiteral("Import cancelled: ") + path);
        return;
    }
    const ChirpCsv::Taken taken = ChirpCsv::Take(imported, *chosen);
    if (!taken.rowOfChannel.isEmpty()) {
        m_history->Step(QStringLiteral("Import"), [this, &taken] {
            m_table->SetEntries(taken.entries);
            PackAndLog();
        });
    }
    for (const QString& line : ChirpCsv::Report(path, imported, taken))
        Log(line);
    if (imported.carriageReturnLineEnds > 0)
        Log(QStringLiteral("Import: %1 lines end in a carriage return alone (old Mac line ends), "
                           "read as line ends, as CHIRP reads them")
                .arg(imported.carriageReturnLineEnds));
    if (taken.rowOfChannel.isEmpty())
        Log(QStringLiteral("Import of %1 took no row: nothing changed").arg(path));
    const qsizetype rowsTaken = taken.rowOfChannel.size();
    Stat(QStringLiteral("Imported %1 %2 from %3 (%4 left out)")
             .arg(rowsTaken)
             .arg(rowsTaken == 1 ? QStringLiteral("row") : QStringLiteral("rows"), path)
             .arg(imported.rowCount - rowsTaken));
}
