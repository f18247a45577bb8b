#pragma once

#include "toolkit/tween/Tweener.h"

namespace tk {

// The fill amount of the sprite on the object.
class TweenFill : public Tweener {
public:
    void Describe(eng::Fields& fields) override;

    float m_From = 1.0f;
    float m_To = 1.0f;

    float Value() const;
    void SetValue(float amount);
    void SetStartToCurrentValue() override { m_From = Value(); }
    void SetEndToCurrentValue() override { m_To = Value(); }

    static TweenFill* Begin(eng::Object& object, float duration, float amount);

protected:
    void OnUpdate(float factor, bool finished) override;
};

} // namespace tk
