/*
 * Declares the tween that scales an object, reading and writing its transform directly.
 */
#pragma once

#include "toolkit/tween/Tweener.h"

#include <glm/glm.hpp>

namespace tk {

// The object's local scale.
class TweenScale : public Tweener {
public:
    void Describe(eng::Fields& fields) override;

    // Both ends start at 1, so a tween with neither end set writes normal size rather than
    // shrinking the object to nothing.
    glm::vec3 m_From{1.0f};
    glm::vec3 m_To{1.0f};

    glm::vec3 Value() const { return GetTransform().LocalScale(); }
    void SetValue(const glm::vec3& scale) { GetTransform().SetLocalScale(scale); }
    void SetStartToCurrentValue() override { m_From = Value(); }
    void SetEndToCurrentValue() override { m_To = Value(); }

    static TweenScale* Begin(eng::Object& object, float duration, const glm::vec3& scale);

protected:
    void OnUpdate(float factor, bool finished) override;
};

} // namespace tk
