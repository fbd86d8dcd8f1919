#pragma once

// The channel table as a Qt item model: one row per channel, the label column, the entry column,
// the name column (the name the user gives the channel) and the service column (read only:
// which service's channel the entry is), with the header texts above them. Entries come from the
// ChannelTable; an entry that Pack would remove, that lies a little off a service's channel, or
// whose frequency another channel holds too, or that intermodulation of the plan's
// transmitters hits (or that transmits beside another), carries a mark (look, tool tip and the
// texts for assistive technology); a name, when lines of the companion file kept for the channel
// wait to be taken back or let go.

#include "plan/ChannelDetails.h"
#include "plan/ChannelTable.h"
#include "plan/Intermod.h"
#include "plan/PlanChecker.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

class ChannelTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int LabelColumn = 0;
    static constexpr int EntryColumn = 1;
    static constexpr int NameColumn = 2;
    static constexpr int ServiceColumn = 3;
    // What else a channel holds, each shown where the user chooses it: its mode, tone
    // squelch, where it transmits, power and skip. The mode and skip are chosen in place from
    // their lists; the others are set in Channel Settings.
    static constexpr int ModeColumn = 4;
    static constexpr int TonesColumn = 5;
    static constexpr int DuplexColumn = 6;
    static constexpr int PowerColumn = 7;
    static constexpr int SkipColumn = 8;
    static constexpr int ColumnCount = 9;
    static constexpr int FirstChosenColumn = ModeColumn;

    // What a channel's entry is marked with, and the tool tip's reason: the plan's finding for
    // it, the worst first (an entry's own fault, then what the plan's transmitters do to it).
    using MarkKind = PlanChecks::Kind;
    using Mark = PlanChecks::Finding;

    // Shows `table` with what `checker` found of it; both outlive the model.
    ChannelTableModel(ChannelTable& table, const PlanChecker& checker, QObject* parent = nullptr);

    // What typing into an entry does; without a handler the entry is set directly.
    using TypingHandler = std::function<void(int channel, const QString& text)>;
    void SetTypingHandler(TypingHandler handler);
    // What typing a name does; without a handler the name is set directly.
    void SetNamingHandler(TypingHandler handler);
    // What choosing a value in a column's list does (the channel, its field, and the value,
    // empty for unset); without a handler the channel's details are set directly.
    using ChoosingHandler =
        std::function<void(int channel, const ChannelField& field, const QString& value)>;
    void SetChoosingHandler(ChoosingHandler handler);
    // The field a column's cells choose from a list, or nothing.
    static const ChannelField* ChosenField(int column);
    // What a cell's list offers, for a column that has one.
    QList<ChannelField::Choice> ChoicesOf(const QModelIndex& index) const;

    QString Header(int column) const;
    void SetHeader(int column, const QString& text);
    QString Label(int channel) const;
    void SetLabel(int channel, const QString& text);
    Mark MarkOf(int channel) const;
    // The plan's intermodulation as it stands, empty while it is not marked.
    const Intermod::Report& Intermodulation() const { return m_checker.Checks().intermod; }
    // The service channel the entry is ("FRS/GMRS 1"), empty for none.
    QString ServiceOf(int channel) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The plan's intermodulation changed: other hits, or none.
    void intermodulationChanged();

private:
    void UpdateMarks();
    QVariant EntryData(int channel, int role) const;
    QVariant LabelData(int channel, int role) const;
    QVariant ServiceData(int channel, int role) const;
    QVariant NameData(int channel, int role) const;
    QVariant ChosenData(int channel, int column, int role) const;
    // The text of a column the user chooses to see, for a channel.
    QString ChosenText(int channel, int column) const;
    QString KeptText(int channel) const;
    static QString FullName(int channel);

    ChannelTable& m_table;
    TypingHandler m_typing;
    TypingHandler m_naming;
    ChoosingHandler m_choosing;
    QStringList m_headers;
    QStringList m_labels;
    const PlanChecker& m_checker;
    QList<Mark> m_marks;              // as shown
    Services::Reading m_shownReading; // what the cells were shown by
};
