#include "dialogs/CleanFrequencyDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// "clean", or what it adds: "adds 2 critical hits, 1 warning".
QString AddsText(const Intermod::Tally& added) {
    QStringList parts;
    if (added.critical > 0)
        parts << QCoreApplication::translate("CleanFrequencyDialog", "%1 critical %2")
                     .arg(added.critical)
                     .arg(added.critical == 1
                              ? QCoreApplication::translate("CleanFrequencyDialog", "hit")
                              : QCoreApplication::translate("CleanFrequencyDialog", "hits"));
    if (added.adjacent > 0)
        parts << QCoreApplication::translate("CleanFrequencyDialog", "%1 %2 too close")
                     .arg(added.adjacent)
                     .arg(added.adjacent == 1
                              ? QCoreApplication::translate("CleanFrequencyDialog", "pair")
                              : QCoreApplication::translate("CleanFrequencyDialog", "pairs"));
    if (added.warnings > 0)
        parts << QStringLiteral("%1 %2")
                     .arg(added.warnings)
                     .arg(added.warnings == 1
                              ? QCoreApplication::translate("CleanFrequencyDialog", "warning")
                              : QCoreApplication::translate("CleanFrequencyDialog", "warnings"));
    return parts.isEmpty() ? QCoreApplication::translate("CleanFrequencyDialog", "clean")
                           : QCoreApplication::translate("CleanFrequencyDialog", "adds ") +
                                 parts.join(QStringLiteral(", "));
}

} // namespace

std::optional<Suggestion> RunCleanFrequencyDialog(QWidget* parent,
                                                  const CleanFrequencyRequest& request) {
    QDialog dialog(parent);
    dialog.setWindowTitle(
        QCoreApplication::translate("CleanFrequencyDialog", "Suggest a Clean Frequency for %1")
            .arg(request.channel));
    dialog.setObjectName(QStringLiteral("CleanFrequencyDialog"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    auto* services = new QComboBox(&dialog);
    services->setObjectName(QStringLiteral("CleanService"));
    services->addItems(request.services);
    auto* label =
        new QLabel(QCoreApplication::translate("CleanFrequencyDialog", "&Service:"), &dialog);
    label->setBuddy(services);
    form->addRow(label, services);
    layout->addLayout(form);
    auto* list = new QTreeWidget(&dialog);
    list->setObjectName(QStringLiteral("CleanFrequencies"));
    list->setAccessibleName(
        QCoreApplication::translate("CleanFrequencyDialog", "Frequencies, cleanest first"));
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QCoreApplication::translate("CleanFrequencyDialog", "Channel"),
                           QCoreApplication::translate("CleanFrequencyDialog", "Frequency"),
                           QCoreApplication::translate("CleanFrequencyDialog", "In this plan")});
    layout->addWidget(list, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("CleanFrequencyDialog", "&Put In"));
    layout->addWidget(buttons);
    QList<Suggestion> shown;
    const auto show = [&](int service) {
        shown = request.rank(service);
        list->clear();
        for (const Suggestion& suggestion : shown) {
            auto* item = new QTreeWidgetItem(list);
            item->setText(0, suggestion.label);
            item->setText(1, suggestion.choice.entry);
            item->setText(2, AddsText(suggestion.added));
        }
        for (int column = 0; column < list->columnCount(); ++column)
            list->resizeColumnToContents(column);
        if (list->topLevelItemCount() > 0)
            list->setCurrentItem(list->topLevelItem(0));
    };
    QObject::connect(services, &QComboBox::currentIndexChanged, &dialog, show);
    QObject::connect(list, &QTreeWidget::itemActivated, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    show(0);
    list->setFocus();
    dialog.resize(480, 420);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const int at = list->indexOfTopLevelItem(list->currentItem());
    if (at < 0 || at >= shown.size())
        return std::nullopt;
    return shown.at(at);
}
