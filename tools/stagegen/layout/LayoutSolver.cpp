/*
 * Fills a board by randomized backtracking. Solve draws holes, lets Search place tiles cell by
 * cell in row order, then checks that the taught kinds appear and marks the fixed tiles. A failed
 * attempt starts over with new holes, while the random stream runs on rather than being reseeded,
 * so a retry does not simply replay the one before.
 */
#include "tools/stagegen/layout/LayoutSolver.h"

#include "tools/stagegen/kinds/KindTable.h"

#include <algorithm>
#include <stdexcept>

namespace stagegen {

namespace {

// The numbers follow EdgeSet's order, because they are passed to KindTable::ShownEdge as sides.
constexpr int kLeft = 0;
constexpr int kBottom = 1;
constexpr int kRight = 2;
constexpr int kTop = 3;
constexpr int kAttempts = 64;
// Counted in calls of Search, holes included, and shared by the whole recursion of one attempt.
constexpr long kBudgetPerAttempt = 200000;

bool IsOpen(QXBlockTileType edge) {
    return edge == QXBlockTileType::Grass || edge == QXBlockTileType::None;
}

// The board warns about anything but meadow facing a missing cell above or to the
// left of a tile, bare None edges included, so a finished stage shows meadow there.
bool IsMeadow(QXBlockTileType edge) {
    return edge == QXBlockTileType::Grass;
}

bool Compatible(QXBlockTileType a, QXBlockTileType b) {
    return a == b || (IsOpen(a) && IsOpen(b));
}

struct Candidate {
    const KindDesign* Design;
    int Rotation;
    int Weight;
};

} // namespace

std::vector<bool> LayoutSolver::PickHoles(const StagePlan& plan, StageRandom& random) {
    std::vector<bool> holes(static_cast<size_t>(plan.Width * plan.Height), false);
    // Holes sit inside the board, apart from each other, so the board stays one piece.
    std::vector<int> inner;
    for (int y = 1; y + 1 < plan.Height; ++y) {
        for (int x = 1; x + 1 < plan.Width; ++x) {
            inner.push_back(x + y * plan.Width);
        }
    }
    // The plan's number is an upper limit. A 4 x 3 board has only cells 5 and 6 inside, which
    // touch, so it gets one hole at most. Each drawn cell leaves the list whether it is used or
    // not, so the loop ends.
    for (int made = 0; made < plan.Holes && !inner.empty();) {
        const int pick = random.Below(static_cast<int>(inner.size()));
        const int cell = inner[static_cast<size_t>(pick)];
        inner.erase(inner.begin() + pick);
        const int x = cell % plan.Width;
        const int y = cell / plan.Width;
        bool apart = true;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                // Diagonal neighbours count too. The indices stay valid because a drawn cell is
                // never on the border.
                apart = apart && !holes[static_cast<size_t>((x + dx) + (y + dy) * plan.Width)];
            }
        }
        if (apart) {
            holes[static_cast<size_t>(cell)] = true;
            ++made;
        }
    }
    return holes;
}

bool LayoutSolver::Search(const StagePlan& plan, const std::vector<bool>& holes, StageRandom& random,
                          std::vector<PlacedTile>& cells, int index, long& budget) {
    if (index == plan.Width * plan.Height) {
        return true;
    }
    if (--budget < 0) {
        return false;
    }
    const int x = index % plan.Width;
    const int y = index / plan.Width;
    auto closed = [&](int cx, int cy) {
        // The bounds are tested first, so the hole lookup only sees cells on the board.
        return cx < 0 || cy < 0 || cx >= plan.Width || cy >= plan.Height ||
               holes[static_cast<size_t>(cx + cy * plan.Width)];
    };
    if (holes[static_cast<size_t>(index)]) {
        cells[static_cast<size_t>(index)] = PlacedTile{};
        return Search(plan, holes, random, cells, index + 1, budget);
    }

    std::vector<Candidate> candidates;
    for (const KindWeight& entry : plan.Pool) {
        const KindDesign& design = KindTable::Design(entry.Kind);
        // Each fitting rotation is a candidate with the kind's full weight, so a meadow, which
        // looks the same all four ways, counts four times. T_007 at rotation 1 shows its castle on
        // the right: side 2 + 1 gives stored edge 3, the top.
        for (int rotation = 0; rotation < 4; ++rotation) {
            auto shown = [&](int side) { return KindTable::ShownEdge(design, side, rotation); };
            auto neighbour = [&](int cx, int cy, int side) {
                const PlacedTile& tile = cells[static_cast<size_t>(cx + cy * plan.Width)];
                return KindTable::ShownEdge(KindTable::Design(tile.Kind), side, tile.Rotation);
            };
            // Only the left and upper neighbours are placed by now; open cells to the right and
            // below make their own comparison later. The closed test must come before the
            // neighbour lookup, since a hole's kind has no design and KindTable::Design would
            // throw. T_020, with None all round, cannot stand in the first row or column.
            const bool fits = (closed(x - 1, y) ? IsMeadow(shown(kLeft))
                                                : Compatible(shown(kLeft), neighbour(x - 1, y, kRight))) &&
                              (closed(x, y - 1) ? IsMeadow(shown(kTop))
                                                : Compatible(shown(kTop), neighbour(x, y - 1, kBottom))) &&
                              (!closed(x + 1, y) || IsOpen(shown(kRight))) &&
                              (!closed(x, y + 1) || IsOpen(shown(kBottom)));
            if (fits) {
                candidates.push_back({&design, rotation, entry.Weight});
            }
        }
    }
    // Weighted order without replacement: the common kinds come first more often.
    while (!candidates.empty()) {
        int total = 0;
        for (const Candidate& c : candidates) {
            total += c.Weight;
        }
        int draw = random.Below(std::max(total, 1));
        size_t pick = 0;
        // With weights 10, 5 and 1, a draw of 12 passes the first, leaves 2 and stops at the
        // second. The size check keeps the pick in range even when the weights are all zero.
        while (pick + 1 < candidates.size() && draw >= candidates[pick].Weight) {
            draw -= candidates[pick].Weight;
            ++pick;
        }
        const Candidate chosen = candidates[pick];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        // A later try simply overwrites this cell. Leftovers further on need no clearing, because
        // the search reads only cells to the left and above.
        cells[static_cast<size_t>(index)] = PlacedTile{chosen.Design->Kind, chosen.Rotation, false};
        if (Search(plan, holes, random, cells, index + 1, budget)) {
            return true;
        }
        // A spent budget ends the whole attempt here; a mere dead end goes on to the next
        // candidate.
        if (budget < 0) {
            return false;
        }
    }
    return false;
}

std::vector<PlacedTile> LayoutSolver::Solve(const StagePlan& plan) {
    StageRandom random(plan.LayoutSeed);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::vector<bool> holes = PickHoles(plan, random);
        std::vector<PlacedTile> cells(holes.size());
        long budget = kBudgetPerAttempt;
        if (!Search(plan, holes, random, cells, 0, budget)) {
            continue;
        }
        // A plan that teaches nothing passes, as all_of is true for an empty list.
        const bool teaches = std::all_of(plan.Teaches.begin(), plan.Teaches.end(), [&](QXBlockKindType kind) {
            return std::any_of(cells.begin(), cells.end(),
                               [&](const PlacedTile& t) { return t.Kind == kind; });
        });
        if (!teaches) {
            continue;
        }
        // Only tiles other than holes and plain meadows can be fixed. Each is drawn once, so a
        // board with too few of them gets fewer fixed tiles than planned.
        std::vector<size_t> anchors;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i].Kind != QXBlockKindType::Unusable && cells[i].Kind != QXBlockKindType::T_001) {
                anchors.push_back(i);
            }
        }
        for (int made = 0; made < plan.StaticTiles && !anchors.empty(); ++made) {
            const int pick = random.Below(static_cast<int>(anchors.size()));
            cells[anchors[static_cast<size_t>(pick)]].IsStatic = true;
            anchors.erase(anchors.begin() + pick);
        }
        return cells;
    }
    throw std::runtime_error("no layout found for a stage plan");
}

} // namespace stagegen
