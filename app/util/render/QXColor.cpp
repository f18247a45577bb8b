/*
 * Converts colours between hex text, bytes and floats. Bad hex text is refused whole, while floats
 * out of range are forced into it.
 */
#include "app/util/render/QXColor.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Module::Utils {

std::optional<glm::u8vec4> QXColor::HexToColor32(std::string_view hex) {
    if (hex.size() != 6) {
        return std::nullopt;
    }
    glm::u8vec4 color(0, 0, 0, 255);
    for (int channel = 0; channel < 3; ++channel) {
        const char* begin = hex.data() + channel * 2;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so the end test is what
        // refuses a pair like "1G". Both letter cases are accepted.
        const auto [end, ec] = std::from_chars(begin, begin + 2, value, 16);
        if (ec != std::errc() || end != begin + 2) {
            return std::nullopt;
        }
        color[channel] = static_cast<uint8_t>(value);
    }
    return color;
}

glm::u8vec4 QXColor::ToColor32(const glm::vec4& color) {
    glm::u8vec4 bytes;
    for (int channel = 0; channel < 4; ++channel) {
        // NaN fails both comparisons of the clamp and would stay NaN.
        const float value = std::isnan(color[channel]) ? 0.0f : std::clamp(color[channel], 0.0f, 1.0f);
        // Rounded because a plain cast cuts down: 0.5 becomes 127.5 and then 128, not 127.
        bytes[channel] = static_cast<uint8_t>(std::lround(value * 255.0f));
    }
    return bytes;
}

glm::vec4 QXColor::ToColor(const glm::u8vec4& color) {
    return glm::vec4(color) / 255.0f;
}

} // namespace Module::Utils
