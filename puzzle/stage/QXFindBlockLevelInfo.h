#pragma once

#include <vector>

// One row of the find-block level table: the turn counts that give levels 1, 2,
// ... at this number of remaining tiles.
struct QXFindBlockLevelInfo {
    int RemainTileCount = 0;
    std::vector<int> TurnCountList;
};
