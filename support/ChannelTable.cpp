/*
 * Holds the channel entries and the current row, and changes them on behalf of the editing
 * commands and the list file reader. Each command works on a copy of the entries and hands it to
 * SetEntries, which stores it and emits a single signal, or none if nothing changed. Channels and
 * rows count from 1 while the list counts from 0, hence the "- 1" at each access. Reading a file
 * collects its settings first and touches the table only at the end, so a stopped or failed read
 * leaves it as it was.
 */
#include "ChannelTable.h"

#include "FreqList.h"
#include "TextFile.h"
#include "uUtility.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

ChannelTable::ChannelTable(QObject* parent) : QObject(parent), m_entries(EmptyEntries()) {}

QStringList ChannelTable::EmptyEntries() {
    return QStringList(ChannelCount, QString());
}

// QStringList::value answers an empty string for an index out of range, so a channel outside the
// table reads as empty.
QString ChannelTable::Entry(int channel) const {
    return m_entries.value(channel - 1);
}

// The range test must come first, since at() may not be given an index outside the list. An
// unchanged text returns without a signal.
void ChannelTable::SetEntry(int channel, const QString& text) {
    if (channel < 1 || channel > ChannelCount || m_entries.at(channel - 1) == text)
        return;
    m_entries[channel - 1] = text;
    emit entriesChanged(channel, channel);
}

QStringList ChannelTable::Entries() const {
    return m_entries;
}

// Brings any list to exactly 27 entries: missing ones become empty and those past the 27th are
// dropped. The other methods index m_entries relying on that length.
void ChannelTable::SetEntries(const QStringList& entries) {
    QStringList next;
    for (int channel = 1; channel <= ChannelCount; ++channel)
        next << entries.value(channel - 1);
    if (next == m_entries)
        return;
    m_entries = next;
    emit entriesChanged(1, ChannelCount);
}

int ChannelTable::CurrentRow() const {
    return m_currentRow;
}

void ChannelTable::SetCurrentRow(int row) {
    // A row out of range is moved to the nearest end: 0 becomes 1 and 40 becomes 27.
    row = qBound(1, row, ChannelCount);
    if (row == m_currentRow)
        return;
    m_currentRow = row;
    emit currentRowChanged(row);
}

ChannelTable::State ChannelTable::Snapshot() const {
    return {m_entries, m_currentRow};
}

// Two separate steps, so up to two signals: observers of entriesChanged still see the old current
// row.
void ChannelTable::Restore(const State& state) {
    SetEntries(state.entries);
    SetCurrentRow(state.currentRow);
}

void ChannelTable::ClearAll() {
    SetEntries({});
}

void ChannelTable::InsertLine() {
    // The entry of row 27 drops off; the current row stays, now on the empty line.
    QStringList next = m_entries;
    next.insert(m_currentRow - 1, QString());
    // Inserting made 28 entries; dropping the last restores 27.
    next.removeLast();
    SetEntries(next);
}

void ChannelTable::DeleteLine() {
    // The entries below move up; row 27 becomes empty.
    QStringList next = m_entries;
    next.removeAt(m_currentRow - 1);
    next << QString();
    SetEntries(next);
}

void ChannelTable::MoveDown() {
    // Row 25 is the last that can move, to row 26; on rows 26 and 27 the command does nothing.
    if (m_currentRow >= ChannelCount - 1)
        return; // no entry is moved down into the last row
    QStringList next = m_entries;
    next.swapItemsAt(m_currentRow - 1, m_currentRow);
    SetEntries(next);
    // The current row follows the moved entry, so that repeating the command carries the same
    // entry further.
    SetCurrentRow(m_currentRow + 1);
}

void ChannelTable::MoveUp() {
    if (m_currentRow <= 1)
        return;
    QStringList next = m_entries;
    next.swapItemsAt(m_currentRow - 1, m_currentRow - 2);
    SetEntries(next);
    SetCurrentRow(m_currentRow - 1);
}

// Removes the entries that are neither empty nor valid and closes the gaps they leave. Empty rows
// stay where they are. Returns what was removed, in table order, for the caller to report.
QList<ChannelTable::Removal> ChannelTable::Pack() {
    QList<Removal> removed;
    QStringList next = m_entries;
    int row = 1;
    // Rows 1 to 26 are examined; an entry in row 27 goes only once a removal moved it up.
    while (row < ChannelCount) {
        const QString entry = next.at(row - 1);
        const ChannelPlan::EntryCheck check = ChannelPlan::CheckEntry(entry);
        if (check.kind == ChannelPlan::EntryKind::Empty ||
            check.kind == ChannelPlan::EntryKind::Valid) {
            ++row;
            continue;
        }
        // Each earlier removal moved this entry up by one, so adding their count gives back its
        // original channel. With bad entries in channels 3 and 4, the first is found in row 3 (3 +
        // 0), the second again in row 3 (3 + 1 = 4).
        removed.append({row + int(removed.size()), entry, ChannelPlan::Reason(check.kind)});
        next.removeAt(row - 1); // the next entry is now in this row: examine it again
        next << QString();
    }
    SetEntries(next); // the current row keeps its number
    return removed;
}

void ChannelTable::USAStandard() {
    QStringList next;
    // A copy, because NextToken uses up the string it reads from and the loop ends when nothing is
    // left.
    QString presets = ChannelPlan::USAStandardList;
    while (!presets.isEmpty()) {
        const QString token = uUtility::NextToken(presets, QStringLiteral(" ,;\t"));
        next << ChannelPlan::EntryText(uUtility::FileStrToFloat(token));
    }
    // The list names 15 frequencies, so SetEntries empties channels 16 to 27.
    SetEntries(next);
}

namespace {

constexpr int kLinesNamed = 5;

// Groups the unused lines by reason: the first line with a reason opens a group and later ones add
// to its count. Line numbers are kept for the first five only, so the report stays small however
// long the file is. Takes the number from report.line, which must already be that of the current
// line.
void NoteUnused(ChannelTable::ReadReport& report, FreqList::LineKind kind) {
    const QString reason = FreqList::Reason(kind);
    auto found = std::find_if(report.unused.begin(), report.unused.end(),
                              [&reason](const auto& unused) { return unused.reason == reason; });
    if (found == report.unused.end())
        found = report.unused.insert(report.unused.end(), {reason, 0, {}});
    ++found->count;
    if (found->firstLines.size() < kLinesNamed)
        found->firstLines << report.line;
}

// The last line that set a channel: its number as the quick reading left it, or as converted.
struct LastSetting {
    bool set = false;
    std::string number;
    std::optional<long double> megahertz;

    void Take(std::string_view text) {
        set = true;
        // Copies the characters, so the setting does not depend on the buffer the line was read
        // into.
        number.assign(text.data(), text.size());
        // A number converted for an earlier line would otherwise win over this text in
        // Megahertz().
        megahertz.reset();
    }
    void Take(long double value) {
        set = true;
        megahertz = value;
    }
    long double Megahertz() const {
        return megahertz ? *megahertz
                         : uUtility::FileStrToFloat(
                               QString::fromLatin1(number.data(), qsizetype(number.size())));
    }
};

} // namespace

// Tries the quick parser on the raw bytes of each line and falls back to the full one when it
// gives no answer. Both feed the same array, one slot per channel.
bool ChannelTable::ReadListFile(const QString& path, Others others, ReadReport* report,
                                const TextFileReader::Progress& progress) {
    ReadReport local;
    // The caller may pass no report; a local one then takes the counts. Either way it starts
    // cleared.
    ReadReport& read = report ? *report : local;
    read = {};
    TextFileReader file(path, progress);
    // The last line for a channel wins; each entry's number is converted and its text made
    // once, at the end.
    std::array<LastSetting, ChannelCount> found;
    while (!file.AtEnd()) {
        // Counted before the line is parsed, so that an exception leaves the number of the line at
        // fault in the report.
        ++read.line;
        const QByteArrayView bytes = file.ReadLineBytes();
        FreqList::LineKind kind;
        if (const std::optional<FreqList::QuickLine> quick = FreqList::ParseQuick(bytes)) {
            kind = quick->kind;
            if (kind == FreqList::LineKind::Sets)
                found[std::size_t(quick->channel - 1)].Take(quick->megahertz);
        } else {
            const FreqList::ParsedLine parsed = FreqList::Parse(QString::fromLocal8Bit(bytes));
            kind = parsed.kind;
            if (kind == FreqList::LineKind::Sets)
                found[std::size_t(parsed.assignment.channel - 1)].Take(parsed.assignment.megahertz);
        }
        if (kind == FreqList::LineKind::Skipped)
            ++read.skipped;
        else if (kind != FreqList::LineKind::Sets)
            NoteUnused(read, kind);
    }
    // Must come before anything is applied: a stopped reading has seen only part of the file.
    if (file.Stopped())
        return false;
    read.loneCarriageReturns = file.LoneCarriageReturns();
    // Read to its end: only now does the table change.
    QStringList next = others == Others::Kept ? m_entries : EmptyEntries();
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        const LastSetting& last = found[std::size_t(channel - 1)];
        if (last.set) {
            next[channel - 1] = ChannelPlan::EntryText(last.Megahertz());
            ++read.channelsSet;
        }
    }
    SetEntries(next);
    return true;
}

// Goes bank by bank and reads each entry afresh. The fallback 0 lies below the 100 MHz minimum, so
// an entry without a usable number gets no line.
void ChannelTable::WriteListFile(const QString& path) const {
    TextFileWriter file(path);
    for (const ChannelPlan::Bank& bank : ChannelPlan::Banks) {
        for (int channel = bank.firstChannel; channel < bank.firstChannel + ChannelPlan::BankSize;
             ++channel) {
            const long double megahertz = uUtility::SafeStrToFloat(Entry(channel), 0);
            if (ChannelPlan::IsValidFrequency(megahertz))
                file.WriteLine(FreqList::FormatLine(channel, megahertz));
        }
    }
    // The last step, reached only when every line has been written.
    file.Commit();
}
