// MinGW-w64's std::from_chars reads a long double at a double's precision and range, so that
// 446.01875 would be written back as 446.0188 where Linux writes 446.0187; the C library's
// strtold reads it whole (the program never sets the C locale: "." is the decimal point).

#include "platform/uFloatText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace uFloatText {

std::from_chars_result Read(const char* first, const char* last, long double& value) {
    const std::string text(first, last); // strtold reads up to a NUL
    char* stopped = nullptr;
    errno = 0;
    const long double read = std::strtold(text.c_str(), &stopped);
    const std::from_chars_result result{first + (stopped - text.c_str()),
                                        errno == ERANGE ? std::errc::result_out_of_range
                                                        : std::errc()};
    if (stopped == text.c_str())
        return {first, std::errc::invalid_argument};
    if (result.ec == std::errc())
        value = read;
    return result;
}

} // namespace uFloatText
