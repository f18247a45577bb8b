#pragma once

#include <glm/glm.hpp>
#include <string_view>

namespace eng {

// What animation clips may set beyond the transform and the active flag. A
// drawing component (a widget, a sprite) implements the parts it has.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void SetAnimatedAlpha(float /*alpha*/) {}
    virtual void SetAnimatedColor(const glm::vec4& /*color*/) {}
    virtual void SetAnimatedSprite(std::string_view /*spriteName*/) {}
};

} // namespace eng
