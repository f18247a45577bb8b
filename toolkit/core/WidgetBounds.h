#pragma once

#include <glm/glm.hpp>

namespace eng {
class Object;
class Transform;
} // namespace eng

namespace tk {

// Rectangles that cover the widgets of a tree.
class WidgetBounds {
public:
    // min x, min y, max x, max y of every enabled widget of active objects under
    // `content` (itself included), in the space of `space`; false when there
    // is none, and `out` is then all zero.
    static bool Relative(const eng::Transform& space, const eng::Object& content, glm::vec4& out);
};

} // namespace tk
