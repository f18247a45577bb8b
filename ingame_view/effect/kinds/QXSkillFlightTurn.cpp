/*
 * Works out the rotation and alpha of a flying object. Begin must run before Step: it keeps the
 * curves and angles that Step reads, and sets the facing once. Step then fades on each call, but
 * turns the object only when it does not look forward.
 */
#include "ingame_view/effect/kinds/QXSkillFlightTurn.h"

#include "app/single/SGT.h"
#include "engine/core/Transform.h"
#include "puzzle/tables/skill/QXSkillDirectSequenceInfoData.h"
#include "puzzle/tables/skill/QXSkillPropertyData.h"
#include "toolkit/core/Widget.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace {

constexpr float kFullTurns = 720.0f;

// Without a loaded property instance, the default of a newly constructed one is used.
float StartRotationFactor() {
    const QXSkillPropertyData* properties = Module::SGT<QXSkillPropertyData>::Instance();
    return properties != nullptr ? properties->m_SkillRotationStartRotationFactor
                                 : QXSkillPropertyData().m_SkillRotationStartRotationFactor;
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

} // namespace

void QXSkillFlightTurn::Begin(const QXSkillDirectSequenceInfoData& info, const glm::vec3& start,
                              const glm::vec3& end, eng::Transform* rotation, MirrorRule mirrored) {
    m_AlphaCurve = info.m_AlphaAnim;
    m_RotationCurve = info.m_RotationAnimZ;
    m_LookAtForward = info.m_LookAtForward;
    const float distance = glm::length(glm::vec2(end.x - start.x, end.y - start.y));
    // A flight of 300 against a standard distance of 600 gives a share of 0.5 and so half the
    // start factor. At or beyond the standard distance the start angle is 0, and a standard of 0
    // counts as that case, avoiding a division by zero.
    const float share = info.m_MoveStandardDistance != 0.0f
                            ? std::clamp(distance / info.m_MoveStandardDistance, 0.0f, 1.0f)
                            : 1.0f;
    m_StartAngle = Lerp(StartRotationFactor(), 0.0f, share);
    // A curve that ends at 1 gives 720 degrees, two whole turns.
    m_EndAngle = m_RotationCurve.Evaluate(1.0f) * kFullTurns;
    if (rotation == nullptr) {
        return;
    }
    rotation->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 way = end - start;
    // A flight that goes nowhere faces up.
    const glm::vec3 direction = m_LookAtForward && glm::length(way) > 0.0f ? glm::normalize(way) : up;
    // The clamp keeps rounding from pushing the dot product outside the range of acos, which would
    // give NaN.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(up, direction), -1.0f, 1.0f)));
    glm::vec3 euler = rotation->LocalEulerAngles();
    // The angle from up only spans 0 to 180 and does not tell left from right, so the rule picks
    // the side: a direction of (1, 0, 0) gives 90, or 270 when mirrored. The rule is called
    // unchecked and must not be null when a rotation is passed.
    euler.z = mirrored(direction) ? 360.0f - angle : angle;
    rotation->SetLocalEulerAngles(euler);
}

void QXSkillFlightTurn::Step(float t, tk::Widget* alpha, eng::Transform* rotation) const {
    if (alpha != nullptr) {
        alpha->SetAlpha(m_AlphaCurve.Evaluate(t));
    }
    if (!m_LookAtForward && rotation != nullptr) {
        // From a start of 90 to an end of 720, a curve value of 0.5 gives 405 degrees.
        const float degrees = Lerp(m_StartAngle, m_EndAngle, m_RotationCurve.Evaluate(t));
        rotation->SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
}
