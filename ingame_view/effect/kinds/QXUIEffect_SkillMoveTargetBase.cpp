/*
 * Flies a skill object along a straight line. Set stores the start and the offset to the end,
 * copies the staging curves and readies m_Turn. Each update turns elapsed time into one fraction
 * that drives position, scale and turn, and leaves the hiding to the base's update, which runs
 * last.
 */
#include "ingame_view/effect/kinds/QXUIEffect_SkillMoveTargetBase.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "puzzle/tables/skill/QXSkillDirectSequenceInfoData.h"
#include "toolkit/core/Widget.h"

#include <algorithm>

namespace {

eng::Transform* TransformOf(const eng::Ref<eng::Object>& object) {
    return object ? &object->GetTransform() : nullptr;
}

} // namespace

void QXUIEffect_SkillMoveTargetBase::Describe(eng::Fields& fields) {
    QXUIEffect_SkillEffectBase::Describe(fields);
    fields("m_AlphaWidget", m_AlphaWidget);
    fields("m_RotationTransform", m_RotationTransform);
    fields("m_ScaleTransform", m_ScaleTransform);
}

void QXUIEffect_SkillMoveTargetBase::Set(const QXSkillDirectSequenceInfoData& info, const glm::vec3& start,
                                         const glm::vec3& end, float scale, float duration) {
    QXUIEffect_SkillEffectBase::Set(info, duration);
    m_Start = start;
    m_Delta = end - start;
    if (m_ScaleTransform) {
        m_ScaleTransform->GetTransform().SetLocalScale(glm::vec3(scale));
    }
    m_MoveCurve = info.m_MoveAnim;
    m_ScaleCurve = info.m_ScaleAnim;
    // The test is true for a flight towards positive x; the curved kind tests for negative y
    // instead.
    m_Turn.Begin(info, start, end, TransformOf(m_RotationTransform),
                 [](const glm::vec3& direction) { return direction.x > 0.0f; });
    OnUpdateEffect();
}

void QXUIEffect_SkillMoveTargetBase::OnUpdateEffect() {
    const float time = GetTime();
    // With a time of 2, an elapsed 0.5 gives 0.25 and an elapsed 3 gives 1. A time of 0 goes
    // straight to the end without dividing.
    const float t = time > 0.0f ? std::min(1.0f, GetElapsed() / time) : 1.0f;
    eng::Transform& transform = GetTransform();
    glm::vec3 position = m_Start + m_Delta * m_MoveCurve.Evaluate(t);
    position.z = 0.0f;
    transform.SetPosition(position);
    // Under a parent shifted in depth, world z 0 is not local z 0, so the local z is flattened
    // afterwards and has the last word.
    glm::vec3 local = transform.LocalPosition();
    local.z = 0.0f;
    transform.SetLocalPosition(local);
    transform.SetLocalScale(glm::vec3(m_ScaleCurve.Evaluate(t)));
    m_Turn.Step(t, m_AlphaWidget.Get(), TransformOf(m_RotationTransform));
    QXUIEffect_SkillEffectBase::OnUpdateEffect();
}
