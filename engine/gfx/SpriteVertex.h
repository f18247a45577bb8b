#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace eng {

// One corner of a drawn quad or mesh, already in world space.
struct SpriteVertex {
    glm::vec2 m_Position{0.0f};
    glm::vec2 m_Uv{0.0f};
    uint32_t m_Color = 0xffffffffu; // RGBA, red in the lowest byte

    static uint32_t PackColor(const glm::vec4& color);
};

// Drawing order: by sorting order first (panels), then by depth (widgets inside
// a panel); equal keys keep the order in which they were submitted.
struct SortKey {
    int m_SortingOrder = 0;
    int m_Depth = 0;
};

// Axis-aligned clipping in world space. With softness the edge fades out over
// that many world units; with a mask the mask picture's alpha, stretched
// upright over the rectangle, multiplies what is drawn.
struct ClipRegion {
    glm::vec4 m_Rect{0.0f}; // min x, min y, max x, max y
    glm::vec2 m_Softness{0.0f};
    const class Texture* m_Mask = nullptr;
};

} // namespace eng
