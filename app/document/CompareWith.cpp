// The document's Compare With: the plan of another file read as Open or Import would show it,
// and the channels the user takes from it, as one step.

#include "document/PlanDocument.h"

#include "document/TableHistory.h"
#include "formats/FileKind.h"
#include "formats/listfile/CompanionFile.h"
#include "formats/listfile/FreqList.h"
#include "formats/listfile/PlanFiles.h"
#include "plan/ChannelPlan.h"

#include <QCoreApplication>
#include <QFileInfo>

// The plan of another file as Open or Import would show it, packed, without changing this
// plan or either file; a CSV's rows are chosen in the import's preview. Nothing when the
// reading or the preview is cancelled.
std::optional<PlanComparison::Side> PlanDocument::ReadOtherPlan(const QString& path) {
    const std::unique_ptr<ReadWatch> watch =
        m_asks->WatchRead(path, [this](const QString& S) { Status(S); });
    ChannelTable other;
    if (const FileKind::Import* kind = FileKind::ImportOf(path)) {
        const RowsToTake imported = kind->read(path, m_reading, watch->Reporter());
        const std::optional<RowsChosen> chosen =
            !imported.complete ? std::nullopt
            : imported.rowCount == 0
                ? std::optional<RowsChosen>(RowsChosen{})
                : m_asks->ChooseRowsToTake(
                      QCoreApplication::translate("PlanDocument", "Compare With %1: Choose Rows")
                          .arg(QLatin1String(kind->name)),
                      path, imported, std::nullopt);
        if (!chosen)
            return std::nullopt;
        const TakenRows taken = imported.Take(chosen->rows, ImportInto::Replacing());
        other.SetChannels(taken.entries, taken.details);
    } else {
        FreqList::ReadResult report;
        if (!FreqList::Read(path, report, watch->Reporter()))
            return std::nullopt;
        other.Apply(report.channels, ChannelTable::Others::Emptied);
        other.SetChannels(other.Entries(), PlanFiles::DetailsRead(
                                               other.AllDetails(),
                                               CompanionFile::Read(path, other.Entries()), report));
    }
    other.Pack();
    return PlanComparison::Side{other.Entries(), other.AllDetails()};
}

// The channels taken from the other plan are one step.
void PlanDocument::CompareWith() {
    const std::optional<QString> chosen = m_asks->ChooseFile(CompareRequest(m_origin.listFile));
    if (!chosen)
        return;
    const QString& path = *chosen;
    const std::optional<PlanComparison::Side> other = ReadOtherPlan(path);
    if (!other) {
        Status(tr("Comparison cancelled: ") + path);
        return;
    }
    const PlanComparison::Side ours{m_table->Entries(), m_table->AllDetails()};
    const QList<PlanComparison::Channel> channels = PlanComparison::Compare(ours, *other);
    const QString name = QFileInfo(path).fileName();
    if (channels.isEmpty()) {
        const QString same =
            QCoreApplication::translate("PlanDocument", "The plan and %1 hold the same channels")
                .arg(name);
        Log(tr("Compared with %1: the same channels").arg(path));
        Status(same);
        m_asks->Inform(QCoreApplication::translate("PlanDocument", "Compare With"), same + u'.');
        return;
    }
    const QString differ =
        QCoreApplication::translate("PlanDocument", "Compared with %1: %2 %3 differ")
            .arg(name)
            .arg(channels.size())
            .arg(channels.size() == 1 ? QCoreApplication::translate("PlanDocument", "channel")
                                      : QCoreApplication::translate("PlanDocument", "channels"));
    Log(differ);
    Status(differ);
    const std::optional<QList<int>> taken = m_asks->ChooseChannelsToTake(
        {path, QStringLiteral("This plan (%1)").arg(Title()), name, channels});
    QList<int> differing;
    for (const PlanComparison::Channel& channel : channels)
        if (taken && taken->contains(channel.channel))
            differing << channel.channel;
    if (differing.isEmpty())
        return;
    const PlanComparison::Side result = PlanComparison::Take(ours, *other, differing);
    const QString what =
        differing.size() == 1
            ? ChannelPlan::ChannelName(differing.first())
            : QCoreApplication::translate("PlanDocument", "%1 Channels").arg(differing.size());
    m_history->Step(QCoreApplication::translate("PlanDocument", "Take %1 from %2").arg(what, name),
                    [this, &result] { m_table->SetChannels(result.entries, result.details); });
    for (const int channel : differing)
        Log(tr("Took %1 from %2: \"%3\"")
                .arg(ChannelPlan::ChannelName(channel), path, result.entries.at(channel - 1)));
    Status(tr("Took %1 from %2").arg(what.toLower(), name));
}
