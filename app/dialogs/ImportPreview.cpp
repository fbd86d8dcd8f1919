#include "dialogs/ImportPreview.h"

#include "dialogs/RowChecks.h"
#include "plan/AmateurBands.h"
#include "plan/ChannelPlan.h"
#include "plan/PlanEntry.h"
#include "plan/Services.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

enum Column { Location, Name, Frequency, Service, Channel, Dropped, Why, ColumnCount };

constexpr int kRowRole = Qt::UserRole;
constexpr int kServiceRole = Qt::UserRole + 1; // the services the row's frequency belongs to
constexpr int kBandRole = Qt::UserRole + 2;    // the amateur band it is in, if any
QString AllServices() {
    return QCoreApplication::translate("ImportPreview", "All services");
}
QString NoService() {
    return QCoreApplication::translate("ImportPreview", "No service");
}

// The service channels a row's frequency is; none for a row that cannot be taken.
QList<Services::Channel> ChannelsOf(const RowToTake& row, const Services::Reading& reading) {
    if (!row.CanBeTaken())
        return {};
    return PlanEntry::Resolve(row.entry, reading).services;
}

// The services a row's frequency belongs to ("FRS", "GMRS").
QStringList ServicesOf(const RowToTake& row, const Services::Reading& reading) {
    QStringList names;
    for (const Services::Channel& channel : ChannelsOf(row, reading))
        names << QString::fromLatin1(channel.service->name);
    return names;
}

} // namespace

ImportPreview::ImportPreview(QWidget* parent, const QString& title, const QString& path,
                             const RowsToTake& offered, const std::optional<ImportInto>& adding)
    : QDialog(parent), m_offered(offered), m_adding(adding) {
    setObjectName(QStringLiteral("ImportPreview"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr("Rows of %1. The checked rows become channels in Location order, up to "
           "%2%3; a row whose frequency a checked row has starts unchecked. Space "
           "checks or unchecks a row, Shift+Space or Shift+click every row from the "
           "last one checked or unchecked; Return imports.")
            .arg(QDir::toNativeSeparators(path), QString::number(ChannelPlan::ChannelCount),
                 m_adding ? tr(" (added to the free channels, as many as there are)") : QString()),
        this);
    intro->setObjectName(QStringLiteral("ImportIntro"));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    if (m_adding)
        layout->addLayout(BuildWhereRow());

    m_rows = new QTreeWidget(this);
    m_rows->setObjectName(QStringLiteral("ImportRows"));
    m_rows->setAccessibleName(tr("Rows to import"));
    m_rows->setRootIsDecorated(false);
    m_rows->setUniformRowHeights(true);
    m_rows->setAllColumnsShowFocus(true);
    m_rows->setColumnCount(ColumnCount);
    m_rows->setHeaderLabels({tr("Location"), tr("Name"), tr("Frequency"), tr("Service"),
                             tr("Channel"), tr("Not held by the plan"), tr("Cannot be taken")});
    const QSet<int> first(offered.firstChoice.begin(), offered.firstChoice.end());
    QList<QTreeWidgetItem*> items;
    for (int row = 0; row < offered.rows.size(); ++row)
        items << ItemOf(row, offered.rows.at(row), first.contains(row));
    m_rows->addTopLevelItems(items);
    if (!items.isEmpty())
        m_rows->setCurrentItem(items.constFirst(), Location);
    layout->addLayout(BuildChoiceRow());
    layout->addWidget(m_rows, 1);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("ImportSummary"));
    layout->addWidget(m_summary);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* import = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    import->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_rows, &QTreeWidget::itemChanged, this, &ImportPreview::Toggled);
    // Installed first, so that the Shift this dialog notes is known when Space checks the row.
    new RowChecks(m_rows, Location, [this](QTreeWidgetItem* row) {
        m_refused = tr("The row at Location %1 cannot be taken: %2.")
                        .arg(row->text(Location), row->text(Why));
        ShowChannels();
    });
    m_rows->installEventFilter(this);
    m_rows->viewport()->installEventFilter(this);
    ShowChannels();
    // Every text whole, the words of what a row loses too: the columns fit what they hold.
    m_rows->header()->resizeSections(QHeaderView::ResizeToContents);
    m_rows->setFocus();
    resize(760, 480);
}

// Where the rows go: the plan replaced (as before), or its free channels.
QHBoxLayout* ImportPreview::BuildWhereRow() {
    auto* row = new QHBoxLayout;
    auto* where = new QComboBox(this);
    where->setObjectName(QStringLiteral("ImportWhere"));
    where->addItem(tr("Replace the plan"));
    const QList<int>& free = m_adding->channels;
    where->addItem(tr("Add to the free channels (%1 of them, from %2)")
                       .arg(free.size())
                       .arg(ChannelPlan::ChannelName(free.first())));
    auto* label = new QLabel(tr("&Put the rows:"), this);
    label->setBuddy(where);
    connect(where, &QComboBox::currentIndexChanged, this, [this](int index) { Where(index == 1); });
    row->addWidget(label);
    row->addWidget(where, 1);
    return row;
}

// The choice of where the rows go checks the first rows again, as many as fit there.
void ImportPreview::Where(bool adding) {
    m_addingChosen = adding;
    m_into = adding ? *m_adding : ImportInto::Replacing();
    CheckAllShown();
}

// Check All, Check None and the service filter, above the rows.
QHBoxLayout* ImportPreview::BuildChoiceRow() {
    auto* row = new QHBoxLayout;
    auto* all = new QPushButton(tr("Check &All"), this);
    all->setObjectName(QStringLiteral("CheckAll"));
    all->setAutoDefault(false);
    connect(all, &QPushButton::clicked, this, &ImportPreview::CheckAllShown);
    auto* none = new QPushButton(tr("Check &None"), this);
    none->setObjectName(QStringLiteral("CheckNone"));
    none->setAutoDefault(false);
    connect(none, &QPushButton::clicked, this, [this] { CheckShown({}); });
    m_filter = new QComboBox(this);
    m_filter->setObjectName(QStringLiteral("ServiceFilter"));
    QStringList services;
    bool someWithout = false;
    for (int at = 0; at < m_rows->topLevelItemCount(); ++at) {
        const QStringList of =
            m_rows->topLevelItem(at)->data(Location, kServiceRole).toStringList();
        someWithout = someWithout || of.isEmpty();
        for (const QString& service : of)
            if (!services.contains(service))
                services << service;
    }
    // A list of repeaters is sorted by band: each amateur band the rows are in, after the
    // services.
    QStringList bands;
    for (int at = 0; at < m_rows->topLevelItemCount(); ++at)
        if (const QString band = m_rows->topLevelItem(at)->data(Location, kBandRole).toString();
            !band.isEmpty() && !bands.contains(band))
            bands << band;
    std::sort(bands.begin(), bands.end(), [](const QString& a, const QString& b) {
        return a.section(u'(', 1).toDouble() < b.section(u'(', 1).toDouble();
    });
    m_filter->addItem(AllServices());
    m_filter->addItems(services);
    if (someWithout)
        m_filter->addItem(NoService());
    m_filter->addItems(bands);
    auto* label = new QLabel(tr("&Show:"), this);
    label->setBuddy(m_filter);
    connect(m_filter, &QComboBox::currentTextChanged, this, &ImportPreview::Filter);
    row->addWidget(all);
    row->addWidget(none);
    row->addStretch(1);
    row->addWidget(label);
    row->addWidget(m_filter);
    return row;
}

// The rows shown that can be taken (indexes in the rows), and how many hidden rows are checked.
QList<int> ImportPreview::ShownRows(int* hiddenChecked) const {
    QList<int> shown;
    *hiddenChecked = 0;
    for (int at = 0; at < m_rows->topLevelItemCount(); ++at) {
        const QTreeWidgetItem* item = m_rows->topLevelItem(at);
        if (!(item->flags() & Qt::ItemIsUserCheckable))
            continue;
        if (!item->isHidden())
            shown << item->data(Location, kRowRole).toInt();
        else if (item->checkState(Location) == Qt::Checked)
            ++*hiddenChecked;
    }
    return shown;
}

// Checks the rows shown, the first in Location order, as many as the plan has room for beside
// the hidden rows that are checked. With every row shown, that is the first choice.
void ImportPreview::CheckAllShown() {
    int hiddenChecked = 0;
    const QList<int> shown = ShownRows(&hiddenChecked);
    const int room = Room() - hiddenChecked;
    CheckShown(m_offered.FirstDistinct(shown, m_into).mid(0, std::max(room, 0)));
}

// Checks the rows given (indexes in the rows) and unchecks every other row shown; hidden rows
// stay as they are.
void ImportPreview::CheckShown(const QList<int>& rows) {
    const QSet<int> checked(rows.begin(), rows.end());
    m_showing = true;
    for (int at = 0; at < m_rows->topLevelItemCount(); ++at) {
        QTreeWidgetItem* item = m_rows->topLevelItem(at);
        if ((item->flags() & Qt::ItemIsUserCheckable) && !item->isHidden())
            item->setCheckState(Location, checked.contains(item->data(Location, kRowRole).toInt())
                                              ? Qt::Checked
                                              : Qt::Unchecked);
    }
    m_showing = false;
    m_refused.clear();
    ShowChannels();
}

// Shows only the rows of one service (or of none); checked rows stay checked when hidden. A
// current row that is hidden gives way to the first row shown, so that Space never acts on a
// row the user cannot see.
void ImportPreview::Filter(const QString& service) {
    QTreeWidgetItem* firstShown = nullptr;
    for (int at = 0; at < m_rows->topLevelItemCount(); ++at) {
        QTreeWidgetItem* item = m_rows->topLevelItem(at);
        const QStringList of = item->data(Location, kServiceRole).toStringList();
        const bool shown = service == AllServices() || of.contains(service) ||
                           (service == NoService() && of.isEmpty()) ||
                           item->data(Location, kBandRole).toString() == service;
        item->setHidden(!shown);
        if (shown && !firstShown)
            firstShown = item;
    }
    QTreeWidgetItem* current = m_rows->currentItem();
    if (current && current->isHidden()) {
        if (firstShown)
            m_rows->setCurrentItem(firstShown, Location);
        else
            m_rows->setCurrentItem(nullptr);
    }
}

QTreeWidgetItem* ImportPreview::ItemOf(int row, const RowToTake& imported, bool checked) {
    const QString dropped = imported.dropped.join(QStringLiteral(", "));
    auto* item =
        new QTreeWidgetItem({imported.location, imported.name, imported.frequency,
                             Services::Label(ChannelsOf(imported, m_offered.reading)), QString(),
                             dropped, imported.CanBeTaken() ? QString() : imported.leftOut});
    item->setToolTip(Dropped, dropped);
    item->setToolTip(Why, item->text(Why));
    item->setToolTip(Name, item->text(Name));
    item->setData(Location, kRowRole, row);
    item->setData(Location, kServiceRole, ServicesOf(imported, m_offered.reading));
    if (imported.CanBeTaken())
        item->setData(
            Location, kBandRole,
            AmateurBands::BandOf(PlanEntry::Resolve(imported.entry, m_offered.reading).hertz));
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

// Whether Shift was held for the key or the click that checks or unchecks a row: the check
// box changes on a key press or a button release.
bool ImportPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        m_extend = static_cast<QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier;
    else if (event->type() == QEvent::MouseButtonRelease)
        m_extend = static_cast<QMouseEvent*>(event)->modifiers() & Qt::ShiftModifier;
    return QDialog::eventFilter(watched, event);
}

// A check past the plan's 27 channels is taken back, and the summary says why. With Shift, the
// rows shown from the last one checked or unchecked to this one follow it.
void ImportPreview::Toggled(QTreeWidgetItem* item, int column) {
    if (m_showing || column != Location)
        return;
    m_refused.clear();
    const int at = m_rows->indexOfTopLevelItem(item);
    const bool checked = item->checkState(Location) == Qt::Checked;
    if (checked && Chosen().size() > Room()) {
        m_showing = true;
        item->setCheckState(Location, Qt::Unchecked);
        m_showing = false;
        RefuseCheck();
    } else if (m_extend && m_anchor >= 0 && m_anchor != at) {
        SetRange(m_anchor, at, checked);
    }
    m_anchor = at;
    ShowChannels();
}

void ImportPreview::RefuseCheck() {
    m_refused =
        m_addingChosen
            ? tr("The plan has %1 free channels: uncheck a row first.").arg(Room())
            : tr("The plan holds %1 channels: uncheck a row first.").arg(ChannelPlan::ChannelCount);
}

// Checks or unchecks the rows shown from `from` towards `to` (top-level indexes), as many as
// the plan has room for.
void ImportPreview::SetRange(int from, int to, bool checked) {
    const int step = to > from ? 1 : -1;
    int room = Room() - int(Chosen().size());
    m_showing = true;
    for (int at = from; at != to; at += step) {
        QTreeWidgetItem* row = m_rows->topLevelItem(at);
        if (row->isHidden() || !(row->flags() & Qt::ItemIsUserCheckable) ||
            (row->checkState(Location) == Qt::Checked) == checked)
            continue;
        if (checked && room == 0) {
            RefuseCheck();
            break;
        }
        row->setCheckState(Location, checked ? Qt::Checked : Qt::Unchecked);
        room += checked ? -1 : 1;
    }
    m_showing = false;
}

// Each checked row's channel, and for an unchecked row the checked one with its frequency; the
// summary counts them.
void ImportPreview::ShowChannels() {
    m_showing = true;
    const TakenRows taken = m_offered.Take(Chosen(), m_into);
    QHash<int, int> channelOf;        // by row
    QHash<qint64, QString> checkedAt; // the Location of the first checked row of a frequency
    for (qsizetype at = 0; at < taken.rowOfChannel.size(); ++at) {
        const RowToTake& row = m_offered.rows.at(taken.rowOfChannel.at(at));
        channelOf.insert(taken.rowOfChannel.at(at), taken.channels.at(at));
        if (!checkedAt.contains(row.EntryHertz()))
            checkedAt.insert(row.EntryHertz(), row.location);
    }
    int sameAsChecked = 0, inThePlan = 0;
    for (int at = 0; at < m_rows->topLevelItemCount(); ++at) {
        QTreeWidgetItem* item = m_rows->topLevelItem(at);
        const int row = item->data(Location, kRowRole).toInt();
        const RowToTake& imported = m_offered.rows.at(row);
        if (!imported.CanBeTaken())
            continue;
        const int channel = channelOf.value(row, 0);
        QString where = channel > 0 ? ChannelPlan::ChannelName(channel) : QString();
        if (channel == 0 && checkedAt.contains(imported.EntryHertz())) {
            where = tr("as Location %1").arg(checkedAt.value(imported.EntryHertz()));
            ++sameAsChecked;
        } else if (channel == 0 && m_into.held.contains(imported.EntryHertz())) {
            where = tr("in the plan already");
            ++inThePlan;
        }
        item->setText(Channel, where);
    }
    QString summary =
        tr("%1 of %2 rows checked").arg(taken.rowOfChannel.size()).arg(m_offered.rowCount);
    if (m_offered.unlisted > 0)
        summary += tr("; %1 rows past the first %2 are not shown")
                       .arg(m_offered.unlisted)
                       .arg(RowsToTake::Listed);
    summary += u'.';
    if (sameAsChecked > 0)
        summary += tr(" %1 unchecked rows have the frequency of a checked row.").arg(sameAsChecked);
    if (inThePlan > 0)
        summary += tr(" %1 unchecked rows have a frequency the plan has.").arg(inThePlan);
    if (m_addingChosen)
        summary += tr(" %1 free channels.").arg(Room());
    if (!m_refused.isEmpty())
        summary += u' ' + m_refused;
    m_summary->setText(summary);
    m_showing = false;
}

std::optional<RowsChosen> RunImportPreview(QWidget* parent, const QString& title,
                                           const QString& path, const RowsToTake& offered,
                                           const std::optional<ImportInto>& adding) {
    ImportPreview preview(parent, title, path, offered, adding);
    if (preview.exec() != QDialog::Accepted)
        return std::nullopt;
    return RowsChosen{preview.Chosen(), preview.Adding()};
}
