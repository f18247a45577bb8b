#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tk {
class Sprite;
class Widget;
} // namespace tk

// Anchors a widget to the screen's root, its panel or a widget above it, and
// keeps what sits under a notch or above the ad banner clear of them: moves an
// object down from the top (or up from the bottom), grows a background by the
// covered part and widens or scales backgrounds to the content area.
class QXUIWidgetAnchorController : public eng::Component {
public:
    enum class AnchorDirectionType { Column = 0, All = 1, MaxCount = 2 };
    enum class AnchorFindTargetType { Root = 0, Panel = 1, Widget = 2, MaxCount = 3 };

    void Describe(eng::Fields& fields) override;
    void Start() override { UpdateWidgetAnchor(); }
    void Update() override { UpdateWidgetAnchor(); }

    void UpdateWidgetAnchor();

private:
    eng::Object* FindTarget();
    void UpdateAnchor();
    void UpdateAdjustTarget() const;
    void UpdateBackgrounds();
    int BottomBannerOffset() const;

    eng::Ref<tk::Widget> m_Widget;
    AnchorDirectionType m_AnchorDirectionType = AnchorDirectionType::Column;
    AnchorFindTargetType m_FindTargetType = AnchorFindTargetType::Root;
    bool m_AdjustIPhoneXPos = false;
    bool m_IsBottomAnchor = false;
    float m_NotchMulFactor = 1.0f;
    bool m_AdsBannerAdjustPos = false;
    eng::Ref<eng::Object> m_AdjustTargetObject;
    eng::Ref<tk::Sprite> m_BGSpriteForNotch;
    eng::Ref<tk::Sprite> m_BGSpriteForWide;
    eng::Ref<tk::Sprite> m_BGSpriteForScale;

    eng::Ref<eng::Object> m_AnchorTarget;
    int m_NotchBGBaseHeight = -1;
};
