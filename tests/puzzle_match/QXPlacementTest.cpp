/*
 * Checks that putting a tile down and taking it away keeps both sides of the link in step: the
 * tile's region and coordinate, and the tile id stored in the cells. In the space grid a tile
 * marks a whole square of cells, on the board a single one, and null arguments change one side
 * alone.
 */
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/match/QXInGameUtil.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// Only the space grid is searched, so a tile on the board gives an empty set. Passing -1 collects
// the cells without a tile.
std::set<std::pair<int, int>> CellsHolding(const QX3MBoard& board, int id) {
    std::set<std::pair<int, int>> cells;
    for (int i = 0; i < board.SpaceCellCount(); ++i) {
        const QX3MCell* cell = board.GetSpaceCellByIndex(i);
        if (cell->m_BlockId == id) {
            cells.insert({cell->m_Coord.x, cell->m_Coord.y});
        }
    }
    return cells;
}

// The upper bounds are exclusive: Square(10, 10, 17, 17) holds 7 x 7 = 49 cells.
std::set<std::pair<int, int>> Square(int x0, int y0, int x1, int y1) {
    std::set<std::pair<int, int>> cells;
    for (int x = x0; x < x1; ++x) {
        for (int y = y0; y < y1; ++y) {
            cells.insert({x, y});
        }
    }
    return cells;
}

class QXPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Board.Initialize();
        // The 7 is the side of a tile's footprint in space cells, on which the expected squares
        // below rest.
        m_Board.SetupBoard(2, 2, 7, 9);
        m_Board.SetupSpace(20, 20, 15);
        m_Tile = m_Board.GetBlockById(3);
    }
    QX3MBoard m_Board;
    QX3MBlock* m_Tile = nullptr;
};

TEST_F(QXPlacementTest, SpaceTileCoversItsFootprintAndLeavesIt) {
    QX3MCell* anchor = m_Board.GetSpaceCell(10, 10);
    // Must be set before the tile is placed: an unusable cell inside the footprint is skipped,
    // which leaves 49 - 1 = 48 cells.
    m_Board.GetSpaceCell(12, 13)->m_UsableType = QXCellUsableType::Unusable;
    QXInGameUtil::PutTileInCell(anchor, m_Tile, m_Board);
    EXPECT_EQ(m_Tile->m_Region, QXCellRegionType::Space);
    EXPECT_EQ(m_Tile->m_Cell, QXCoordinate(10, 10));
    auto expected = Square(10, 10, 17, 17);
    expected.erase({12, 13});
    EXPECT_EQ(CellsHolding(m_Board, 3), expected);

    QXInGameUtil::RemoveTileFromCell(anchor, m_Tile, m_Board);
    EXPECT_TRUE(CellsHolding(m_Board, 3).empty());
    EXPECT_EQ(m_Tile->m_Region, QXCellRegionType::None);
    EXPECT_EQ(m_Tile->m_Cell, QXCoordinate(-1, -1));
    // All 20 x 20 cells are free again, so removal left no part of the footprint behind.
    EXPECT_EQ(CellsHolding(m_Board, -1).size(), 400u);
}

TEST_F(QXPlacementTest, FootprintAtTheGridEdgeIsClipped) {
    // The full footprint would span columns 16 to 22 and rows 18 to 24. The grid ends at 19, so 4
    // x 2 = 8 cells remain.
    QXInGameUtil::PutTileInCell(m_Board.GetSpaceCell(16, 18), m_Tile, m_Board);
    EXPECT_EQ(CellsHolding(m_Board, 3), Square(16, 18, 20, 20));
}

TEST_F(QXPlacementTest, BoardTileTakesOneCell) {
    QX3MCell* cell = m_Board.GetBoardCell(1, 0);
    QXInGameUtil::PutTileInCell(cell, m_Tile, m_Board);
    EXPECT_EQ(cell->m_BlockId, 3);
    EXPECT_EQ(m_Tile->m_Region, QXCellRegionType::Board);
    EXPECT_EQ(m_Tile->m_Cell, QXCoordinate(1, 0));
    EXPECT_EQ(m_Board.GetBlockAt(QXCellRegionType::Board, 1, 0), m_Tile);
    EXPECT_TRUE(CellsHolding(m_Board, 3).empty());

    QXInGameUtil::RemoveTileFromCell(cell, m_Tile, m_Board);
    EXPECT_FALSE(cell->HasBlock());
    EXPECT_EQ(m_Tile->m_Region, QXCellRegionType::None);
}

TEST_F(QXPlacementTest, MissingCellOrTileChangesOnlyWhatIsThere) {
    QXInGameUtil::PutTileInCell(nullptr, m_Tile, m_Board);
    EXPECT_EQ(m_Tile->m_Region, QXCellRegionType::None);
    QX3MCell* cell = m_Board.GetSpaceCell(2, 2);
    QXInGameUtil::PutTileInCell(cell, nullptr, m_Board);
    EXPECT_FALSE(cell->HasBlock());

    QXInGameUtil::PutTileInCell(cell, m_Tile, m_Board);
    // Without a cell the tile's own side is reset, but its 49 space cells still name it. A caller
    // that wants both sides in step has to pass both arguments.
    QXInGameUtil::RemoveTileFromCell(nullptr, m_Tile, m_Board);
    EXPECT_EQ(m_Tile->m_Region, QXCellRegionType::None) << "the tile is detached without a cell";
    EXPECT_EQ(CellsHolding(m_Board, 3).size(), 49u);

    // Without a tile only the given cell is cleared, even in the space grid.
    QXInGameUtil::RemoveTileFromCell(cell, nullptr, m_Board);
    EXPECT_EQ(CellsHolding(m_Board, 3).size(), 48u);
    EXPECT_FALSE(cell->HasBlock());
}

} // namespace
