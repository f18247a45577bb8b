#pragma once

#include "tools/stagegen/kinds/KindTable.h"

#include <string>

namespace tileart {

// Where a kind's water lies, one pixel to a point of its path mask, opaque on its
// water points: the water layer of the kind's template shows only through it.
class WaterMask {
public:
    static bool HasWater(const stagegen::KindDesign& design);
    static std::string Draw(const stagegen::KindDesign& design);
};

} // namespace tileart
