#pragma once

// Numbers as the scanners write them, read from a line's bytes without a copy.

#include <optional>
#include <string_view>

namespace ScanNumbers {

// The text without the spaces, tabs and CR around it.
std::string_view Trimmed(std::string_view text);
// "-95.25", "4.5e+08": a finite number, the text around it trimmed; nothing for any other text.
std::optional<double> Number(std::string_view text);

// A frequency in Hz of that many Hz, rounded to the Hz: nothing below 0 or above 1 THz, more
// than any scanner sweeps (and than a qint64 holds of a number as long as a line).
std::optional<long long> Hertz(double hertz);

// The field of a delimited line that starts `line`, read as Number reads it and taken off the
// line with its delimiter, in one pass over its bytes where it is a plain level ("-95.25").
struct Field {
    bool empty = false;           // nothing but spaces
    std::optional<double> number; // none: no number
};
Field TakeField(std::string_view& line, char delimiter);

} // namespace ScanNumbers
