/*
 * Flies an icon along a cubic Bezier curve. StartDirect stores the path, copies the curves from
 * the game properties and places the first frame; Update then adds frame time and Step derives
 * position and scale from the elapsed time. At the end Step deactivates the object and fires the
 * end action once.
 */
#include "ingame_view/hud/widgets/QXUISelectSkillIconMover.h"

#include "app/time/QXTime.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/math/QXMath.h"
#include "toolkit/tween/TweenRotation.h"
#include "toolkit/widgets/Sprite.h"

#include <algorithm>
#include <glm/geometric.hpp>

void QXUISelectSkillIconMover::Describe(eng::Fields& fields) {
    fields("m_IconSprite", m_IconSprite);
    fields("m_twPos", m_twPos);
}

void QXUISelectSkillIconMover::Update() {
    m_Elapsed += QXTime::GetDeltaTime();
    Step();
}

void QXUISelectSkillIconMover::StartDirect(std::string atlasPath, std::string_view spriteName, float duration,
                                           const glm::vec3& start, const glm::vec3& end, bool flip,
                                           EndAction onEnd) {
    if (m_IconSprite) {
        m_IconSprite->SetAtlas(std::move(atlasPath));
        m_IconSprite->SetSpriteName(spriteName);
    }
    SetEnabled(true);
    m_IsFlip = flip;
    m_EndAction = std::move(onEnd);
    // Elapsed time must return to zero before the Step below, or a reused mover would begin
    // partway along its path.
    m_Elapsed = 0.0f;
    m_Start = start;
    GetTransform().SetPosition(start);
    m_End = end;
    m_Duration = duration;
    const QXGamePropertyData& properties = QXGamePropertyData::GetOrDefault();
    m_TimeCurve = properties.m_CommonBezierMoveTimeAnim;
    m_ScaleCurve = properties.m_CommonBezierMoveScaleAnim;
    m_CurveFactor = properties.m_CommonBezierMoveCurveFactor;
    if (m_twPos) {
        m_twPos->AnimationCurve() = properties.m_CommonBezierRotationAnim;
        m_twPos->SetDuration(duration);
        RestartTween(m_twPos.Get());
    }
    const glm::vec3 d = end - start;
    // The cross product with Z gives the sideways direction in the XY plane: travel along (1,0,0)
    // bends towards (0,1,0), or (0,-1,0) when flipped. Normalizing a zero vector would yield NaN,
    // so equal start and end points leave no bend.
    glm::vec3 side = glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), glm::length(d) > 0.0f ? glm::normalize(d) : d);
    if (flip) {
        side = -side;
    }
    m_Control1 = start + d / 2.0f + side * m_CurveFactor;
    m_Control2 = start + d / 3.0f + side * m_CurveFactor;
    Step();
}

void QXUISelectSkillIconMover::ResetPosition() {
    SetEnabled(false);
    GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void QXUISelectSkillIconMover::Step() {
    // A duration of zero counts as finished, so StartDirect runs the end action before it returns.
    const float progress = m_Duration > 0.0f ? m_Elapsed / m_Duration : 1.0f;
    const float t = std::min(1.0f, progress);
    GetTransform().SetPosition(
        QXMath::CubicBezier(m_Start, m_Control1, m_Control2, m_End, m_TimeCurve.Evaluate(t)));
    GetTransform().SetLocalScale(glm::vec3(m_ScaleCurve.Evaluate(progress)));
    if (m_Elapsed >= m_Duration) {
        GetObject().SetActive(false);
        if (m_EndAction) {
            // The action is moved out and the member cleared before the call, so a callback that
            // starts another flight can store its own action without losing it.
            const EndAction onEnd = std::move(m_EndAction);
            m_EndAction = nullptr;
            onEnd();
        }
    }
}
