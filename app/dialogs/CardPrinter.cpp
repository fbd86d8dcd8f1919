#include "dialogs/CardPrinter.h"

#include "card/ChannelCard.h"
#include "desktop/WindowSystem.h"

#include <QDate>
#include <QPrinter>
#include <QPrinterInfo>

Asks::Printed PrintChannelCard(const ChannelTable& table, const QString& title,
                               const Services::Reading& reading,
                               const std::function<bool(QPrinter&)>& setUp) {
    if (WindowSystem::PrintDialogNeedsAPrinter() && QPrinterInfo::availablePrinterNames().isEmpty())
        return Asks::Printed::NoPrinter;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    if (!setUp(printer))
        return Asks::Printed::Cancelled;
    const QString file = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty())
        ChannelCard::WritePdf(file, table, title, reading, QDate::currentDate(),
                              printer.pageLayout());
    else
        ChannelCard::Paint(printer, table, title, reading, QDate::currentDate());
    return Asks::Printed::Done;
}
