#include "formats/scan/WsmScanCsv.h"

#include "formats/scan/ScanNumbers.h"

#include <cmath>
#include <optional>

namespace WsmScanCsv {

namespace {

// The fields of a ";" line.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t end = line.find(';');
        fields.push_back(ScanNumbers::Trimmed(line.substr(0, end)));
        if (end == std::string_view::npos)
            return fields;
        line.remove_prefix(end + 1);
    }
}

} // namespace

bool Begins(std::string_view firstLine) {
    return firstLine.find(';') != std::string_view::npos &&
           firstLine.find(',') == std::string_view::npos;
}

ScanFile::Line Lines::Take(std::string_view line, Scan& scan) {
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.front() == "RFUnit") {
        m_dbm = fields.size() > 1 && fields[1] == "dBm";
        return ScanFile::Line::Heading;
    }
    if (fields.front() == "Frequency Range [kHz]") {
        const std::optional<double> step =
            fields.size() > 3 ? ScanNumbers::Number(fields[3]) : std::nullopt;
        const std::optional<long long> hertz =
            step ? ScanNumbers::Hertz(*step * 1e3) : std::nullopt;
        if (!hertz || *hertz < 1)
            return ScanFile::Line::Refused;
        m_stepHertz = *hertz;
        return ScanFile::Line::Heading;
    }
    const std::optional<double> kilohertz = ScanNumbers::Number(fields.front());
    if (!kilohertz) // the heading's other lines, "Receiver;", "ScanName;...", the columns' names
        return fields.size() >= 2 ? ScanFile::Line::Heading : ScanFile::Line::Refused;
    // Levels in dBm only: a scan in per cent of a receiver's scale has no threshold in dBm.
    const std::optional<double> level =
        fields.size() >= 3 && m_dbm ? ScanNumbers::Number(fields[2]) : std::nullopt;
    const std::optional<long long> centre = ScanNumbers::Hertz(*kilohertz * 1e3);
    if (!level || m_stepHertz <= 0 || !centre || *centre - m_stepHertz / 2 < 0)
        return ScanFile::Line::Refused;
    const qint64 low = *centre - m_stepHertz / 2;
    if (!m_levels.empty() && low != m_runLow + qint64(m_levels.size()) * m_stepHertz)
        Finish(scan);
    if (m_levels.empty())
        m_runLow = low;
    m_levels.push_back(*level);
    return ScanFile::Line::Sweep;
}

void Lines::Finish(Scan& scan) {
    if (!m_levels.empty())
        scan.TakeSweep(m_runLow, m_stepHertz, m_levels);
    m_levels.clear();
}

} // namespace WsmScanCsv
