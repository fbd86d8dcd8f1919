#include "formats/scan/RfExplorerCsv.h"

#include "formats/scan/ScanNumbers.h"

#include <cmath>
#include <optional>

namespace RfExplorerCsv {

namespace {

constexpr std::string_view kFirstLine = "RF Explorer CSV data file:";

// The number of "Start Frequency: 450.000MHZ" before its unit, if the line says `key`.
std::optional<double> ValueOf(std::string_view line, std::string_view key, std::string_view unit) {
    if (line.substr(0, key.size()) != key)
        return std::nullopt;
    line = ScanNumbers::Trimmed(line.substr(key.size()));
    if (line.size() < unit.size() || line.substr(line.size() - unit.size()) != unit)
        return std::nullopt;
    return ScanNumbers::Number(line.substr(0, line.size() - unit.size()));
}

} // namespace

bool Begins(std::string_view firstLine) {
    return firstLine.substr(0, kFirstLine.size()) == kFirstLine;
}

ScanFile::Line Lines::Take(std::string_view line, Scan& scan) {
    line = ScanNumbers::Trimmed(line);
    if (Begins(line))
        return ScanFile::Line::Heading;
    if (const std::optional<double> start = ValueOf(line, "Start Frequency:", "MHZ")) {
        m_startMegahertz = *start;
        return ScanFile::Line::Heading;
    }
    if (const std::optional<double> step = ValueOf(line, "Step Frequency:", "KHZ")) {
        m_stepKilohertz = *step;
        return ScanFile::Line::Heading;
    }
    for (const std::string_view key :
         {"Total data entries:", "Data points per entry:", "Steps per entry:"})
        if (line.substr(0, key.size()) == key)
            return ScanFile::Line::Heading;
    if (line.substr(0, 5) == "Sweep" && line.size() > 5) {
        m_delimiter = line[5];
        m_leadFields = 4; // its number, date, time and milliseconds
        return ScanFile::Line::Heading;
    }
    if (m_startMegahertz < 0 || m_stepKilohertz <= 0)
        return ScanFile::Line::Refused;
    // Without a "Sweep" line (older clients), a sweep's number and a tab lead its levels.
    const char delimiter = m_delimiter != 0 ? m_delimiter : '\t';
    m_levels.clear();
    int field = 0;
    while (!line.empty()) {
        const std::size_t end = line.find(delimiter);
        const std::string_view text = line.substr(0, end);
        line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
        if (field++ < m_leadFields)
            continue;
        if (ScanNumbers::Trimmed(text).empty())
            continue;
        const std::optional<double> level = ScanNumbers::Number(text);
        if (!level)
            return ScanFile::Line::Refused;
        m_levels.push_back(*level);
    }
    if (m_levels.empty())
        return ScanFile::Line::Refused;
    // Each level is measured at its data point: its bin spans half a step either side.
    const std::optional<long long> step = ScanNumbers::Hertz(m_stepKilohertz * 1e3);
    const std::optional<long long> start = ScanNumbers::Hertz(m_startMegahertz * 1e6);
    if (!step || !start || *step < 1 || *start - *step / 2 < 0)
        return ScanFile::Line::Refused;
    scan.TakeSweep(*start - *step / 2, *step, m_levels);
    return ScanFile::Line::Sweep;
}

} // namespace RfExplorerCsv
