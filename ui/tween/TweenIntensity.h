#pragma once

#include "engine/core/Ref.h"
#include "toolkit/tween/Tweener.h"

namespace eng {
class SpriteRenderer;
}

namespace tk {
class Sprite;
}

// The intensity of a non-UI sprite, held in the alpha of its colour; the red,
// green and blue stay. A UI sprite keeps its own alpha: on an object with one
// the tweener reads 0 and writes nothing.
class TweenIntensity : public tk::Tweener {
public:
    void Describe(eng::Fields& fields) override;

    float Value();
    void SetValue(float value);
    void SetStartToCurrentValue() override { from = Value(); }
    void SetEndToCurrentValue() override { to = Value(); }

    // Restarts the object's intensity tweener from its current value towards
    // `value`, never below 0.
    static TweenIntensity* Begin(eng::Object& object, float duration, float value);

    float from = 1.0f;
    float to = 1.0f;

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    void Cache();

    bool m_Cached = false;
    eng::Ref<tk::Sprite> m_Sprite;
    eng::Ref<eng::SpriteRenderer> m_Renderer;
};
