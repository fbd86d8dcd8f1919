#pragma once

// Every question the program asks and every dialog it shows, behind one seam: the plan
// document asks through the Asks it is given, the window through the rest of a Prompts, whose
// real form shows the dialogs over the window and whose scripted form answers for the tests.

#include "dialogs/Confirm.h"
#include "dialogs/PreferencesDialog.h"
#include "document/Asks.h"
#include "report/CoordinationReport.h"

#include <QString>
#include <functional>

class QUrl;
class QWidget;

class Prompts : public Asks {
public:
    // The window the document's questions stand over.
    void SetWindow(QWidget* window) { m_window = window; }
    QWidget* Window() const { return m_window; }

    // "Save changes to the channel plan before closing?"
    virtual CloseAnswer AskBeforeClosing(QWidget* parent) = 0;
    // An error's message, in a box that the user closes.
    virtual void ShowError(QWidget* parent, const QString& message) = 0;
    // An error's message, in a box that also offers `giveUp` as a second button (Return and
    // Escape keep to the first): true when the user gives up.
    virtual bool OfferGiveUp(QWidget* parent, const QString& message, const QString& giveUp) = 0;
    // Opens a page in the desktop's browser; false when none opened it. Where that is known only
    // later, `notOpened` is called then, with the reason.
    using NotOpened = std::function<void(const QString& why)>;
    virtual bool ShowPage(const QUrl& page, const NotOpened& notOpened) = 0;
    // The preferences as the user leaves them; nothing when the user cancels.
    virtual std::optional<Preferences> EditPreferences(QWidget* parent,
                                                       const Preferences& current) = 0;
    // The coordination report of the plan, which the user reads, prints or exports.
    virtual void ShowCoordination(QWidget* parent, const CoordinationReport::Plan& plan,
                                  const QString& listFile) = 0;

private:
    QWidget* m_window = nullptr;
};

// The real dialogs and boxes.
class DialogPrompts : public Prompts {
public:
    std::optional<QString> ChooseFile(const FileDialogRequest& request) override;
    bool Confirm(const QString& question) override;
    bool OfferBack(const QString& question) override;
    std::optional<RowsChosen> ChooseRowsToTake(const QString& title, const QString& path,
                                               const RowsToTake& offered,
                                               const std::optional<ImportInto>& adding) override;
    std::optional<QList<int>> ChooseChannelsToTake(const ComparisonShown& shown) override;
    std::optional<Suggestion> ChooseCleanFrequency(const CleanFrequencyRequest& request) override;
    std::optional<ChannelDetails> EditChannel(const ChannelDialogRequest& request) override;
    std::optional<Site> EditSite(const Site& site, Services::Region region) override;
    std::optional<double> ChooseThreshold(const ThresholdRequest& request) override;
    std::optional<ChannelsEdit> EditChannels(const ChannelDialogRequest& request) override;
    void Inform(const QString& title, const QString& text) override;
    std::unique_ptr<ReadWatch> WatchRead(const QString& path, StatusLine status) override;
    Printed PrintCard(const ChannelTable& table, const QString& title,
                      const Services::Reading& reading) override;

    CloseAnswer AskBeforeClosing(QWidget* parent) override;
    void ShowError(QWidget* parent, const QString& message) override;
    bool OfferGiveUp(QWidget* parent, const QString& message, const QString& giveUp) override;
    bool ShowPage(const QUrl& page, const NotOpened& notOpened) override;
    std::optional<Preferences> EditPreferences(QWidget* parent,
                                               const Preferences& current) override;
    void ShowCoordination(QWidget* parent, const CoordinationReport::Plan& plan,
                          const QString& listFile) override;
};
