/*
 * Shows one group of the banner and moves the effect to its follow target on each update until the
 * duration has elapsed. Play sets up the target, the alpha and the groups that the updates then
 * rely on.
 */
#include "ingame_view/effect/kinds/QXUIEffect_ChangeTurn.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Widget.h"

void QXUIEffect_ChangeTurn::Describe(eng::Fields& fields) {
    QXUIEffect::Describe(fields);
    fields("m_ChangeTurnGroup", m_ChangeTurnGroup);
    fields("m_Duration", m_Duration);
    fields("m_Animation", m_Animation);
    fields("m_Widget", m_Widget);
}

void QXUIEffect_ChangeTurn::Play(int index, eng::Transform* follow) {
    GetTransform().SetPosition(glm::vec3(0.0f));
    // With no target, the effect stays at the world origin set above; if a target goes away later,
    // it stays at the last position copied.
    m_FollowTarget = follow != nullptr ? &follow->GetObject() : nullptr;
    if (m_Widget) {
        m_Widget->SetAlpha(0.0f);
    }
    if (m_Animation) {
        m_Animation->Sample();
    }
    // With three groups, index 1 shows only the second, while -1 or 3 returns here with no group
    // touched.
    if (index < 0 || static_cast<std::size_t>(index) >= m_ChangeTurnGroup.size()) {
        return;
    }
    for (std::size_t i = 0; i < m_ChangeTurnGroup.size(); ++i) {
        if (m_ChangeTurnGroup[i]) {
            m_ChangeTurnGroup[i]->SetActive(i == static_cast<std::size_t>(index));
        }
    }
}

void QXUIEffect_ChangeTurn::OnUpdateEffect() {
    if (m_FollowTarget) {
        GetTransform().SetPosition(m_FollowTarget->GetTransform().Position());
    }
    HideWhenElapsed(m_Duration);
}
