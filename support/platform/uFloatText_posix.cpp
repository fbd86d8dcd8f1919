#include "platform/uFloatText.h"

namespace uFloatText {

std::from_chars_result Read(const char* first, const char* last, long double& value) {
    return std::from_chars(first, last, value, std::chars_format::general);
}

} // namespace uFloatText
