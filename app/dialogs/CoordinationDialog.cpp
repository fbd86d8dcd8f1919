#include "dialogs/CoordinationDialog.h"

#include "dialogs/FileDialogs.h"
#include "dialogs/PrintDialog.h"

#include "card/ChannelCard.h"
#include "document/FileRequests.h"
#include "plan/ChannelPlan.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

SpectrumView::SpectrumView(const CoordinationReport::Plan& plan, QWidget* parent)
    : QWidget(parent), m_plan(plan) {
    setObjectName(QStringLiteral("Spectrum"));
    setAccessibleName(tr("The plan on the frequency axis"));
    setAccessibleDescription(CoordinationReport::Summary(plan.report));
    setMinimumHeight(160);
}

void SpectrumView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    CoordinationReport::PaintSpectrum(painter, rect(), m_plan);
}

CoordinationDialog::CoordinationDialog(QWidget* parent, const CoordinationReport::Plan& plan,
                                       const QString& listFile, DialogOutputs outputs)
    : QDialog(parent), m_plan(plan), m_listFile(listFile), m_outputs(std::move(outputs)) {
    setWindowTitle(tr("Coordination Report: %1").arg(plan.title));
    setObjectName(QStringLiteral("CoordinationDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* summary = new QLabel(
        QStringLiteral("<b>%1</b>").arg(CoordinationReport::Summary(plan.report).toHtmlEscaped()),
        this);
    summary->setObjectName(QStringLiteral("CoordinationScore"));
    layout->addWidget(summary);
    auto* assumes = new QLabel(CoordinationReport::Assumption(), this);
    assumes->setWordWrap(true);
    layout->addWidget(assumes);
    layout->addWidget(new SpectrumView(m_plan, this), 1);

    auto* hits = new QTreeWidget(this);
    hits->setObjectName(QStringLiteral("CoordinationHits"));
    hits->setAccessibleName(tr("Hits"));
    hits->setRootIsDecorated(false);
    hits->setHeaderLabels(CoordinationReport::HitColumns());
    for (const Intermod::Hit& hit : plan.report.hits) {
        const QStringList cells = CoordinationReport::HitCells(plan.report, hit);
        auto* item = new QTreeWidgetItem(hits);
        for (int column = 0; column < cells.size(); ++column) {
            item->setText(column, cells.at(column));
            item->setToolTip(column, cells.at(column)); // whole, where the column cuts it
        }
    }
    for (const Intermod::Adjacent& pair : plan.report.adjacent) {
        if (!pair.Listed())
            continue;
        auto* item = new QTreeWidgetItem(hits);
        item->setText(0, ChannelPlan::ChannelName(pair.channel));
        item->setText(1, plan.report.TextOf(pair));
        item->setToolTip(1, plan.report.TextOf(pair));
        item->setText(5, tr("too close"));
    }
    for (const CoordinationReport::Occupied& channel : CoordinationReport::OccupiedOf(plan)) {
        auto* item = new QTreeWidgetItem(hits);
        item->setText(0, ChannelPlan::ChannelName(channel.channel));
        item->setText(1, channel.reason);
        item->setToolTip(1, channel.reason);
        item->setText(5, tr("occupied"));
    }
    for (int column = 0; column < hits->columnCount(); ++column)
        hits->resizeColumnToContents(column);
    layout->addWidget(hits, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* print = buttons->addButton(tr("&Print..."), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("PrintCoordination"));
    QPushButton* pdf = buttons->addButton(tr("&Export PDF..."), QDialogButtonBox::ActionRole);
    pdf->setObjectName(QStringLiteral("ExportCoordination"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(print, &QPushButton::clicked, this, &CoordinationDialog::Print);
    connect(pdf, &QPushButton::clicked, this, &CoordinationDialog::ExportPdf);
    layout->addWidget(buttons);
    resize(760, 620);
}

namespace {

// A report of thousands of hits takes a second or two to lay out: the cursor says it is busy.
[[nodiscard]] auto Busy() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
}

} // namespace

void CoordinationDialog::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    if (!m_outputs.setUpPrinter(this, printer))
        return;
    const auto busy = Busy();
    const QString file = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
        CoordinationReport::WritePdf(file, m_plan, printer.pageLayout());
        return;
    }
    QTextDocument document;
    document.setPageSize(printer.pageLayout().paintRectPoints().size());
    CoordinationReport::Fill(document, m_plan,
                             printer.pageLayout().paintRectPoints().width() * 0.95);
    document.print(&printer);
}

void CoordinationDialog::ExportPdf() {
    const ExportFileType type{tr("Export Coordination Report as PDF"), tr("PDF Files (*.pdf)"),
                              QStringLiteral("pdf"), false};
    // Named after the report, in the list file's folder: "Club coordination report.pdf".
    FileDialogRequest request = ExportRequest(type, m_listFile, QString());
    request.fileName = QStringLiteral("%1 coordination report.pdf").arg(m_plan.title);
    if (const std::optional<QString> path = m_outputs.chooseFile(this, request)) {
        const auto busy = Busy();
        CoordinationReport::WritePdf(*path, m_plan, ChannelCard::DefaultPageLayout());
    }
}

void RunCoordinationDialog(QWidget* parent, const CoordinationReport::Plan& plan,
                           const QString& listFile) {
    const auto setUpPrinter = [](QWidget* over, QPrinter& printer) {
        return RunPrintDialogWithAPrinter(
            over, printer,
            QCoreApplication::translate("CoordinationDialog", "Print Coordination Report"),
            QCoreApplication::translate("CoordinationDialog",
                                        "To keep the report as a file, use Export PDF."));
    };
    CoordinationDialog dialog(parent, plan, listFile, {RunFileDialog, setUpPrinter});
    dialog.exec();
}
