/*
 * Flies a skill object along a cubic Bezier curve whose bend is drawn anew on each Set. The
 * control points are fixed there, so the path does not change during the flight and updates only
 * evaluate it. The move curve remaps time before the Bezier is evaluated, while the scale curve
 * and m_Turn take the plain time fraction.
 */
#include "ingame_view/effect/kinds/QXUIEffect_SkillMoveTargetCurveBase.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/util/Random.h"
#include "puzzle/math/QXMath.h"
#include "puzzle/tables/skill/QXSkillDirectSequenceInfoData.h"
#include "toolkit/core/Widget.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {

eng::Transform* TransformOf(const eng::Ref<eng::Object>& object) {
    return object ? &object->GetTransform() : nullptr;
}

} // namespace

void QXUIEffect_SkillMoveTargetCurveBase::Describe(eng::Fields& fields) {
    QXUIEffect_SkillEffectBase::Describe(fields);
    fields("m_StaticScaleTransform", m_StaticScaleTransform);
    fields("m_AnimScaleTransform", m_AnimScaleTransform);
    fields("m_AlphaWidget", m_AlphaWidget);
    fields("m_RotationTransform", m_RotationTransform);
}

void QXUIEffect_SkillMoveTargetCurveBase::Set(const QXSkillDirectSequenceInfoData& info,
                                              const glm::vec3& start, const glm::vec3& end, float duration,
                                              bool flip) {
    QXUIEffect_SkillEffectBase::Set(info, duration);
    m_Start = start;
    m_End = end;
    m_BezierFactor1 = eng::Random::Range(info.m_BezierFactor1Min, info.m_BezierFactor1Max);
    m_BezierFactor2 = eng::Random::Range(info.m_BezierFactor2Min, info.m_BezierFactor2Max);
    m_CurveFactor = eng::Random::Range(info.m_CurveFactorMin, info.m_CurveFactorMax);
    m_IsFlip = flip;
    m_MoveCurve = info.m_MoveAnim;
    m_ScaleCurve = info.m_ScaleAnim;
    if (m_StaticScaleTransform) {
        m_StaticScaleTransform->GetTransform().SetLocalScale(glm::vec3(info.m_Scale));
    }
    m_Turn.Begin(info, start, end, TransformOf(m_RotationTransform),
                 [](const glm::vec3& direction) { return direction.y < 0.0f; });

    const glm::vec3 delta = end - start;
    // Normalizing a zero vector would divide by zero. When start and end coincide, along and side
    // are zero and both control points fall on the start.
    const glm::vec3 along = glm::length(delta) > 0.0f ? glm::normalize(delta) : glm::vec3(0.0f);
    // This is the direction turned a quarter to the left: (1, 0, 0) gives (0, 1, 0), and flip
    // makes it (0, -1, 0).
    glm::vec3 side = glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), along);
    if (flip) {
        side = -side;
    }
    // With start (0, 0, 0), delta (10, 0, 0), a Bezier factor of 0.3 and a curve factor of 2, the
    // unflipped point is (3, 2, 0). The Bezier factor scales with the flight's length, but the
    // sideways offset does not.
    m_Control1 = start + delta * m_BezierFactor1 + side * m_CurveFactor;
    m_Control2 = start + delta * m_BezierFactor2 + side * m_CurveFactor;
    // Applies the first pose now instead of leaving the object where it was until the next update.
    OnUpdateEffect();
}

void QXUIEffect_SkillMoveTargetCurveBase::OnUpdateEffect() {
    const float time = GetTime();
    const float t = time > 0.0f ? std::min(1.0f, GetElapsed() / time) : 1.0f;
    if (m_AnimScaleTransform) {
        m_AnimScaleTransform->GetTransform().SetLocalScale(glm::vec3(m_ScaleCurve.Evaluate(t)));
    }
    GetTransform().SetPosition(
        QXMath::CubicBezier(m_Start, m_Control1, m_Control2, m_End, m_MoveCurve.Evaluate(t)));
    m_Turn.Step(t, m_AlphaWidget.Get(), TransformOf(m_RotationTransform));
    QXUIEffect_SkillEffectBase::OnUpdateEffect();
}
