#include "formats/scan/PowerCsv.h"

#include "platform/Errors.h"

#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace PowerCsv {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// A level as the scanners write it, "-95.25": a sign, digits, a point and at most six
// decimals, read straight; anything else (an exponent, more decimals) from_chars reads.
std::optional<double> PlainNumber(std::string_view text) {
    static constexpr double kScale[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    at += negative ? 1 : 0;
    qint64 whole = 0;
    int digits = 0;
    int decimals = -1; // none after a point yet
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            if (++digits > 15)
                return std::nullopt;
            whole = whole * 10 + (c - '0');
            decimals += decimals >= 0 ? 1 : 0;
        } else if (c == '.' && decimals < 0) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || decimals > 6)
        return std::nullopt;
    const double value = double(whole) / kScale[std::max(decimals, 0)];
    return negative ? -value : value;
}

std::optional<double> Number(std::string_view text) {
    text = Trimmed(text);
    if (const std::optional<double> plain = PlainNumber(text))
        return plain;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A sweep segment's bins handed to `scan`; false for a line that is none. `levels` holds them
// meanwhile.
bool TakeLine(std::string_view line, Scan& scan, std::vector<double>& levels) {
    std::string_view fields[6];
    for (std::string_view& field : fields) {
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos)
            return false;
        field = line.substr(0, comma);
        line.remove_prefix(comma + 1);
    }
    const std::optional<double> low = Number(fields[2]);
    const std::optional<double> high = Number(fields[3]);
    const std::optional<double> width = Number(fields[4]);
    if (!low || !high || !width || *width < 1 || *low < 0 || *high < *low ||
        Trimmed(fields[0]).empty())
        return false;
    levels.clear();
    while (!line.empty()) {
        const std::size_t comma = line.find(',');
        const std::string_view field = line.substr(0, comma);
        line.remove_prefix(comma == std::string_view::npos ? line.size() : comma + 1);
        if (Trimmed(field).empty()) // rtl_power ends its lines with a comma
            continue;
        const std::optional<double> level = Number(field);
        if (!level)
            return false;
        levels.push_back(*level);
    }
    if (levels.empty())
        return false;
    scan.TakeSweep(std::llround(*low), std::llround(*width), levels);
    return true;
}

} // namespace

Read ReadScan(const QString& path, const TextFileReader::Progress& progress) {
    Read read;
    TextFileReader file(path, progress, TextFileReader::LineEnds::Any);
    std::vector<double> levels;
    qint64 number = 0;
    while (!file.AtEnd()) {
        const QByteArrayView line = file.ReadLineBytes();
        ++number;
        if (line.trimmed().isEmpty())
            continue;
        if (TakeLine({line.data(), std::size_t(line.size())}, read.scan, levels)) {
            ++read.lines;
        } else if (read.refused++ == 0) {
            read.firstRefused = number;
        }
    }
    if (file.Stopped()) {
        read.complete = false;
        return read;
    }
    if (read.lines == 0)
        throw FormatError(
            QStringLiteral("%1 is no spectrum scan: no line of it is a sweep segment of rtl_power "
                           "or hackrf_sweep (date, time, Hz low, Hz high, Hz bin width, samples, "
                           "dB, ...)")
                .arg(path));
    return read;
}

} // namespace PowerCsv
