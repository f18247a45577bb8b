#pragma once

#include "puzzle/board/QXBlockTypes.h"

#include <cstdint>
#include <vector>

namespace stagegen {

// A kind the layout may use and how often it is drawn against the others.
struct KindWeight {
    QXBlockKindType Kind;
    int Weight;
};

// What one stage should be: its board, the kinds it draws from, what it teaches
// and how much help it gives.
struct StagePlan {
    int Width = 2;
    int Height = 2;
    int Holes = 0;
    std::vector<KindWeight> Pool;
    // Kinds shown as new here; each appears at least once in the layout.
    std::vector<QXBlockKindType> Teaches;
    int StaticTiles = 0;
    // The tiles start in the turn they belong in, so only placing is asked.
    bool KeepRotation = false;
    int Difficulty = 1;
    // The seed stored with the stage; 0 scatters anew at every play.
    int32_t RandomSeed = 0;
    uint64_t LayoutSeed = 1;
};

} // namespace stagegen
