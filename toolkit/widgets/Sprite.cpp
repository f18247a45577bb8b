/*
 * Draws a named atlas image as one quad over the widget's rectangle, optionally cut to a fill
 * amount or coloured by a vertical gradient. The atlas is loaded on first use after its path is
 * set or described, and the sprite is looked up in it by name when needed.
 */
#include "toolkit/widgets/Sprite.h"

#include "engine/templates/Fields.h"
#include "toolkit/render/Atlas.h"
#include "toolkit/render/AtlasLibrary.h"
#include "toolkit/render/UIDrawContext.h"

#include <algorithm>

namespace tk {

void Sprite::Describe(eng::Fields& fields) {
    Widget::Describe(fields);
    fields("atlas", m_AtlasPath);
    fields("spriteName", m_SpriteName);
    fields("type", m_Type);
    fields("fillDirection", m_FillDirection);
    fields("fillAmount", m_FillAmount);
    fields("invert", m_Invert);
    fields("applyGradient", m_ApplyGradient);
    fields("gradientTop", m_GradientTop);
    fields("gradientBottom", m_GradientBottom);
    // The path may have been written past SetAtlas, so the cached atlas can no longer be relied
    // on.
    m_AtlasLoaded = false;
}

void Sprite::SetAtlas(std::string path) {
    m_AtlasPath = std::move(path);
    m_AtlasLoaded = false;
}

Atlas* Sprite::GetAtlas() {
    if (!m_AtlasLoaded) {
        // Set before the load, so a path that yields null is not tried again until the path is set
        // or described anew.
        m_AtlasLoaded = true;
        m_Atlas = m_AtlasPath.empty() ? nullptr : AtlasLibrary::Get().Load(m_AtlasPath);
    }
    return m_Atlas;
}

const AtlasSprite* Sprite::GetSpriteData() {
    const Atlas* atlas = GetAtlas();
    return atlas != nullptr && !m_SpriteName.empty() ? atlas->Find(m_SpriteName) : nullptr;
}

void Sprite::MakePixelPerfect() {
    // Without sprite data the widget keeps its present size.
    if (const AtlasSprite* s = GetSpriteData(); s != nullptr) {
        SetDimensions(s->m_Width, s->m_Height);
    }
}

void Sprite::SetFillAmount(float amount) {
    m_FillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Sprite::Draw(UIDrawContext& context) {
    const AtlasSprite* data = GetSpriteData();
    if (data == nullptr) {
        return;
    }
    glm::vec4 rect = LocalRect();
    // m_Atlas is not null here, because GetSpriteData found the sprite in it.
    glm::vec4 uv = m_Atlas->UvRect(*data);
    if (m_Type == SpriteType::Filled) {
        if (m_FillAmount <= 0.0f) {
            return;
        }
        // Components 0/2 are left/right, 1/3 bottom/top, for both rectangles.
        const int lo = m_FillDirection == FillDirection::Horizontal ? 0 : 1;
        const int hi = lo + 2;
        // The rectangle and the texture area are cut by the same share, so the image is cropped,
        // not squeezed. With x from -50 to 50, u from 0.2 to 0.6 and a fill of 0.25, the right
        // edge moves to -25 and u to 0.3. Inverted, the left edge moves to 25 and u to 0.5.
        if (!m_Invert) {
            rect[hi] = rect[lo] + (rect[hi] - rect[lo]) * m_FillAmount;
            uv[hi] = uv[lo] + (uv[hi] - uv[lo]) * m_FillAmount;
        } else {
            rect[lo] = rect[hi] - (rect[hi] - rect[lo]) * m_FillAmount;
            uv[lo] = uv[hi] - (uv[hi] - uv[lo]) * m_FillAmount;
        }
    }
    const eng::Transform& t = GetTransform();
    // Bottom left, top left, top right, bottom right, the same order as in Label::Draw.
    const glm::vec3 corners[4] = {
        t.TransformPoint({rect.x, rect.y, 0.0f}), t.TransformPoint({rect.x, rect.w, 0.0f}),
        t.TransformPoint({rect.z, rect.w, 0.0f}), t.TransformPoint({rect.z, rect.y, 0.0f})};
    glm::vec4 color = Color();
    color.a = FinalAlpha();
    const eng::Texture* texture = m_Atlas->Texture();
    if (m_ApplyGradient) {
        // The gradient colours multiply the widget's colour, alpha included, so the widget's final
        // alpha still fades both ends.
        context.AddGradientQuad(*this, corners, uv, color * m_GradientTop, color * m_GradientBottom, texture,
                                m_Material);
    } else {
        context.AddQuad(*this, corners, uv, color, texture, m_Material);
    }
}

} // namespace tk
