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
        const ScanNumbers::Field field = ScanNumbers::TakeField(line, ',');
        if (field.empty) // rtl_power ends its lines with a comma
            continue;
        if (!field.number)
            return ScanFile::Line::Refused;
        m_levels.push_back(*field.number);
    }
    if (m_levels.empty())
        return ScanFile::Line::Refused;
    const std::optional<long long> lowHertz = ScanNumbers::Hertz(*low);
    const std::optional<long long> widthHertz = ScanNumbers::Hertz(*width);
    if (!lowHertz || !widthHertz)
        return ScanFile::Line::Refused;
    scan.TakeSweep(*lowHertz, *widthHertz, m_levels);
    return ScanFile::Line::Sweep;
}

} // namespace PowerCsv
