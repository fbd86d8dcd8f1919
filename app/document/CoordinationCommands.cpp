// The Edit commands that coordinate the plan's frequencies: Fill with Service (with only the
// channels free of intermodulation together, where the user asks for that) and Suggest a Clean
// Frequency, each one step of the history.

#include "document/Asks.h"
#include "document/CoordinationSettings.h"
#include "document/DocumentState.h"
#include "document/EditCommands.h"
#include "document/PlanView.h"
#include "document/TableHistory.h"
#include "plan/ChannelTable.h"
#include "plan/Intermod.h"
#include "plan/PlanChecker.h"
#include "plan/PlanEntry.h"
#include "plan/Services.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QSet>

QList<Services::Channel>
EditCommands::FreeAtTheSite(const QList<Services::Channel>& channels) const {
    const PlanChecker& checker = m_document.Checker();
    const QList<Site::Range> keptOut = m_document.Table().PlanSite().KeptOut();
    if (!checker.ScanOfSite() && keptOut.isEmpty())
        return channels;
    QList<Services::Channel> free;
    for (const Services::Channel& channel : channels)
        if (!Site::KeptOutAt(keptOut, channel.hertz, kScannedHalfWidth) &&
            !(checker.ScanOfSite() && checker.ScanOfSite()->OccupiedAt(
                                          channel.hertz, kScannedHalfWidth, checker.Threshold())))
            free << channel;
    return free;
}

namespace {

// A service's channels as Fill gives them: each output used through its input.
QList<Intermod::Choice> ChoicesOf(const QList<Services::Channel>& channels) {
    QList<Intermod::Choice> choices;
    for (const Services::Channel& channel : channels) {
        Intermod::Choice choice{ChannelPlan::EntryTextOf(Services::Megahertz(channel.hertz)), {}};
        choice.details.pairChosen = channel.pair == Services::Pair::Output;
        choices << choice;
    }
    return choices;
}

// The services Fill offers in the user's region, those with channels to fill.
QList<const Services::Service*> ServicesToFill(const Services::Reading& reading) {
    QList<const Services::Service*> services;
    for (const Services::Service* service : Services::All())
        if (Services::OfferedIn(*service, reading.region) &&
            !Services::ChannelsToFill(*service, reading).isEmpty())
            services << service;
    return services;
}

} // namespace

void EditCommands::SuggestCleanFrequency() {
    ChannelTable& table = m_document.Table();
    const int channel = table.CurrentRow();
    const Services::Reading& reading = m_document.Reading();
    const QList<const Services::Service*> services = ServicesToFill(reading);
    const Intermod::Margin margin = CoordinationSettings::MarginOf(m_document.Settings());
    CleanFrequencyRequest request;
    request.channel =
        ChannelPlan::ChannelName(channel) + QStringLiteral(", ") + ChannelPlan::BankLabel(channel);
    for (const Services::Service* service : services)
        request.services << Services::NameAndRegion(*service);
    const QStringList entries = table.Entries();
    const QList<ChannelDetails> details = table.AllDetails();
    // A frequency another channel holds is no choice: the plan would hold it twice.
    QSet<qint64> held;
    for (int other = 1; other <= ChannelPlan::ChannelCount; ++other)
        if (const PlanEntry::Resolved entry = PlanEntry::Parse(table.Entry(other));
            other != channel && entry.IsValid())
            held.insert(entry.hertz);
    // The site's other transmitters count with the plan's.
    const QList<Intermod::Transmitter> others = table.PlanSite().Transmitters();
    request.rank = [&](int at) {
        QList<Services::Channel> channels =
            FreeAtTheSite(Services::ChannelsToFill(*services.value(at), reading));
        channels.removeIf([&held](const Services::Channel& offered) {
            return held.contains(
                PlanEntry::Parse(ChannelPlan::EntryTextOf(Services::Megahertz(offered.hertz)))
                    .hertz);
        });
        const QList<Intermod::Choice> choices = ChoicesOf(channels);
        QList<Suggestion> suggestions;
        for (const Intermod::Ranked& ranked :
             Intermod::Rank(entries, details, reading, channel, choices, margin, others)) {
            const Services::Channel& offered = channels.at(ranked.choice);
            suggestions.append({choices.at(ranked.choice),
                                QStringLiteral("%1 %2").arg(
                                    QString::fromLatin1(offered.service->name), offered.number),
                                ranked.added});
        }
        return suggestions;
    };
    const std::optional<Suggestion> chosen = m_document.Ask().ChooseCleanFrequency(request);
    if (!chosen)
        return;
    // The channel keeps its name; the rest starts as the service's channel starts.
    ChannelDetails put = chosen->choice.details;
    put.name = table.Details(channel).name;
    m_document.History().Step(QCoreApplication::translate("EditCommands", "Clean Frequency for %1")
                                  .arg(ChannelPlan::ChannelName(channel)),
                              [&] {
                                  table.SetEntry(channel, chosen->choice.entry);
                                  table.SetDetails(channel, put);
                              });
    m_document.Status(
        QCoreApplication::translate("EditCommands", "%1 is %2, %3 MHz")
            .arg(ChannelPlan::ChannelName(channel), chosen->label, chosen->choice.entry));
}

// With "clean channels only", the service's channels free of critical hits and pairs too close
// together, taken greedily cleanest first.
void EditCommands::FillWithService(const Services::Service& service) {
    const Services::Reading& reading = m_document.Reading();
    QList<Services::Channel> channels = Services::ChannelsToFill(service, reading);
    const qsizetype offered = channels.size();
    const bool cleanOnly = m_document.Settings().Value(CoordinationSettings::FillCleanOnly);
    bool exhaustive = true;
    if (cleanOnly) {
        channels = FreeAtTheSite(channels); // a channel on occupied spectrum is not clean
        // Clean at the site: with its other transmitters.
        const Intermod::CleanFound found = Intermod::CleanSet(
            ChoicesOf(channels), ChannelPlan::ChannelCount, reading,
            CoordinationSettings::MarginOf(m_document.Settings()), Intermod::kCleanSearchChecks,
            m_document.Table().PlanSite().Transmitters());
        QList<Services::Channel> clean;
        for (const int at : found.chosen)
            clean << channels.at(at);
        channels = clean;
        exhaustive = found.exhaustive;
    }
    const QString name = Services::NameAndRegion(service);
    const int filled = int(std::min<qsizetype>(channels.size(), ChannelPlan::ChannelCount));
    const QStringList entries = m_document.Table().Entries();
    const qsizetype held = std::count_if(entries.cbegin(), entries.cend(),
                                         [](const QString& entry) { return !entry.isEmpty(); });
    if (held > 0 &&
        !m_document.Ask().Confirm(QCoreApplication::translate(
                                      "EditCommands", "Replace the %1 entries of the channel plan "
                                                      "with %2 channels of %3?")
                                      .arg(held)
                                      .arg(filled)
                                      .arg(name)))
        return;
    QStringList filling(ChannelPlan::ChannelCount, QString());
    QList<ChannelDetails> details(ChannelPlan::ChannelCount);
    for (int channel = 1; channel <= filled; ++channel) {
        const Services::Channel& filledWith = channels.at(channel - 1);
        filling[channel - 1] = ChannelPlan::EntryTextOf(Services::Megahertz(filledWith.hertz));
        // A service's repeater outputs are filled to be used through their inputs.
        details[channel - 1].pairChosen = filledWith.pair == Services::Pair::Output;
    }
    m_document.History().Step(
        QCoreApplication::translate("EditCommands", "Fill with ") +
            QString::fromLatin1(service.name),
        [this, &filling, &details] { m_document.Table().SetChannels(filling, details); });
    m_document.ReplacedWith(QString::fromLatin1(service.name));
    m_document.Log(
        QCoreApplication::translate(
            "EditCommands", "Filled %1 %2channels with %3 (%4): %5 of its channels may transmit")
            .arg(filled)
            .arg(cleanOnly ? QStringLiteral("clean ") : QString(), name,
                 QString::fromLatin1(service.source))
            .arg(offered));
    // A search cut short says what it found, not that no more exist.
    const QString tally =
        (exhaustive ? QCoreApplication::translate("EditCommands", "%1 of its %2 are")
                    : QCoreApplication::translate("EditCommands", "found %1 of its %2"))
            .arg(filled)
            .arg(offered);
    m_document.Status(
        cleanOnly ? QCoreApplication::translate("EditCommands",
                                                "Filled %1 clean channels with %2: %3 free of "
                                                "intermodulation together")
                        .arg(filled)
                        .arg(name, tally)
                  : QCoreApplication::translate("EditCommands", "Filled %1 channels with %2")
                        .arg(filled)
                        .arg(name));
}
