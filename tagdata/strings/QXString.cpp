/*
 * Parses and joins plain texts: the integer parse accepts a text whole or not at all, and the join
 * puts a space before the first value too.
 */
#include "tagdata/strings/QXString.h"

#include <charconv>
#include <stdexcept>

namespace QXTag {

int QXString::ToIntOrZero(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so without the end check 12x
    // would pass as 12.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        throw std::invalid_argument("not a 32-bit number: " + std::string(text));
    }
    return value;
}

std::optional<std::string> QXString::JoinWithSpaces(const std::vector<std::string>& values) {
    if (values.empty()) {
        return std::nullopt;
    }
    std::string out;
    for (const auto& value : values) {
        out += ' ';
        out += value;
    }
    return out;
}

} // namespace QXTag
