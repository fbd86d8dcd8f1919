// The channel card: printed through the system's print dialog, or written as a PDF file.

#include "uChProg.h"

#include "ChannelCard.h"
#include "platform/uUtility.h"

#include <QDate>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

// The list file's name, or "Untitled" for a plan that is in no file.
QString TfQuarn_UHF_Radio::CardTitle() const {
    return uUtility::SafeFileExists(SettingsFN) ? QFileInfo(SettingsFN).fileName()
                                                : QStringLiteral("Untitled");
}

void TfQuarn_UHF_Radio::PrintCard1Click() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(CardTitle());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Print Channel Card"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    ChannelCard::Paint(printer, *m_table, CardTitle(), QDate::currentDate());
    Stat(QStringLiteral("Channel card printed"));
}

void TfQuarn_UHF_Radio::ExportCard1Click() {
    const std::optional<QString> chosen = m_fileDialog(this, ExportCardRequest(SettingsFN));
    if (!chosen)
        return;
    ChannelCard::WritePdf(*chosen, *m_table, CardTitle(), QDate::currentDate());
    Stat(QStringLiteral("Channel card saved to ") + *chosen);
}
