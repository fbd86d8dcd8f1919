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

// What one line is.
enum class LineKind {
    Skipped,          // blank, or a comment
    Sets,             // sets a channel
    OutsideChannels,  // its channel lies outside 1..27
    Inactive,         // no "A" flag
    OutsideFrequency, // its frequency lies outside 100..800 MHz
};
struct ParsedLine {
    LineKind kind = LineKind::Skipped;
    Assignment assignment{0, 0}; // when it sets a channel
};

// A channel in range whose frequency does not convert raises ConversionError.
ParsedLine Parse(const QString& line);
// What one line sets, if anything.
std::optional<Assignment> ParseLine(const QString& line);
// Why a line of that kind sets nothing, as the log says it ("inactive", ...).
QString Reason(LineKind kind);

// The line written for a channel holding a valid frequency, without its line end.
QString FormatLine(int channel, long double megahertz);

} // namespace FreqList
