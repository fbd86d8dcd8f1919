#include "ImportPreview.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Column { Location, Name, Frequency, Channel, Dropped, Why, ColumnCount };

constexpr int kRowRole = Qt::UserRole;

} // namespace

ImportPreview::ImportPreview(QWidget* parent, const QString& path, const ChirpCsv::Import& imported)
    : QDialog(parent), m_imported(imported) {
    setObjectName(QStringLiteral("ImportPreview"));
    setWindowTitle(QStringLiteral("Import CHIRP CSV: Choose Rows"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        QStringLiteral("Rows of %1. The checked rows become channels in Location order, up to "
                       "%2. Space checks or unchecks a row; Return imports.")
            .arg(QDir::toNativeSeparators(path))
            .arg(ChannelPlan::ChannelCount),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_rows = new QTreeWidget(this);
    m_rows->setObjectName(QStringLiteral("ImportRows"));
    m_rows->setAccessibleName(QStringLiteral("Rows to import"));
    m_rows->setRootIsDecorated(false);
    m_rows->setUniformRowHeights(true);
    m_rows->setAllColumnsShowFocus(true);
    m_rows->setColumnCount(ColumnCount);
    m_rows->setHeaderLabels({QStringLiteral("Location"), QStringLiteral("Name"),
                             QStringLiteral("Frequency"), QStringLiteral("Channel"),
                             QStringLiteral("Not held by the plan"),
                             QStringLiteral("Cannot be taken")});
    const QSet<int> first(imported.firstChoice.begin(), imported.firstChoice.end());
    QList<QTreeWidgetItem*> items;
    for (int row = 0; row < imported.rows.size(); ++row)
        items << ItemOf(row, imported.rows.at(row), first.contains(row));
    m_rows->addTopLevelItems(items);
    m_rows->header()->resizeSections(QHeaderView::ResizeToContents);
    if (!items.isEmpty())
        m_rows->setCurrentItem(items.constFirst(), Location);
    layout->addWidget(m_rows, 1);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("ImportSummary"));
    layout->addWidget(m_summary);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* import =
        buttons->addButton(QStringLiteral("&Import"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    import->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_rows, &QTreeWidget::itemChanged, this, &ImportPreview::Toggled);
    ShowChannels();
    m_rows->setFocus();
    resize(760, 480);
}

QTreeWidgetItem* ImportPreview::ItemOf(int row, const ChirpCsv::ImportedRow& imported,
                                       bool checked) {
    auto* item =
        new QTreeWidgetItem({imported.location, imported.name, imported.frequency, QString(),
                             QString(), imported.CanBeTaken() ? QString() : imported.leftOut});
    item->setToolTip(Why, item->text(Why));
    item->setData(Location, kRowRole, row);
    if (imported.CanBeTaken()) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Location, checked ? Qt::Checked : Qt::Unchecked);
    } else {
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setForeground(Why, palette().brush(QPalette::Disabled, QPalette::Text));
    }
    return item;
}

QList<int> ImportPreview::Chosen() const {
    QList<int> chosen;
    for (int at = 0; at < m_rows->topLevelItemCount(); ++at) {
        const QTreeWidgetItem* item = m_rows->topLevelItem(at);
        if (item->checkState(Location) == Qt::Checked)
            chosen << item->data(Location, kRowRole).toInt();
    }
    return chosen;
}

// A check past the plan's 27 channels is taken back, and the summary says why.
void ImportPreview::Toggled(QTreeWidgetItem* item, int column) {
    if (m_showing || column != Location)
        return;
    m_refused.clear();
    if (item->checkState(Location) == Qt::Checked && Chosen().size() > ChannelPlan::ChannelCount) {
        m_showing = true;
        item->setCheckState(Location, Qt::Unchecked);
        m_showing = false;
        m_refused = QStringLiteral("The plan holds %1 channels: uncheck a row first.")
                        .arg(ChannelPlan::ChannelCount);
    }
    ShowChannels();
}

// Each checked row's channel and what it loses there; the summary counts them.
void ImportPreview::ShowChannels() {
    m_showing = true;
    const ChirpCsv::Taken taken = ChirpCsv::Take(m_imported, Chosen());
    QHash<int, int> channelOf; // by row
    for (int channel = 1; channel <= taken.rowOfChannel.size(); ++channel)
        channelOf.insert(taken.rowOfChannel.at(channel - 1), channel);
    for (int at = 0; at < m_rows->topLevelItemCount(); ++at) {
        QTreeWidgetItem* item = m_rows->topLevelItem(at);
        const int row = item->data(Location, kRowRole).toInt();
        const ChirpCsv::ImportedRow& imported = m_imported.rows.at(row);
        if (!imported.CanBeTaken())
            continue;
        const int channel = channelOf.value(row, 0);
        item->setText(Channel, channel > 0 ? ChannelPlan::ChannelName(channel) : QString());
        const QString dropped = ChirpCsv::DroppedAt(imported, channel).join(QStringLiteral(", "));
        item->setText(Dropped, dropped);
        item->setToolTip(Dropped, dropped);
    }
    QString summary = QStringLiteral("%1 of %2 rows checked")
                          .arg(taken.rowOfChannel.size())
                          .arg(m_imported.rowCount);
    if (m_imported.unlisted > 0)
        summary += QStringLiteral("; %1 rows past the first %2 are not shown")
                       .arg(m_imported.unlisted)
                       .arg(ChirpCsv::RowsListed);
    summary += u'.';
    if (!m_refused.isEmpty())
        summary += u' ' + m_refused;
    m_summary->setText(summary);
    m_showing = false;
}

std::optional<QList<int>> RunImportPreview(QWidget* parent, const QString& path,
                                           const ChirpCsv::Import& imported) {
    ImportPreview preview(parent, path, imported);
    if (preview.exec() != QDialog::Accepted)
        return std::nullopt;
    return preview.Chosen();
}
