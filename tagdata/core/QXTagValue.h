#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace QXTag {

// One plain value as the formats move it between a member and the bytes or the
// text; std::monostate is "no value".
using QXTagValue =
    std::variant<std::monostate, int32_t, int64_t, uint32_t, uint64_t, float, double, bool, std::string>;

} // namespace QXTag
