#include "grid/ChannelTableModel.h"

#include "plan/PlanEntry.h"
#include "plan/Services.h"
#include "platform/uUtility.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QStyle>
#include <algorithm>

ChannelTableModel::ChannelTableModel(ChannelTable& table, const PlanChecker& checker,
                                     QObject* parent)
    : QAbstractTableModel(parent), m_table(table), m_checker(checker) {
    for (int column = 0; column < ColumnCount; ++column)
        m_headers << QString();
    m_headers[ModeColumn] = tr("Mode");
    m_headers[TonesColumn] = tr("Tones");
    m_headers[DuplexColumn] = tr("Duplex");
    m_headers[PowerColumn] = tr("Power");
    m_headers[SkipColumn] = tr("Skip");
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel)
        m_labels << QString();
    m_marks = m_checker.Checks().findings;
    m_shownReading = m_checker.Reading();
    // The checker, made before the model, has worked the change out when the table tells it.
    connect(&m_table, &ChannelTable::entriesChanged, this, [this](int first, int last) {
        emit dataChanged(index(first - 1, EntryColumn), index(last - 1, ColumnCount - 1));
    });
    connect(&m_checker, &PlanChecker::checked, this, &ChannelTableModel::UpdateMarks);
    connect(&m_checker, &PlanChecker::intermodulationChanged, this,
            &ChannelTableModel::intermodulationChanged);
}

void ChannelTableModel::SetTypingHandler(TypingHandler handler) {
    m_typing = std::move(handler);
}

void ChannelTableModel::SetNamingHandler(TypingHandler handler) {
    m_naming = std::move(handler);
}

void ChannelTableModel::SetChoosingHandler(ChoosingHandler handler) {
    m_choosing = std::move(handler);
}

const ChannelField* ChannelTableModel::ChosenField(int column) {
    switch (column) {
    case ModeColumn:
        return ChannelFieldOf(QStringLiteral("mode"));
    case SkipColumn:
        return ChannelFieldOf(QStringLiteral("skip"));
    default:
        return nullptr;
    }
}

QList<ChannelField::Choice> ChannelTableModel::ChoicesOf(const QModelIndex& index) const {
    const ChannelField* field = ChosenField(index.column());
    if (!field)
        return {};
    const int channel = index.row() + 1;
    const PlanEntry::Channel resolved = PlanEntry::ResolveChannel(
        m_table.Entry(channel), m_table.Details(channel), m_checker.Reading());
    return field->Choices(ModeText(resolved.serviceMode));
}

QString ChannelTableModel::Header(int column) const {
    return m_headers.value(column);
}

void ChannelTableModel::SetHeader(int column, const QString& text) {
    if (column < 0 || column >= m_headers.size() || m_headers.at(column) == text)
        return;
    m_headers[column] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString ChannelTableModel::Label(int channel) const {
    return m_labels.value(channel - 1);
}

void ChannelTableModel::SetLabel(int channel, const QString& text) {
    if (channel < 1 || channel > m_labels.size() || m_labels.at(channel - 1) == text)
        return;
    m_labels[channel - 1] = text;
    const QModelIndex cell = index(channel - 1, LabelColumn);
    emit dataChanged(cell, cell);
}

ChannelTableModel::Mark ChannelTableModel::MarkOf(int channel) const {
    return m_marks.value(channel - 1);
}

QString ChannelTableModel::ServiceOf(int channel) const {
    return m_checker.Checks().services.value(channel - 1);
}

// The marks shown follow the checker's findings: an entry whose reason changed is shown anew,
// and every cell when the plan is read another way (its services, their labels and rules).
void ChannelTableModel::UpdateMarks() {
    const QList<Mark> before = m_marks;
    m_marks = m_checker.Checks().findings;
    if (!(m_shownReading == m_checker.Reading())) {
        m_shownReading = m_checker.Reading();
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
        return;
    }
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel)
        if (before.value(channel - 1).reason != m_marks.value(channel - 1).reason)
            emit dataChanged(index(channel - 1, EntryColumn), index(channel - 1, EntryColumn));
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ChannelPlan::ChannelCount;
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int channel = index.row() + 1;
    switch (index.column()) {
    case EntryColumn:
        return EntryData(channel, role);
    case ServiceColumn:
        return ServiceData(channel, role);
    case NameColumn:
        return NameData(channel, role);
    case LabelColumn:
        return LabelData(channel, role);
    default:
        return ChosenData(channel, index.column(), role);
    }
}

// "CH 23, H5": the grid's label with the bank label the list file and the card use.
QString ChannelTableModel::FullName(int channel) {
    return ChannelPlan::ChannelName(channel) + QStringLiteral(", ") +
           ChannelPlan::BankLabel(channel);
}

QVariant ChannelTableModel::ServiceData(int channel, int role) const {
    switch (role) {
    case Qt::DisplayRole:
        return ServiceOf(channel);
    case Qt::ToolTipRole: // whole, where the column is too narrow for it
        return ServiceOf(channel).isEmpty() ? QVariant() : QVariant(ServiceOf(channel));
    case Qt::AccessibleTextRole:
        return FullName(channel) + QStringLiteral(": ") +
               (ServiceOf(channel).isEmpty() ? tr("no service") : ServiceOf(channel));
    case Qt::ForegroundRole: // read only, yet as legible as the entries
        return QApplication::palette().text();
    default:
        return {};
    }
}

QString ChannelTableModel::ChosenText(int channel, int column) const {
    const ChannelDetails details = m_table.Details(channel);
    switch (column) {
    case TonesColumn:
        return details.squelch ? details.squelch->Text() : QString();
    case PowerColumn:
        return details.power;
    case SkipColumn:
        return details.skip;
    default:
        break;
    }
    const PlanEntry::Channel resolved =
        PlanEntry::ResolveChannel(m_table.Entry(channel), details, m_checker.Reading());
    if (!resolved.entry.IsValid())
        return QString();
    if (column == ModeColumn)
        return ModeText(resolved.mode);
    if (resolved.duplex == QStringLiteral("off"))
        return tr("receive only");
    return resolved.duplex.isEmpty()
               ? QString()
               : resolved.duplex + u' ' + Services::Megahertz(resolved.offsetHertz);
}

QVariant ChannelTableModel::ChosenData(int channel, int column, int role) const {
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return ChosenText(channel, column);
    case Qt::EditRole:
        if (const ChannelField* field = ChosenField(column))
            return field->text(m_table.Details(channel));
        return {};
    case Qt::AccessibleTextRole: {
        const QString text = ChosenText(channel, column);
        return FullName(channel) + QStringLiteral(": ") + Header(column).toLower() + u' ' +
               (text.isEmpty() ? tr("none") : text);
    }
    case Qt::ForegroundRole: // read only ones, yet as legible as the entries
        return QApplication::palette().text();
    default:
        return {};
    }
}

// What was kept of the companion for a channel, as the name's mark tells it: the first few
// lines and how many more, so that the tip stays the size of a tip (a companion may keep
// thousands of lines for a channel).
QString ChannelTableModel::KeptText(int channel) const {
    constexpr qsizetype kLinesTold = 5;
    const QStringList kept = m_table.Details(channel).kept;
    if (kept.isEmpty())
        return QString();
    QStringList told;
    for (const QString& line : kept.mid(0, kLinesTold)) {
        const QStringList fields = line.split(u'\t');
        told << QStringLiteral("%1 (for %2 MHz)")
                    .arg(fields.mid(2).join(QStringLiteral(", ")), fields.value(1));
    }
    if (kept.size() > kLinesTold)
        told << tr("and %1 more lines").arg(kept.size() - kLinesTold);
    return tr("Kept from the companion file, not applied: %1. Edit > Take Back Kept "
              "Settings applies it; Let Go of Kept Settings drops it.")
        .arg(told.join(QStringLiteral("; ")));
}

QVariant ChannelTableModel::NameData(int channel, int role) const {
    const QString name = m_table.Details(channel).name;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return name;
    case Qt::AccessibleTextRole:
        return FullName(channel) + QStringLiteral(": ") +
               (name.isEmpty()
                    ? QCoreApplication::translate("ChannelTableModel", "no name")
                    : QCoreApplication::translate("ChannelTableModel", "named %1").arg(name));
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        const QString kept = KeptText(channel);
        return kept.isEmpty() ? QVariant() : QVariant(kept);
    }
    case Qt::DecorationRole:
        if (m_table.Details(channel).kept.isEmpty())
            return {};
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    default:
        return {};
    }
}

QVariant ChannelTableModel::LabelData(int channel, int role) const {
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Label(channel);
    case Qt::BackgroundRole: // the label column looks like the header
        return QApplication::palette().button();
    case Qt::ForegroundRole:
        return QApplication::palette().buttonText();
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: // "CH 01, L1", not the label's leading blank
        return FullName(channel);
    default:
        return {};
    }
}

QVariant ChannelTableModel::EntryData(int channel, int role) const {
    const Mark mark = MarkOf(channel);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_table.Entry(channel);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return mark.reason.isEmpty() ? QVariant() : QVariant(mark.reason);
    case Qt::AccessibleTextRole: {
        QString text =
            FullName(channel) + QStringLiteral(": ") +
            (m_table.Entry(channel).isEmpty() ? QStringLiteral("empty") : m_table.Entry(channel));
        if (const QString name = m_table.Details(channel).name; !name.isEmpty())
            text += QStringLiteral(", named ") + name;
        if (!ServiceOf(channel).isEmpty())
            text += QStringLiteral(", ") + ServiceOf(channel);
        return text;
    }
    case Qt::FontRole: {
        if (mark.kind == MarkKind::None)
            return {};
        QFont font;
        font.setStrikeOut(mark.kind == MarkKind::Invalid);
        font.setUnderline(mark.kind == MarkKind::OffChannel);
        font.setItalic(mark.kind == MarkKind::Duplicate);
        font.setBold(mark.kind == MarkKind::IntermodCritical || mark.kind == MarkKind::Occupied);
        font.setOverline(mark.kind == MarkKind::Adjacent || mark.kind == MarkKind::IntermodWarning);
        return font;
    }
    case Qt::DecorationRole:
        switch (mark.kind) {
        case MarkKind::None:
            return {};
        case MarkKind::Duplicate:
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
        case MarkKind::IntermodCritical:
        case MarkKind::Occupied:
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
        case MarkKind::Adjacent:
        case MarkKind::IntermodWarning:
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion);
        default:
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        }
    default:
        return {};
    }
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return Header(section);
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const {
    // The label column can be neither selected nor edited, the service column and the chosen
    // ones without a list only selected (those settings are set in Channel Settings).
    if (!index.isValid() || index.column() == LabelColumn)
        return Qt::NoItemFlags;
    if (index.column() == ServiceColumn ||
        (index.column() >= FirstChosenColumn && !ChosenField(index.column())))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool ChannelTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int channel = index.row() + 1;
    if (const ChannelField* field = ChosenField(index.column())) {
        if (m_choosing) {
            m_choosing(channel, *field, value.toString());
            return true;
        }
        ChannelDetails details = m_table.Details(channel);
        if (field->SetOrClear(details, value.toString()))
            return false;
        m_table.SetDetails(channel, details);
        return true;
    }
    if (index.column() == NameColumn) {
        if (m_naming)
            m_naming(channel, value.toString());
        else
            m_table.SetName(channel, value.toString());
        return true;
    }
    if (m_typing)
        m_typing(channel, value.toString());
    else
        m_table.SetEntry(channel, value.toString());
    return true;
}
