#pragma once

#include "toolkit/tween/Tweener.h"

namespace tk {

// The alpha of the widget on the object, or of its panel when it has no widget.
class TweenAlpha : public Tweener {
public:
    void Describe(eng::Fields& fields) override;

    float m_From = 1.0f;
    float m_To = 1.0f;

    float Value() const;
    void SetValue(float alpha);
    void SetStartToCurrentValue() override { m_From = Value(); }
    void SetEndToCurrentValue() override { m_To = Value(); }

    static TweenAlpha* Begin(eng::Object& object, float duration, float alpha, float delay = 0.0f);

protected:
    void OnUpdate(float factor, bool finished) override;
};

} // namespace tk
