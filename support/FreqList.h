#pragma once

// One line of a frequency list file, such as L1:462.5625,A: the bank letter, the channel within
// the bank, the frequency in MHz and the active flag. Numbers in the file always use "." and no
// thousands separator, whatever the user's locale.

#include <QString>
#include <optional>

namespace FreqList {

struct Assignment {
    int channel;           // 1..27
    long double megahertz; // a valid frequency
};

// What one line sets: nothing for a blank or comment line, a channel outside 1..27, an inactive
// line or a frequency outside 100..800. A channel in range whose frequency does not convert
// raises ConversionError.
std::optional<Assignment> ParseLine(const QString& line);

// The line written for a channel holding a valid frequency, without its line end.
QString FormatLine(int channel, long double megahertz);

} // namespace FreqList
