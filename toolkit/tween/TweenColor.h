/*
 * Declares the tween that blends a widget's colour, with its two ends open for direct setting.
 */
#pragma once

#include "toolkit/tween/Tweener.h"

#include <glm/glm.hpp>

namespace tk {

// The colour of the widget on the object.
class TweenColor : public Tweener {
public:
    void Describe(eng::Fields& fields) override;

    // Both ends start as opaque white, so a tween with neither end set writes white.
    glm::vec4 m_From{1.0f};
    glm::vec4 m_To{1.0f};

    glm::vec4 Value() const;
    void SetValue(const glm::vec4& color);
    void SetStartToCurrentValue() override { m_From = Value(); }
    void SetEndToCurrentValue() override { m_To = Value(); }

    static TweenColor* Begin(eng::Object& object, float duration, const glm::vec4& color);

protected:
    void OnUpdate(float factor, bool finished) override;
};

} // namespace tk
