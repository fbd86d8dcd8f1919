#pragma once

// The rows of a file of memories, another program's plan, offered to become the plan's channels:
// what each row holds, which rows the first choice takes, why the others are left out, and the
// channels the rows the user chose become. What kind of file they came from, this does not
// know: its reader fills them in.

#include "plan/ChannelDetails.h"
#include "plan/Services.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

// One row: what it holds, and where the first choice puts it.
struct RowToTake {
    qint64 line = 0;          // in the file
    QString location;         // the memory's place, as the file has it
    qint32 locationOrder = 0; // its number, the order rows are taken in
    QString name;             // the memory's name
    QString frequency;        // as the file has it
    QString entry;            // what a channel gets of it; empty when it cannot be taken
    int channel = 0;          // the channel the first choice gives it; 0 when none
    QString leftOut;          // why the first choice leaves it out
    ChannelDetails details;   // what its channel keeps besides the frequency: name, mode, ...
    QStringList dropped;      // what no channel of the plan can hold ("power High", ...)

    bool CanBeTaken() const { return !entry.isEmpty(); }
    // The frequency the row gives its channel, in the hertz the list file keeps; 0 for a row
    // that cannot be taken.
    qint64 EntryHertz() const;
    // What `channel` keeps besides the frequency when it is this row: its name (unless it is
    // the name an export gives the channel anyway), mode, tone squelch and receive only.
    ChannelDetails DetailsAt(int channel, const Services::Reading& reading) const;
};

// Rows that cannot be taken for one reason: how many, and the first of their Locations (or of
// their lines, when the reason is their Location).
struct LeftOutRows {
    QString why; // "past channel 27", "with duplex -, transmitting on another frequency", ...
    qint64 count = 0;
    bool byLine = false;
    QList<qint64> places; // in file order
};

// Where rows go: the channels they fill, in order, and the frequencies (in the hertz the list
// file keeps) the plan holds already, whose rows a first choice passes over.
struct ImportInto {
    QList<int> channels;
    QSet<qint64> held;

    // Channels 1 to 27, the plan replaced.
    static ImportInto Replacing();
    // The empty channels of a plan of these entries, its own kept.
    static ImportInto Adding(const QStringList& entries);
};

// The rows chosen as channels, in the order they are taken.
struct TakenRows {
    QStringList entries;           // 27 entries: the channels taken, the rest empty
    QList<ChannelDetails> details; // theirs
    QList<int> rowOfChannel;       // index in `rows` of the first channel taken, the next, ...
    QList<int> channels;           // the channel each of them goes to
};

struct RowsToTake {
    // How many rows are listed one by one, whatever their fate.
    static constexpr qsizetype Listed = 1000;
    // How many places of a group, or of the rows that can be taken, are kept to name.
    static constexpr qsizetype PlacesKept = 64;

    QStringList entries; // the first choice: channels 1..27 in Location order, the rest empty
    // Every memory row in file order, up to the first thousand; in a longer file, after those
    // the rows the first choice takes (the others are counted in `unlisted`).
    QList<RowToTake> rows;
    // Indexes in `rows`: the first 27 that can be taken, in Location order, a frequency once.
    QList<int> firstChoice;
    qint64 rowCount = 0;              // memory rows in the file
    qint64 unlisted = 0;              // rows that `rows` does not list
    int taken = 0;                    // rows the first choice takes
    QList<LeftOutRows> cannotBeTaken; // every row that cannot be taken, by reason
    // Every row that can be taken: how many, and the first of them (line, Location).
    qint64 canBeTaken = 0;
    QList<QPair<qint64, qint64>> firstCanBeTaken;
    bool complete = true; // false when the progress stopped the reading: nothing was taken
    qint64 carriageReturnLineEnds = 0; // lines that end in a CR alone (old Mac line ends)
    qint64 latin1Lines = 0;            // lines that are not UTF-8 text, read as Latin-1
    Services::Reading reading;         // what the rows' frequencies were read by

    // Of the rows given (indexes in `rows`), those a first choice takes: in Location order, as
    // many as there are channels to fill, a frequency once (a row whose frequency a row before
    // it has, or the plan has, is passed over).
    QList<int> FirstDistinct(QList<int> chosen,
                             const ImportInto& into = ImportInto::Replacing()) const;
    // The rows chosen (indexes in `rows`) as channels: those that can be taken, in Location
    // order (ties in file order), into the channels to fill, as many as there are.
    TakenRows Take(QList<int> chosen, const ImportInto& into = ImportInto::Replacing()) const;
};
