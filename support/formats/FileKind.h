#pragma once

// The plan's formats, one registry: what a file named to the program is, told from its
// content, not its name (another program's CSV the import reads, whose header names its
// columns, or a frequency list file), and what a plan is written as. Open, Import, a file named
// on the command line, a file dropped on the window, the exports and quarn-plan all ask here.
// A CSV dialect the import reads is a row of Imports(): its name, how its header is told and
// its reader; a format the plan is written in is a row of Formats(), with its writer.

#include "formats/chirp/ChirpCsv.h"
#include "plan/RowsToTake.h"
#include "plan/Site.h"
#include "platform/TextFile.h"

#include <QList>
#include <QString>

namespace FileKind {

struct Import {
    const char* name; // "CHIRP CSV": the preview's title names it
    bool (*recognises)(const QString& path);
    RowsToTake (*read)(const QString& path, const Services::Reading& reading,
                       const TextFileReader::Progress& progress);
};

// Every CSV dialect the import reads, in the order a file is told: CHIRP's first.
const QList<Import>& Imports();

// The dialect a file is, or nothing for a list file. A file that cannot be read (missing, a
// folder, unreadable) counts as a list file, whose reading then says why it cannot be read.
const Import* ImportOf(const QString& path);

// What the import reads a file as: its dialect, else CHIRP's, whose reading then says why the
// file is not one.
const Import& ImportReading(const QString& path);

// What a writer wrote: how many channels, each channel it left out and why, each it wrote
// without a setting (`without` says which), and each written that CHIRP cannot read back.
struct Written {
    int channels = 0;
    QList<ChirpCsv::Skipped> leftOut;
    QList<ChirpCsv::Skipped> writtenWithout;
    QString without;
    QList<ChirpCsv::Skipped> chirpCannotRead;
};

struct Format {
    const char* key;      // as quarn-plan's --to names it: "list", "chirp", "rt-systems"
    const char* name;     // "frequency list file", "CHIRP CSV"
    QStringList suffixes; // of its files, without the dot: "cfg", "csv"
    const Import* import; // how its rows are read; none for the list file, read as a plan
    // Writes the plan, read by `reading`, to `path`, replacing the file only once it is whole.
    // `unplaced`: the companion's lines that name no channel, and `site`, the other
    // transmitters where the plan is used, which a list file keeps (`keepsSite`); a CSV holds
    // the radio's channels alone. A CSV of no channel is not written. Raises FileAccessError.
    Written (*write)(const QStringList& entries, const QList<ChannelDetails>& details,
                     const QStringList& unplaced, const Site& site,
                     const Services::Reading& reading, const QString& path);
    bool keepsSite;
};

// Every format the plan is written in: the list file first.
const QList<Format>& Formats();
// The format of that key, or none.
const Format* FormatNamed(const QString& key);
// The first format whose files take the path's suffix, or none.
const Format* FormatOfName(const QString& path);

} // namespace FileKind
