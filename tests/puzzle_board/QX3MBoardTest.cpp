/*
 * Tests the board that owns the tiles, the board cells and the finer space grid around them.
 * Initialize fills the pools, then SetupBoard and SetupSpace give the grids their size for a
 * stage, in either order, and only after that do lookups by coordinate find anything.
 * UpdateSpaceUsable then closes space cells from the usable board cells and a position calculator,
 * which is replaced here by simple arithmetic. Further cases cover refused sizes, counting, reuse
 * of tiles and the absence of allocations once the pools are filled.
 */
#include "tests/support/AllocationCounter.h"

#include "puzzle/board/QX3MBoard.h"
#include "puzzle/math/QXCoordinateFloat.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// Stands in for the cell position calculator: board cell (x, y) covers space
// cells from (20 + 9x, 30 + 9y), a space cell's centre is its own coordinate,
// and every column from m_ScreenRight on lies off the screen.
struct FakeCalculator {
    // Lies beyond the space grids used here, so nothing is off the screen unless a test lowers it.
    int m_ScreenRight = 1000;
    // A step of 9 matches the board snap count of 9 passed to SetupBoard, so neighbouring board
    // cells cover adjoining, not overlapping, boxes.
    QXCoordinate BoardCellToSpaceCoord(int x, int y) const { return {20 + 9 * x, 30 + 9 * y}; }
    QXCoordinateFloat SpaceCellToLocal(int x, int y, bool) const {
        return {static_cast<float>(x), static_cast<float>(y)};
    }
    bool IsSpaceCellOnScreen(float px, float) const { return px < static_cast<float>(m_ScreenRight); }
};

// Collects the closed cells as an ordered set of coordinates, so a test can compare the whole grid
// at once and notice a cell closed by mistake as well as one left open.
std::set<std::pair<int, int>> UnusableSpaceCells(const QX3MBoard& board) {
    std::set<std::pair<int, int>> closed;
    for (int i = 0; i < board.SpaceCellCount(); ++i) {
        const QX3MCell* cell = board.GetSpaceCellByIndex(i);
        if (cell->m_UsableType == QXCellUsableType::Unusable) {
            closed.insert({cell->m_Coord.x, cell->m_Coord.y});
        }
    }
    return closed;
}

TEST(QX3MBoardTest, InitializeWarmsThePoolsButHasNoSizeYet) {
    QX3MBoard board;
    ASSERT_TRUE(board.Initialize());
    // These counts are pool sizes, not a playable grid: width and height are still zero, so even
    // (0, 0) is out of range below.
    EXPECT_EQ(board.BoardCellCount(), 100);
    EXPECT_EQ(board.SpaceCellCount(), 12000);
    EXPECT_EQ(board.BlockCount(), 100);
    EXPECT_EQ(board.GetBoardCell(0, 0), nullptr);
    EXPECT_EQ(board.GetSpaceCell(0, 0), nullptr);
    EXPECT_EQ(board.GetBlockAt(QXCellRegionType::Board, 0, 0), nullptr);
}

TEST(QX3MBoardTest, SetupBoardBuildsTilesAndCellsRowByRow) {
    QX3MBoard board;
    board.Initialize();
    ASSERT_TRUE(board.SetupSpace(30, 40, 15));
    ASSERT_TRUE(board.SetupBoard(4, 3, 7, 9));
    EXPECT_EQ(board.BlockCount(), 12);
    EXPECT_EQ(board.BoardCellCount(), 12);
    for (int i = 0; i < 12; ++i) {
        const QX3MBlock* tile = board.GetBlockById(i);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->m_Id, i);
        EXPECT_EQ(tile->m_Kind, QXBlockKindType::Unusable);
        const QX3MCell* cell = board.GetBoardCellByIndex(i);
        EXPECT_EQ(cell->m_UsableType, QXCellUsableType::Unusable);
        EXPECT_EQ(cell->m_Region, QXCellRegionType::Board);
        EXPECT_EQ(cell->m_BlockId, -1);
        // Index i maps to x = i % 4 and y = i / 4; index 5 is therefore (1, 1), as checked below.
        EXPECT_EQ(cell, board.GetBoardCell(i % 4, i / 4));
    }
    EXPECT_EQ(board.GetBoardCellByIndex(5)->m_Coord, QXCoordinate(1, 1));
    // The space cell size from SetupSpace times the board snap count from SetupBoard: 15 * 9 =
    // 135.
    EXPECT_EQ(board.GetBoardCellSize(), 15 * 9);
    EXPECT_EQ(board.m_SpaceSnapCount, 7);

    // The last cell of a 30 x 40 grid, so both dimensions have to be right for it to be found.
    const QX3MCell* space = board.GetSpaceCell(29, 39);
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->m_Region, QXCellRegionType::Space);
    EXPECT_EQ(space->m_UsableType, QXCellUsableType::Usable);
    EXPECT_EQ(board.GetCell(QXCellRegionType::Space, 29, 39), space);
}

TEST(QX3MBoardTest, LookupsOutsideTheGridsAreNull) {
    QX3MBoard board;
    board.Initialize();
    board.SetupBoard(4, 3, 7, 9);
    board.SetupSpace(10, 8, 15);
    // x and y need separate checks. On a board of width 4, (4, 0) would give index 4, which is a
    // real cell in the next row, and (-1, 0) would give -1.
    const std::pair<int, int> outsideBoard[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {1000000, 1000000}};
    for (const auto& [x, y] : outsideBoard) {
        EXPECT_EQ(board.GetBoardCell(x, y), nullptr) << x << "," << y;
    }
    EXPECT_EQ(board.GetSpaceCell(10, 0), nullptr);
    EXPECT_EQ(board.GetSpaceCell(0, 8), nullptr);
    EXPECT_EQ(board.GetCell(QXCellRegionType::None, 0, 0), nullptr);
    EXPECT_EQ(board.GetCell(static_cast<QXCellRegionType>(7), 0, 0), nullptr);
    EXPECT_EQ(board.GetBlockAt(QXCellRegionType::Board, 1, 1), nullptr) << "empty cell";
    // Twelve tiles have ids 0 to 11, so -1 and 12 are the nearest values outside.
    EXPECT_EQ(board.GetBlockById(-1), nullptr);
    EXPECT_EQ(board.GetBlockById(12), nullptr);
    EXPECT_EQ(board.GetBoardCellByIndex(12), nullptr);
    EXPECT_EQ(board.GetSpaceCellByIndex(-1), nullptr);

    // A damaged record may name a tile that does not exist.
    board.GetBoardCell(1, 1)->m_BlockId = 500;
    EXPECT_EQ(board.GetBlockAt(QXCellRegionType::Board, 1, 1), nullptr);
    board.GetBoardCell(1, 1)->m_BlockId = 3;
    EXPECT_EQ(board.GetBlockAt(QXCellRegionType::Board, 1, 1), board.GetBlockById(3));
}

TEST(QX3MBoardTest, BadSizesAreRefusedAndLeaveAnEmptyBoard) {
    // The large sizes matter because of the cell count: 70000 * 70000 does not fit in 32 bits, and
    // 65536 * 65536 is exactly 2^32, which would wrap to 0 there. The last row holds sizes that
    // are fine except for a snap count that is zero, negative or too large.
    const struct {
        int width, height, spaceSnap, boardSnap;
    } bad[] = {
        {0, 5, 7, 9}, {5, 0, 7, 9},  {-3, 4, 7, 9},   {70000, 70000, 7, 9}, {1 << 16, 1 << 16, 7, 9},
        {4, 4, 0, 9}, {4, 4, 7, -1}, {4, 4, 1000, 9},
    };
    for (const auto& b : bad) {
        QX3MBoard board;
        board.Initialize();
        EXPECT_FALSE(board.SetupBoard(b.width, b.height, b.spaceSnap, b.boardSnap))
            << b.width << "x" << b.height;
        // A refusal also drops the 100 pooled entries from the visible counts, so no caller can
        // walk over cells that belong to no grid.
        EXPECT_EQ(board.BoardCellCount(), 0);
        EXPECT_EQ(board.BlockCount(), 0);
        EXPECT_EQ(board.m_BoardWidth, 0);
        EXPECT_EQ(board.GetBoardCell(0, 0), nullptr);
    }
    QX3MBoard board;
    board.Initialize();
    EXPECT_FALSE(board.SetupSpace(0, 10, 15));
    EXPECT_FALSE(board.SetupSpace(10, 10, 0));
    EXPECT_EQ(board.SpaceCellCount(), 0);
    EXPECT_FALSE(board.SetSnapSize(-5));
    // A refused setup does not spoil the board; a valid call afterwards builds its 10 x 10 grid.
    EXPECT_TRUE(board.SetupSpace(10, 10, 15));
    EXPECT_EQ(board.SpaceCellCount(), 100);
}

TEST(QX3MBoardTest, CountsByUsabilityRegionAndMobility) {
    QX3MBoard board;
    board.Initialize();
    board.SetupBoard(3, 2, 7, 9);
    board.GetBoardCellByIndex(0)->m_UsableType = QXCellUsableType::Usable;
    board.GetBoardCellByIndex(4)->m_UsableType = QXCellUsableType::Usable;
    // None is a third state beside Usable and Unusable and is not counted as usable.
    board.GetBoardCellByIndex(5)->m_UsableType = QXCellUsableType::None;
    EXPECT_EQ(board.CountUsableBoardCells(), 2);

    board.GetBlockById(0)->m_Kind = QXBlockKindType::T_001;
    board.GetBlockById(1)->m_Kind = QXBlockKindType::T_024;
    board.GetBlockById(1)->m_IsStatic = true;
    board.GetBlockById(2)->m_Kind = QXBlockKindType::T_010;
    board.GetBlockById(3)->m_Kind = static_cast<QXBlockKindType>(40);
    // Of six tiles only 0 and 2 count: tile 1 is static, tile 3 has an unknown kind, and tiles 4
    // and 5 are still Unusable from setup.
    EXPECT_EQ(board.CountMovableBlocks(), 2) << "static, Unusable and unknown kinds do not move";

    board.GetBlockById(0)->m_Region = QXCellRegionType::Board;
    board.GetBlockById(2)->m_Region = QXCellRegionType::Space;
    EXPECT_EQ(board.CountBlocksInRegion(QXCellRegionType::Board), 1);
    // Six tiles less the one on the board and the one in the space.
    EXPECT_EQ(board.CountBlocksInRegion(QXCellRegionType::None), 4);
}

TEST(QX3MBoardTest, SpaceUnderAndAroundTheBoardAndOffScreenCloses) {
    QX3MBoard board;
    board.Initialize();
    board.SetupBoard(2, 1, 7, 9);
    board.SetupSpace(60, 60, 15);
    board.GetBoardCell(0, 0)->m_UsableType = QXCellUsableType::Usable;
    // Board cell (1, 0) is a hole: it closes nothing of its own.
    FakeCalculator calculator;
    // Puts columns 55 to 59 of the 60 wide grid off the screen.
    calculator.m_ScreenRight = 55;
    board.UpdateSpaceUsable(calculator, 1);

    std::set<std::pair<int, int>> expected;
    // Board cell (0, 0) covers x 20 to 28 and y 30 to 38. The margin of 1 widens that to 19 to 29
    // and 29 to 39, a box of 11 x 11 cells.
    for (int x = 19; x < 30; ++x) {
        for (int y = 29; y < 40; ++y) {
            expected.insert({x, y});
        }
    }
    // Off-screen columns close over their full height, whether or not a board cell is near.
    for (int x = 55; x < 60; ++x) {
        for (int y = 0; y < 60; ++y) {
            expected.insert({x, y});
        }
    }
    EXPECT_EQ(UnusableSpaceCells(board), expected);
}

TEST(QX3MBoardTest, BoxesReachingPastTheSpaceGridAreClipped) {
    QX3MBoard board;
    board.Initialize();
    board.SetupBoard(1, 1, 7, 9);
    board.SetupSpace(25, 35, 15);
    board.GetBoardCell(0, 0)->m_UsableType = QXCellUsableType::Usable;
    board.UpdateSpaceUsable(FakeCalculator{}, 2);
    // Box 18 ... 30 by 28 ... 40, clipped to 25 x 35.
    EXPECT_EQ(UnusableSpaceCells(board).size(), 7u * 7u);
    // Column 17 is just left of the box and 18 is its first column, so the pair fixes the edge
    // exactly. The clipped box covers x 18 to 24 and y 28 to 34.
    EXPECT_EQ(board.GetSpaceCell(17, 28)->m_UsableType, QXCellUsableType::Usable);
    EXPECT_EQ(board.GetSpaceCell(18, 28)->m_UsableType, QXCellUsableType::Unusable);
}

TEST(QX3MBoardTest, WarmBoardSetsUpStagesWithoutAllocating) {
    QX3MBoard board;
    // Stays outside the counted scope, because filling the pools is where allocation is expected.
    board.Initialize();
    std::size_t allocations = 0;
    {
        AllocationCounter counter;
        // Widths 8, 9 and 8 make the board grow and shrink between stages. With 7 rows it needs 63
        // tiles at most, within the 100 that are pooled.
        for (int stage = 0; stage < 3; ++stage) {
            board.SetupBoard(8 + stage % 2, 7, 7, 9);
            for (int snap = 15; snap >= 5; --snap) {
                // The grid grows as the snap size falls: 24 x 42 cells at 15, up to 72 x 128 =
                // 9216 at 5, still below the 12000 pooled cells.
                board.SetupSpace(720 / snap / 2, 1280 / snap / 2, snap);
                board.UpdateSpaceUsable(FakeCalculator{}, 2);
            }
        }
        // Read before the expectations run, so nothing the test framework allocates for them is
        // counted.
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(board.BlockCount(), 56);
}

TEST(QX3MBoardTest, TilesAreReusedStageAfterStage) {
    QX3MBoard board;
    board.Initialize();
    board.SetupBoard(3, 3, 7, 9);
    QX3MBlock* first = board.GetBlockById(4);
    first->m_Kind = QXBlockKindType::T_003;
    first->m_MoveCount = 9;
    board.SetupBoard(3, 3, 7, 9);
    // The second setup returns the same object for id 4, so a pointer kept from the last stage now
    // refers to a reset tile: its kind and move count are gone while its id stays.
    EXPECT_EQ(board.GetBlockById(4), first);
    EXPECT_EQ(first->m_Kind, QXBlockKindType::Unusable);
    EXPECT_EQ(first->m_MoveCount, 0);
    EXPECT_EQ(first->m_Id, 4);
}

} // namespace
