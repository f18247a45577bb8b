#pragma once

#include "puzzle/math/QXCoordinate.h"

#include <vector>

// The scatter's last steps replayed over a ring of anchors worked out by hand:
// the candidates are shuffled with a generator of the stage's seed, then each
// movable tile, last of the list first, takes the first candidate that no
// earlier placement covers. Gives the anchor of each movable tile in list order.
class HandScatter {
public:
    static std::vector<QXCoordinate> Place(std::vector<QXCoordinate> candidates, int tileCount, int footprint,
                                           int seed);
};
