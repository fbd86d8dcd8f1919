#pragma once

// The CSV of a spectrum scan as rtl_power (rtl-sdr) and hackrf_sweep (HackRF) write it: a line
// a sweep segment, "date, time, Hz low, Hz high, Hz bin width, samples, dB, dB, ...", each dB
// the level of one bin from Hz low on; a long capture repeats the sweep line after line
// (rtl_power's output, as its author documents it: "2013-08-19, 20:53:16, 55000000, 57000000,
// 1000000, 4096, -29.60, -29.60,").

#include "formats/scan/ScanFile.h"

#include <vector>

namespace PowerCsv {

class Lines : public ScanFile::Lines {
public:
    ScanFile::Line Take(std::string_view line, Scan& scan) override;

private:
    std::vector<double> m_levels; // a segment's, while it is read
};

} // namespace PowerCsv
