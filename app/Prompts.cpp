#include "Prompts.h"

#include "Confirm.h"
#include "ImportPreview.h"
#include "PrintDialog.h"
#include "ReadProgress.h"

#include "WindowSystem.h"

#include <QMessageBox>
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

std::optional<QList<int>> DialogPrompts::ChooseImportRows(QWidget* parent, const QString& path,
                                                          const ChirpCsv::Import& imported) {
    return RunImportPreview(parent, path, imported);
}

std::chrono::milliseconds DialogPrompts::ProgressDelay() const {
    return ReadProgress::kDefaultDelay;
}

void DialogPrompts::Inform(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

bool DialogPrompts::ShowPage(const QUrl& page, const NotOpened& notOpened) {
    return WindowSystem::OpenPage(page, notOpened);
}
