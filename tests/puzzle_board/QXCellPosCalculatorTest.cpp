/*
 * Pins the conversions between board cells, space cells and local points, and the searches that
 * pick the cell a dropped tile goes to. The local origin is the middle of both grids, with y
 * growing upwards while rows count downwards. The calculator works on sizes that Refresh copies
 * from the board, so a board with new sizes needs another Refresh before it is queried. Usable
 * flags and placed tiles are read from the board's own cells and take effect without one.
 */
#include "puzzle/board/QXCellPosCalculator.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/match/QXInGameUtil.h"

#include <gtest/gtest.h>

namespace {

using Dir = QXCellPosDirType;

// A 5 x 5 board with 9 space cells to a board cell, on a 49 x 85 space grid of
// 15 units: the cells are 135 units wide and a tile in the space covers 7 x 7.
class QXCellPosCalculatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Board.Initialize();
        m_Board.SetupBoard(5, 5, 7, 9);
        m_Board.SetupSpace(49, 85, 15);
        // Board cells are opened by hand. Space cells are taken as SetupSpace leaves them, and the
        // fit test relies on those being usable.
        for (int i = 0; i < m_Board.BoardCellCount(); ++i) {
            m_Board.GetBoardCellByIndex(i)->m_UsableType = QXCellUsableType::Usable;
        }
        m_Calculator.Initialize(nullptr, &m_Board, nullptr);
        m_Calculator.Refresh();
    }

    // Puts tile `id` into the space grid with its footprint anchored at (x, y).
    void PlaceInSpace(int id, int x, int y) {
        // The anchor is the top left cell of the footprint, so a tile put at (10, 10) covers the
        // cells up to (16, 16).
        QXInGameUtil::PutTileInCell(m_Board.GetSpaceCell(x, y), m_Board.GetBlockById(id), m_Board);
    }

    // Declared before the calculator, which is given a pointer to it. Members are destroyed in
    // reverse order, so the board outlives its user.
    QX3MBoard m_Board;
    QXCellPosCalculator m_Calculator;
};

TEST_F(QXCellPosCalculatorTest, RefreshCopiesTheBoardGeometry) {
    EXPECT_EQ(m_Calculator.m_BoardWidth, 5);
    // Nine space cells of 15 units make 135.
    EXPECT_EQ(m_Calculator.GetBoardCellWidth(), 135);
    EXPECT_EQ(m_Calculator.GetBoardCellHeight(), 135);
    EXPECT_EQ(m_Calculator.m_SpaceWidth, 49);
    EXPECT_EQ(m_Calculator.m_SpaceHeight, 85);
    EXPECT_EQ(m_Calculator.m_SpaceCellWidth, 15);
    EXPECT_EQ(m_Calculator.GetBoardCellSize(), 135);
    // A tile spans 7 cells in the space and 9 on the board, hence 105 / 135 units.
    EXPECT_FLOAT_EQ(m_Calculator.GetSpaceToBoardScale(), 7.0f / 9.0f);

    // Without a board Refresh reports false and the sizes stay 0. The searches then return null,
    // so callers need no separate check for an unbound calculator.
    QXCellPosCalculator unbound;
    EXPECT_FALSE(unbound.Refresh());
    EXPECT_EQ(unbound.GetBoardCellSize(), 0);
    EXPECT_EQ(unbound.GetSpaceToBoardScale(), 0.0f);
    EXPECT_EQ(unbound.FindBoardCellAt(0, 0, 0), nullptr);
    EXPECT_EQ(unbound.FindNearestSpaceCell(0, QXCellRegionType::Space, 0, 0, 0, 30), nullptr);
}

TEST_F(QXCellPosCalculatorTest, CellsToLocalPositions) {
    // Column 2 of 5 is the middle one, so column 0 lies at (0 - 2) * 135 = -270. The top left
    // corner is another 67.5 units out, at -337.5.
    EXPECT_EQ(m_Calculator.BoardCellToLocal(0, 0), glm::vec2(-270, 270));
    EXPECT_EQ(m_Calculator.BoardCellToLocal(4, 4), glm::vec2(270, -270));
    EXPECT_EQ(m_Calculator.BoardCellToLocal(2, 2), glm::vec2(0, 0));
    EXPECT_EQ(m_Calculator.BoardCellToLocalTopLeft(0, 0), glm::vec2(-337.5f, 337.5f));
    // Column 24 and row 42 are the middle of the space, which puts cell (0, 0) at -24 * 15 = -360
    // and 42 * 15 = 630. With the flag set the result is the middle of the 7 x 7 footprint
    // anchored there, three cells or 45 units further in.
    EXPECT_EQ(m_Calculator.SpaceCellToLocal(0, 0, false), glm::vec2(-360, 630));
    EXPECT_EQ(m_Calculator.SpaceCellToLocal(0, 0, true), glm::vec2(-315, 585));
    // The board's left edge is at -337.5 and that of the space at -367.5. The 30 units between
    // them are 2 columns, and the 300 units between the top edges are 20 rows.
    EXPECT_EQ(m_Calculator.BoardCellToSpaceCoord(0, 0), QXCoordinate(2, 20));
    EXPECT_EQ(m_Calculator.BoardCellToSpaceCoord(4, 4), QXCoordinate(38, 56));
    EXPECT_FLOAT_EQ(m_Calculator.LocalXToBoardColumn(270), 4.0f);
    EXPECT_FLOAT_EQ(m_Calculator.LocalYToBoardRow(-270), 4.0f);
    // Whole numbers stand for cell centres, so the outer corner of cell (0, 0) is half a cell
    // before zero.
    EXPECT_EQ(m_Calculator.LocalToBoardCoord(-337.5f, 337.5f), glm::vec2(-0.5f, -0.5f));
}

// The second half fixes the rounding of ties. For x = -322.5 the column is (-322.5 + 360) / 15 =
// 2.5, which goes to 2, and row 6.5 goes to 6, while 3.5 goes to 4. Rounding halves away from
// zero, as std::round does, would give 3 and 7 for the first point.
TEST_F(QXCellPosCalculatorTest, LocalToSpaceCoordInvertsEveryCellAndRoundsHalvesToEven) {
    for (int x = 0; x < 49; ++x) {
        for (int y = 0; y < 85; ++y) {
            const glm::vec2 centre = m_Calculator.SpaceCellToLocal(x, y, false);
            ASSERT_EQ(m_Calculator.LocalToSpaceCoord(centre.x, centre.y), QXCoordinate(x, y));
        }
    }
    // Halfway between the centres of columns 2 and 3 (-330 and -315), rows 6 and 7.
    EXPECT_EQ(m_Calculator.LocalToSpaceCoord(-322.5f, 630.0f - 6.5f * 15.0f), QXCoordinate(2, 6));
    // Halfway between columns 3 and 4.
    EXPECT_EQ(m_Calculator.LocalToSpaceCoord(-307.5f, 630.0f), QXCoordinate(4, 0));
}

TEST_F(QXCellPosCalculatorTest, RectanglesUseWholeHalfSizes) {
    // Half of 135 is taken as 67, so the sides lie at -270 - 67 = -337 and -270 + 67 = -203, and
    // the rectangle is 134 units wide. The last argument moves each side outwards, so 2 turns -337
    // into -339.
    const auto rect = m_Calculator.GetBoardCellRect(0, 0, 0.0f);
    EXPECT_EQ(rect.left, -337.0f);
    EXPECT_EQ(rect.right, -203.0f);
    EXPECT_EQ(rect.top, 337.0f);
    EXPECT_EQ(rect.bottom, 203.0f);
    const auto wide = m_Calculator.GetBoardCellRect(0, 0, 2.0f);
    EXPECT_EQ(wide.left, -339.0f);
    EXPECT_EQ(wide.bottom, 201.0f);
    const auto around = m_Calculator.GetRectAround(10.0f, 20.0f, 1.0f);
    // The same half size applies around a free point: 10 + 67 + 1 = 78 and 20 + 67 + 1 = 88.
    EXPECT_EQ(around.right, 78.0f);
    EXPECT_EQ(around.top, 88.0f);

    // The offset is 67 for a board cell and 15 / 2 = 7 for a space cell. Right and Top add it and
    // Left and Bottom subtract it, since y grows upwards. MaxCount is no side and leaves the
    // position as it is.
    const struct {
        Dir side;
        float board, space;
    } edges[] = {
        {Dir::Left, 33.0f, 93.0f},   {Dir::Right, 167.0f, 107.0f},    {Dir::Top, 167.0f, 107.0f},
        {Dir::Bottom, 33.0f, 93.0f}, {Dir::MaxCount, 100.0f, 100.0f},
    };
    for (const auto& e : edges) {
        EXPECT_EQ(m_Calculator.GetBoardCellEdge(100.0f, e.side), e.board) << static_cast<int>(e.side);
        EXPECT_EQ(m_Calculator.GetSpaceCellEdge(100.0f, e.side), e.space) << static_cast<int>(e.side);
    }
}

TEST_F(QXCellPosCalculatorTest, BoardCellUnderAPoint) {
    const struct {
        float px, py;
        int x, y;
    } hits[] = {
        {-270, 270, 0, 0}, {0, 0, 2, 2},      {270, -270, 4, 4},
        {-337, 337, 0, 0}, {-203, 203, 0, 0}, {-202, 270, 1, 0},
    };
    for (const auto& h : hits) {
        // The third argument does not widen the cells: with 99 the point (-202, 270) still belongs
        // to cell 1 and not to cell 0, which ends at -203.
        const QX3MCell* cell = m_Calculator.FindBoardCellAt(h.px, h.py, 99.0f);
        ASSERT_NE(cell, nullptr) << h.px << "," << h.py;
        EXPECT_EQ(cell->m_Coord, QXCoordinate(h.x, h.y)) << h.px << "," << h.py;
    }
    // 135 is odd: cell 0 ends at -203 and cell 1 starts at -202, leaving a gap.
    const std::pair<float, float> misses[] = {{-202.5f, 270}, {-338, 270}, {0, 400}, {1e9f, 0}};
    // The other points lie one unit left of the board, above its top edge at 337, and so far out
    // that the search must give null instead of a border cell.
    for (const auto& [px, py] : misses) {
        EXPECT_EQ(m_Calculator.FindBoardCellAt(px, py, 0), nullptr) << px << "," << py;
    }
    m_Board.GetBoardCell(2, 2)->m_UsableType = QXCellUsableType::Unusable;
    EXPECT_EQ(m_Calculator.FindBoardCellAt(0, 0, 0), nullptr) << "a hole takes no tile";
}

TEST_F(QXCellPosCalculatorTest, EvenCellsShareTheirBorderWithTheLowerXWinning) {
    // SetupBoard builds a new grid, so the two cells under test are opened again. Ten space cells
    // of 14 units make a board cell of 140, whose half is exactly 70. The centres at -70 and 70
    // then both reach x = 0, and the cell with the lower x is returned.
    m_Board.SetupBoard(2, 2, 7, 10);
    m_Board.GetBoardCell(0, 0)->m_UsableType = QXCellUsableType::Usable;
    m_Board.GetBoardCell(1, 0)->m_UsableType = QXCellUsableType::Usable;
    m_Board.SetSnapSize(14);
    m_Calculator.Refresh();
    ASSERT_EQ(m_Calculator.GetBoardCellWidth(), 140);
    const QX3MCell* border = m_Calculator.FindBoardCellAt(0.0f, 70.0f, 0.0f);
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->m_Coord, QXCoordinate(0, 0));
}

TEST_F(QXCellPosCalculatorTest, TilesFitOnlyOnFreeUsableFootprints) {
    PlaceInSpace(3, 10, 10);
    // Anchors (42, 0) and (0, 78) are the last that fit, as 42 + 7 = 49 and 78 + 7 = 85. Tile 3
    // covers 10 to 16 both ways: (16, 16) still shares one cell with it and (17, 17) none. Passing
    // id 3 makes the tile's own cells count as free.
    const struct {
        int x, y, id;
        bool fits;
    } cases[] = {
        {0, 0, -1, true},    {42, 78, -1, true}, {43, 0, -1, false}, {0, 79, -1, false},
        {10, 10, -1, false}, {10, 10, 3, true},  {16, 16, 4, false}, {17, 17, -1, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_Calculator.CanPlaceTile(m_Board.GetSpaceCell(c.x, c.y), c.id), c.fits)
            << c.x << "," << c.y << " tile " << c.id;
    }
    // A single closed cell inside the footprint, here in its last row, is enough to refuse the
    // anchor.
    m_Board.GetSpaceCell(5, 6)->m_UsableType = QXCellUsableType::Unusable;
    EXPECT_FALSE(m_Calculator.CanPlaceTile(m_Board.GetSpaceCell(0, 0), -1));
    EXPECT_FALSE(m_Calculator.CanPlaceTile(nullptr, -1));
    // The square reaches six cells past the anchor: 16 - 10 = 6 is inside and 17 - 10 = 7 is not.
    // Coordinates before the anchor are outside.
    EXPECT_TRUE(m_Calculator.IsInTileSquare({10, 10}, {16, 16}));
    EXPECT_FALSE(m_Calculator.IsInTileSquare({10, 10}, {17, 10}));
    EXPECT_FALSE(m_Calculator.IsInTileSquare({10, 10}, {9, 12}));
}

TEST_F(QXCellPosCalculatorTest, NearestSpaceCellIsTheClosestFreeFootprint) {
    // The search is given the middle of the dragged footprint but answers with its anchor cell,
    // hence the true here.
    const glm::vec2 at = m_Calculator.SpaceCellToLocal(20, 5, true);
    const QX3MCell* free = m_Calculator.FindNearestSpaceCell(0, QXCellRegionType::Board, at.x, at.y, 0, 30);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->m_Coord, QXCoordinate(20, 5));

    // Tile 3 lies there now: the nearest free footprint is beside it.
    PlaceInSpace(3, 20, 5);
    // Free anchors start 7 columns or 105 units to either side. Row 5 lies 10 units below this
    // point and row 4 only 5 units above it. Going below the tile would cost 105 + 10 units, and
    // there is no room for a footprint above it.
    const QX3MCell* beside =
        m_Calculator.FindNearestSpaceCell(0, QXCellRegionType::Board, at.x, at.y + 10, 0, 30);
    ASSERT_NE(beside, nullptr);
    // Left and right of it lie equally near, one row up as the point is 10 above
    // the middle; x runs outer and ties keep the first.
    EXPECT_EQ(beside->m_Coord, QXCoordinate(13, 4));
    EXPECT_FALSE(beside->HasBlock());

    // The tile itself may go back where it lies.
    const QX3MCell* own = m_Calculator.FindNearestSpaceCell(3, QXCellRegionType::Space, at.x, at.y, 0, 30);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->m_Coord, QXCoordinate(20, 5));

    // A last argument of 0 finds nothing, although 30 reaches a free neighbour from almost the
    // same point. Far off the grid the answer is null too.
    EXPECT_EQ(m_Calculator.FindNearestSpaceCell(0, QXCellRegionType::Board, at.x, at.y, 0, 0), nullptr);
    EXPECT_EQ(m_Calculator.FindNearestSpaceCell(0, QXCellRegionType::Board, 1e6f, 1e6f, 0, 30), nullptr);
}

TEST_F(QXCellPosCalculatorTest, ATileFromTheSpaceMaySwapWithOneItOverlapsButOneFromTheBoardMayNot) {
    // Everything around is closed but the footprint of tile 3.
    for (int i = 0; i < m_Board.SpaceCellCount(); ++i) {
        m_Board.GetSpaceCellByIndex(i)->m_UsableType = QXCellUsableType::Unusable;
    }
    // Opens exactly one footprint of 7 x 7 cells. Once tile 3 fills it, no free place is left for
    // another tile.
    for (int x = 20; x < 27; ++x) {
        for (int y = 5; y < 12; ++y) {
            m_Board.GetSpaceCell(x, y)->m_UsableType = QXCellUsableType::Usable;
        }
    }
    PlaceInSpace(3, 20, 5);
    // The footprint anchored at (22, 7) shares 5 x 5 cells with tile 3. With no free place, the
    // source region decides between the overlapped tile's anchor and null.
    const glm::vec2 near = m_Calculator.SpaceCellToLocal(22, 7, true);
    const QX3MCell* swap =
        m_Calculator.FindNearestSpaceCell(0, QXCellRegionType::Space, near.x, near.y, 0, 30);
    ASSERT_NE(swap, nullptr);
    EXPECT_EQ(swap->m_Coord, QXCoordinate(20, 5)) << "the anchor of the overlapped tile";
    EXPECT_EQ(m_Calculator.FindNearestSpaceCell(0, QXCellRegionType::Board, near.x, near.y, 0, 30), nullptr);
}

} // namespace
