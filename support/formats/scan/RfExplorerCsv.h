#pragma once

// RF Explorer's multi-sweep CSV, as its PC client saves it (RFExplorer's own source,
// RFESweepDataCollection.SaveFileCSV, format v005): a heading,
//
//   RF Explorer CSV data file: RFExplorer PC Client - Format v005
//   Start Frequency: 450.000MHZ
//   Step Frequency: 9.1KHZ
//   Total data entries: 2
//   Data points per entry: 112
//   Sweep,Date,Time,Milliseconds,0450.000,0450.009,...
//
// then a line a sweep, "0,1/3/2027,12:00:00,.123,-101.5,-99.0,...", each level a data point
// from the start frequency on, a step apart. The delimiter is the user's choice (a comma, a
// tab, a semicolon...); the numbers are always written as in English.

#include "formats/scan/ScanFile.h"

#include <vector>

namespace RfExplorerCsv {

// Whether a file's first line is RF Explorer's.
bool Begins(std::string_view firstLine);

class Lines : public ScanFile::Lines {
public:
    ScanFile::Line Take(std::string_view line, Scan& scan) override;

private:
    double m_startMegahertz = -1; // none yet
    double m_stepKilohertz = -1;
    char m_delimiter = 0; // from the "Sweep" line
    int m_leadFields = 1; // before the levels: the sweep's number, and its date and time
    std::vector<double> m_levels;
};

} // namespace RfExplorerCsv
