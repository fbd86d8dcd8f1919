#pragma once

// A spectrum scan's file, whichever scanner wrote it: rtl_power's and hackrf_sweep's CSV
// (PowerCsv), RF Explorer's multi-sweep CSV (RfExplorerCsv) and WSM's scan CSV (WsmScanCsv),
// told apart by their first line and read in one pass, each bin's highest level kept.

#include "plan/Scan.h"
#include "platform/TextFile.h"

#include <QString>
#include <string_view>

namespace ScanFile {

// What a line of a scan's file is to its dialect.
enum class Line {
    Sweep,   // levels, taken into the scan
    Heading, // the file's own words about the scan, read or passed over
    Refused  // none of these: a capture cut off mid-line, say
};

// A dialect's reading of the lines of one file, in order.
class Lines {
public:
    virtual ~Lines() = default;
    virtual Line Take(std::string_view line, Scan& scan) = 0;
    // After the last line: what is still held goes to the scan.
    virtual void Finish(Scan&) {}
};

struct Read {
    Scan scan;
    qint64 lines = 0;        // lines of levels read
    qint64 refused = 0;      // lines that are none
    qint64 firstRefused = 0; // the first of them
    bool complete = true;    // false: the progress stopped the reading
};
// Reads the whole file in one pass. Raises FileAccessError, or FormatError for a file with no
// levels at all.
Read ReadScan(const QString& path, const TextFileReader::Progress& progress = nullptr);

} // namespace ScanFile
