#pragma once

// The channel table: the 27 entries exactly as typed (empty when a channel holds nothing), what
// each channel holds besides (its name and settings, which move with its entry), the current
// row and the plan's site (the other transmitters where it is used), with every change the
// Edit commands and a list file's reading make to them. Observers learn of each change through
// the signals.

#include "plan/ChannelDetails.h"
#include "plan/ChannelPlan.h"
#include "plan/Site.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

class ChannelTable : public QObject {
    Q_OBJECT
public:
    // Everything a change can touch, to keep and give back.
    struct State {
        QStringList entries;
        QList<ChannelDetails> details;
        int currentRow = 1;
        Site site;
        bool operator==(const State& other) const {
            return currentRow == other.currentRow && entries == other.entries &&
                   details == other.details && site == other.site;
        }
        bool operator!=(const State& other) const { return !(*this == other); }
    };

    // An entry Pack took out: the channel it stood in when Pack began, its text and why.
    struct Removal {
        int channel;
        QString text;
        QString reason;
    };

    explicit ChannelTable(QObject* parent = nullptr);

    // The entries of an empty table.
    static QStringList EmptyEntries();

    QString Entry(int channel) const;
    void SetEntry(int channel, const QString& text);
    QStringList Entries() const;
    void SetEntries(const QStringList& entries); // missing entries are empty; details stay

    // What a channel holds besides its entry.
    ChannelDetails Details(int channel) const;
    void SetDetails(int channel, const ChannelDetails& details);
    // Sets a channel's name as it can be held (Details::HeldName), its other details as they are.
    void SetName(int channel, const QString& name);
    QList<ChannelDetails> AllDetails() const;
    // The entries and their details (missing ones empty), each channel's staying with its entry.
    void SetChannels(const QStringList& entries, const QList<ChannelDetails>& details);

    // The other transmitters where the plan is used. Clear All and the Edit commands leave it.
    Site PlanSite() const;
    void SetPlanSite(const Site& site);

    // The current row, always one of 1..27; the row the Edit commands act at.
    int CurrentRow() const;
    void SetCurrentRow(int row);

    State Snapshot() const;
    void Restore(const State& state);

    // The Edit commands.
    void ClearAll();
    void InsertLine();
    void DeleteLine();
    void MoveUp();
    void MoveDown();
    QList<Removal> Pack();
    void USAStandard();

    // Sets the channels a list file's lines set (channel 1..27 -> its entry); the others keep
    // their entries, or are emptied (details and all).
    enum class Others { Kept, Emptied };
    void Apply(const QMap<int, QString>& channels, Others others);

signals:
    void entriesChanged(int firstChannel, int lastChannel);
    void currentRowChanged(int row);
    void siteChanged();

private:
    QStringList m_entries;
    QList<ChannelDetails> m_details;
    int m_currentRow = 1;
    Site m_site;
};
