#pragma once

// The CSV of CHIRP, the channel editor for hundreds of radio models: the table written as one
// simplex memory per channel, and a CHIRP export read back into channels.

#include "plan/ChannelPlan.h"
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
// Name its bank label, simplex without a tone, CHIRP's own values for a new memory in the
// other columns); replaces the file atomically. Returns how many channels were written.
int Write(const QStringList& entries, const QString& path, QList<Skipped>* skipped = nullptr);

// One row of an import: where it goes and what the plan could not hold.
struct ImportedRow {
    qint64 line = 0;     // in the file
    QString location;    // as the file has it
    int channel = 0;     // taken as this channel; 0 when left out
    QString leftOut;     // why it was left out
    QStringList dropped; // what the plan cannot hold ("tone 100.0 Hz", ...)
};

struct Import {
    QStringList entries; // channels 1..27 in Location order, the rest empty
    // Every memory row in file order, up to the first thousand; in a longer file, after those
    // only the rows taken (the others are counted in `unlisted`).
    QList<ImportedRow> rows;
    qint64 rowCount = 0; // memory rows in the file
    qint64 unlisted = 0; // rows left out that `rows` does not list
    int taken = 0;
    bool complete = true; // false when the progress stopped the reading: nothing was taken
    qint64 carriageReturnLineEnds = 0; // lines that end in a CR alone (old Mac line ends)
};

// How many rows an import lists one by one, whatever their fate.
constexpr qsizetype RowsListed = 1000;

// Whether a file is a CHIRP CSV: its first line that is not blank nor a comment, within its
// first 64 KiB, is a header with Location and Frequency columns. False for a file that cannot
// be read.
bool IsChirpCsv(const QString& path);

// Reads a CHIRP CSV file: columns found by their header names, in any order, quoted or not;
// lines starting with "#" are comments; only Location and Frequency are required. Raises
// FileAccessError, or FormatError for a file that is not a CHIRP CSV or has a short row. The
// progress hears of each block read and may stop the reading.
Import Read(const QString& path, const TextFileReader::Progress& progress = nullptr);

} // namespace ChirpCsv
