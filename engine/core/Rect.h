#pragma once

namespace eng {

// An axis-aligned rectangle given by its lower-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    // Edges included.
    bool Contains(float px, float py) const { return px >= x && px <= XMax() && py >= y && py <= YMax(); }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace eng
