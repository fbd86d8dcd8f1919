#pragma once

// The document's questions in a test: every one answered as the test scripted it, and each
// recorded, without showing anything. ScriptedAsksOf gives them to any kind of Asks (the
// window's ScriptedPrompts answers the window's questions beside them); ScriptedAsks is the
// document's alone, on Qt Gui: a long read is never stopped, and the card is never printed.

#include "document/Asks.h"

#include <functional>

namespace TestSupport {

template <class Base> class ScriptedAsksOf : public Base {
public:
    std::optional<QString> ChooseFile(const FileDialogRequest& request) override {
        requests << request;
        return answer;
    }
    bool Confirm(const QString& question) override {
        questions << question;
        return confirm;
    }
    bool OfferBack(const QString& question) override {
        questions << question;
        return confirm;
    }
    std::optional<RowsChosen> ChooseRowsToTake(const QString& title, const QString&,
                                               const RowsToTake& offered,
                                               const std::optional<ImportInto>& adding) override {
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
    std::optional<QList<int>> ChooseChannelsToTake(const ComparisonShown& shown) override {
        comparisons << shown;
        return takeChannels ? takeChannels(shown) : std::nullopt;
    }
    std::optional<Suggestion> ChooseCleanFrequency(const CleanFrequencyRequest& request) override {
        cleanServices = request.services;
        if (!cleanChoice || !request.services.contains(cleanChoice->first))
            return std::nullopt;
        suggested = request.rank(int(request.services.indexOf(cleanChoice->first)));
        return suggested.value(cleanChoice->second);
    }
    std::optional<ChannelDetails> EditChannel(const ChannelDialogRequest& request) override {
        channelRequests << request;
        return editChannel ? editChannel(request) : std::nullopt;
    }
    std::optional<ChannelsEdit> EditChannels(const ChannelDialogRequest& request) override {
        channelRequests << request;
        return editChannels ? editChannels(request) : std::nullopt;
    }
    std::optional<double> ChooseThreshold(const Asks::ThresholdRequest& request) override {
        thresholdsAsked << request.proposed;
        return chooseThreshold ? chooseThreshold(request) : std::optional<double>(request.proposed);
    }
    std::optional<Site> EditSite(const Site& site, Services::Region) override {
        sitesShown << site;
        return editSite ? editSite(site) : std::nullopt;
    }
    void Inform(const QString& title, const QString& text) override {
        informed << title + u'\n' + text;
    }

    QList<FileDialogRequest> requests; // the file dialogs asked for
    std::optional<QString> answer;     // what every file dialog answers
    QStringList questions;             // the questions asked before something is lost
    bool confirm = true;               // how they are answered, and offers too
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
    // How a clean frequency is chosen: the service (its name as offered) and the suggestion's
    // place; unset, the dialog is cancelled. The suggestions of the service chosen, as last
    // offered.
    std::optional<QPair<QString, int>> cleanChoice;
    QList<Suggestion> suggested;
    QStringList cleanServices; // the services the dialog offered, as last asked
    // How the channel dialog answers; unset, it is cancelled.
    std::function<std::optional<ChannelDetails>(const ChannelDialogRequest&)> editChannel;
    // How the dialog for several channels answers; unset, it is cancelled.
    std::function<std::optional<ChannelsEdit>(const ChannelDialogRequest&)> editChannels;
    QList<ChannelDialogRequest> channelRequests; // what each channel dialog was shown
    // How a scan's threshold is chosen; unset, the one proposed. Each proposed.
    std::function<std::optional<double>(const Asks::ThresholdRequest&)> chooseThreshold;
    QList<double> thresholdsAsked;
    // How the site's dialog answers; unset, it is cancelled. Each site it was shown.
    std::function<std::optional<Site>(const Site&)> editSite;
    QList<Site> sitesShown;
    QStringList informed; // each message's title, a line break, and its text
    QStringList reported; // the errors shown, in order, those that offered to give up too
};

class ScriptedAsks final : public ScriptedAsksOf<Asks> {
public:
    std::unique_ptr<ReadWatch> WatchRead(const QString&, StatusLine) override {
        struct NeverStopped : ReadWatch {
            TextFileReader::Progress Reporter() override { return nullptr; }
        };
        return std::make_unique<NeverStopped>();
    }
    Printed PrintCard(const ChannelTable&, const QString&, const Services::Reading&) override {
        ++printsAsked;
        return Printed::Cancelled;
    }
    int printsAsked = 0;
};

} // namespace TestSupport
