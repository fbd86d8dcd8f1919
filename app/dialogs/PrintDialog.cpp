#include "dialogs/PrintDialog.h"

#include "desktop/WindowSystem.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The output file named in the dialog, when it prints to a file.
QString OutputFile(const QPrintDialog& dialog) {
    const QLineEdit* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    return name && name->isEnabled() ? name->text() : QString();
}

// Puts our check of the output file in front of the dialog's own, where the dialog has one
// (Qt's dialog on Linux checks the file when OK is pressed, and opens it to do so).
void RefuseFilesThatAreNotRegular(QPrintDialog& dialog) {
    QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
    if (!buttons ||
        !QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields())))
        return;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog] {
        const QString file = OutputFile(dialog);
        const QFileInfo target(file);
        if (!file.isEmpty() && target.exists() && !target.isFile()) {
            QMessageBox::warning(
                &dialog, dialog.windowTitle(),
                QCoreApplication::translate("PrintDialog", "Cannot print to %1: Not a regular file")
                    .arg(QDir::toNativeSeparators(file)));
            return;
        }
        QMetaObject::invokeMethod(&dialog, "_q_checkFields");
    });
}

} // namespace

bool RunPrintDialog(QWidget* parent, QPrinter& printer, const QString& title) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    RefuseFilesThatAreNotRegular(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool RunPrintDialogWithAPrinter(QWidget* parent, QPrinter& printer, const QString& title,
                                const QString& instead) {
    if (WindowSystem::PrintDialogNeedsAPrinter() &&
        QPrinterInfo::availablePrinterNames().isEmpty()) {
        QMessageBox::information(
            parent, title,
            QCoreApplication::translate("PrintDialog", "No printer is installed. ") + instead);
        return false;
    }
    return RunPrintDialog(parent, printer, title);
}
