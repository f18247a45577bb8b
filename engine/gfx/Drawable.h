#pragma once

namespace eng {

class SpriteBatch;

// Anything that puts quads into the frame. Drawables register with the
// Renderer while they are enabled; the order of registration does not matter,
// the sort keys they submit with decide what is on top.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Submit(SpriteBatch& batch) = 0;
    // The layer a camera's culling mask selects by.
    virtual int DrawLayer() const = 0;
};

} // namespace eng
