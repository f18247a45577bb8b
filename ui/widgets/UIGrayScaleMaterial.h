#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace eng {
class Material;
}

namespace tk {
class Sprite;
}

// The private gray-scale look that a converter makes and hands to its sprites,
// with the intensity it last showed.
class UIGrayScaleMaterial {
public:
    static constexpr const char* kShader = "Unlit/Transparent ColoredEx";
    static constexpr const char* kIntensity = "_Intensity";

    UIGrayScaleMaterial();
    UIGrayScaleMaterial(const UIGrayScaleMaterial&) = delete;
    UIGrayScaleMaterial& operator=(const UIGrayScaleMaterial&) = delete;
    ~UIGrayScaleMaterial();

    // Makes the look at that intensity and gives it to every sprite.
    void Make(float intensity, const std::vector<eng::Ref<tk::Sprite>>& sprites);
    bool Made() const { return m_Material != nullptr; }
    const eng::Material* Get() const { return m_Material.get(); }
    float Applied() const { return m_Applied; }

    // Clamps the wanted intensity into 0..1 in place; true when the look shows another.
    bool Differs(float& intensity) const;
    void Apply(float intensity);

private:
    std::unique_ptr<eng::Material> m_Material;
    // The sprites that draw with the look, which must not keep it past its end.
    std::vector<eng::Ref<tk::Sprite>> m_Sprites;
    float m_Applied = 1.0f;
};
