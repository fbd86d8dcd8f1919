#include "document/EditCommands.h"

#include "document/Asks.h"
#include "document/Commands.h"
#include "document/CoordinationSettings.h"
#include "document/DocumentState.h"
#include "document/PlanView.h"
#include "document/TableHistory.h"
#include "formats/listfile/CompanionFile.h"
#include "plan/ChannelTable.h"
#include "plan/ClipboardText.h"
#include "plan/PlanEntry.h"
#include "plan/Services.h"
#include "platform/Errors.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

EditCommands::EditCommands(DocumentState& document) : m_document(document) {}

void EditCommands::Pack() {
    m_document.Step("PacK1", [this] { m_document.PackAndLog(); });
}

// An Edit command after Undo or Redo says on the status line what it did, so that "Undone: ..."
// or "Redone: ..." does not stay there as if it were the last thing done.
void EditCommands::Edit(const char* command, const std::function<void()>& change) {
    m_document.Step(command, change);
    if (m_document.HistoryStatusShown())
        m_document.Status(Commands::StepName(command));
}

void EditCommands::MoveUp() {
    Edit("MoveUp1", [this] { m_document.Table().MoveUp(); });
}

void EditCommands::MoveDown() {
    Edit("MoveDown1", [this] { m_document.Table().MoveDown(); });
}

void EditCommands::ClearAll() {
    Edit("ClearAll1", [this] { m_document.Table().ClearAll(); });
    m_document.ReplacedWith(QStringLiteral("Untitled"));
}

void EditCommands::InsertLine() {
    Edit("InsertLine1", [this] { m_document.Table().InsertLine(); });
}

void EditCommands::DeleteLine() {
    Edit("DeleteLine1", [this] { m_document.Table().DeleteLine(); });
}

void EditCommands::USAStandard() {
    Edit("USAStandard1", [this] { m_document.Table().USAStandard(); });
    m_document.ReplacedWith(QStringLiteral("USA Standard"));
}

void EditCommands::Sort(PlanSort::Key key) {
    ChannelTable& table = m_document.Table();
    QList<int> channels;
    if (m_document.View())
        channels = m_document.View()->Selected().channels;
    const bool selected = channels.size() > 1;
    if (!selected) {
        channels.clear();
        for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel)
            channels << channel;
    }
    std::sort(channels.begin(), channels.end());
    const QStringList entries = table.Entries();
    const QList<ChannelDetails> details = table.AllDetails();
    const QList<int> order = PlanSort::Order(channels, entries, details, m_document.Reading(), key);
    const QString named =
        (selected ? QCoreApplication::translate("EditCommands", "Sort %1 channels by ")
                        .arg(channels.size())
                  : QCoreApplication::translate("EditCommands", "Sort by ")) +
        PlanSort::KeyName(key);
    if (order == channels) {
        m_document.Status(named +
                          QCoreApplication::translate("EditCommands", ": already in that order"));
        return;
    }
    QStringList sortedEntries = entries;
    QList<ChannelDetails> sortedDetails = details;
    for (qsizetype at = 0; at < channels.size(); ++at) {
        sortedEntries[channels.at(at) - 1] = entries.at(order.at(at) - 1);
        sortedDetails[channels.at(at) - 1] = details.at(order.at(at) - 1);
    }
    m_document.History().Step(named, [&] { table.SetChannels(sortedEntries, sortedDetails); });
    m_document.Status(named);
}

void EditCommands::ChannelSettings() {
    if (m_document.View()) {
        const QList<int> selected = m_document.View()->Selected().channels;
        if (selected.size() > 1) {
            ChannelsSettings(selected);
            return;
        }
    }
    const int channel = m_document.Table().CurrentRow();
    const ChannelDetails before = m_document.Table().Details(channel);
    const PlanEntry::Channel resolved =
        PlanEntry::ResolveChannel(m_document.Table().Entry(channel), before, m_document.Reading());
    const PlanEntry::Resolved& entry = resolved.entry;
    ChannelDialogRequest request;
    request.channel =
        ChannelPlan::ChannelName(channel) + QStringLiteral(", ") + ChannelPlan::BankLabel(channel);
    request.entry = m_document.Table().Entry(channel);
    request.service = Services::Label(entry.services);
    request.serviceMode = ModeText(resolved.serviceMode);
    if (entry.pairInput)
        request.pairInput = Services::Megahertz(*entry.pairInput);
    request.mustNotTransmit = entry.mustNotTransmit;
    request.ownDuplex = entry.services.isEmpty() && !entry.mustNotTransmit;
    request.details = before;
    const std::optional<ChannelDetails> chosen = m_document.Ask().EditChannel(request);
    if (!chosen || *chosen == before)
        return;
    StepDetails(channel, *chosen,
                QCoreApplication::translate("EditCommands", "Channel Settings of "));
}

// One dialog for all of them: a field that differs between them shows as mixed and stays as
// each has it unless the user sets it; what is set goes to every channel as one step. The
// service's rule still holds for each: receive only where it forbids transmitting, its own
// pair where it gives one.
void EditCommands::ChannelsSettings(const QList<int>& channels) {
    ChannelTable& table = m_document.Table();
    ChannelDialogRequest request;
    request.count = int(channels.size());
    request.channel =
        QCoreApplication::translate("EditCommands", "%1 channels").arg(channels.size());
    request.details = table.Details(channels.first());
    request.mustNotTransmit = true;
    request.ownDuplex = true;
    QStringList serviceModes;
    for (const int channel : channels) {
        const PlanEntry::Channel resolved = PlanEntry::ResolveChannel(
            table.Entry(channel), table.Details(channel), m_document.Reading());
        request.mustNotTransmit = request.mustNotTransmit && resolved.entry.mustNotTransmit;
        request.ownDuplex = request.ownDuplex && resolved.entry.services.isEmpty() &&
                            !resolved.entry.mustNotTransmit;
        if (!serviceModes.contains(ModeText(resolved.serviceMode)))
            serviceModes << ModeText(resolved.serviceMode);
        for (const ChannelField& field : ChannelFields())
            if (field.text(table.Details(channel)) != field.text(request.details) &&
                !request.mixed.contains(field.key))
                request.mixed << field.key;
    }
    request.serviceMode = serviceModes.size() == 1
                              ? serviceModes.first()
                              : QCoreApplication::translate("EditCommands", "each channel's");
    const std::optional<ChannelsEdit> chosen = m_document.Ask().EditChannels(request);
    if (!chosen)
        return;
    const QString named =
        QCoreApplication::translate("EditCommands", "Channel Settings of %1 channels")
            .arg(channels.size());
    m_document.History().Step(named, [&] {
        for (const int channel : channels) {
            ChannelDetails details = table.Details(channel);
            for (const ChannelField& field : ChannelFields())
                if (!chosen->leftAlone.contains(field.key))
                    field.Copy(chosen->details, details);
            if (PlanEntry::Resolve(table.Entry(channel), m_document.Reading()).mustNotTransmit)
                details.receiveOnly = false; // the rule's, not the user's
            table.SetDetails(channel, details);
        }
    });
    m_document.Status(named);
}

void EditCommands::StepDetails(int channel, const ChannelDetails& details, const QString& step) {
    const QString named = step + ChannelPlan::ChannelName(channel);
    m_document.History().Step(
        named, [this, channel, &details] { m_document.Table().SetDetails(channel, details); });
    m_document.Status(named);
}

bool EditCommands::HasKept(int channel) {
    if (!m_document.Table().Details(channel).kept.isEmpty())
        return true;
    m_document.Status(QCoreApplication::translate("EditCommands", "%1 has no kept settings")
                          .arg(ChannelPlan::ChannelName(channel)));
    return false;
}

void EditCommands::TakeBackKept() {
    const int channel = m_document.Table().CurrentRow();
    if (!HasKept(channel))
        return;
    ChannelDetails details = m_document.Table().Details(channel);
    const QString line = details.kept.takeFirst();
    const std::optional<ChannelDetails> taken =
        CompanionFile::DetailsOfText(line.section(u'\t', 2));
    if (!taken) {
        const QString why =
            QCoreApplication::translate("EditCommands",
                                        "The kept line of %1 cannot be read as settings: %2. "
                                        "Let Go of Kept Settings drops it.")
                .arg(ChannelPlan::ChannelName(channel), line.left(200));
        m_document.Log(why);
        m_document.Ask().Inform(
            QCoreApplication::translate("EditCommands", "Take Back Kept Settings"), why);
        return;
    }
    ChannelDetails next = *taken;
    next.kept = details.kept;
    StepDetails(channel, next,
                QCoreApplication::translate("EditCommands", "Take Back Kept Settings of "));
}

void EditCommands::LetGoKept() {
    const int channel = m_document.Table().CurrentRow();
    if (!HasKept(channel))
        return;
    ChannelDetails details = m_document.Table().Details(channel);
    details.kept.clear();
    StepDetails(channel, details,
                QCoreApplication::translate("EditCommands", "Let Go of Kept Settings of "));
}

// --- The clipboard -----------------------------------------------------------------------------

void EditCommands::Copy() {
    if (m_document.View()->ClipInText(PlanView::Clip::Copy))
        return;
    const Selection selected = m_document.View()->Selected();
    m_document.View()->SetClipboard(CopyChannels(selected.channels),
                                    CopiedSettings(selected.channels));
    m_document.Status(QCoreApplication::translate("EditCommands", "Copied %1 channels")
                          .arg(selected.channels.size()));
}

void EditCommands::Cut() {
    if (m_document.View()->ClipInText(PlanView::Clip::Cut))
        return;
    const Selection selected = m_document.View()->Selected();
    m_document.View()->SetClipboard(CopyChannels(selected.channels),
                                    CopiedSettings(selected.channels));
    ClearCells(selected.entries, selected.names, QStringLiteral("Cut"));
    m_document.Status(QCoreApplication::translate("EditCommands", "Cut %1 channels")
                          .arg(selected.channels.size()));
}

void EditCommands::Paste() {
    if (m_document.View()->ClipInText(PlanView::Clip::Paste))
        return;
    const Selection selected = m_document.View()->Selected();
    PasteText(selected.current, m_document.View()->ClipboardText(), selected.inName,
              m_document.View()->ClipboardSettings());
}

bool EditCommands::DeleteSelected() {
    const Selection selected = m_document.View()->Selected();
    if (selected.cells <= 1)
        return false;
    ClearCells(selected.entries, selected.names, QStringLiteral("Delete"));
    return true;
}

QString EditCommands::CopyChannels(const QList<int>& channels) const {
    QList<QPair<QString, QString>> copied;
    for (const int channel : channels)
        copied.append(
            {m_document.Table().Entry(channel), m_document.Table().Details(channel).name});
    return ClipboardText::Copied(copied);
}

void EditCommands::ClearCells(const QList<int>& entries, const QList<int>& names,
                              const QString& step) {
    m_document.History().Step(step, [this, &entries, &names] {
        for (const int channel : entries)
            m_document.Table().SetEntry(channel, QString());
        for (const int channel : names)
            m_document.Table().SetName(channel, QString());
    });
}

namespace {

// Whether a paste keeps a channel's frequency: the same valid frequency however written, or the
// same text.
bool SameFrequency(const QString& before, const QString& after) {
    const PlanEntry::Resolved was = PlanEntry::Parse(before);
    const PlanEntry::Resolved is = PlanEntry::Parse(after);
    return was.IsValid() && is.IsValid() ? was.hertz == is.hertz : before == after;
}

} // namespace

QStringList EditCommands::CopiedSettings(const QList<int>& channels) const {
    QStringList settings;
    for (const int channel : channels) {
        ChannelDetails details = m_document.Table().Details(channel);
        details.kept.clear(); // what the companion kept unapplied stays with its plan
        settings << CompanionFile::DetailsText(details);
    }
    return settings;
}

void EditCommands::PasteText(int fromChannel, const QString& text, bool intoTheName,
                             const QStringList& settings) {
    const int room = ChannelPlan::ChannelCount - fromChannel + 1;
    const ClipboardText::Pasted pasted = ClipboardText::Lines(text, room);
    if (intoTheName && pasted.lineCount == 1 && !pasted.lines.first().name) {
        // The name's text may hold a comma or a semicolon: it is the whole line.
        Rename(
            fromChannel,
            QStringView(text).trimmed().left(qsizetype(4) * ChannelDetails::NameLength).toString());
        return;
    }
    const QList<ClipboardText::PastedLine>& lines = pasted.lines;
    if (lines.isEmpty()) {
        m_document.Status(QCoreApplication::translate(
            "EditCommands", "Nothing to paste: the clipboard holds no text"));
        return;
    }
    // A channel whose frequency the paste changes starts from that frequency's own settings:
    // the mode, tones and receive only of the one it held would go unseen to the radio.
    // Copied within the program, each channel's settings come with it, a line a channel.
    const bool withSettings = settings.size() == pasted.lineCount;
    m_document.History().Step(QStringLiteral("Paste"), [&] {
        for (int at = 0; at < lines.size(); ++at) {
            const int channel = fromChannel + at;
            const ClipboardText::PastedLine& line = lines.at(at);
            if (const std::optional<ChannelDetails> copied =
                    withSettings ? CompanionFile::DetailsOfText(settings.at(at)) : std::nullopt) {
                ChannelDetails details = *copied;
                details.kept = m_document.Table().Details(channel).kept;
                m_document.Table().SetDetails(channel, details);
            } else if (!SameFrequency(m_document.Table().Entry(channel), line.entry)) {
                ChannelDetails fresh;
                fresh.name = m_document.Table().Details(channel).name;
                fresh.kept =
                    m_document.Table().Details(channel).kept; // the user's to take or let go
                m_document.Table().SetDetails(channel, fresh);
            }
            m_document.Table().SetEntry(channel, line.entry);
            if (line.name)
                m_document.Table().SetName(channel, *line.name);
        }
    });
    QString status = QCoreApplication::translate("EditCommands", "Pasted %1 channels from %2")
                         .arg(lines.size())
                         .arg(ChannelPlan::ChannelName(fromChannel));
    const qsizetype cut =
        std::count_if(lines.cbegin(), lines.cend(), [](const auto& line) { return line.entryCut; });
    for (int at = 0; at < lines.size(); ++at)
        if (lines.at(at).entryCut)
            m_document.Log(QCoreApplication::translate(
                               "EditCommands",
                               "The frequency pasted into %1 was cut to %2 characters: no "
                               "frequency needs more.")
                               .arg(ChannelPlan::ChannelName(fromChannel + at))
                               .arg(ChannelPlan::EntryLength));
    if (cut > 0)
        status +=
            QCoreApplication::translate("EditCommands", "; %1 cut to %2 characters (see the Log)")
                .arg(cut == 1
                         ? QCoreApplication::translate("EditCommands", "1 frequency")
                         : QCoreApplication::translate("EditCommands", "%1 frequencies").arg(cut))
                .arg(ChannelPlan::EntryLength);
    m_document.Status(status);
    if (pasted.lineCount > lines.size()) {
        const QString past =
            QCoreApplication::translate("EditCommands",
                                        "%1 of the %2 lines pasted lie past channel %3 and "
                                        "are not pasted, from \"%4\" on.")
                .arg(pasted.lineCount - lines.size())
                .arg(pasted.lineCount)
                .arg(ChannelPlan::ChannelCount)
                .arg(pasted.firstLeftOut);
        m_document.Log(past);
        m_document.Ask().Inform(QStringLiteral("Paste"), past);
    }
}

void EditCommands::Rename(int channel, const QString& name) {
    m_document.History().Step(
        QStringLiteral("Naming ") + ChannelPlan::ChannelName(channel),
        [this, channel, &name] { m_document.Table().SetName(channel, name); });
}

void EditCommands::SetField(int channel, const ChannelField& field, const QString& value) {
    ChannelDetails details = m_document.Table().Details(channel);
    if (const std::optional<QString> why = field.SetOrClear(details, value))
        throw QuarnError(ChannelPlan::ChannelName(channel) + QStringLiteral(": ") + *why);
    if (details == m_document.Table().Details(channel))
        return;
    QString named = field.label;
    named.remove(u'&').remove(u':');
    StepDetails(channel, details, named + QStringLiteral(" of "));
}

void EditCommands::Undo() {
    if (const QString step = m_document.History().Undo(); !step.isEmpty()) {
        m_document.Status(QCoreApplication::translate("EditCommands", "Undone: ") + step, true);
    }
}

void EditCommands::Redo() {
    if (const QString step = m_document.History().Redo(); !step.isEmpty()) {
        m_document.Status(QCoreApplication::translate("EditCommands", "Redone: ") + step, true);
    }
}
