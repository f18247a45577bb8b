#pragma once

#include "toolkit/widgets/Sprite.h"

#include <memory>

namespace eng {
class Material;
}

// An atlas sprite that can show itself in gray, for what the player cannot use
// yet, and come back in its own colours.
class UISprite : public tk::Sprite {
public:
    static constexpr const char* kGrayScaleMaterial = "Material/GrayScale";

    void Awake() override;

    void SetGrayScale(bool gray);
    bool IsGrayScale() const { return m_Gray; }
    // A look lent by someone else (a converter above) goes with its owner; once gone it is no
    // longer the look to come back to.
    void ForgetMaterial(const eng::Material* material) {
        if (m_SavedMaterial == material) {
            m_SavedMaterial = nullptr;
        }
    }

private:
    void TakeSavedMaterial();

    // The look the sprite had when it was made, to go back to.
    const eng::Material* m_SavedMaterial = nullptr;
    bool m_SavedTaken = false;
    // Held so that the shared gray look outlives a purge of the resource cache.
    std::shared_ptr<eng::Material> m_GrayMaterial;
    bool m_Gray = false;
};
