#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QXTag {

class QXString {
public:
    // 0 for an empty text; throws std::invalid_argument for a text that is not a
    // signed 32-bit decimal number.
    static int ToIntOrZero(std::string_view text);
    // Each value after a space; none for no values.
    static std::optional<std::string> JoinWithSpaces(const std::vector<std::string>& values);
};

} // namespace QXTag
