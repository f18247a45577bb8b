/*
 * Turns widget corners into batch geometry, dropping z and sorting by panel rank first and widget
 * depth second. BeginPanel has to come before a panel's quads, because the rank and clip it stores
 * go into each one added afterwards.
 */
#include "toolkit/render/UIDrawContext.h"

#include "engine/gfx/SpriteBatch.h"
#include "toolkit/core/Widget.h"

namespace tk {

void UIDrawContext::AddQuad(const Widget& widget, const glm::vec3 (&corners)[4], const glm::vec4& uv,
                            const glm::vec4& color, const eng::Texture* texture,
                            const eng::Material* material) {
    const glm::vec2 flat[4] = {glm::vec2(corners[0]), glm::vec2(corners[1]), glm::vec2(corners[2]),
                               glm::vec2(corners[3])};
    m_Batch.AddQuad({m_Rank, widget.Depth()}, material, texture, flat, uv, color, m_Clip);
}

void UIDrawContext::AddGradientQuad(const Widget& widget, const glm::vec3 (&corners)[4], const glm::vec4& uv,
                                    const glm::vec4& top, const glm::vec4& bottom,
                                    const eng::Texture* texture, const eng::Material* material) {
    const std::uint32_t lo = eng::SpriteVertex::PackColor(bottom);
    const std::uint32_t hi = eng::SpriteVertex::PackColor(top);
    // Corners run left bottom, left top, right top, right bottom. The uv pairs and the two colours
    // follow that order, so corners passed in another order would turn the picture and the
    // gradient.
    const eng::SpriteVertex vertices[4] = {{glm::vec2(corners[0]), {uv.x, uv.y}, lo},
                                           {glm::vec2(corners[1]), {uv.x, uv.w}, hi},
                                           {glm::vec2(corners[2]), {uv.z, uv.w}, hi},
                                           {glm::vec2(corners[3]), {uv.z, uv.y}, lo}};
    // Two triangles share the diagonal from corner 0 to corner 2.
    static constexpr std::uint16_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    m_Batch.AddMesh({m_Rank, widget.Depth()}, material, texture, vertices, kIndices, m_Clip);
}

} // namespace tk
