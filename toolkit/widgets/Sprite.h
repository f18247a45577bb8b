#pragma once

#include "toolkit/core/Widget.h"

#include <string>
#include <string_view>

namespace eng {
class Material;
}

namespace tk {

class Atlas;
struct AtlasSprite;

enum class SpriteType { Simple = 0, Filled = 1, MaxCount = 2 };
enum class FillDirection { Horizontal = 0, Vertical = 1, MaxCount = 2 };

// A picture from an atlas stretched over the widget's rectangle. A filled
// sprite shows only `fillAmount` of itself, from the left (bottom), or from the
// right (top) when inverted; a gradient tints the top and bottom edges apart.
class Sprite : public Widget {
public:
    void Describe(eng::Fields& fields) override;
    void Draw(UIDrawContext& context) override;

    Atlas* GetAtlas();
    const std::string& AtlasPath() const { return m_AtlasPath; }
    void SetAtlas(std::string path);
    const std::string& SpriteName() const { return m_SpriteName; }
    // Clips and frame animations set a name every frame; the one already shown is left as it is.
    void SetSpriteName(std::string_view name) {
        if (name != m_SpriteName) {
            m_SpriteName.assign(name);
        }
    }
    void SetAnimatedSprite(std::string_view name) override { SetSpriteName(name); }
    // Null when the atlas or the name is missing; such a sprite draws nothing.
    const AtlasSprite* GetSpriteData();
    // Width and height of the atlas picture.
    void MakePixelPerfect();

    SpriteType Type() const { return m_Type; }
    void SetType(SpriteType type) { m_Type = type; }
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    FillDirection GetFillDirection() const { return m_FillDirection; }
    void SetFillDirection(FillDirection direction) { m_FillDirection = direction; }
    bool Invert() const { return m_Invert; }
    void SetInvert(bool invert) { m_Invert = invert; }

    bool m_ApplyGradient = false;
    glm::vec4 m_GradientTop{1.0f};
    glm::vec4 m_GradientBottom{0.7f, 0.7f, 0.7f, 1.0f};

    // A look other than the plain one (gray-scale, for example); null is plain.
    const eng::Material* GetMaterial() const { return m_Material; }
    void SetMaterial(const eng::Material* material) { m_Material = material; }

private:
    std::string m_AtlasPath;
    std::string m_SpriteName;
    SpriteType m_Type = SpriteType::Simple;
    FillDirection m_FillDirection = FillDirection::Horizontal;
    float m_FillAmount = 1.0f;
    bool m_Invert = false;
    const eng::Material* m_Material = nullptr;
    Atlas* m_Atlas = nullptr;
    bool m_AtlasLoaded = false;
};

} // namespace tk
