#include "ScriptedPrompts.h"

namespace TestSupport {

std::optional<QString> ScriptedPrompts::ChooseFile(QWidget*, const FileDialogRequest& request) {
    requests << request;
    return answer;
}

bool ScriptedPrompts::SetUpPrinter(QWidget*, QPrinter& printer) {
    return print && print(printer);
}

bool ScriptedPrompts::Confirm(QWidget*, const QString& question) {
    questions << question;
    return confirm;
}

bool ScriptedPrompts::OfferBack(QWidget*, const QString& question) {
    questions << question;
    return confirm;
}

CloseAnswer ScriptedPrompts::AskBeforeClosing(QWidget*) {
    questions << QStringLiteral("Save changes to the channel plan before closing?");
    return closeAnswer;
}

std::optional<QList<int>> ScriptedPrompts::ChooseRowsToTake(QWidget*, const QString& title,
                                                            const QString&,
                                                            const RowsToTake& offered) {
    previews << title;
    return choose ? choose(offered) : offered.firstChoice;
}

std::optional<ChannelDetails> ScriptedPrompts::EditChannel(QWidget*,
                                                           const ChannelDialogRequest& request) {
    channelRequests << request;
    return editChannel ? editChannel(request) : std::nullopt;
}

void ScriptedPrompts::Inform(QWidget*, const QString& title, const QString& text) {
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

} // namespace TestSupport
