#pragma once

// A plain decimal number's text read as a long double, to the full precision of the type, as
// std::from_chars reads it: one file per platform (uFloatText_posix.cpp, uFloatText_win.cpp).

#include <charconv>

namespace uFloatText {

// Reads digits, an optional "." with more, an optional exponent, after an optional "-"; `ec`
// is result_out_of_range for a number beyond the type's range either way.
std::from_chars_result Read(const char* first, const char* last, long double& value);

} // namespace uFloatText
