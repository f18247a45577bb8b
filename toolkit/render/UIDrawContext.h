#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace eng {
class Material;
class SpriteBatch;
class Texture;
} // namespace eng

namespace tk {

class Widget;

// What a widget draws into: quads in world space, ordered by the panel being
// drawn and the widget's depth, clipped by the panel's region.
class UIDrawContext {
public:
    explicit UIDrawContext(eng::SpriteBatch& batch) : m_Batch(batch) {}

    void BeginPanel(int rank, std::uint16_t clip) {
        m_Rank = rank;
        m_Clip = clip;
    }
    // uv is left, bottom, right, top; a null texture is plain white.
    void AddQuad(const Widget& widget, const glm::vec3 (&corners)[4], const glm::vec4& uv,
                 const glm::vec4& color, const eng::Texture* texture, const eng::Material* material);
    // The same with one colour along the top edge and another along the bottom.
    void AddGradientQuad(const Widget& widget, const glm::vec3 (&corners)[4], const glm::vec4& uv,
                         const glm::vec4& top, const glm::vec4& bottom, const eng::Texture* texture,
                         const eng::Material* material);

private:
    eng::SpriteBatch& m_Batch;
    int m_Rank = 0;
    std::uint16_t m_Clip = 0;
};

} // namespace tk
