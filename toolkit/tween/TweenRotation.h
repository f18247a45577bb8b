#pragma once

#include "toolkit/tween/Tweener.h"

#include <glm/glm.hpp>

namespace tk {

// How the angles travel from `from` to `to`.
enum class RotationMode {
    // Angle by angle as written, so that a turn of 360 degrees really turns once.
    Euler = 0,
    // Each angle the short way round (at most half a turn), whatever range the
    // angles are written in: a picture read back at 270 degrees and sent to 0
    // turns one quarter, not three.
    QuarterTurn = 1,
    MaxCount = 2
};

// The object's local rotation as Euler angles in degrees.
class TweenRotation : public Tweener {
public:
    void Describe(eng::Fields& fields) override;

    glm::vec3 m_From{0.0f};
    glm::vec3 m_To{0.0f};
    RotationMode m_Mode = RotationMode::Euler;

    glm::vec3 Value() const { return GetTransform().LocalEulerAngles(); }
    void SetValue(const glm::vec3& degrees) { GetTransform().SetLocalEulerAngles(degrees); }
    void SetStartToCurrentValue() override { m_From = Value(); }
    void SetEndToCurrentValue() override { m_To = Value(); }

    static TweenRotation* Begin(eng::Object& object, float duration, const glm::vec3& degrees);

protected:
    void OnUpdate(float factor, bool finished) override;
};

} // namespace tk
