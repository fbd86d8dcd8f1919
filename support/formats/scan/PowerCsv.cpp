#include "formats/scan/PowerCsv.h"

#include "formats/scan/ScanNumbers.h"

#include <cmath>
#include <optional>

namespace PowerCsv {

using ScanNumbers::Number;
using ScanNumbers::Trimmed;

ScanFile::Line Lines::Take(std::string_view line, Scan& scan) {
    std::string_view fields[6];
    for (std::string_view& field : fields) {
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos)
            return ScanFile::Line::Refused;
        field = line.substr(0, comma);
        line.remove_prefix(comma + 1);
    }
    const std::optional<double> low = Number(fields[2]);
    const std::optional<double> high = Number(fields[3]);
    const std::optional<double> width = Number(fields[4]);
    if (!low || !high || !width || *width < 1 || *low < 0 || *high < *low ||
        Trimmed(fields[0]).empty())
        return ScanFile::Line::Refused;
    m_levels.clear();
    while (!line.empty()) {
        const std::size_t comma = line.find(',');
        const std::string_view field = line.substr(0, comma);
        line.remove_prefix(comma == std::string_view::npos ? line.size() : comma + 1);
        if (Trimmed(field).empty()) // rtl_power ends its lines with a comma
            continue;
        const std::optional<double> level = Number(field);
        if (!level)
            return ScanFile::Line::Refused;
        m_levels.push_back(*level);
    }
    if (m_levels.empty())
        return ScanFile::Line::Refused;
    scan.TakeSweep(std::llround(*low), std::llround(*width), m_levels);
    return ScanFile::Line::Sweep;
}

} // namespace PowerCsv
