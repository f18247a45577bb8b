#include "ui/widgets/UIGrayScaleMaterial.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "toolkit/widgets/Sprite.h"
#include "ui/widgets/UISprite.h"

#include <algorithm>

UIGrayScaleMaterial::UIGrayScaleMaterial() = default;

UIGrayScaleMaterial::~UIGrayScaleMaterial() {
    for (const eng::Ref<tk::Sprite>& sprite : m_Sprites) {
        if (sprite && sprite->GetMaterial() == m_Material.get()) {
            sprite->SetMaterial(nullptr);
        }
        // A sprite that woke after the look was handed to it took the look for its own.
        if (auto* own = dynamic_cast<UISprite*>(sprite.Get())) {
            own->ForgetMaterial(m_Material.get());
        }
    }
}

void UIGrayScaleMaterial::Make(float intensity, const std::vector<eng::Ref<tk::Sprite>>& sprites) {
    // Without a renderer (a tool, a test) the look has no shader and draws plain.
    eng::Renderer* renderer = eng::Renderer::Current();
    m_Material = std::make_unique<eng::Material>(
        renderer != nullptr ? renderer->Shaders().Get(kShader) : nullptr, "GrayScale");
    m_Applied = intensity;
    m_Material->SetFloat(kIntensity, intensity);
    m_Sprites = sprites;
    for (const eng::Ref<tk::Sprite>& sprite : m_Sprites) {
        if (sprite) {
            sprite->SetMaterial(m_Material.get());
        }
    }
}

bool UIGrayScaleMaterial::Differs(float& intensity) const {
    intensity = std::clamp(intensity, 0.0f, 1.0f);
    return intensity != m_Applied;
}

void UIGrayScaleMaterial::Apply(float intensity) {
    m_Applied = intensity;
    if (m_Material) {
        // Panels draw afresh every frame, so the new value shows without a rebuild.
        m_Material->SetFloat(kIntensity, intensity);
    }
}
