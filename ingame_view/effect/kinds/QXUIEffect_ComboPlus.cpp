/*
 * Shows a combo count for a set duration and can pull the effect back between two horizontal
 * limits. SetComboCount and RecalcPosition are independent, so a caller that moves the effect has
 * to call RecalcPosition afterwards.
 */
#include "ingame_view/effect/kinds/QXUIEffect_ComboPlus.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "toolkit/widgets/Label.h"

#include <algorithm>
#include <string>

void QXUIEffect_ComboPlus::Describe(eng::Fields& fields) {
    QXUIEffect::Describe(fields);
    fields("m_Animation", m_Animation);
    fields("m_Duration", m_Duration);
    fields("m_LeftLimitPosX", m_LeftLimitPosX);
    fields("m_RightLimitPosX", m_RightLimitPosX);
    fields("m_ComboLabel", m_ComboLabel);
}

void QXUIEffect_ComboPlus::Awake() {
    // Puts the initial -1 in the label, so the text matches m_LastCount before the first
    // comparison.
    ShowCount();
}

void QXUIEffect_ComboPlus::SetComboCount(int count) {
    if (count != m_LastCount) {
        m_LastCount = count;
        ShowCount();
    }
    // Sampled even when the count is unchanged, since a reused effect needs its pose applied
    // again.
    if (m_Animation) {
        m_Animation->Sample();
    }
}

void QXUIEffect_ComboPlus::RecalcPosition() {
    eng::Transform& t = GetTransform();
    glm::vec3 position = t.LocalPosition();
    // With limits of -270 and 270, an x of 300 becomes 270 and -400 becomes -270.
    position.x = std::max(m_LeftLimitPosX, std::min(position.x, m_RightLimitPosX));
    t.SetLocalPosition(position);
}

void QXUIEffect_ComboPlus::OnUpdateEffect() {
    HideWhenElapsed(m_Duration);
}

void QXUIEffect_ComboPlus::ShowCount() {
    if (m_ComboLabel) {
        m_ComboLabel->SetText(std::to_string(m_LastCount));
    }
}
