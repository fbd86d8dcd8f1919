#include "dialogs/ComparisonDialog.h"

#include "dialogs/FileDialogs.h"
#include "dialogs/PrintDialog.h"
#include "dialogs/RowChecks.h"

#include "plan/ChannelPlan.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

namespace {

// A value as the comparison shows it: an empty one says so.
QString Shown(const QString& value) {
    return value.isEmpty() ? QCoreApplication::translate("ComparisonDialog", "(none)") : value;
}

} // namespace

ComparisonDialog::ComparisonDialog(QWidget* parent, const ComparisonShown& shown,
                                   DialogOutputs outputs)
    : QDialog(parent), m_shown(shown), m_outputs(std::move(outputs)) {
    setWindowTitle(
        QCoreApplication::translate("ComparisonDialog", "Compare With %1").arg(shown.theirs));
    setObjectName(QStringLiteral("ComparisonDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        Heading() + QCoreApplication::translate(
                        "ComparisonDialog",
                        ". Check the channels to take from %1: each takes its frequency and "
                        "settings from there.")
                        .arg(shown.theirs),
        this);
    intro->setWordWrap(true);
    intro->setObjectName(QStringLiteral("ComparisonIntro"));
    layout->addWidget(intro);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("Differences"));
    m_tree->setAccessibleName(
        QCoreApplication::translate("ComparisonDialog", "Channels that differ"));
    m_tree->setHeaderLabels({QCoreApplication::translate("ComparisonDialog", "Channel"),
                             QCoreApplication::translate("ComparisonDialog", "What"), shown.ours,
                             shown.theirs});
    m_tree->setRootIsDecorated(true);
    m_tree->setUniformRowHeights(true);
    for (const PlanComparison::Channel& channel : shown.channels) {
        auto* item = new QTreeWidgetItem(m_tree);
        item->setText(0, ChannelPlan::ChannelName(channel.channel));
        item->setData(0, Qt::UserRole, channel.channel);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        item->setText(
            1, channel.onlyOurs
                   ? QCoreApplication::translate("ComparisonDialog", "only in this plan")
               : channel.onlyTheirs
                   ? QCoreApplication::translate("ComparisonDialog", "only in %1").arg(shown.theirs)
               : channel.fields.size() == 1
                   ? QCoreApplication::translate("ComparisonDialog", "1 difference")
                   : QCoreApplication::translate("ComparisonDialog", "%1 differences")
                         .arg(channel.fields.size()));
        for (const PlanComparison::Field& field : channel.fields) {
            auto* row = new QTreeWidgetItem(item);
            row->setText(1, field.what);
            row->setText(2, Shown(field.ours));
            row->setText(3, Shown(field.theirs));
            row->setFlags(row->flags() & ~Qt::ItemIsUserCheckable);
        }
    }
    m_tree->expandAll();
    for (int column = 0; column < m_tree->columnCount(); ++column)
        m_tree->resizeColumnToContents(column);
    if (QTreeWidgetItem* first = m_tree->topLevelItem(0))
        m_tree->setCurrentItem(first);
    layout->addWidget(m_tree, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_take = buttons->addButton(QCoreApplication::translate("ComparisonDialog", "&Take Checked"),
                                QDialogButtonBox::AcceptRole);
    m_take->setObjectName(QStringLiteral("TakeChecked"));
    m_take->setEnabled(false);
    QPushButton* print = buttons->addButton(
        QCoreApplication::translate("ComparisonDialog", "&Print..."), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("PrintComparison"));
    QPushButton* exportCsv =
        buttons->addButton(QCoreApplication::translate("ComparisonDialog", "&Export CSV..."),
                           QDialogButtonBox::ActionRole);
    exportCsv->setObjectName(QStringLiteral("ExportComparison"));
    buttons->addButton(QDialogButtonBox::Close);
    // Return takes the checked channels only when some are checked; it never closes by chance.
    for (QAbstractButton* button : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(print, &QPushButton::clicked, this, &ComparisonDialog::Print);
    connect(exportCsv, &QPushButton::clicked, this, &ComparisonDialog::ExportCsv);
    connect(m_tree, &QTreeWidget::itemChanged, this,
            [this] { m_take->setEnabled(!Checked().isEmpty()); });
    new RowChecks(m_tree, 0);
    resize(720, 480);
}

QString ComparisonDialog::Heading() const {
    const qsizetype count = m_shown.channels.size();
    return QCoreApplication::translate("ComparisonDialog", "%1 %2 between %3 and %4")
        .arg(count)
        .arg(count == 1 ? QCoreApplication::translate("ComparisonDialog", "channel differs")
                        : QCoreApplication::translate("ComparisonDialog", "channels differ"),
             m_shown.ours, m_shown.theirs);
}

QList<int> ComparisonDialog::Checked() const {
    QList<int> channels;
    for (int at = 0; at < m_tree->topLevelItemCount(); ++at) {
        const QTreeWidgetItem* item = m_tree->topLevelItem(at);
        if (item->checkState(0) == Qt::Checked)
            channels << item->data(0, Qt::UserRole).toInt();
    }
    return channels;
}

// To a printer, or as a PDF the print dialog names, written as a whole over an old file.
void ComparisonDialog::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    if (!m_outputs.setUpPrinter(this, printer))
        return;
    QTextDocument document;
    document.setHtml(
        PlanComparison::Html(m_shown.channels, Heading(), m_shown.ours, m_shown.theirs));
    const QString file = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
        TextFileWriter pdf(file);
        {
            QPdfWriter writer(&pdf.Device());
            writer.setPageLayout(printer.pageLayout());
            document.print(&writer);
        }
        pdf.Commit();
        return;
    }
    document.print(&printer);
}

void ComparisonDialog::ExportCsv() {
    if (const std::optional<QString> path =
            m_outputs.chooseFile(this, ComparisonExportRequest(m_shown.path)))
        PlanComparison::WriteCsv(*path, m_shown.channels, m_shown.ours, m_shown.theirs);
}

std::optional<QList<int>> RunComparisonDialog(QWidget* parent, const ComparisonShown& shown) {
    const auto setUpPrinter = [](QWidget* over, QPrinter& printer) {
        return RunPrintDialogWithAPrinter(
            over, printer, QCoreApplication::translate("ComparisonDialog", "Print Comparison"),
            QCoreApplication::translate("ComparisonDialog",
                                        "To keep the comparison as a file, use Export CSV."));
    };
    ComparisonDialog dialog(parent, shown, {RunFileDialog, setUpPrinter});
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Checked();
}
