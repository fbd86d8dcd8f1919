// The channel card: printed through the system's print dialog, or written as a PDF file.

#include "uChProg.h"

#include "ChannelCard.h"
#include "platform/uUtility.h"

#include <QDate>
#include <QFileInfo>
#include <QPrinter>

// The list file's name, or "Untitled" for a plan that is in no file.
QString TfQuarn_UHF_Radio::CardTitle() const {
    return uUtility::SafeFileExists(SettingsFN) ? QFileInfo(SettingsFN).fileName()
                                                : QStringLiteral("Untitled");
}

// Printing to a file writes it as Export does (a regular file only, replaced only once it is
// whole), on the page chosen in the dialog: a printer that wrote the file itself would block on
// a named pipe and cut the old file short on a full disk.
void TfQuarn_UHF_Radio::PrintCard1Click() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(CardTitle());
    if (!m_printDialog(this, printer))
        return;
    const QString file = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty())
        ChannelCard::WritePdf(file, *m_table, CardTitle(), QDate::currentDate(),
                              printer.pageLayout());
    else
        ChannelCard::Paint(printer, *m_table, CardTitle(), QDate::currentDate());
    Stat(QStringLiteral("Channel card printed"));
}

void TfQuarn_UHF_Radio::ExportCard1Click() {
    const std::optional<QString> chosen = m_fileDialog(
        this, ExportCardRequest(SettingsFN, m_folders.channelCard.value_or(QString())));
    if (!chosen)
        return;
    m_folders.channelCard = uUtility::ExtractFilePath(*chosen);
    ChannelCard::WritePdf(*chosen, *m_table, CardTitle(), QDate::currentDate());
    Stat(QStringLiteral("Channel card saved to ") + *chosen);
}
