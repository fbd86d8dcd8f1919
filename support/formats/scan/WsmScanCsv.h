#pragma once

// A scan as Sennheiser's Wireless Systems Manager exports it: ";"-separated, in kHz, a heading
// of "key;value" lines, the scan's range and step, then a line a frequency:
//
//   RFUnit;dBm
//   Frequency Range [kHz];450000;450600;25
//   Frequency;RF level (%);RF level
//   450000;;-110.5
//
// (a WSM export, as the converters between WSM and Wireless Workbench read it).

#include "formats/scan/ScanFile.h"

#include <vector>

namespace WsmScanCsv {

// Whether a file's first line is of WSM's heading ("Receiver;", a ";" and no ",").
bool Begins(std::string_view firstLine);

class Lines : public ScanFile::Lines {
public:
    ScanFile::Line Take(std::string_view line, Scan& scan) override;
    void Finish(Scan& scan) override;

private:
    qint64 m_stepHertz = 0; // none yet
    bool m_dbm = true;      // the levels' unit: dBm unless the heading says otherwise
    // A run of frequencies a step apart, taken as one segment when it ends.
    qint64 m_runLow = 0;
    std::vector<double> m_levels;
};

} // namespace WsmScanCsv
