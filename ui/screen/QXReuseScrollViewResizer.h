#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace tk {
class Panel;
}
class UIReuseGrid;
class UIReuseScrollView;

// The recycling list's form of the scroll-view resizer: the clip region grows
// by the extra screen height less the covered part, and the grid moves by
// half of that so that its first line stays at the top.
class QXReuseScrollViewResizer : public eng::Component {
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
    eng::Ref<UIReuseGrid> m_ReuseGrid;
    eng::Ref<tk::Panel> m_ReuseScrollPanel;
    eng::Ref<UIReuseScrollView> m_ReuseScrollView;
    bool m_AdjustIPhoneXPos = false;
    bool m_AdsBannerAdjustPos = false;
    bool m_IsTopPosScrollView = true;

    float m_BaseClipHeight = 0.0f;
    glm::vec3 m_BaseOffsetPosition{0.0f};
    glm::vec3 m_BaseGridPosition{0.0f};
};
