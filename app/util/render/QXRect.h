#pragma once

#include "engine/core/Rect.h"

namespace Module::Utils {

// Rectangles by lower-left corner and size; corners on an edge count as inside.
class QXRect {
public:
    // From the smaller minimum to the larger maximum on each axis.
    static eng::Rect Union(const eng::Rect& a, const eng::Rect& b);
    // True when a corner of b lies inside a. Rectangles crossing like a plus
    // sign, with no corner inside the other, do not overlap by this test.
    static bool OverlapsByCorner(const eng::Rect& a, const eng::Rect& b);
    static bool ContainsRect(const eng::Rect& a, const eng::Rect& b);
};

} // namespace Module::Utils
