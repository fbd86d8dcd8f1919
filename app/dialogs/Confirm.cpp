#include "dialogs/Confirm.h"

#include "platform/Product.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

bool RunConfirm(QWidget* parent, const QString& question) {
    return QMessageBox::question(parent, QString::fromLatin1(Product::Name), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

bool RunOfferBack(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(Product::Name), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

CloseAnswer RunCloseQuestion(QWidget* parent) {
    QMessageBox box(
        QMessageBox::Question, QString::fromLatin1(Product::Name),
        QCoreApplication::translate("Confirm", "Save changes to the channel plan before closing?"),
        QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(QMessageBox::Save);
    QPushButton* discard =
        box.addButton(QCoreApplication::translate("Confirm", "Close &Without Saving"),
                      QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return CloseAnswer::Save;
    return box.clickedButton() == discard ? CloseAnswer::CloseWithoutSaving : CloseAnswer::Cancel;
}
