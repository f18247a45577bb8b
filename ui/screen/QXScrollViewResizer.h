#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace tk {
class ScrollView;
}

// Gives a scroll view the extra height of a screen taller than the design,
// less what a notch or the ad banner covers, and moves its frame off them.
class QXScrollViewResizer : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Awake() override;
    void Start() override { UpdateScrollviewRegion(); }
    void Update() override { UpdateScrollviewRegion(); }

    void UpdateScrollviewRegion();

private:
    float m_AdjustIphoneXPosMulFactor = 1.0f;
    float m_AdjustIphoneXRegionHeightMulFactor = 1.0f;
    eng::Ref<eng::Object> m_OffsetTransform;
    eng::Ref<tk::ScrollView> m_ScrollView;
    bool m_AdjustIPhoneXPos = false;
    bool m_AdsBannerAdjustPos = false;
    bool m_IsTopPosScrollView = true;

    float m_BaseClipHeight = -1.0f;
    glm::vec3 m_BaseOffsetPosition{0.0f};
};
