/*
 * Tests the finder's verdict on whole boards, by generating boards that are solved by construction
 * and by laying out small ones by hand. SolvedBoardMaker first picks the edges as they should
 * appear and then stores them under random turns, so a correct finder must take rotation into
 * account. The fixture binds one finder to one board, and tests set that board up anew for each
 * shape. From a solved state they turn, swap or remove single tiles and expect the verdict to
 * follow.
 */
#include "puzzle/board/QX3MBlockUtil.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/match/QXBlockMatchingFinder.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/random/QXRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>
#include <vector>

namespace {

using Edge = QXBlockTileType;
using Dir = QXBlockDirType;

// Edge arrays in these tests are indexed by the enum value in this same order: Left 0, Bottom 1,
// Right 2, Top 3.
constexpr Dir kSides[] = {Dir::Left, Dir::Bottom, Dir::Right, Dir::Top};

bool IsPath(Edge edge) {
    return edge == Edge::Road || edge == Edge::Castle;
}

// Lays out a solved board: every pair of facing edges agrees, the outside and
// the holes facing None or Grass, and each tile stored under a random turn.
// With `pathsInside` every pair between two tiles is Road or Castle.
class SolvedBoardMaker {
public:
    // The generator runs on from one Make to the next, so a board depends on the seed and on the
    // boards made before it.
    SolvedBoardMaker(int seed, bool pathsInside) : m_PathsInside(pathsInside) { m_Random.SetSeed(seed); }

    // Works in two passes, because a tile's edges are complete only after its neighbours have been
    // visited too. Cells listed as holes get no tile and are not made usable.
    void Make(QX3MBoard& board, int width, int height, const std::set<std::pair<int, int>>& holes) {
        board.SetupBoard(width, height, 7, 9);
        // The index x + y * width is also the board cell's index and the id of the tile put there.
        std::vector<std::array<Edge, 4>> shown(static_cast<std::size_t>(width * height));
        auto usable = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < width && y < height && !holes.count({x, y});
        };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                auto& edges = shown[static_cast<std::size_t>(x + y * width)];
                for (const Dir side : kSides) {
                    const QXCoordinate n = QX3MBlockUtil::GetNeighbourCoord(side, {x, y});
                    const int s = static_cast<int>(side);
                    if (!usable(n.x, n.y)) {
                        edges[s] = m_Random.Range(0, 2) ? Edge::Grass : Edge::None;
                    } else if (side == Dir::Right || side == Dir::Bottom) {
                        // Each inner pair is drawn once, from its Right or Bottom side, and
                        // written to both tiles. For a Left or Top side nothing is done, as the
                        // neighbour fills it in: cell (0, 0) sets the Left edge of (1, 0). Drawing
                        // from both sides would overwrite half of a pair and break the match.
                        const auto [mine, theirs] = PairedEdges();
                        edges[s] = mine;
                        const auto opposite = static_cast<int>(QX3MBlockUtil::GetOppositeDir(side));
                        shown[static_cast<std::size_t>(n.x + n.y * width)][opposite] = theirs;
                    }
                }
            }
        }
        for (int i = 0; i < width * height; ++i) {
            QX3MCell* cell = board.GetBoardCellByIndex(i);
            if (!usable(cell->m_Coord.x, cell->m_Coord.y)) {
                continue;
            }
            cell->m_UsableType = QXCellUsableType::Usable;
            QX3MBlock* tile = board.GetBlockById(i);
            tile->m_Kind = QXBlockKindType::T_001;
            tile->m_Rotation = static_cast<QXBlockRotateType>(m_Random.Range(0, 4));
            for (int d = 0; d < 4; ++d) {
                // A tile turned r quarters clockwise shows on side d what it stores on side d + r.
                // With r = 1 the Left edge (0) is stored at Bottom (1); with r = 3 the Top edge
                // (3) goes to 6 % 4 = 2, Right.
                const int stored = (d + static_cast<int>(tile->m_Rotation)) % 4;
                tile->SetEdge(static_cast<Dir>(stored), shown[static_cast<std::size_t>(i)][d]);
            }
            QXInGameUtil::PutTileInCell(cell, tile, board);
        }
    }

private:
    // Returns the edge of the asking tile, then that of its neighbour. Paths are copied, whereas
    // Grass and None are drawn separately, so Grass may face None in a solved board.
    std::pair<Edge, Edge> PairedEdges() {
        if (m_PathsInside) {
            const Edge path = m_Random.Range(0, 2) ? Edge::Road : Edge::Castle;
            return {path, path};
        }
        const Edge mine = static_cast<Edge>(m_Random.Range(0, 4));
        if (IsPath(mine)) {
            return {mine, mine};
        }
        return {mine, m_Random.Range(0, 2) ? Edge::Grass : Edge::None};
    }

    QXRandom m_Random;
    bool m_PathsInside;
};

// Reads the sides with the current turn applied, so calls before and after a turn can be compared
// index by index.
std::array<Edge, 4> ShownEdges(const QX3MBlock& tile) {
    return {tile.GetEdge(Dir::Left), tile.GetEdge(Dir::Bottom), tile.GetEdge(Dir::Right),
            tile.GetEdge(Dir::Top)};
}

class QXSolvedTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Board.Initialize();
        // One binding is enough, since SetupBoard changes the same board object in place.
        m_Finder.Initialize(&m_Board);
    }

    // One usable cell holding a tile with the given shown edges (Left, Bottom, Right, Top).
    void PlaceTile(int x, int y, std::array<Edge, 4> edges) {
        QX3MCell* cell = m_Board.GetBoardCell(x, y);
        cell->m_UsableType = QXCellUsableType::Usable;
        // The id follows from the position, so the board has to be set up first: (1, 0) on a board
        // two wide is tile 1. The edges are stored as given, and so appear as given only while the
        // tile is unturned.
        QX3MBlock* tile = m_Board.GetBlockById(x + y * m_Board.m_BoardWidth);
        tile->m_Kind = QXBlockKindType::T_002;
        for (int d = 0; d < 4; ++d) {
            tile->SetEdge(static_cast<Dir>(d), edges[static_cast<std::size_t>(d)]);
        }
        QXInGameUtil::PutTileInCell(cell, tile, m_Board);
    }

    QX3MBoard m_Board;
    QXBlockMatchingFinder m_Finder;
};

TEST_F(QXSolvedTest, GeneratedSolvedBoardsAreSolved) {
    const struct {
        int width, height;
        std::set<std::pair<int, int>> holes;
    } shapes[] = {
        {1, 1, {}},
        {5, 1, {}},
        {1, 6, {}},
        {4, 4, {}},
        {7, 9, {{0, 0}, {3, 4}, {6, 8}}},
        {16, 16, {{5, 5}, {5, 6}}},
    };
    // 20 seeds, 2 edge modes and 6 shapes make 240 boards.
    for (int seed = 1; seed <= 20; ++seed) {
        for (const bool pathsInside : {false, true}) {
            SolvedBoardMaker maker(seed, pathsInside);
            for (const auto& shape : shapes) {
                maker.Make(m_Board, shape.width, shape.height, shape.holes);
                EXPECT_TRUE(m_Finder.IsBoardSolved())
                    << shape.width << "x" << shape.height << " seed " << seed << " paths " << pathsInside;
            }
        }
    }
}

TEST_F(QXSolvedTest, TurningATileUnsolvesExactlyWhenAPathEdgeMoves) {
    int unsolvedTurns = 0;
    int solvedTurns = 0;
    for (int seed = 1; seed <= 10; ++seed) {
        SolvedBoardMaker maker(seed, true);
        maker.Make(m_Board, 5, 4, {{2, 2}});
        for (int id = 0; id < m_Board.BlockCount(); ++id) {
            QX3MBlock* tile = m_Board.GetBlockById(id);
            // The tile belonging to the hole, id 2 + 2 * 5 = 12, was given no kind and is left
            // out.
            if (!tile->IsValidKind()) {
                continue;
            }
            const auto before = ShownEdges(*tile);
            tile->RotateCW();
            const auto after = ShownEdges(*tile);
            bool pathMoved = false;
            for (int d = 0; d < 4; ++d) {
                // Only a side that gains, loses or changes a path can spoil a match. A tile with
                // the same path kind on all four sides looks the same after the turn and stays
                // solved.
                pathMoved |= before[d] != after[d] && (IsPath(before[d]) || IsPath(after[d]));
            }
            EXPECT_EQ(m_Finder.IsBoardSolved(), !pathMoved) << "seed " << seed << " tile " << id;
            (pathMoved ? unsolvedTurns : solvedTurns)++;
            // Each tile is tried from the solved board, so the turn is taken back, and the test
            // stops if that does not restore it.
            tile->RotateCCW();
            ASSERT_TRUE(m_Finder.IsBoardSolved());
        }
    }
    // Both outcomes must have occurred, or the comparison above would have tested just one of
    // them.
    EXPECT_GT(unsolvedTurns, 0);
    EXPECT_GT(solvedTurns, 0) << "some turns only swap Grass and None";
}

TEST_F(QXSolvedTest, RoadsMustMeetRoads) {
    m_Board.SetupBoard(2, 1, 7, 9);
    PlaceTile(0, 0, {Edge::Grass, Edge::None, Edge::Road, Edge::Grass});
    PlaceTile(1, 0, {Edge::Road, Edge::Grass, Edge::None, Edge::None});
    EXPECT_TRUE(m_Finder.IsBoardSolved());
    QX3MBlock* left = m_Board.GetBlockById(0);
    // The left tile now shows None, Road, Grass, Grass: its Road points down into the outside, and
    // Grass faces the neighbour's Road.
    left->RotateCW();
    EXPECT_FALSE(m_Finder.IsBoardSolved());
    left->RotateCCW();
    m_Board.GetBlockById(1)->SetEdge(Dir::Left, Edge::Castle);
    EXPECT_FALSE(m_Finder.IsBoardSolved()) << "Road facing Castle";
}

TEST_F(QXSolvedTest, SingleCellBoard) {
    m_Board.SetupBoard(1, 1, 7, 9);
    m_Board.GetBoardCell(0, 0)->m_UsableType = QXCellUsableType::Usable;
    EXPECT_TRUE(m_Finder.IsBoardSolved()) << "an empty single cell only faces the outside";

    PlaceTile(0, 0, {Edge::Grass, Edge::None, Edge::Grass, Edge::None});
    // Four turns bring the tile back to where it began, so the loop below sets its sides on an
    // unturned tile.
    for (int turn = 0; turn < 4; ++turn) {
        EXPECT_TRUE(m_Finder.IsBoardSolved()) << "turn " << turn;
        m_Board.GetBlockById(0)->RotateCW();
    }
    for (const Dir side : kSides) {
        for (const Edge path : {Edge::Road, Edge::Castle}) {
            m_Board.GetBlockById(0)->SetEdge(side, path);
            EXPECT_FALSE(m_Finder.IsBoardSolved())
                << "a path into the outside, side " << static_cast<int>(side);
            // Grass is put back so that the next case again has a single path edge.
            m_Board.GetBlockById(0)->SetEdge(side, Edge::Grass);
        }
    }
}

TEST_F(QXSolvedTest, AnEmptyUsableCellLeavesItsNeighboursUnsolved) {
    for (const Edge towardsEmpty : {Edge::Grass, Edge::None, Edge::Road}) {
        m_Board.SetupBoard(2, 1, 7, 9);
        PlaceTile(0, 0, {Edge::Grass, Edge::Grass, towardsEmpty, Edge::Grass});
        m_Board.GetBoardCell(1, 0)->m_UsableType = QXCellUsableType::Usable;
        // A usable cell without a tile fails even Grass and None. Once the same cell is unusable
        // it is a hole, and just the Road is left unmatched.
        EXPECT_FALSE(m_Finder.IsBoardSolved()) << static_cast<int>(towardsEmpty);
        m_Board.GetBoardCell(1, 0)->m_UsableType = QXCellUsableType::Unusable;
        EXPECT_EQ(m_Finder.IsBoardSolved(), towardsEmpty != Edge::Road) << "a hole faces None";
    }

    SolvedBoardMaker maker(3, false);
    maker.Make(m_Board, 4, 3, {});
    ASSERT_TRUE(m_Finder.IsBoardSolved());
    QX3MCell* cell = m_Board.GetBoardCell(2, 1);
    // Tile 6 is the one at (2, 1), as 2 + 1 * 4 = 6. Its cell stays usable, so the gap counts as
    // missing a tile and not as a hole.
    QXInGameUtil::RemoveTileFromCell(cell, m_Board.GetBlockById(6), m_Board);
    EXPECT_FALSE(m_Finder.IsBoardSolved());
}

TEST_F(QXSolvedTest, NoBoardOrNoCellsIsNotSolved) {
    // A finder never bound, a board of no cells and a finder already released all answer false
    // rather than fail.
    QXBlockMatchingFinder unbound;
    EXPECT_FALSE(unbound.IsBoardSolved());
    m_Board.SetupBoard(0, 0, 7, 9);
    EXPECT_FALSE(m_Finder.IsBoardSolved());
    m_Board.SetupBoard(3, 3, 7, 9);
    m_Finder.Release();
    EXPECT_FALSE(m_Finder.IsBoardSolved());
    EXPECT_FALSE(m_Finder.IsCellMatched(nullptr, nullptr, true));
    m_Finder.Initialize(&m_Board);
    // MaxCount names no side, so even None is refused. Left and Top of (0, 0) face no usable cell,
    // which counts as None: Grass passes and Road does not.
    EXPECT_FALSE(m_Finder.IsSideMatched(Edge::None, m_Board.GetBoardCell(0, 0), Dir::MaxCount, true));
    EXPECT_TRUE(m_Finder.IsSideMatched(Edge::Grass, m_Board.GetBoardCell(0, 0), Dir::Left, true));
    EXPECT_FALSE(m_Finder.IsSideMatched(Edge::Road, m_Board.GetBoardCell(0, 0), Dir::Top, true));
}

} // namespace
