#pragma once

#include "engine/anim/AnimationCurve.h"

#include <glm/vec3.hpp>

class QXSkillDirectSequenceInfoData;

namespace eng {
class Transform;
}

namespace tk {
class Widget;
}

// How a flying skill object turns and fades: facing its way when it looks
// forward, otherwise spinning from a start angle, which shrinks as the flight
// grows longer, to whole turns set by its rotation curve.
class QXSkillFlightTurn {
public:
    // Whether the angle from up is taken the other way round for a direction.
    using MirrorRule = bool (*)(const glm::vec3& direction);

    void Begin(const QXSkillDirectSequenceInfoData& info, const glm::vec3& start, const glm::vec3& end,
               eng::Transform* rotation, MirrorRule mirrored);
    // t runs from 0 to 1 over the flight.
    void Step(float t, tk::Widget* alpha, eng::Transform* rotation) const;

    float StartAngle() const { return m_StartAngle; }
    float EndAngle() const { return m_EndAngle; }

private:
    eng::AnimationCurve m_AlphaCurve;
    eng::AnimationCurve m_RotationCurve;
    bool m_LookAtForward = true;
    float m_StartAngle = 0.0f;
    float m_EndAngle = 0.0f;
};
