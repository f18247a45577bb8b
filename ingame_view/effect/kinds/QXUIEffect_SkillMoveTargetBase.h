#pragma once

#include "engine/anim/AnimationCurve.h"
#include "ingame_view/effect/kinds/QXEffectCurves.h"
#include "ingame_view/effect/kinds/QXSkillFlightTurn.h"
#include "ingame_view/effect/kinds/QXUIEffect_SkillEffectBase.h"

namespace tk {
class Widget;
}

// A skill object flying in a straight line from start to end, along its move
// curve, scaling and fading by its staging curves.
class QXUIEffect_SkillMoveTargetBase : public QXUIEffect_SkillEffectBase {
public:
    void Describe(eng::Fields& fields) override;

    void Set(const QXSkillDirectSequenceInfoData& info, const glm::vec3& start, const glm::vec3& end,
             float scale, float duration);

protected:
    QXUIEffect_SkillMoveTargetBase() = default;

    void OnUpdateEffect() override;

private:
    eng::Ref<tk::Widget> m_AlphaWidget;
    eng::Ref<eng::Object> m_RotationTransform;
    eng::Ref<eng::Object> m_ScaleTransform;

    glm::vec3 m_Start{0.0f};
    glm::vec3 m_Delta{0.0f};
    eng::AnimationCurve m_MoveCurve = StraightRamp();
    eng::AnimationCurve m_ScaleCurve = StraightRamp();
    QXSkillFlightTurn m_Turn;
};
