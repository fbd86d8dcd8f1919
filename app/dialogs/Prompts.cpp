#include "dialogs/Prompts.h"

#include "dialogs/Confirm.h"
#include "dialogs/ImportPreview.h"
#include "dialogs/PrintDialog.h"
#include "dialogs/ReadProgress.h"

#include "desktop/WindowSystem.h"
#include "platform/Product.h"

#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

std::optional<QString> DialogPrompts::ChooseFile(QWidget* parent,
                                                 const FileDialogRequest& request) {
    return RunFileDialog(parent, request);
}

bool DialogPrompts::SetUpPrinter(QWidget* parent, QPrinter& printer) {
    return RunPrintDialog(parent, printer);
}

bool DialogPrompts::OfferBack(QWidget* parent, const QString& question) {
    return RunOfferBack(parent, question);
}

bool DialogPrompts::Confirm(QWidget* parent, const QString& question) {
    return RunConfirm(parent, question);
}

CloseAnswer DialogPrompts::AskBeforeClosing(QWidget* parent) {
    return RunCloseQuestion(parent);
}

std::optional<QList<int>> DialogPrompts::ChooseRowsToTake(QWidget* parent, const QString& title,
                                                          const QString& path,
                                                          const RowsToTake& offered) {
    return RunImportPreview(parent, title, path, offered);
}

std::optional<ChannelDetails> DialogPrompts::EditChannel(QWidget* parent,
                                                         const ChannelDialogRequest& request) {
    return RunChannelDialog(parent, request);
}

std::chrono::milliseconds DialogPrompts::ProgressDelay() const {
    return ReadProgress::kDefaultDelay;
}

void DialogPrompts::Inform(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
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
