// CHIRP CSV: the table exported for CHIRP, and a CHIRP export imported into the table.

#include "uChProg.h"

#include "TableHistory.h"

#include "plan/ChirpCsv.h"
#include "platform/uUtility.h"

void TfQuarn_UHF_Radio::ExportChirp1Click() {
    const std::optional<QString> chosen = m_fileDialog(this, ExportChirpRequest(SettingsFN));
    if (!chosen)
        return;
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
    const std::optional<QString> chosen = m_fileDialog(this, ImportChirpRequest(SettingsFN));
    if (chosen)
        ImportChirpCsv(*chosen);
}

// The whole import, and the Pack after it, are one step; a file that cannot be read changes
// nothing. Each row gets a log line: where it went, or why it was left out, and what the plan
// could not hold; past the first thousand rows, only the rows taken do, and one line counts the
// others.
void TfQuarn_UHF_Radio::ImportChirpCsv(const QString& path) {
    ReadProgress progress(this, path, m_readProgressDelay, [this](const QString& S) { Stat(S); });
    const ChirpCsv::Import imported = ChirpCsv::Read(path, progress.Reporter());
    if (!imported.complete) {
        Log(QStringLiteral("Import of %1 cancelled: nothing changed").arg(path));
        Stat(QStringLiteral("Import cancelled: ") + path);
        return;
    }
    // An import that takes no row changes nothing: the table is not emptied for it.
    if (imported.taken > 0) {
        m_history->Step(QStringLiteral("Import"), [this, &imported] {
            m_table->SetEntries(imported.entries);
            PackAndLog();
        });
        m_history->MarkClean();
    }
    for (const ChirpCsv::ImportedRow& row : imported.rows) {
        QString line =
            QStringLiteral("Import line %1, Location %2: ").arg(row.line).arg(row.location);
        if (row.channel == 0)
            line += QStringLiteral("left out, ") + row.leftOut;
        else
            line += QStringLiteral("taken as ") + ChannelPlan::ChannelName(row.channel);
        if (!row.dropped.isEmpty())
            line += QStringLiteral("; dropped ") + row.dropped.join(QStringLiteral(", "));
        Log(line);
    }
    if (imported.unlisted > 0)
        Log(QStringLiteral("Import: %1 more rows left out (past the first %2 rows, only the "
                           "rows taken are listed)")
                .arg(imported.unlisted)
                .arg(ChirpCsv::RowsListed));
    if (imported.carriageReturnLineEnds > 0)
        Log(QStringLiteral("Import: %1 lines end in a carriage return alone (old Mac line ends), "
                           "read as line ends, as CHIRP reads them")
                .arg(imported.carriageReturnLineEnds));
    if (imported.taken == 0)
        Log(QStringLiteral("Import of %1 took no row: nothing changed").arg(path));
    Stat(QStringLiteral("Imported %1 of %2 rows from %3")
             .arg(imported.taken)
             .arg(imported.rowCount)
             .arg(path));
}
