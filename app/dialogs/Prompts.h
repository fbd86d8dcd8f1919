#pragma once

// Every question the program asks and every dialog it shows, behind one seam: the window and the
// plan document ask through a Prompts, whose real form shows the dialogs and whose scripted form
// answers for the tests.

#include "dialogs/ChannelDialog.h"
#include "dialogs/Confirm.h"
#include "dialogs/FileDialogs.h"
#include "plan/RowsToTake.h"

#include <QList>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

class QPrinter;
class QUrl;
class QWidget;

class Prompts {
public:
    virtual ~Prompts() = default;

    // The chosen file's full path, or nothing when the user cancels.
    virtual std::optional<QString> ChooseFile(QWidget* parent,
                                              const FileDialogRequest& request) = 0;
    // Sets up the printer as the user chose; false when the user cancels.
    virtual bool SetUpPrinter(QWidget* parent, QPrinter& printer) = 0;
    // A question before something is lost: true when the user answers Yes.
    virtual bool Confirm(QWidget* parent, const QString& question) = 0;
    // A question whose Yes keeps something of the user's (a plan kept when the program was
    // ended): true when the user answers Yes.
    virtual bool OfferBack(QWidget* parent, const QString& question) = 0;
    // "Save changes to the channel plan before closing?"
    virtual CloseAnswer AskBeforeClosing(QWidget* parent) = 0;
    // The indexes in `offered.rows` of the rows the user takes from the file at `path`, in a
    // dialog titled `title`; nothing when the user cancels.
    virtual std::optional<QList<int>> ChooseRowsToTake(QWidget* parent, const QString& title,
                                                       const QString& path,
                                                       const RowsToTake& offered) = 0;
    // A channel's settings as the user chose them, or nothing when the user cancels.
    virtual std::optional<ChannelDetails> EditChannel(QWidget* parent,
                                                      const ChannelDialogRequest& request) = 0;
    // How long a read runs before it shows its progress.
    virtual std::chrono::milliseconds ProgressDelay() const = 0;
    // A message the user reads and closes; its text can be selected and copied.
    virtual void Inform(QWidget* parent, const QString& title, const QString& text) = 0;
    // An error's message, in a box that the user closes.
    virtual void ShowError(QWidget* parent, const QString& message) = 0;
    // An error's message, in a box that also offers `giveUp` as a second button (Return and
    // Escape keep to the first): true when the user gives up.
    virtual bool OfferGiveUp(QWidget* parent, const QString& message, const QString& giveUp) = 0;
    // Opens a page in the desktop's browser; false when none opened it. Where that is known only
    // later, `notOpened` is called then, with the reason.
    using NotOpened = std::function<void(const QString& why)>;
    virtual bool ShowPage(const QUrl& page, const NotOpened& notOpened) = 0;
};

// The real dialogs and boxes.
class DialogPrompts : public Prompts {
public:
    std::optional<QString> ChooseFile(QWidget* parent, const FileDialogRequest& request) override;
    bool SetUpPrinter(QWidget* parent, QPrinter& printer) override;
    bool Confirm(QWidget* parent, const QString& question) override;
    bool OfferBack(QWidget* parent, const QString& question) override;
    CloseAnswer AskBeforeClosing(QWidget* parent) override;
    std::optional<QList<int>> ChooseRowsToTake(QWidget* parent, const QString& title,
                                               const QString& path,
                                               const RowsToTake& offered) override;
    std::optional<ChannelDetails> EditChannel(QWidget* parent,
                                              const ChannelDialogRequest& request) override;
    std::chrono::milliseconds ProgressDelay() const override;
    void Inform(QWidget* parent, const QString& title, const QString& text) override;
    void ShowError(QWidget* parent, const QString& message) override;
    bool OfferGiveUp(QWidget* parent, const QString& message, const QString& giveUp) override;
    bool ShowPage(const QUrl& page, const NotOpened& notOpened) override;
};
