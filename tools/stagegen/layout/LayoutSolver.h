#pragma once

#include "tools/stagegen/layout/StagePlan.h"
#include "tools/stagegen/layout/StageRandom.h"

#include <vector>

namespace stagegen {

// One board cell of a finished layout; Kind is Unusable for a hole.
struct PlacedTile {
    QXBlockKindType Kind = QXBlockKindType::Unusable;
    int Rotation = 0;
    bool IsStatic = false;
};

// Lays out a solved board: every pair of facing edges agrees under the strict rule
// (Road with Road, Castle with Castle, Grass or None with either of them), and the
// border and the holes face only Grass or None: Grass alone above and to the left.
class LayoutSolver {
public:
    // Cells in board order (x + y x width). Throws std::runtime_error when the
    // plan allows no layout within the search budget.
    static std::vector<PlacedTile> Solve(const StagePlan& plan);

private:
    static std::vector<bool> PickHoles(const StagePlan& plan, StageRandom& random);
    static bool Search(const StagePlan& plan, const std::vector<bool>& holes, StageRandom& random,
                       std::vector<PlacedTile>& cells, int index, long& budget);
};

} // namespace stagegen
