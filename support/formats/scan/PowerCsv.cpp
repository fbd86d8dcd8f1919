#include "formats/scan/PowerCsv.h"

#include "platform/Errors.h"

#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace PowerCsv {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::optional<double> Number(std::string_view text) {
    text = Trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A sweep segment's bins handed to `scan`; false for a line that is none.
bool TakeLine(std::string_view line, Scan* scan) {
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
    int bin = 0;
    while (!line.empty()) {
        const std::size_t comma = line.find(',');
        const std::string_view field = line.substr(0, comma);
        line.remove_prefix(comma == std::string_view::npos ? line.size() : comma + 1);
        if (Trimmed(field).empty()) // rtl_power ends its lines with a comma
            continue;
        const std::optional<double> level = Number(field);
        if (!level)
            return false;
        if (scan)
            scan->Take(std::llround(*low + bin * *width), std::llround(*width), *level);
        ++bin;
    }
    return bin > 0;
}

} // namespace

bool IsPowerCsv(const QString& path) {
    const QList<QByteArray> lines = TextFileReader::FirstLines(path, qint64(64) * 1024);
    for (const QByteArray& line : lines)
        if (!line.trimmed().isEmpty())
            return TakeLine({line.constData(), std::size_t(line.size())}, nullptr);
    return false;
}

Read ReadScan(const QString& path, const TextFileReader::Progress& progress) {
    Read read;
    TextFileReader file(path, progress, TextFileReader::LineEnds::Any);
    qint64 number = 0;
    while (!file.AtEnd()) {
        const QByteArrayView line = file.ReadLineBytes();
        ++number;
        if (line.trimmed().isEmpty())
            continue;
        if (TakeLine({line.data(), std::size_t(line.size())}, &read.scan)) {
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
