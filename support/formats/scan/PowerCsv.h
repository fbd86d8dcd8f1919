#pragma once

// The CSV of a spectrum scan as rtl_power (rtl-sdr) and hackrf_sweep (HackRF) write it: a line
// a sweep segment, "date, time, Hz low, Hz high, Hz bin width, samples, dB, dB, ...", each dB
// the level of one bin from Hz low on; a long capture repeats the sweep line after line
// (rtl_power's output, as its author documents it: "2013-08-19, 20:53:16, 55000000, 57000000,
// 1000000, 4096, -29.60, -29.60,").

#include "plan/Scan.h"
#include "platform/TextFile.h"

#include <QString>

namespace PowerCsv {

struct Read {
    Scan scan;
    qint64 lines = 0;        // sweep segments read
    qint64 refused = 0;      // lines that are none (a capture cut off mid-line, say)
    qint64 firstRefused = 0; // the first of them
    bool complete = true;    // false: the progress stopped the reading
};
// Reads the whole file in one pass, each bin's highest level kept. Raises FileAccessError, or
// FormatError for a file with no sweep segment at all.
Read ReadScan(const QString& path, const TextFileReader::Progress& progress = nullptr);

} // namespace PowerCsv
