#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/hud/widgets/QXUIHudWidget.h"

#include <array>
#include <glm/vec3.hpp>

namespace tk {
class TweenPosition;
}

class QXUIPossibleSwapEffect;

// The arrow of a possible move and the markers on the tiles it would swap.
class QXUIIngamePossibleMatchInfo : public QXUIHudWidget {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIIngamePossibleMatchInfo";
    static constexpr std::size_t MarkerCount = 5;

    static QXUIIngamePossibleMatchInfo* Create();

    void Describe(eng::Fields& fields) override;
    // Makes its markers, hidden; a marker that cannot be made leaves its slot empty.
    void Awake() override;

    // None outside 0..4.
    QXUIPossibleSwapEffect* GetPossibleSwapEffect(int index) const;
    void SetActivePossibleMatchEffectAll(bool active);
    // The arrow goes to the point, turned by the angle about z, and its tween starts over.
    void SetRotatePossibleMatchArrowGroup(const glm::vec3& worldPosition, float angleZ);

private:
    eng::Ref<eng::Object> m_PossibleMatchArrowPositionParent;
    eng::Ref<eng::Object> m_PossibleMatchArrowRotateParent;
    eng::Ref<tk::TweenPosition> m_PossibleMatchArrowTween;
    eng::Ref<eng::Object> m_PossibleMatchEffectParent;

    std::array<eng::Ref<QXUIPossibleSwapEffect>, MarkerCount> m_Markers;
};
