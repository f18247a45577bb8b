#pragma once

#include "engine/anim/AnimationCurve.h"
#include "ingame_view/effect/kinds/QXEffectCurves.h"
#include "ingame_view/effect/kinds/QXSkillFlightTurn.h"
#include "ingame_view/effect/kinds/QXUIEffect_SkillEffectBase.h"

namespace tk {
class Widget;
}

// A skill object flying on a cubic Bezier curve bent to one side of the
// straight line from start to end (the other side when flipped), with factors
// drawn from the staging's ranges.
class QXUIEffect_SkillMoveTargetCurveBase : public QXUIEffect_SkillEffectBase {
public:
    void Describe(eng::Fields& fields) override;

    void Set(const QXSkillDirectSequenceInfoData& info, const glm::vec3& start, const glm::vec3& end,
             float duration, bool flip);

    const glm::vec3& GetControlPoint1() const { return m_Control1; }
    const glm::vec3& GetControlPoint2() const { return m_Control2; }

protected:
    QXUIEffect_SkillMoveTargetCurveBase() = default;

    void OnUpdateEffect() override;

private:
    eng::Ref<eng::Object> m_StaticScaleTransform;
    eng::Ref<eng::Object> m_AnimScaleTransform;
    eng::Ref<tk::Widget> m_AlphaWidget;
    eng::Ref<eng::Object> m_RotationTransform;

    glm::vec3 m_Start{0.0f};
    glm::vec3 m_End{0.0f};
    glm::vec3 m_Control1{0.0f};
    glm::vec3 m_Control2{0.0f};
    float m_CurveFactor = 1.0f;
    float m_BezierFactor1 = 1.0f;
    float m_BezierFactor2 = 1.0f;
    bool m_IsFlip = false;
    eng::AnimationCurve m_MoveCurve = StraightRamp();
    eng::AnimationCurve m_ScaleCurve = StraightRamp();
    QXSkillFlightTurn m_Turn;
};
