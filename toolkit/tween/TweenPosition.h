/*
 * Declares the tween that moves an object, with its ends and the space they are measured in.
 */
#pragma once

#include "toolkit/tween/Tweener.h"

#include <glm/glm.hpp>

namespace tk {

// The object's position, local or in world space.
class TweenPosition : public Tweener {
public:
    void Describe(eng::Fields& fields) override;

    glm::vec3 m_From{0.0f};
    glm::vec3 m_To{0.0f};
    // Both ends are read in this space. Changing it does not convert them, so they have to be set
    // again.
    bool m_WorldSpace = false;

    glm::vec3 Value() const;
    void SetValue(const glm::vec3& position);
    void SetStartToCurrentValue() override { m_From = Value(); }
    void SetEndToCurrentValue() override { m_To = Value(); }

    static TweenPosition* Begin(eng::Object& object, float duration, const glm::vec3& position,
                                bool worldSpace = false);

protected:
    void OnUpdate(float factor, bool finished) override;
};

} // namespace tk
