#pragma once

// The CSV of CHIRP, the channel editor for hundreds of radio models: the table written as one
// simplex memory per channel, and a CHIRP export read back into channels.

#include "plan/ChannelDetails.h"
#include "plan/ChannelPlan.h"
#include "plan/Services.h"
#include "platform/TextFile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ChirpCsv {

// CHIRP's current columns, in its order.
extern const QStringList Columns;

// What an export left out: the channel and why.
struct Skipped {
    int channel;
    QString text;
    QString reason;
};

// Writes every entry holding a valid frequency as a CHIRP memory (Location the channel,
// simplex without a tone, CHIRP's own values for a new memory in the other columns); replaces
// the file atomically. Each entry is taken as the list file keeps it, at four decimals. An
// entry that is a service's channel is written as its rule has it: its exact frequency, its
// name ("PMR 3"), its mode, the step of its raster, Duplex "off" where a radio must not
// transmit (receive only, data only), and a repeater's channel (its output or its input) as
// the pair, the output's frequency with Duplex and Offset; any other is named by its bank
// label, with the largest step CHIRP knows that reaches it (a value within 50 Hz of the
// 6.25 kHz raster is that raster's point). An entry no such step reaches is left out, as
// CHIRP could not read it. Returns how many channels were written.
//
// What a channel holds besides comes first: the user's name (else the service's, else the bank
// label), mode and tone squelch (else the service's), and receive only as Duplex "off".
int Write(const QStringList& entries, const QList<ChannelDetails>& details, const QString& path,
          QList<Skipped>* skipped = nullptr);

// A frequency in megahertz as CHIRP writes it, six decimals: "446.006250".
QString Frequency(qint64 hertz);
// A service's mode as CHIRP names it: "FM", "NFM", "DIG".
QString ModeText(Services::Mode mode);
// A tuning step in kHz as CHIRP names it: "6.25", "12.50", "25.00".
QString Step(int stepHertz);

// One row of an import: what it holds, and where the first choice puts it.
struct ImportedRow {
    qint64 line = 0;          // in the file
    QString location;         // as the file has it
    qint32 locationOrder = 0; // its number, the order rows are taken in
    QString name;             // the memory's name
    QString frequency;        // as the file has it
    QString entry;            // what a channel gets of it; empty when it cannot be taken
    int channel = 0;          // the channel the first choice gives it; 0 when none
    QString leftOut;          // why the first choice leaves it out
    ChannelDetails details;   // what its channel keeps besides the frequency: name, mode, ...
    QStringList dropped;      // what no channel of the plan can hold ("power High", ...)

    bool CanBeTaken() const { return !entry.isEmpty(); }
};

// Rows that cannot be taken for one reason: how many, and the first of their Locations (or of
// their lines, when the reason is their Location).
struct LeftOutGroup {
    QString why; // "past channel 27", "with duplex -, transmitting on another frequency", ...
    qint64 count = 0;
    bool byLine = false;
    QList<qint64> places; // in file order
};

struct Import {
    QStringList entries; // the first choice: channels 1..27 in Location order, the rest empty
    // Every memory row in file order, up to the first thousand; in a longer file, after those
    // the rows the first choice takes (the others are counted in `unlisted`).
    QList<ImportedRow> rows;
    // Indexes in `rows`: the first 27 that can be taken, in Location order, a frequency once.
    QList<int> firstChoice;
    qint64 rowCount = 0;               // memory rows in the file
    qint64 unlisted = 0;               // rows that `rows` does not list
    int taken = 0;                     // rows the first choice takes
    QList<LeftOutGroup> cannotBeTaken; // every row that cannot be taken, by reason
    // Every row that can be taken: how many, and the first of them (line, Location).
    qint64 canBeTaken = 0;
    QList<QPair<qint64, qint64>> firstCanBeTaken;
    bool complete = true; // false when the progress stopped the reading: nothing was taken
    qint64 carriageReturnLineEnds = 0; // lines that end in a CR alone (old Mac line ends)
};

// What the channel a row is taken as keeps besides the frequency: the row's name (unless it is
// the name the export gives the channel anyway), mode, tone squelch and receive only.
ChannelDetails DetailsAt(const ImportedRow& row, int channel);

// The rows chosen (indexes in `rows`) as channels: those that can be taken, in Location order
// (ties in file order), up to 27.
struct Taken {
    QStringList entries;           // 27 entries, the rest empty
    QList<ChannelDetails> details; // theirs
    QList<int> rowOfChannel;       // index in `rows` of channel 1, 2, ...
};
Taken Take(const Import& imported, QList<int> chosen);
// The frequency a row that can be taken gives its channel, in the hertz the list file keeps;
// 0 for one that cannot be taken.
qint64 EntryHertz(const ImportedRow& row);
// Of the rows given (indexes in `rows`), those a first choice takes: in Location order, up to
// 27, a frequency once (a row whose frequency a row before it has is passed over).
QList<int> FirstDistinct(const Import& imported, QList<int> rows);

// How many rows an import lists one by one, whatever their fate.
constexpr qsizetype RowsListed = 1000;
// How many places of a group, or of the rows that can be taken, an import keeps to name.
constexpr qsizetype PlacesKept = 64;

// Whether a file is a CHIRP CSV: its first line that is not blank nor a comment, within its
// first 64 KiB, is a header with Location and Frequency columns. False for a file that cannot
// be read.
bool IsChirpCsv(const QString& path);

// Reads a CHIRP CSV file, UTF-8 as CHIRP writes it on every system: columns found by their
// header names, in any order, quoted or not; lines starting with "#" are comments; only
// Location and Frequency are required. Raises
// FileAccessError, or FormatError for a file that is not a CHIRP CSV or has a short row. The
// progress hears of each block read and may stop the reading.
Import Read(const QString& path, const TextFileReader::Progress& progress = nullptr);

} // namespace ChirpCsv
