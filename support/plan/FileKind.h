#pragma once

// What a file named to the program is, told from its content, not its name: another program's
// CSV the import reads (its header names its columns), or a frequency list file. Open, Import,
// a file named on the command line and a file dropped on the window all ask here. A CSV dialect
// the import reads is a row of Imports(): its name, how its header is told and its reader.

#include "plan/RowsToTake.h"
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

} // namespace FileKind
