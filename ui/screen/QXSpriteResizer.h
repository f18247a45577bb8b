#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace tk {
class Sprite;
}

// Stretches a sprite by the extra height of a screen taller than the design,
// less what a notch or the ad banner covers, and moves its frame off them.
class QXSpriteResizer : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Awake() override;
    void Start() override { UpdateSize(); }
    void Update() override { UpdateSize(); }

private:
    void UpdateSize();

    eng::Ref<eng::Object> m_OffsetTransform;
    eng::Ref<tk::Sprite> m_Sprite;
    bool m_AdjustIPhoneXPos = false;
    bool m_AdsBannerAdjustPos = false;
    bool m_IsTopPosScrollView = true;

    int m_BaseSpriteHeight = -1;
    glm::vec3 m_BaseOffsetPosition{0.0f};
};
