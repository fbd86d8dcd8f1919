#pragma once

// The prompts of a test: every dialog and question answered as the test scripted it, and each
// recorded, without showing anything; the document's as ScriptedAsks answers them, with the
// real progress dialog and printing.

#include "ScriptedAsks.h"
#include "dialogs/Prompts.h"
#include "dialogs/ReadProgress.h"

#include <QPrinter>
#include <QUrl>
#include <functional>

namespace TestSupport {

class ScriptedPrompts : public ScriptedAsksOf<Prompts> {
public:
    CloseAnswer AskBeforeClosing(QWidget* parent) override;
    // The real progress dialog, over the window, after `progressDelay`.
    std::unique_ptr<ReadWatch> WatchRead(const QString& path, StatusLine status) override;
    // Printed as the real dialogs print, with `print` setting the printer up.
    Printed PrintCard(const ChannelTable& table, const QString& title,
                      const Services::Reading& reading) override;
    void ShowError(QWidget* parent, const QString& message) override;
    bool OfferGiveUp(QWidget* parent, const QString& message, const QString& giveUp) override;
    bool ShowPage(const QUrl& page, const NotOpened& notOpened) override;
    std::optional<Preferences> EditPreferences(QWidget* parent,
                                               const Preferences& current) override;
    void ShowCoordination(QWidget* parent, const CoordinationReport::Plan& plan,
                          const QString& listFile) override;

    CloseAnswer closeAnswer = CloseAnswer::CloseWithoutSaving;
    QList<CoordinationReport::Plan> coordination; // each coordination report shown
    // How the preferences dialog answers; unset, it is cancelled.
    std::function<std::optional<Preferences>(const Preferences&)> preferences;
    // How the print dialog sets up the printer; unset, it is cancelled.
    std::function<bool(QPrinter&)> print;
    std::chrono::milliseconds progressDelay = ReadProgress::kDefaultDelay;
    QStringList offered; // of each error that offered to give up: its message, then the button
    bool giveUp = false; // how such an error is answered
    QList<QUrl> pages;   // the pages opened in the browser
    bool pageOpens = true;
    NotOpened pageNotOpened; // what the last page's opener calls when it fails later
};

} // namespace TestSupport
