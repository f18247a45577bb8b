#pragma once

#include <glm/glm.hpp>

namespace eng {
class Object;
}

namespace tk {

// What a component hears of the touches routed to its object. Deltas are
// screen pixels; `dragged` is the object being dragged.
class EventHandler {
public:
    virtual ~EventHandler() = default;

    virtual void OnPress(bool /*down*/) {}
    virtual void OnClick() {}
    virtual void OnHover(bool /*over*/) {}
    virtual void OnDragStart() {}
    virtual void OnDrag(const glm::vec2& /*delta*/) {}
    virtual void OnDragOver(eng::Object* /*dragged*/) {}
    virtual void OnDragOut(eng::Object* /*dragged*/) {}
    virtual void OnDragEnd() {}
    virtual void OnDrop(eng::Object* /*dragged*/) {}
};

} // namespace tk
