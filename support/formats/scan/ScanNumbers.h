#pragma once

// Numbers as the scanners write them, read from a line's bytes without a copy.

#include <optional>
#include <string_view>

namespace ScanNumbers {

// The text without the spaces, tabs and CR around it.
std::string_view Trimmed(std::string_view text);
// "-95.25", "4.5e+08": a finite number, the text around it trimmed; nothing for any other text.
std::optional<double> Number(std::string_view text);

} // namespace ScanNumbers
