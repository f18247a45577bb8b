#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Drawable.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace eng {
class Texture;
}

namespace tk {

class Widget;

enum class Clipping { None = 0, Rect = 1, SoftClip = 2, TextureMask = 3, MaxCount = 4 };

// Draws the widgets under it in depth order, after the panels with a lower
// sorting order or depth. A clipping panel hides what lies outside its region,
// hard, with soft edges, or through the alpha of a mask texture; panels below
// it are clipped by it too. Every camera that sees the panel's layer draws it.
class Panel : public eng::Component, public eng::Drawable {
public:
    void Describe(eng::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    int Depth() const { return m_Depth; }
    void SetDepth(int depth) { m_Depth = depth; }
    bool UseSortingOrder() const { return m_UseSortingOrder; }
    void SetUseSortingOrder(bool use) { m_UseSortingOrder = use; }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    // The order among panels: sorting order (when switched on) first, then depth.
    int EffectiveSortingOrder() const { return m_UseSortingOrder ? m_SortingOrder : 0; }
    static bool DrawsBefore(const Panel& a, const Panel& b);
    // The place among the enabled panels in draw order: the first sort key of
    // all that draws with this panel.
    int Rank() const;

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    // Multiplied by every panel above this one.
    float FinalAlpha() const;

    Clipping GetClipping() const { return m_Clipping; }
    void SetClipping(Clipping clipping) { m_Clipping = clipping; }
    bool IsClipped() const { return m_Clipping != Clipping::None; }
    // Centre x, centre y, width, height in the panel's own space.
    const glm::vec4& BaseClipRegion() const { return m_ClipRegion; }
    void SetBaseClipRegion(const glm::vec4& region) { m_ClipRegion = region; }
    const glm::vec2& ClipOffset() const { return m_ClipOffset; }
    void SetClipOffset(const glm::vec2& offset) { m_ClipOffset = offset; }
    const glm::vec2& ClipSoftness() const { return m_ClipSoftness; }
    void SetClipSoftness(const glm::vec2& softness) { m_ClipSoftness = softness; }
    const eng::Texture* ClipTexture() const { return m_ClipTexture; }
    void SetClipTexture(const eng::Texture* texture) { m_ClipTexture = texture; }
    const std::string& ClipTexturePath() const { return m_ClipTexturePath; }
    // A mask picture from the resource folder, used while no texture is set.
    void SetClipTexturePath(std::string path) { m_ClipTexturePath = std::move(path); }

    // The clip region with its offset applied, as min x, min y, max x, max y.
    glm::vec4 LocalClipRect() const;
    // Clip region corners, or the screen's when not clipping: bottom-left,
    // top-left, top-right, bottom-right.
    void WorldCorners(glm::vec3 (&out)[4]) const;
    // False when the point lies outside this panel's clipping or any above it.
    bool IsVisible(const glm::vec3& world) const;

    Panel* ParentPanel() const;
    // The panel whose region clips this one: itself or the nearest above.
    const Panel* Clipper() const;

    void Submit(eng::SpriteBatch& batch) override;
    int DrawLayer() const override { return GetObject().Layer(); }
    const std::vector<Widget*>& Widgets() const { return m_Widgets; }
    static const std::vector<Panel*>& All();

private:
    friend class Widget;

    int m_Depth = 0;
    bool m_UseSortingOrder = false;
    int m_SortingOrder = 0;
    float m_Alpha = 1.0f;
    Clipping m_Clipping = Clipping::None;
    glm::vec4 m_ClipRegion{0.0f, 0.0f, 300.0f, 200.0f};
    glm::vec2 m_ClipOffset{0.0f};
    glm::vec2 m_ClipSoftness{4.0f, 4.0f};
    std::string m_ClipTexturePath;
    const eng::Texture* m_ClipTexture = nullptr;
    std::vector<Widget*> m_Widgets;
    std::vector<Widget*> m_DrawScratch;
    // Keeps panels of equal order and depth in the order they were made.
    unsigned m_Serial = 0;
};

} // namespace tk
