#pragma once

#include "tools/stagegen/kinds/KindTable.h"
#include "tools/tileart/art/Dressing.h"

#include <string>

namespace tileart {

// The picture of a tile kind at CW_0, 200 x 200 pixels, four pixels to a point of
// its path mask: roads, water and castles lie exactly where the mask and the
// castle area put them, so walkers walk on what the player sees; meadows, roofs
// and trees are the dressing's.
class TilePicture {
public:
    static constexpr int Size = 200;
    static constexpr int PixelsPerPoint = Size / 50;

    static std::string Draw(const stagegen::KindDesign& design, const Dressing& dressing);
};

} // namespace tileart
