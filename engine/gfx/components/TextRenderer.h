#pragma once

#include "engine/core/Component.h"
#include "engine/gfx/Drawable.h"
#include "engine/gfx/SpriteVertex.h"
#include "engine/gfx/text/TextLayout.h"
#include "engine/gfx/text/TextTexture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <string>

namespace eng {

class Material;

// A label on its object's transform: one world unit per pixel of the printed
// text. The picture is made again only when text, font or settings change.
class TextRenderer : public Component, public Drawable {
public:
    ~TextRenderer() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Submit(SpriteBatch& batch) override;
    int DrawLayer() const override;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    // A font name of the FontLibrary; empty or unknown names use "Noto Sans".
    const std::string& FontName() const { return m_Font; }
    void SetFontName(std::string name) { m_Font = std::move(name); }
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size) { m_FontSize = size; }
    int MaxWidth() const { return m_MaxWidth; }
    void SetMaxWidth(int width) { m_MaxWidth = width; }
    int LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(int spacing) { m_LineSpacing = spacing; }
    TextAlign Align() const { return m_Align; }
    void SetAlign(TextAlign align) { m_Align = align; }
    const glm::vec4& Color() const { return m_Color; }
    void SetColor(const glm::vec4& color) { m_Color = color; }
    const glm::vec2& Pivot() const { return m_Pivot; }
    void SetPivot(const glm::vec2& pivot) { m_Pivot = pivot; }
    SortKey Key() const { return {m_SortingOrder, m_Depth}; }
    void SetKey(const SortKey& key);
    void SetMaterial(std::shared_ptr<const Material> material) { m_MaterialRef = std::move(material); }
    void SetClip(const std::optional<ClipRegion>& clip) { m_Clip = clip; }

    // Width and height of the laid-out text in pixels (0 x 0 without a renderer).
    glm::vec2 PrintedSize();
    const TextTexture& Picture() const { return m_Picture; }

private:
    bool Refresh();

    std::string m_Text;
    std::string m_Font;
    int m_FontSize = 24;
    int m_MaxWidth = 0;
    int m_LineSpacing = 0;
    TextAlign m_Align = TextAlign::Left;
    glm::vec4 m_Color{1.0f};
    glm::vec2 m_Pivot{0.5f, 0.5f};
    int m_SortingOrder = 0;
    int m_Depth = 0;

    std::shared_ptr<const Material> m_MaterialRef;
    std::optional<ClipRegion> m_Clip;
    TextTexture m_Picture;
    std::string m_ReportedFont; // an unknown font name is reported once
};

} // namespace eng
