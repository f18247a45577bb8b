/*
 * Packs a colour into the four bytes of a vertex, clamping and rounding each channel: 0.5 becomes
 * 128.
 */
#include "engine/gfx/SpriteVertex.h"

#include <algorithm>

namespace eng {

uint32_t SpriteVertex::PackColor(const glm::vec4& color) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(color.r) | (byte(color.g) << 8) | (byte(color.b) << 16) | (byte(color.a) << 24);
}

} // namespace eng
