#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/widgets/UIGrayScaleMaterial.h"

#include <vector>

namespace tk {
class Sprite;
}

// The same gray-scale look for every sprite of a whole group (the object and
// everything under it when it is made), one strength for all.
class UIGrayScaleListConverter : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Awake() override;
    void Update() override;

    float m_Intensity = 0.8f;

    const std::vector<eng::Ref<tk::Sprite>>& Sprites() const { return m_Sprites; }
    const UIGrayScaleMaterial& Look() const { return m_Look; }

private:
    std::vector<eng::Ref<tk::Sprite>> m_Sprites;
    UIGrayScaleMaterial m_Look;
};
