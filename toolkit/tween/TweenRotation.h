#pragma once

#include "toolkit/tween/Tweener.h"

#include <glm/glm.hpp>

namespace tk {

// The object's local rotation as Euler angles in degrees, blended angle by
// angle so that a turn of 360 degrees really turns once.
class TweenRotation : public Tweener {
public:
    void Describe(eng::Fields& fields) override;

    glm::vec3 m_From{0.0f};
    glm::vec3 m_To{0.0f};

    glm::vec3 Value() const { return GetTransform().LocalEulerAngles(); }
    void SetValue(const glm::vec3& degrees) { GetTransform().SetLocalEulerAngles(degrees); }
    void SetStartToCurrentValue() override { m_From = Value(); }
    void SetEndToCurrentValue() override { m_To = Value(); }

    static TweenRotation* Begin(eng::Object& object, float duration, const glm::vec3& degrees);

protected:
    void OnUpdate(float factor, bool finished) override;
};

} // namespace tk
