#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string_view>

namespace Module::Utils {

// Colours as floats (0..1) and as bytes (0..255), red, green, blue, alpha.
class QXColor {
public:
    // Six hexadecimal digits, "FF8000", as red, green and blue, alpha 255;
    // nothing for any other text.
    static std::optional<glm::u8vec4> HexToColor32(std::string_view hex);
    // Each channel clamped to 0..1 and taken to the nearest byte.
    static glm::u8vec4 ToColor32(const glm::vec4& color);
    static glm::vec4 ToColor(const glm::u8vec4& color);
};

} // namespace Module::Utils
