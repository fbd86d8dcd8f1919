#pragma once

// What the log is told of a read: the list file's lines that set no channel, and a CHIRP CSV
// import's rows, taken and left out.

#include "formats/listfile/FreqList.h"
#include "plan/RowsToTake.h"

#include <QString>
#include <QStringList>

namespace ReadReports {

// One line for a list file read that passed over lines it could not use, set nothing at all or
// met line ends that are not ours; empty when there is nothing to tell.
QString ListFileRead(const QString& filename, const FreqList::ReadResult& report);

// The import's report: the file first, a line per row taken, then a line per reason rows were
// left out ("33 rows past channel 27: Locations 28-60"), and what else the reading met.
QStringList ChirpImport(const QString& path, const RowsToTake& imported, const TakenRows& taken);

} // namespace ReadReports
