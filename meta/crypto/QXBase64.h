#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64 with padding and no line breaks.
class QXBase64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Nothing for text that is not whole, padded Base64.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};
