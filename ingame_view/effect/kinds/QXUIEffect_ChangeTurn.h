#pragma once

#include "ingame_view/effect/QXUIEffect.h"

#include <vector>

namespace eng {
class AnimationPlayer;
}

namespace tk {
class Widget;
}

// The banner of a turn change: one of its groups shown, following a target
// while it lives.
class QXUIEffect_ChangeTurn : public QXUIEffect {
public:
    void Describe(eng::Fields& fields) override;

    // An index beyond the groups leaves every group as it was.
    void Play(int index, eng::Transform* follow);

protected:
    void OnUpdateEffect() override;
    void OnDeactivate() override { m_FollowTarget.Reset(); }

private:
    std::vector<eng::Ref<eng::Object>> m_ChangeTurnGroup;
    float m_Duration = 2.233f;
    eng::Ref<eng::AnimationPlayer> m_Animation;
    eng::Ref<tk::Widget> m_Widget;
    eng::Ref<eng::Object> m_FollowTarget;
};
