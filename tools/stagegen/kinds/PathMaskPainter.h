#pragma once

#include "tools/stagegen/kinds/KindTable.h"

#include <cstdint>
#include <vector>

namespace stagegen {

// Draws a tile kind's path mask (50 x 50 points, index column + 50 x row, row 0 at
// the top): roads from each road edge to the middle, a moat of water along castle
// walls with bridges where a road crosses it, and the kind's pond.
class PathMaskPainter {
public:
    static constexpr int Size = 50;
    static constexpr int32_t None = 0;
    static constexpr int32_t Road = 1;
    static constexpr int32_t Water = 2;

    static std::vector<int32_t> Paint(const KindDesign& design);
    // The points the kind's castle covers, in the mask's order; no path crosses them.
    static std::vector<bool> CastleArea(const KindDesign& design);
};

} // namespace stagegen
