#include "plan/ChannelTable.h"

#include "platform/uUtility.h"

ChannelTable::ChannelTable(QObject* parent)
    : QObject(parent), m_entries(EmptyEntries()), m_details(ChannelPlan::ChannelCount) {}

QStringList ChannelTable::EmptyEntries() {
    return QStringList(ChannelPlan::ChannelCount, QString());
}

QString ChannelTable::Entry(int channel) const {
    return m_entries.value(channel - 1);
}

void ChannelTable::SetEntry(int channel, const QString& text) {
    if (channel < 1 || channel > ChannelPlan::ChannelCount || m_entries.at(channel - 1) == text)
        return;
    m_entries[channel - 1] = text;
    emit entriesChanged(channel, channel);
}

QStringList ChannelTable::Entries() const {
    return m_entries;
}

void ChannelTable::SetEntries(const QStringList& entries) {
    SetChannels(entries, m_details);
}

ChannelDetails ChannelTable::Details(int channel) const {
    return Details::At(m_details, channel - 1);
}

void ChannelTable::SetDetails(int channel, const ChannelDetails& details) {
    if (channel < 1 || channel > ChannelPlan::ChannelCount || m_details.at(channel - 1) == details)
        return;
    m_details[channel - 1] = details;
    emit entriesChanged(channel, channel);
}

QList<ChannelDetails> ChannelTable::AllDetails() const {
    return m_details;
}

void ChannelTable::SetName(int channel, const QString& name) {
    ChannelDetails details = Details(channel);
    details.name = Details::HeldName(name);
    SetDetails(channel, details);
}

void ChannelTable::SetChannels(const QStringList& entries, const QList<ChannelDetails>& details) {
    QStringList nextEntries;
    QList<ChannelDetails> nextDetails;
    for (int channel = 1; channel <= ChannelPlan::ChannelCount; ++channel) {
        nextEntries << entries.value(channel - 1);
        nextDetails << Details::At(details, channel - 1);
    }
    if (nextEntries == m_entries && nextDetails == m_details)
        return;
    m_entries = nextEntries;
    m_details = nextDetails;
    emit entriesChanged(1, ChannelPlan::ChannelCount);
}

int ChannelTable::CurrentRow() const {
    return m_currentRow;
}

void ChannelTable::SetCurrentRow(int row) {
    row = qBound(1, row, ChannelPlan::ChannelCount);
    if (row == m_currentRow)
        return;
    m_currentRow = row;
    emit currentRowChanged(row);
}

ChannelTable::State ChannelTable::Snapshot() const {
    return {m_entries, m_details, m_currentRow, m_site};
}

void ChannelTable::Restore(const State& state) {
    SetChannels(state.entries, state.details);
    SetCurrentRow(state.currentRow);
    SetPlanSite(state.site);
}

Site ChannelTable::PlanSite() const {
    return m_site;
}

void ChannelTable::SetPlanSite(const Site& site) {
    if (site == m_site)
        return;
    m_site = site;
    emit siteChanged();
}

void ChannelTable::ClearAll() {
    SetChannels({}, {});
}

void ChannelTable::InsertLine() {
    // The entry of row 27 drops off; the current row stays, now on the empty line.
    QStringList next = m_entries;
    QList<ChannelDetails> details = m_details;
    next.insert(m_currentRow - 1, QString());
    next.removeLast();
    details.insert(m_currentRow - 1, ChannelDetails());
    details.removeLast();
    SetChannels(next, details);
}

void ChannelTable::DeleteLine() {
    // The entries below move up; row 27 becomes empty.
    QStringList next = m_entries;
    QList<ChannelDetails> details = m_details;
    next.removeAt(m_currentRow - 1);
    next << QString();
    details.removeAt(m_currentRow - 1);
    details << ChannelDetails();
    SetChannels(next, details);
}

void ChannelTable::MoveDown() {
    if (m_currentRow >= ChannelPlan::ChannelCount - 1)
        return; // no entry is moved down into the last row
    QStringList next = m_entries;
    QList<ChannelDetails> details = m_details;
    next.swapItemsAt(m_currentRow - 1, m_currentRow);
    details.swapItemsAt(m_currentRow - 1, m_currentRow);
    SetChannels(next, details);
    SetCurrentRow(m_currentRow + 1);
}

void ChannelTable::MoveUp() {
    if (m_currentRow <= 1)
        return;
    QStringList next = m_entries;
    QList<ChannelDetails> details = m_details;
    next.swapItemsAt(m_currentRow - 1, m_currentRow - 2);
    details.swapItemsAt(m_currentRow - 1, m_currentRow - 2);
    SetChannels(next, details);
    SetCurrentRow(m_currentRow - 1);
}

QList<ChannelTable::Removal> ChannelTable::Pack() {
    QList<Removal> removed;
    QStringList next = m_entries;
    QList<ChannelDetails> details = m_details;
    int row = 1;
    // Rows 1 to 26 are examined; an entry in row 27 goes only once a removal moved it up.
    while (row < ChannelPlan::ChannelCount) {
        const QString entry = next.at(row - 1);
        const ChannelPlan::EntryCheck check = ChannelPlan::CheckEntry(entry);
        if (check.kind == ChannelPlan::EntryKind::Empty ||
            check.kind == ChannelPlan::EntryKind::Valid) {
            ++row;
            continue;
        }
        removed.append({row + int(removed.size()), entry, ChannelPlan::Reason(check.kind)});
        next.removeAt(row - 1); // the next entry is now in this row: examine it again
        next << QString();
        details.removeAt(row - 1);
        details << ChannelDetails();
    }
    SetChannels(next, details); // the current row keeps its number
    return removed;
}

void ChannelTable::USAStandard() {
    QStringList next;
    QString presets = ChannelPlan::USAStandardList;
    while (!presets.isEmpty()) {
        const QString token = uUtility::NextToken(presets, QStringLiteral(" ,;\t"));
        next << ChannelPlan::EntryText(uUtility::FileStrToFloat(token));
    }
    SetChannels(next, {}); // a new plan: nothing of the old channels' stays
}

void ChannelTable::Apply(const QMap<int, QString>& channels, Others others) {
    QStringList next = others == Others::Kept ? m_entries : EmptyEntries();
    for (auto set = channels.cbegin(); set != channels.cend(); ++set)
        next[set.key() - 1] = set.value();
    SetChannels(next, others == Others::Kept ? m_details : QList<ChannelDetails>());
}
