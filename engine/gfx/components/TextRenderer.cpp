/*
 * Prints a string into a texture and submits it as one quad sized by the picture. The setters only
 * store values; Submit and PrintedSize both go through Refresh, which hands the current text, font
 * and settings to the picture. It is registered with the renderer while enabled.
 */
#include "engine/gfx/components/TextRenderer.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Renderer.h"
#include "engine/io/Log.h"
#include "engine/templates/Fields.h"

namespace eng {

TextRenderer::~TextRenderer() {
    Renderer::Unregister(this);
}

void TextRenderer::Describe(Fields& f) {
    f("m_Text", m_Text);
    f("m_Font", m_Font);
    f("m_FontSize", m_FontSize);
    f("m_MaxWidth", m_MaxWidth);
    f("m_LineSpacing", m_LineSpacing);
    f("m_Align", m_Align);
    f("m_Color", m_Color);
    f("m_Pivot", m_Pivot);
    f("m_SortingOrder", m_SortingOrder);
    f("m_Depth", m_Depth);
}

void TextRenderer::OnEnable() {
    Renderer::Register(this);
}

void TextRenderer::OnDisable() {
    Renderer::Unregister(this);
}

void TextRenderer::SetKey(const SortKey& key) {
    m_SortingOrder = key.m_SortingOrder;
    m_Depth = key.m_Depth;
}

bool TextRenderer::Refresh() {
    Renderer* renderer = Renderer::Current();
    if (renderer == nullptr) {
        return false;
    }
    FontLibrary& fonts = renderer->Fonts();
    // An empty name means the default font and is not reported; only a name the library does not
    // know gives a warning.
    const Font* font = m_Font.empty() ? nullptr : fonts.Get(m_Font);
    if (font == nullptr) {
        // Refresh runs on every Submit, so the last reported name is remembered to keep the log
        // from filling. Only one name is kept: switching between two unknown names reports each
        // again.
        if (!m_Font.empty() && m_ReportedFont != m_Font) {
            m_ReportedFont = m_Font;
            std::string line = GetObject().Name();
            line += ": no font \"";
            line += m_Font;
            line += "\", drawn in the default font";
            Log::Warning(line);
        }
        font = &fonts.Default();
    }
    TextSettings settings;
    settings.m_Size = m_FontSize;
    settings.m_MaxWidth = m_MaxWidth;
    settings.m_LineSpacing = m_LineSpacing;
    settings.m_Align = m_Align;
    m_Picture.Set(*font, m_Text, settings);
    return true;
}

glm::vec2 TextRenderer::PrintedSize() {
    // Refreshing first makes the size right immediately after a setter, without waiting for a
    // Submit.
    if (!Refresh()) {
        return {0.0f, 0.0f};
    }
    return {float(m_Picture.Width()), float(m_Picture.Height())};
}

void TextRenderer::Submit(SpriteBatch& batch) {
    // A quad without a texture would be drawn from the material's texture or plain white, so a
    // missing picture must end here.
    if (!Refresh() || m_Picture.GetTexture() == nullptr) {
        return;
    }
    const float w = float(m_Picture.Width());
    const float h = float(m_Picture.Height());
    const glm::mat4 world = GetTransform().LocalToWorld();
    // Width and height come from the printed picture, so the text grows around its pivot: 80
    // pixels wide with pivot 0.25 spans -20 to 60.
    const float x0 = -m_Pivot.x * w;
    const float y0 = -m_Pivot.y * h;
    auto at = [&](float x, float y) {
        const glm::vec4 p = world * glm::vec4(x, y, 0.0f, 1.0f);
        return glm::vec2(p.x, p.y);
    };
    const glm::vec2 corners[4] = {at(x0, y0), at(x0, y0 + h), at(x0 + w, y0 + h), at(x0 + w, y0)};
    const uint16_t clip = m_Clip ? batch.AddClip(*m_Clip) : 0;
    // The tint is applied through the quad's colour and is not part of the text settings, so
    // changing it does not print the text again.
    batch.AddQuad(Key(), m_MaterialRef.get(), m_Picture.GetTexture(), corners, {0.0f, 1.0f, 1.0f, 0.0f},
                  m_Color, clip);
}

int TextRenderer::DrawLayer() const {
    return GetObject().Layer();
}

} // namespace eng
