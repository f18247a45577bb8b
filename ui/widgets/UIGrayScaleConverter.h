#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/widgets/UIGrayScaleMaterial.h"

namespace tk {
class Sprite;
}

// Draws one sprite through a gray-scale look of its own whose strength can be
// changed at any time (0 is the sprite's colours, 1 full gray).
class UIGrayScaleConverter : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Awake() override;
    void Update() override;

    eng::Ref<tk::Sprite> m_Sprite;
    float m_Intensity = 0.8f;

    const UIGrayScaleMaterial& Look() const { return m_Look; }

private:
    UIGrayScaleMaterial m_Look;
};
