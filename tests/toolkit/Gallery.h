#pragma once

#include <glm/glm.hpp>

namespace eng {
class Object;
}

// One of each widget under `root`, laid out on a 720 x 1280 design so that a
// screenshot shows depth order, clipping, soft edges and masks at known places
// (world units, origin at the screen centre):
//   depth order   red (depth 1) under green (depth 2) in one panel, blue in a
//                 panel above with widget depth 0; all overlap at (-150, 400)
//   hard clip     a yellow bar 400 wide in a 200 x 200 clip around (200, 400)
//   soft clip     a white bar in a 200 x 200 clip around (200, 100), softness 40
//   texture mask  a white square masked by a round mask around (-200, 100)
//   filled sprite a white bar at (0, -150), 400 x 40, half filled
//   label, button, slider, scroll view with a grid, table, drag item,
//   animated sprite further down.
class Gallery {
public:
    static eng::Object* Build(eng::Object& root);
    // The resource folder its atlases and masks come from.
    static const char* ResourceRoot();
};
