/*
 * Turns an object's transform, size and pivot into one quad for the sprite batch. Enabling
 * registers it with the renderer, and disabling or destroying it unregisters it. Submit resolves
 * the assets first, so paths changed since the last call take effect there.
 */
#include "engine/gfx/components/SpriteRenderer.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Renderer.h"
#include "engine/templates/Fields.h"

namespace eng {

SpriteRenderer::~SpriteRenderer() {
    Renderer::Unregister(this);
}

void SpriteRenderer::Describe(Fields& f) {
    m_Assets.DescribePaths(f);
    f("m_Size", m_Size);
    f("m_Pivot", m_Pivot);
    f("m_Color", m_Color);
    f("m_UvRect", m_UvRect);
    f("m_SortingOrder", m_SortingOrder);
    f("m_Depth", m_Depth);
}

void SpriteRenderer::Awake() {
    m_Assets.Resolve(GetObject());
}

void SpriteRenderer::OnEnable() {
    Renderer::Register(this);
}

void SpriteRenderer::OnDisable() {
    Renderer::Unregister(this);
}

void SpriteRenderer::SetTexture(std::shared_ptr<const Texture> texture) {
    m_Assets.SetTexture(std::move(texture));
}

void SpriteRenderer::SetTexturePath(std::string path) {
    m_Assets.SetTexturePath(std::move(path));
}

void SpriteRenderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
    m_Assets.SetMaterial(std::move(material));
    // The own copy was cloned from the former material and takes precedence in Submit, so it would
    // hide the new one. Pointers returned earlier by OwnMaterial become invalid here.
    m_Own.reset();
}

void SpriteRenderer::SetMaterialPath(std::string path) {
    m_Assets.SetMaterialPath(std::move(path));
    m_Own.reset();
}

Material* SpriteRenderer::OwnMaterial() {
    // Loads a pending path first, so that the clone is taken from the named material and not from
    // the default.
    m_Assets.Resolve(GetObject());
    if (!m_Own) {
        Renderer* renderer = Renderer::Current();
        const Material* base = m_Assets.GetMaterial().get();
        if (base == nullptr && renderer != nullptr) {
            base = renderer->Batch().DefaultMaterial();
        }
        // Without a material or a current renderer there is nothing to clone; callers must expect
        // null.
        if (base == nullptr) {
            return nullptr;
        }
        m_Own = base->Clone();
    }
    return m_Own.get();
}

void SpriteRenderer::SetKey(const SortKey& key) {
    m_SortingOrder = key.m_SortingOrder;
    m_Depth = key.m_Depth;
}

void SpriteRenderer::Submit(SpriteBatch& batch) {
    m_Assets.Resolve(GetObject());
    const glm::mat4 world = GetTransform().LocalToWorld();
    // The pivot is a fraction of the size, placed on the object's origin: a width of 100 with
    // pivot 0.5 spans -50 to 50, with pivot 0 it spans 0 to 100.
    const float x0 = -m_Pivot.x * m_Size.x;
    const float y0 = -m_Pivot.y * m_Size.y;
    const float x1 = x0 + m_Size.x;
    const float y1 = y0 + m_Size.y;
    auto at = [&](float x, float y) {
        const glm::vec4 p = world * glm::vec4(x, y, 0.0f, 1.0f);
        return glm::vec2(p.x, p.y);
    };
    const glm::vec2 corners[4] = {at(x0, y0), at(x0, y1), at(x1, y1), at(x1, y0)};
    const uint16_t clip = m_Clip ? batch.AddClip(*m_Clip) : 0;
    const Material* material = m_Own ? m_Own.get() : m_Assets.GetMaterial().get();
    // The batch's items hold plain pointers, so material and texture must outlive the batch's
    // drawing.
    batch.AddQuad(Key(), material, m_Assets.GetTexture().get(), corners, m_UvRect, m_Color, clip);
}

int SpriteRenderer::DrawLayer() const {
    return GetObject().Layer();
}

} // namespace eng
