#include "dialogs/Prompts.h"

#include "dialogs/CardPrinter.h"
#include "dialogs/ChannelDialog.h"
#include "dialogs/CleanFrequencyDialog.h"
#include "dialogs/ComparisonDialog.h"
#include "dialogs/Confirm.h"
#include "dialogs/CoordinationDialog.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/ImportPreview.h"
#include "dialogs/PrintDialog.h"
#include "dialogs/ReadProgress.h"
#include "dialogs/SiteDialog.h"

#include "desktop/WindowSystem.h"
#include "platform/Product.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

std::optional<QString> DialogPrompts::ChooseFile(const FileDialogRequest& request) {
    return RunFileDialog(Window(), request);
}

bool DialogPrompts::OfferBack(const QString& question) {
    return RunOfferBack(Window(), question);
}

bool DialogPrompts::Confirm(const QString& question) {
    return RunConfirm(Window(), question);
}

CloseAnswer DialogPrompts::AskBeforeClosing(QWidget* parent) {
    return RunCloseQuestion(parent);
}

std::optional<RowsChosen> DialogPrompts::ChooseRowsToTake(const QString& title, const QString& path,
                                                          const RowsToTake& offered,
                                                          const std::optional<ImportInto>& adding) {
    return RunImportPreview(Window(), title, path, offered, adding);
}

std::optional<QList<int>> DialogPrompts::ChooseChannelsToTake(const ComparisonShown& shown) {
    return RunComparisonDialog(Window(), shown);
}

std::optional<Suggestion>
DialogPrompts::ChooseCleanFrequency(const CleanFrequencyRequest& request) {
    return RunCleanFrequencyDialog(Window(), request);
}

std::optional<ChannelDetails> DialogPrompts::EditChannel(const ChannelDialogRequest& request) {
    return RunChannelDialog(Window(), request);
}

std::optional<ChannelsEdit> DialogPrompts::EditChannels(const ChannelDialogRequest& request) {
    return RunChannelsDialog(Window(), request);
}

std::optional<Site> DialogPrompts::EditSite(const Site& site, Services::Region region) {
    return RunSiteDialog(Window(), site, region);
}

std::optional<double> DialogPrompts::ChooseThreshold(const ThresholdRequest& request) {
    bool chosen = false;
    const double level = QInputDialog::getDouble(
        Window(), QCoreApplication::translate("Prompts", "Import Spectrum Scan"),
        QCoreApplication::translate(
            "Prompts", "The spectrum of %1 is occupied above (dBm):\nits noise floor is %2.")
            .arg(request.scan, Scan::Level(request.noiseFloor, 1)),
        request.proposed, -250.0, 100.0, 1, &chosen);
    return chosen ? std::optional<double>(level) : std::nullopt;
}

void DialogPrompts::Inform(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, Window());
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

std::unique_ptr<ReadWatch> DialogPrompts::WatchRead(const QString& path, StatusLine status) {
    return std::make_unique<ReadProgress>(Window(), path, ReadProgress::kDefaultDelay,
                                          std::move(status));
}

Asks::Printed DialogPrompts::PrintCard(const ChannelTable& table, const QString& title,
                                       const Services::Reading& reading) {
    return PrintChannelCard(table, title, reading, [this](QPrinter& printer) {
        return RunPrintDialog(Window(), printer,
                              QCoreApplication::translate("Prompts", "Print Channel Card"));
    });
}

void DialogPrompts::ShowError(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QString::fromLatin1(Product::Name), message);
}

bool DialogPrompts::OfferGiveUp(QWidget* parent, const QString& message, const QString& giveUp) {
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(Product::Name), message,
                    QMessageBox::Ok, parent);
    QPushButton* giveUpButton = box.addButton(giveUp, QMessageBox::DestructiveRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == giveUpButton;
}

bool DialogPrompts::ShowPage(const QUrl& page, const NotOpened& notOpened) {
    return WindowSystem::OpenPage(page, notOpened);
}

std::optional<Preferences> DialogPrompts::EditPreferences(QWidget* parent,
                                                          const Preferences& current) {
    return RunPreferencesDialog(parent, current);
}

void DialogPrompts::ShowCoordination(QWidget* parent, const CoordinationReport::Plan& plan,
                                     const QString& listFile) {
    RunCoordinationDialog(parent, plan, listFile);
}
