#include "ScriptedPrompts.h"

#include "dialogs/CardPrinter.h"

namespace TestSupport {

Asks::Printed ScriptedPrompts::PrintCard(const ChannelTable& table, const QString& title,
                                         const Services::Reading& reading) {
    return PrintChannelCard(table, title, reading,
                            [this](QPrinter& printer) { return print && print(printer); });
}

std::unique_ptr<ReadWatch> ScriptedPrompts::WatchRead(const QString& path, StatusLine status) {
    return std::make_unique<ReadProgress>(Window(), path, progressDelay, std::move(status));
}

CloseAnswer ScriptedPrompts::AskBeforeClosing(QWidget*) {
    questions << QStringLiteral("Save changes to the channel plan before closing?");
    return closeAnswer;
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
