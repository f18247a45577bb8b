/*
 * Checks swipes, rotations and the solved test of the block process against a real board and a
 * render process that records what it is told to show. The fixture hands one shared board to the
 * finder, the render and the block process, and sizes it before touching cells or tiles, because
 * those exist only after setup. The swipe cases place tiles by hand, make a move, then compare
 * cells, tile coordinates or the space map with the expected layout. Recorded strings show which
 * moves reached the display, and refused moves must leave none.
 */
#include "puzzle/block/QXIngameBlockProcess.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/match/QXBlockMatchingFinder.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "tests/puzzle_command/RecordingRenderProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A 2 x 1 board (the right cell unusable only where a case says so) and a
// 6 x 6 space grid in which a tile covers 2 x 2 cells.
class BlockProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Board.Initialize();
        // Two cells give two tiles, ids 0 and 1. The third argument is the number of space cells a
        // tile spans per side.
        m_Board.SetupBoard(2, 1, 2, 4);
        m_Board.SetupSpace(6, 6, 10);
        for (int i = 0; i < 2; ++i) {
            m_Board.GetBoardCellByIndex(i)->m_UsableType = QXCellUsableType::Usable;
            m_Board.GetBlockById(i)->m_Kind = QXBlockKindType::T_003;
        }
        m_Finder.Initialize(&m_Board);
        m_Render.Initialize(&m_Board, nullptr, nullptr, nullptr, nullptr, nullptr, &m_Info, nullptr, nullptr,
                            nullptr, false);
        m_Blocks.Initialize(&m_Board, &m_Info, &m_Render, &m_Finder);
    }
    // Runs before the members are destroyed, so the render is released while the board it was
    // given still exists.
    void TearDown() override { m_Render.Release(); }

    void PutOnBoard(int id, int x) {
        QXInGameUtil::PutTileInCell(m_Board.GetBoardCell(x, 0), m_Board.GetBlockById(id), m_Board);
    }
    void PutInSpace(int id, int x, int y) {
        QXInGameUtil::PutTileInCell(m_Board.GetSpaceCell(x, y), m_Board.GetBlockById(id), m_Board);
    }
    // The space grid row by row, '.' for a free cell, else the tile id.
    std::string SpaceMap() const {
        std::string map;
        for (int y = 0; y < m_Board.m_SpaceHeight; ++y) {
            for (int x = 0; x < m_Board.m_SpaceWidth; ++x) {
                const int id = m_Board.GetSpaceCell(x, y)->m_BlockId;
                // Adding the id to '0' gives one digit for ids 0 to 9 only, which is enough for
                // the two tiles here.
                map += id < 0 ? '.' : static_cast<char>('0' + id);
            }
            map += '\n';
        }
        return map;
    }

    QX3MBoard m_Board;
    QXIngameInfoData m_Info;
    QXBlockMatchingFinder m_Finder;
    RecordingRenderProcess m_Render;
    QXIngameBlockProcess m_Blocks;
};

TEST_F(BlockProcessTest, SwipeOntoAnOccupiedBoardCellExchangesTheTwoTiles) {
    PutOnBoard(0, 0);
    PutOnBoard(1, 1);

    ASSERT_TRUE(m_Blocks.SwipeBlock(QXCellRegionType::Board, 0, 0, QXCellRegionType::Board, 1, 0));

    // The link is kept on both sides: the cell stores the tile id and the tile stores its cell. An
    // exchange has to update all four values, or later lookups by cell and by tile would disagree.
    EXPECT_EQ(m_Board.GetBoardCell(0, 0)->m_BlockId, 1);
    EXPECT_EQ(m_Board.GetBoardCell(1, 0)->m_BlockId, 0);
    EXPECT_EQ(m_Board.GetBlockById(0)->m_Cell, (QXCoordinate{1, 0}));
    EXPECT_EQ(m_Board.GetBlockById(1)->m_Cell, (QXCoordinate{0, 0}));
    EXPECT_EQ(m_Board.GetBlockById(1)->m_Region, QXCellRegionType::Board);
    // The moved tile comes first in the record, the displaced one second.
    EXPECT_EQ(m_Render.m_Pushed, (std::vector<std::string>{"swipe 0 1"}));
    EXPECT_TRUE(m_Render.IsBusy()) << "the move is being shown";
}

TEST_F(BlockProcessTest, SwipeFromTheSpaceOntoTheBoardSendsTheDisplacedTileToTheScatterCell) {
    PutOnBoard(0, 0);
    PutInSpace(1, 2, 2);

    ASSERT_TRUE(m_Blocks.SwipeBlock(QXCellRegionType::Space, 2, 2, QXCellRegionType::Board, 0, 0));

    // Tile 1 takes the board cell and tile 0 lands with its anchor at (2, 2), the space cell tile
    // 1 has just left. The map shows its full 2 x 2 footprint there, with no cell still holding id
    // 1.
    EXPECT_EQ(m_Board.GetBoardCell(0, 0)->m_BlockId, 1);
    EXPECT_EQ(m_Board.GetBlockById(0)->m_Region, QXCellRegionType::Space);
    EXPECT_EQ(m_Board.GetBlockById(0)->m_Cell, (QXCoordinate{2, 2}));
    EXPECT_EQ(SpaceMap(), "......\n......\n..00..\n..00..\n......\n......\n");
    EXPECT_EQ(m_Render.m_Pushed, (std::vector<std::string>{"swipe 1 0"}));
}

TEST_F(BlockProcessTest, RefusedSwipesChangeNothing) {
    PutOnBoard(0, 0);
    PutInSpace(1, 0, 0);
    m_Board.GetSpaceCell(5, 5)->m_UsableType = QXCellUsableType::Unusable;
    // Taken after the tile is placed, so each refused swipe can be compared with the whole grid
    // and not just with the cells it names.
    const std::string spaceBefore = SpaceMap();
    struct Case {
        const char* name;
        QXCellRegionType fromRegion;
        int fromX, fromY;
        QXCellRegionType toRegion;
        int toX, toY;
    };
    // Each row breaks one end of the move: board cell (1, 0) holds no tile, x = 2 is past a board
    // of width 2, and x = 6 is past a space of width 6.
    const std::vector<Case> cases = {
        {"empty source", QXCellRegionType::Board, 1, 0, QXCellRegionType::Space, 3, 3},
        {"source outside the grid", QXCellRegionType::Board, 2, 0, QXCellRegionType::Board, 1, 0},
        {"destination outside the grid", QXCellRegionType::Board, 0, 0, QXCellRegionType::Space, 6, 0},
        {"unusable destination", QXCellRegionType::Board, 0, 0, QXCellRegionType::Space, 5, 5},
        {"region None", QXCellRegionType::None, 0, 0, QXCellRegionType::Board, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(m_Blocks.SwipeBlock(c.fromRegion, c.fromX, c.fromY, c.toRegion, c.toX, c.toY));
        EXPECT_EQ(m_Board.GetBoardCell(0, 0)->m_BlockId, 0);
        EXPECT_EQ(m_Board.GetBlockById(0)->m_Region, QXCellRegionType::Board);
        EXPECT_EQ(SpaceMap(), spaceBefore);
    }

    // The tile still sits in the cell and the destination (1, 0) is usable and free, so the
    // refusal comes from the source cell being unusable.
    m_Board.GetBoardCell(0, 0)->m_UsableType = QXCellUsableType::Unusable;
    EXPECT_FALSE(m_Blocks.SwipeBlock(QXCellRegionType::Board, 0, 0, QXCellRegionType::Board, 1, 0));
    EXPECT_EQ(m_Board.GetBoardCell(0, 0)->m_BlockId, 0);
    // Covers the refusals above as well, since the record is not emptied between cases.
    EXPECT_TRUE(m_Render.m_Pushed.empty());
    EXPECT_FALSE(m_Render.IsBusy());
}

TEST_F(BlockProcessTest, ASpaceTileMayMoveOntoPartOfItsOwnFootprint) {
    PutInSpace(0, 1, 1);

    // The footprint goes from columns 1-2 to columns 2-3. Column 2 is still held by tile 0 itself,
    // which must not count as a collision.
    ASSERT_TRUE(m_Blocks.SwipeBlock(QXCellRegionType::Space, 1, 1, QXCellRegionType::Space, 2, 1));

    EXPECT_EQ(SpaceMap(), "......\n..00..\n..00..\n......\n......\n......\n");
    EXPECT_EQ(m_Board.GetBlockById(0)->m_Cell, (QXCoordinate{2, 1}));
    // The dash stands where a displaced tile's id would be, as nothing was pushed aside.
    EXPECT_EQ(m_Render.m_Pushed, (std::vector<std::string>{"swipe 0 -"}));
}

TEST_F(BlockProcessTest, ATilePickedUpByAnyCellOfItsFootprintLeavesNoCellBehind) {
    PutInSpace(0, 0, 0);
    PutInSpace(1, 2, 0);

    // (1, 1) is the lower right cell of tile 0, not its anchor.
    ASSERT_TRUE(m_Blocks.SwipeBlock(QXCellRegionType::Space, 1, 1, QXCellRegionType::Space, 3, 3));

    // The anchor goes to the destination cell itself, whichever cell was grabbed: the tile fills
    // (3, 3) to (4, 4) and is not shifted by the grab offset. All four old cells are free and tile
    // 1 is untouched.
    EXPECT_EQ(SpaceMap(), "..11..\n..11..\n......\n...00.\n...00.\n......\n");
}

TEST_F(BlockProcessTest, RotationTurnsTheTileAndRefusesAnUnknownTile) {
    QX3MBlock* tile = m_Board.GetBlockById(1);

    EXPECT_TRUE(m_Blocks.RotateBlock(1, QXBlockRotateDirType::CW));
    EXPECT_EQ(tile->m_Rotation, QXBlockRotateType::CW_90);
    // The first turn back gives CW_0, the second wraps below it to CW_270.
    EXPECT_TRUE(m_Blocks.RotateBlock(1, QXBlockRotateDirType::CCW));
    EXPECT_TRUE(m_Blocks.RotateBlock(1, QXBlockRotateDirType::CCW));
    EXPECT_EQ(tile->m_Rotation, QXBlockRotateType::CW_270);
    // An unknown direction for a known tile still returns true and is still shown, but leaves the
    // rotation as it was. That is why the record below ends with r3 twice.
    EXPECT_TRUE(m_Blocks.RotateBlock(1, static_cast<QXBlockRotateDirType>(7)));
    EXPECT_EQ(tile->m_Rotation, QXBlockRotateType::CW_270);

    // Only ids 0 and 1 exist, so -1 and 2 fall just outside on either side, and neither adds to
    // the record.
    EXPECT_FALSE(m_Blocks.RotateBlock(-1, QXBlockRotateDirType::CW));
    EXPECT_FALSE(m_Blocks.RotateBlock(2, QXBlockRotateDirType::CW));
    EXPECT_EQ(m_Render.m_Pushed,
              (std::vector<std::string>{"rotate 1 r1", "rotate 1 r0", "rotate 1 r3", "rotate 1 r3"}));
}

TEST_F(BlockProcessTest, TheSolvedTestIsTheMatchingFinders) {
    // Both usable cells are still empty, which is enough to make the board unsolved.
    EXPECT_FALSE(m_Blocks.IsBoardSolved());
    // Blank tiles agree with everything around them once both cells are filled.
    PutOnBoard(0, 0);
    PutOnBoard(1, 1);
    EXPECT_EQ(m_Blocks.IsBoardSolved(), m_Finder.IsBoardSolved());
    EXPECT_TRUE(m_Blocks.IsBoardSolved());
}

} // namespace
