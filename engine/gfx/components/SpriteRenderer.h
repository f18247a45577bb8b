#pragma once

#include "engine/core/Component.h"
#include "engine/gfx/Drawable.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SpriteVertex.h"
#include "engine/gfx/components/DrawableAssets.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <string>

namespace eng {

class Texture;

// A textured, tinted rectangle on its object's transform, one world unit per
// pixel of size. The texture and material come from resource paths set in a
// template (a path that does not load is reported once) or directly from code.
class SpriteRenderer : public Component, public Drawable {
public:
    ~SpriteRenderer() override;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Submit(SpriteBatch& batch) override;
    int DrawLayer() const override;

    const Texture* GetTexture() const { return m_Assets.GetTexture().get(); }
    void SetTexture(std::shared_ptr<const Texture> texture);
    void SetTexturePath(std::string path);
    // The material shared with other renderers; null draws the plain sprite look.
    const Material* SharedMaterial() const { return m_Assets.GetMaterial().get(); }
    void SetSharedMaterial(std::shared_ptr<const Material> material);
    void SetMaterialPath(std::string path);
    // This renderer's own copy of its material, made on first use, for changes
    // that must not reach other renderers.
    Material* OwnMaterial();

    const glm::vec2& Size() const { return m_Size; }
    void SetSize(const glm::vec2& size) { m_Size = size; }
    const glm::vec2& Pivot() const { return m_Pivot; }
    void SetPivot(const glm::vec2& pivot) { m_Pivot = pivot; }
    const glm::vec4& Color() const { return m_Color; }
    void SetColor(const glm::vec4& color) { m_Color = color; }
    const glm::vec4& UvRect() const { return m_UvRect; }
    void SetUvRect(const glm::vec4& uv) { m_UvRect = uv; }
    SortKey Key() const { return {m_SortingOrder, m_Depth}; }
    void SetKey(const SortKey& key);
    void SetClip(const std::optional<ClipRegion>& clip) { m_Clip = clip; }

private:
    DrawableAssets m_Assets;
    glm::vec2 m_Size{100.0f, 100.0f};
    glm::vec2 m_Pivot{0.5f, 0.5f};
    glm::vec4 m_Color{1.0f};
    glm::vec4 m_UvRect{0.0f, 1.0f, 1.0f, 0.0f}; // the whole picture, upright
    int m_SortingOrder = 0;
    int m_Depth = 0;

    std::unique_ptr<Material> m_Own;
    std::optional<ClipRegion> m_Clip;
};

} // namespace eng
