#pragma once

#include "engine/core/Ref.h"
#include "toolkit/tween/Tweener.h"
#include "ui/tween/ColorGradient.h"

#include <glm/glm.hpp>

namespace eng {
class SpriteRenderer;
}

namespace tk {
class Widget;
}

// Runs a colour through a gradient: the widget on the object, else its sprite
// renderer, else the first widget below it.
class TweenColorGradient : public tk::Tweener {
public:
    void Describe(eng::Fields& fields) override;

    glm::vec4 Value();
    void SetValue(const glm::vec4& color);
    glm::vec4 Color() { return Value(); }
    void SetColor(const glm::vec4& value) { SetValue(value); }

    ColorGradient gradient;

protected:
    void OnUpdate(float factor, bool finished) override;

private:
    void Cache();

    bool m_Cached = false;
    eng::Ref<tk::Widget> m_Widget;
    eng::Ref<eng::SpriteRenderer> m_Renderer;
};
