#include "formats/scan/ScanNumbers.h"

#include <QtGlobal>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace ScanNumbers {

namespace {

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

} // namespace

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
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

std::optional<long long> Hertz(double hertz) {
    if (!(hertz >= 0 && hertz <= 1e12))
        return std::nullopt;
    return std::llround(hertz);
}

Field TakeField(std::string_view& line, char delimiter) {
    static constexpr double kScale[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    const char* at = line.data();
    const char* const end = at + line.size();
    while (at != end && (*at == ' ' || *at == '\t'))
        ++at;
    const bool negative = at != end && *at == '-';
    at += negative ? 1 : 0;
    qint64 whole = 0;
    int digits = 0;
    int decimals = -1;
    for (; at != end; ++at) {
        const unsigned digit = unsigned(*at) - unsigned('0');
        if (digit <= 9) {
            if (++digits <= 15) // more goes the slow way below
                whole = whole * 10 + digit;
            decimals += decimals >= 0 ? 1 : 0;
        } else if (*at == '.' && decimals < 0) {
            decimals = 0;
        } else {
            break;
        }
    }
    while (at != end && (*at == ' ' || *at == '\t' || *at == '\r'))
        ++at;
    if (digits > 0 && digits <= 15 && decimals <= 6 && (at == end || *at == delimiter)) {
        const double value = double(whole) / kScale[std::max(decimals, 0)];
        line.remove_prefix(std::size_t(at - line.data()) + (at == end ? 0 : 1));
        return {false, negative ? -value : value};
    }
    // Anything else, the slow way.
    const std::size_t stop = line.find(delimiter);
    const std::string_view text = line.substr(0, stop);
    line.remove_prefix(stop == std::string_view::npos ? line.size() : stop + 1);
    if (Trimmed(text).empty())
        return {true, std::nullopt};
    return {false, Number(text)};
}

} // namespace ScanNumbers
