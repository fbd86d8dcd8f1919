#pragma once

// The channel table: the 27 entries exactly as typed (empty when a channel holds nothing) and
// the current row, with every change the Edit commands, reading and writing a list file make
// to them. Observers learn of each change through the signals.

#include "ChannelPlan.h"
#include "TextFile.h"

#include <QList>
#include <QObject>
#include <QStringList>

class ChannelTable : public QObject {
    Q_OBJECT
public:
    static constexpr int ChannelCount = ChannelPlan::ChannelCount;

    // Everything a change can touch, to keep and give back.
    struct State {
        QStringList entries;
        int currentRow = 1;
        bool operator==(const State& other) const {
            return currentRow == other.currentRow && entries == other.entries;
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
    void SetEntries(const QStringList& entries); // missing entries are empty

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

    // What reading a list file found: where it was and which lines set nothing.
    struct ReadReport {
        qint64 line = 0; // the line being read: after an error, the one that raised it
        int channelsSet = 0;
        qint64 loneCarriageReturns = 0; // line ends the file uses that are not ours
        struct Unused {
            QString reason;
            qint64 count = 0;
            QList<qint64> firstLines; // the first few
        };
        QList<Unused> unused; // lines, not blank nor comments, that set no channel
        qint64 skipped = 0;   // blank lines and comments
    };

    // Reads the whole file, then sets the channels that its active lines with a valid
    // frequency name; the others keep their entries, or are emptied when asked. Raises
    // FileAccessError, or ConversionError for a line whose channel lies in the table and whose
    // frequency does not convert; a read that raises changes nothing. The progress hears of
    // each block read and may stop the reading: the table then stays as it was, and the answer
    // is false.
    enum class Others { Kept, Emptied };
    bool ReadListFile(const QString& path, Others others = Others::Kept,
                      ReadReport* report = nullptr,
                      const TextFileReader::Progress& progress = nullptr);
    // Writes a line for each channel holding a valid frequency; replaces the file atomically.
    void WriteListFile(const QString& path) const;

signals:
    void entriesChanged(int firstChannel, int lastChannel);
    void currentRowChanged(int row);

private:
    QStringList m_entries;
    int m_currentRow = 1;
};
