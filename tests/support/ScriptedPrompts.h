#pragma once

// The prompts of a test: every dialog and question answered as the test scripted it, and each
// recorded, without showing anything.

#include "dialogs/Prompts.h"
#include "dialogs/ReadProgress.h"

#include <QPrinter>
#include <QUrl>
#include <functional>

namespace TestSupport {

class ScriptedPrompts : public Prompts {
public:
    std::optional<QString> ChooseFile(const FileDialogRequest& request) override;
    bool Confirm(const QString& question) override;
    bool OfferBack(const QString& question) override;
    CloseAnswer AskBeforeClosing(QWidget* parent) override;
    std::optional<RowsChosen> ChooseRowsToTake(const QString& title, const QString& path,
                                               const RowsToTake& offered,
                                               const std::optional<ImportInto>& adding) override;
    std::optional<QList<int>> ChooseChannelsToTake(const ComparisonShown& shown) override;
    std::optional<Suggestion> ChooseCleanFrequency(const CleanFrequencyRequest& request) override;
    std::optional<ChannelDetails> EditChannel(const ChannelDialogRequest& request) override;
    std::optional<ChannelsEdit> EditChannels(const ChannelDialogRequest& request) override;
    // The real progress dialog, over the window, after `progressDelay`.
    std::unique_ptr<ReadWatch> WatchRead(const QString& path, StatusLine status) override;
    // Printed as the real dialogs print, with `print` setting the printer up.
    Printed PrintCard(const ChannelTable& table, const QString& title,
                      const Services::Reading& reading) override;
    void Inform(const QString& title, const QString& text) override;
    void ShowError(QWidget* parent, const QString& message) override;
    bool OfferGiveUp(QWidget* parent, const QString& message, const QString& giveUp) override;
    bool ShowPage(const QUrl& page, const NotOpened& notOpened) override;
    std::optional<Preferences> EditPreferences(QWidget* parent,
                                               const Preferences& current) override;
    void ShowCoordination(QWidget* parent, const CoordinationReport::Plan& plan,
                          const QString& listFile) override;

    QList<FileDialogRequest> requests; // the file dialogs asked for
    std::optional<QString> answer;     // what every file dialog answers
    QStringList questions;             // the questions asked before something is lost
    bool confirm = true;               // how they are answered, and offers too
    CloseAnswer closeAnswer = CloseAnswer::CloseWithoutSaving;
    // Which rows an import preview checks; unset, it keeps its first choice.
    std::function<std::optional<QList<int>>(const RowsToTake&)> choose;
    QStringList previews; // the title of each import preview shown
    // Whether a preview that offers it adds its first choice to the plan's free channels, and
    // where each preview offered to add.
    bool addRows = false;
    QList<std::optional<ImportInto>> addingOffered;
    // Each comparison shown, and the channels taken from it; unset, it is closed.
    QList<ComparisonShown> comparisons;
    std::function<std::optional<QList<int>>(const ComparisonShown&)> takeChannels;
    QList<CoordinationReport::Plan> coordination; // each coordination report shown
    // How a clean frequency is chosen: the service (its name as offered) and the suggestion's
    // place; unset, the dialog is cancelled. The suggestions of the service chosen, as last
    // offered.
    std::optional<QPair<QString, int>> cleanChoice;
    QList<Suggestion> suggested;
    QStringList cleanServices; // the services the dialog offered, as last asked
    // How the preferences dialog answers; unset, it is cancelled.
    std::function<std::optional<Preferences>(const Preferences&)> preferences;
    // How the channel dialog answers; unset, it is cancelled.
    std::function<std::optional<ChannelDetails>(const ChannelDialogRequest&)> editChannel;
    // How the dialog for several channels answers; unset, it is cancelled.
    std::function<std::optional<ChannelsEdit>(const ChannelDialogRequest&)> editChannels;
    QList<ChannelDialogRequest> channelRequests; // what each channel dialog was shown
    // How the print dialog sets up the printer; unset, it is cancelled.
    std::function<bool(QPrinter&)> print;
    std::chrono::milliseconds progressDelay = ReadProgress::kDefaultDelay;
    QStringList informed; // each message's title, a line break, and its text
    QStringList reported; // the errors shown, in order, those that offered to give up too
    QStringList offered;  // of each error that offered to give up: its message, then the button
    bool giveUp = false;  // how such an error is answered
    QList<QUrl> pages;    // the pages opened in the browser
    bool pageOpens = true;
    NotOpened pageNotOpened; // what the last page's opener calls when it fails later
};

} // namespace TestSupport
