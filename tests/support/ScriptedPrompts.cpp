#include "ScriptedPrompts.h"

#include "dialogs/CardPrinter.h"

namespace TestSupport {

std::optional<QString> ScriptedPrompts::ChooseFile(const FileDialogRequest& request) {
    requests << request;
    return answer;
}

Asks::Printed ScriptedPrompts::PrintCard(const ChannelTable& table, const QString& title,
                                         const Services::Reading& reading) {
    return PrintChannelCard(table, title, reading,
                            [this](QPrinter& printer) { return print && print(printer); });
}

std::unique_ptr<ReadWatch> ScriptedPrompts::WatchRead(const QString& path, StatusLine status) {
    return std::make_unique<ReadProgress>(Window(), path, progressDelay, std::move(status));
}

bool ScriptedPrompts::Confirm(const QString& question) {
    questions << question;
    return confirm;
}

bool ScriptedPrompts::OfferBack(const QString& question) {
    questions << question;
    return confirm;
}

CloseAnswer ScriptedPrompts::AskBeforeClosing(QWidget*) {
    questions << QStringLiteral("Save changes to the channel plan before closing?");
    return closeAnswer;
}

std::optional<RowsChosen>
ScriptedPrompts::ChooseRowsToTake(const QString& title, const QString&, const RowsToTake& offered,
                                  const std::optional<ImportInto>& adding) {
    previews << title;
    addingOffered << adding;
    if (addRows && adding) {
        QList<int> all;
        for (int at = 0; at < offered.rows.size(); ++at)
            all << at;
        return RowsChosen{offered.FirstDistinct(all, *adding), true};
    }
    if (choose) {
        const std::optional<QList<int>> rows = choose(offered);
        return rows ? std::optional<RowsChosen>(RowsChosen{*rows, false}) : std::nullopt;
    }
    return RowsChosen{offered.firstChoice, false};
}

std::optional<QList<int>> ScriptedPrompts::ChooseChannelsToTake(const ComparisonShown& shown) {
    comparisons << shown;
    return takeChannels ? takeChannels(shown) : std::nullopt;
}

std::optional<Suggestion>
ScriptedPrompts::ChooseCleanFrequency(const CleanFrequencyRequest& request) {
    cleanServices = request.services;
    if (!cleanChoice || !request.services.contains(cleanChoice->first))
        return std::nullopt;
    suggested = request.rank(int(request.services.indexOf(cleanChoice->first)));
    return suggested.value(cleanChoice->second);
}

std::optional<ChannelDetails> ScriptedPrompts::EditChannel(const ChannelDialogRequest& request) {
    channelRequests << request;
    return editChannel ? editChannel(request) : std::nullopt;
}

std::optional<ChannelsEdit> ScriptedPrompts::EditChannels(const ChannelDialogRequest& request) {
    channelRequests << request;
    return editChannels ? editChannels(request) : std::nullopt;
}

void ScriptedPrompts::Inform(const QString& title, const QString& text) {
    informed << title + u'\n' + text;
}

void ScriptedPrompts::ShowError(QWidget*, const QString& message) {
    reported << message;
}

bool ScriptedPrompts::OfferGiveUp(QWidget*, const QString& message, const QString& giveUpText) {
    reported << message;
    offered << message << giveUpText;
    return giveUp;
}

bool ScriptedPrompts::ShowPage(const QUrl& page, const NotOpened& notOpened) {
    pages << page;
    pageNotOpened = notOpened;
    return pageOpens;
}

std::optional<Preferences> ScriptedPrompts::EditPreferences(QWidget*, const Preferences& current) {
    return preferences ? preferences(current) : std::nullopt;
}

void ScriptedPrompts::ShowCoordination(QWidget*, const CoordinationReport::Plan& plan,
                                       const QString&) {
    coordination << plan;
}

} // namespace TestSupport
