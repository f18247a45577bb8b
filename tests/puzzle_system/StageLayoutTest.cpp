/*
 * Checks how a stage's tiles are set up, scattered around the board and put back from a saved
 * record, on small boards whose free cells can be worked out by hand. The fixture wires a board, a
 * generator and a cell calculator to one layout; Setup builds the board, seeds the generator and
 * only then creates the tiles. ScatterTiles tries a single snap size, while Scatter goes on to
 * smaller ones until every tile fits. RestoreTest starts from a scattered board and applies one
 * good record and many faulty ones.
 */
#include "puzzle/system/QXIngameStageLayout.h"

#include "HandScatter.h"

#include "engine/core/Screen.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "puzzle/random/QXRandom.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "puzzle/save/QXStageSaveData.h"
#include "puzzle/stage/setting/QXIngameSettingBlockInfo.h"
#include "ui/screen/QXSafeRect.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

namespace {

// The default rotation is not the zero one, so a tile whose stored rotation got lost would show up
// in the checks.
QXIngameSettingBlockInfo Entry(int x, int y, QXBlockKindType kind, bool isStatic = false,
                               bool isRandomRotate = false,
                               QXBlockRotateType rotation = QXBlockRotateType::CW_180) {
    QXIngameSettingBlockInfo entry;
    entry.Set(x, y, kind, rotation, isStatic, isRandomRotate);
    return entry;
}

// A board, its generator and its geometry on a 720 x 1280 screen without notch,
// banner or bottom bar, so that the closed space cells can be worked out by hand.
class StageLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen size and the banner offset are global, so both are set for each test and no
        // earlier test can shift the geometry.
        eng::Screen::SetSize(720, 1280);
        QXSafeRect::BannerOffset = 0;
        m_Board.Initialize();
        m_Calculator.Initialize(nullptr, &m_Board, nullptr);
        m_Layout.Bind(&m_Board, &m_Random, &m_Calculator);
    }

    // The seed must be set before SetupTiles, which draws the random rotations; the scatter later
    // continues the same sequence. Calling Setup again starts over on the same board, which the
    // loop over seeds relies on.
    void Setup(int width, int height, int spaceSnapCount, int boardSnapCount,
               const std::vector<QXIngameSettingBlockInfo>& entries, int seed) {
        ASSERT_TRUE(m_Board.SetupBoard(width, height, spaceSnapCount, boardSnapCount));
        m_Random.SetSeed(seed);
        m_Layout.SetupTiles(entries);
    }

    // Only tiles lying in the space region count, in board order. Tiles on the board or without a
    // region are left out, so the result can be shorter than the tile list.
    std::vector<QXCoordinate> SpaceAnchors() const {
        std::vector<QXCoordinate> anchors;
        for (int i = 0; i < m_Board.BlockCount(); ++i) {
            const QX3MBlock* tile = m_Board.GetBlockByIndex(i);
            if (tile->m_Region == QXCellRegionType::Space) {
                anchors.push_back(tile->m_Cell);
            }
        }
        return anchors;
    }

    QX3MBoard m_Board;
    QXRandom m_Random;
    QXCellPosCalculator m_Calculator;
    QXIngameStageLayout m_Layout;
};

// The board footprint along one axis is its cell count times boardSnapCount. Columns and rows are
// the content size divided by the snap size, raised by one where the parity differs from the
// footprint's.
struct ParityCase {
    int boardWidth;
    int boardHeight;
    int boardSnapCount;
    int snapSize;
    int contentWidth;
    int contentHeight;
    int columns;
    int rows;
};

class SpaceGridParityTest : public StageLayoutTest, public ::testing::WithParamInterface<ParityCase> {};

// With equal parity the board can sit centred on whole cells: 49 columns around a footprint of 45
// leave 2 on either side, while 48 would leave one and a half.
TEST_P(SpaceGridParityTest, TheSpaceGridTakesTheParityOfTheBoardFootprint) {
    const ParityCase& c = GetParam();
    ASSERT_TRUE(m_Board.SetupBoard(c.boardWidth, c.boardHeight, 7, c.boardSnapCount));
    // SetSpaceGrid takes no board size, so the board has to be set up first for its footprint to
    // count.
    m_Layout.SetSpaceGrid(c.snapSize, c.contentWidth, c.contentHeight);
    EXPECT_EQ(m_Board.m_SpaceWidth, c.columns);
    EXPECT_EQ(m_Board.m_SpaceHeight, c.rows);
    EXPECT_EQ(m_Board.m_SnapSize, c.snapSize);
}

// In the last row both axes are raised: 720 / 31 = 23 becomes 24 and 1280 / 31 = 41 becomes 42.
// The grid is then 24 x 31 = 744 units wide, so its outer columns reach past the screen.
INSTANTIATE_TEST_SUITE_P(Cases, SpaceGridParityTest,
                         ::testing::Values(
                             // 5 x 9 = 45 is odd: 719 / 15 = 47 stays, 720 / 15 = 48 becomes 49; 4 x 9 = 36
                             // is even: 1280 / 15 = 85 becomes 86.
                             ParityCase{5, 4, 9, 15, 719, 1280, 47, 86},
                             ParityCase{5, 4, 9, 15, 720, 1280, 49, 86},
                             ParityCase{5, 5, 9, 15, 720, 1279, 49, 85},
                             // An even board snap count makes every footprint even.
                             ParityCase{3, 3, 8, 30, 720, 1280, 24, 42},
                             ParityCase{3, 3, 8, 31, 720, 1280, 24, 42}));

// The board is one cell high, so boardWidth is also the number of tiles.
struct ScatterCase {
    const char* name;
    int boardWidth;
    // Anchors (x outer, y inner) of the first ring where a 2 x 2 tile fits.
    std::vector<QXCoordinate> firstRing;
};

class HandWorkedScatterTest : public StageLayoutTest, public ::testing::WithParamInterface<ScatterCase> {};

// Snap size 100 on 720 x 1280 gives 7 (or 8) x 12 space cells, 13 rows for the
// odd footprint. Rows 0 and 12 reach past the screen's top and bottom; with 8
// columns so do columns 0 and 7. Board cells are 3 space cells wide, centred.
TEST_P(HandWorkedScatterTest, TilesLandOnTheShuffledFirstRingLastTileFirst) {
    const ScatterCase& c = GetParam();
    // Every cell gets a movable tile without random rotation. The generator is thus still at its
    // seed when the scatter starts, and HandScatter can begin from the same seed.
    std::vector<QXIngameSettingBlockInfo> entries;
    for (int x = 0; x < c.boardWidth; ++x) {
        entries.push_back(Entry(x, 0, QXBlockKindType::T_003));
    }
    for (int seed : {1, 2, 977}) {
        Setup(c.boardWidth, 1, 2, 3, entries, seed);
        ASSERT_TRUE(m_Layout.ScatterTiles(100, 720, 1280, 0));
        // The result is indexed by tile id, whatever order the tiles were placed in.
        const std::vector<QXCoordinate> expected = HandScatter::Place(c.firstRing, c.boardWidth, 2, seed);
        for (int id = 0; id < c.boardWidth; ++id) {
            const QX3MBlock* tile = m_Board.GetBlockById(id);
            EXPECT_EQ(tile->m_Region, QXCellRegionType::Space) << c.name << " seed " << seed;
            EXPECT_EQ(tile->m_Cell, expected[static_cast<std::size_t>(id)]) << c.name << " seed " << seed;
            EXPECT_EQ(tile->m_Rotation, QXBlockRotateType::CW_180);
            // The far corner of the 2 x 2 footprint must carry the id as well, not just the
            // anchor.
            EXPECT_EQ(m_Board.GetSpaceCell(tile->m_Cell.x + 1, tile->m_Cell.y + 1)->m_BlockId, id);
        }
    }
}

// For one cell the board starts at (7 - 3) / 2 = 2 and (13 - 3) / 2 = 5. A 2 x 2 tile touches it
// from below at y 5 - 2 = 3 and from above at y 8, which gives 20 anchors. For two cells the
// footprint is 6, so 7 columns become 8; anchors 0 and 6 would need an off-screen column, which
// leaves x 1..5 in two rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandWorkedScatterTest,
    ::testing::Values(
        // Space 7 x 13; the board closes x 2..4, y 5..7; the ring is x 0..5, y 3..8.
        ScatterCase{"one cell", 1, {{0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {1, 3},
                                    {1, 8}, {2, 3}, {2, 8}, {3, 3}, {3, 8}, {4, 3}, {4, 8},
                                    {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}, {5, 8}}},
        // Space 8 x 13; the board closes x 1..6, y 5..7; columns 0 and 7 are off screen.
        ScatterCase{"two cells",
                    2,
                    {{1, 3}, {1, 8}, {2, 3}, {2, 8}, {3, 3}, {3, 8}, {4, 3}, {4, 8}, {5, 3}, {5, 8}}}),
    [](const auto& info) { return info.param.boardWidth == 1 ? std::string("OneCell") : "TwoCells"; });

TEST_F(StageLayoutTest, RandomRotationsAreDrawnInListOrderBeforeTheScatter) {
    const int seed = 4242;
    Setup(3, 1, 2, 3,
          {Entry(0, 0, QXBlockKindType::T_001, false, true), Entry(1, 0, QXBlockKindType::T_002, true, true),
           Entry(2, 0, QXBlockKindType::T_003, false, true)},
          seed);
    // A second generator with the same seed replays the draws, one for each movable tile with the
    // random flag. They are taken in separate statements to keep their order.
    QXRandom expected;
    expected.SetSeed(seed);
    const int first = expected.Range(0, 4);
    const int third = expected.Range(0, 4);
    EXPECT_EQ(m_Board.GetBlockById(0)->m_Rotation, static_cast<QXBlockRotateType>(first));
    // A static tile keeps its stored rotation and takes no draw.
    EXPECT_EQ(m_Board.GetBlockById(1)->m_Rotation, QXBlockRotateType::CW_180);
    EXPECT_EQ(m_Board.GetBlockById(2)->m_Rotation, static_cast<QXBlockRotateType>(third));
    // Equal next values show that tile setup took two draws and no more. An extra draw would shift
    // every scatter that follows.
    EXPECT_EQ(m_Random.NextInt(), expected.NextInt());
}

TEST_F(StageLayoutTest, StaticTilesSitOnTheirOwnCellsAndAreNeverScattered) {
    Setup(2, 2, 7, 9,
          {Entry(0, 0, QXBlockKindType::T_006), Entry(1, 0, QXBlockKindType::T_001),
           Entry(0, 1, QXBlockKindType::T_006, true), Entry(1, 1, QXBlockKindType::Unusable)},
          1037);
    const QX3MCell* pinned = m_Board.GetBoardCell(0, 1);
    EXPECT_TRUE(pinned->m_IsStatic);
    EXPECT_EQ(pinned->m_BlockId, 2);
    // An entry of the Unusable kind closes its board cell, and its tile never enters a region.
    EXPECT_EQ(m_Board.GetBoardCell(1, 1)->m_UsableType, QXCellUsableType::Unusable);
    EXPECT_EQ(m_Board.GetBoardCell(1, 1)->m_ExpectedKind, QXBlockKindType::Unusable);
    // A movable tile's home cell keeps the expected kind, although the tile itself will be
    // scattered into the space.
    EXPECT_EQ(m_Board.GetBoardCell(1, 0)->m_UsableType, QXCellUsableType::Usable);
    EXPECT_EQ(m_Board.GetBoardCell(1, 0)->m_ExpectedKind, QXBlockKindType::T_001);
    // Four entries less the static tile and the unusable one.
    EXPECT_EQ(m_Board.CountMovableBlocks(), 2);

    ASSERT_TRUE(m_Layout.Scatter(30, 720, 1280, 2));
    EXPECT_EQ(m_Board.GetBlockById(2)->m_Region, QXCellRegionType::Board);
    EXPECT_EQ(m_Board.GetBlockById(2)->m_Cell, (QXCoordinate{0, 1}));
    EXPECT_EQ(m_Board.CountBlocksInRegion(QXCellRegionType::Space), 2);
    EXPECT_EQ(m_Board.GetBlockById(3)->m_Region, QXCellRegionType::None);
}

TEST_F(StageLayoutTest, SnapSizesAreTriedDownwardUntilEveryTileFits) {
    std::vector<QXIngameSettingBlockInfo> entries;
    for (int i = 0; i < 16; ++i) {
        entries.push_back(Entry(i % 4, i / 4, QXBlockKindType::T_004));
    }
    Setup(4, 4, 7, 9, entries, 5);
    // At 40 the board alone is 1440 units wide: nothing fits on the screen.
    EXPECT_FALSE(m_Layout.ScatterTiles(40, 720, 1280, 2));
    // The footprint is 4 x 9 = 36 space cells, so the board alone fills the 720 units at snap size
    // 20. Only bounds are checked, as the exact size depends on how the tiles happen to pack.
    ASSERT_TRUE(m_Layout.Scatter(40, 720, 1280, 2));
    EXPECT_LT(m_Board.m_SnapSize, 40);
    EXPECT_GE(m_Board.m_SnapSize, QXIngameStageLayout::ms_MinScatterSnapSize);
    EXPECT_EQ(m_Board.CountBlocksInRegion(QXCellRegionType::Space), 16);
}

TEST_F(StageLayoutTest, AnAbsurdSnapSizeFromAStageFileStartsFromTheLargestTheBoardTakes) {
    Setup(2, 1, 2, 3, {Entry(0, 0, QXBlockKindType::T_001), Entry(1, 0, QXBlockKindType::T_002)}, 3);
    // The start value has to be capped before any arithmetic: the footprint of 6 cells times this
    // snap size would overflow an int.
    ASSERT_TRUE(m_Layout.Scatter(std::numeric_limits<int>::max(), 720, 1280, 0));
    EXPECT_LE(m_Board.m_SnapSize, QX3MBoard::ms_MaxSnapSize);
    EXPECT_EQ(m_Board.CountBlocksInRegion(QXCellRegionType::Space), 2);
}

TEST_F(StageLayoutTest, TilesThatFindNoCellStayOutsideEveryCell) {
    Setup(2, 1, 2, 3, {Entry(0, 0, QXBlockKindType::T_001), Entry(1, 0, QXBlockKindType::T_002)}, 3);
    // At 4 the screen has 720 / 4 = 180 columns, plenty for both tiles, so the refusal concerns
    // the size itself and not the room.
    EXPECT_FALSE(m_Layout.Scatter(4, 720, 1280, 0));
    // A screen with no room beside the board.
    EXPECT_FALSE(m_Layout.ScatterTiles(100, 720, 300, 0));
    // A height of 300 at snap size 100 gives 3 rows, all taken by the board. After a failed
    // scatter a tile has neither region nor cell, so no stale position is left behind.
    for (int id = 0; id < 2; ++id) {
        EXPECT_EQ(m_Board.GetBlockById(id)->m_Region, QXCellRegionType::None);
        EXPECT_EQ(m_Board.GetBlockById(id)->m_Cell, (QXCoordinate{-1, -1}));
    }
}

// Starts each test from a scattered 2 x 2 board with tile 2 pinned, and a record that fits it. The
// counters in m_Info start at zero, which shows whether a restore has touched them.
class RestoreTest : public StageLayoutTest {
protected:
    void SetUp() override {
        StageLayoutTest::SetUp();
        Setup(2, 2, 2, 3,
              {Entry(0, 0, QXBlockKindType::T_001), Entry(1, 0, QXBlockKindType::T_002),
               Entry(0, 1, QXBlockKindType::T_003, true), Entry(1, 1, QXBlockKindType::T_004)},
              11);
        // At 40 the grid is 18 x 32 and the board covers x 6..11, y 13..18. The faulty records
        // further down use these numbers.
        ASSERT_TRUE(m_Layout.ScatterTiles(40, 720, 1280, 0));
        m_Scattered = SpaceAnchors();
        // The grid size is copied from the board because a record made for another grid is
        // refused.
        m_Save.SpaceSizeX = m_Board.m_SpaceWidth;
        m_Save.SpaceSizeY = m_Board.m_SpaceHeight;
        // The fields are tile id, x, y, region (1 board, 2 space), rotation, moves and rotations.
        // The pinned tile has no record, so index 2 in this list is tile 3.
        m_Save.SaveBlockDataList = {{0, 1, 0, 1, 2, 3, 1}, {1, 0, 0, 1, 1, 1, 0}, {3, 2, 3, 2, 3, 0, 4}};
        // The second entry lies outside the 2 x 2 board. The record is still accepted with it, so
        // a stray hint cell does not spoil a save.
        m_Save.SaveCellDataList = {{1, 1, true}, {9, 9, true}};
        m_Save.TotalMoveCount = 4;
        m_Save.TotalRotateCount = 5;
        m_Save.UseHintCount = 1;
        m_Save.FirstExactlyMatchBlockID = 1;
    }

    QXStageSaveData m_Save;
    QXIngameInfoData m_Info;
    std::vector<QXCoordinate> m_Scattered;
};

TEST_F(RestoreTest, AFittingSavePutsEveryTileBackWithItsCounters) {
    ASSERT_TRUE(m_Layout.RestoreSavedProgress(m_Save, m_Info));
    const QX3MBlock* first = m_Board.GetBlockById(0);
    EXPECT_EQ(first->m_Region, QXCellRegionType::Board);
    EXPECT_EQ(first->m_Cell, (QXCoordinate{1, 0}));
    EXPECT_EQ(first->m_Rotation, QXBlockRotateType::CW_180);
    EXPECT_EQ(first->m_MoveCount, 3);
    EXPECT_EQ(first->m_RotateCount, 1);
    // Tiles 0 and 1 come back on each other's home cells, so a restore that ignored the record's
    // positions would be noticed.
    EXPECT_EQ(m_Board.GetBoardCell(1, 0)->m_BlockId, 0);
    EXPECT_EQ(m_Board.GetBoardCell(0, 0)->m_BlockId, 1);
    const QX3MBlock* last = m_Board.GetBlockById(3);
    EXPECT_EQ(last->m_Region, QXCellRegionType::Space);
    EXPECT_EQ(last->m_Cell, (QXCoordinate{2, 3}));
    // The anchor is (2, 3) and the tile is 2 x 2, so its far corner is (3, 4).
    EXPECT_EQ(m_Board.GetSpaceCell(3, 4)->m_BlockId, 3);
    // The scattered footprints were freed: only tile 3 holds space cells.
    for (int i = 0; i < m_Board.SpaceCellCount(); ++i) {
        const int id = m_Board.GetSpaceCellByIndex(i)->m_BlockId;
        EXPECT_TRUE(id == -1 || id == 3);
    }
    EXPECT_TRUE(m_Board.GetBoardCell(1, 1)->m_IsHint);
    EXPECT_EQ(m_Info.GetTotalMoveCount(), 4);
    EXPECT_EQ(m_Info.GetTotalRotateCount(), 5);
    EXPECT_EQ(m_Info.GetUseHintCount(), 1);
    EXPECT_EQ(m_Info.GetFirstExactlyMatchBlockID(), 1);
}

TEST_F(RestoreTest, ASaveThatDoesNotFitLeavesTheScatteredLayoutAndCounters) {
    // The lambdas capture nothing, so they convert to plain function pointers.
    struct Damage {
        const char* what;
        void (*apply)(QXStageSaveData&);
    };
    // Each entry breaks one rule in a record that otherwise fits. X = 2 is off a board with
    // columns 0 and 1. Setting X = 1 puts tile 1 on tile 0's cell, and Y = 1 puts it on the pinned
    // tile at (0, 1). Space cell (6, 13) is the board's own first cell. A square at (3, 4) shares
    // that cell with tile 3, which covers x 2..3, y 3..4. An anchor at x 17 would need column 18
    // of a grid that ends at 17.
    const Damage damages[] = {
        {"space width", [](QXStageSaveData& s) { ++s.SpaceSizeX; }},
        {"space height", [](QXStageSaveData& s) { --s.SpaceSizeY; }},
        {"a tile short", [](QXStageSaveData& s) { s.SaveBlockDataList.pop_back(); }},
        {"the static tile", [](QXStageSaveData& s) { s.SaveBlockDataList[2].BlockID = 2; }},
        {"a tile twice", [](QXStageSaveData& s) { s.SaveBlockDataList[1].BlockID = 0; }},
        {"an unknown tile", [](QXStageSaveData& s) { s.SaveBlockDataList[1].BlockID = 40; }},
        {"a bad rotation", [](QXStageSaveData& s) { s.SaveBlockDataList[0].BlockRotateType = 4; }},
        {"no region", [](QXStageSaveData& s) { s.SaveBlockDataList[0].CellRegionType = 0; }},
        {"off the board", [](QXStageSaveData& s) { s.SaveBlockDataList[0].X = 2; }},
        {"one board cell twice", [](QXStageSaveData& s) { s.SaveBlockDataList[1].X = 1; }},
        {"onto the static tile", [](QXStageSaveData& s) { s.SaveBlockDataList[1].Y = 1; }},
        {"under the board", [](QXStageSaveData& s) { s.SaveBlockDataList[2] = {3, 6, 13, 2, 0, 0, 0}; }},
        {"two squares overlapping",
         [](QXStageSaveData& s) { s.SaveBlockDataList[1] = {1, 3, 4, 2, 0, 0, 0}; }},
        {"a square past the edge", [](QXStageSaveData& s) { s.SaveBlockDataList[2].X = s.SpaceSizeX - 1; }},
    };
    for (const Damage& damage : damages) {
        // Each fault is applied to a new copy, so faults do not add up.
        QXStageSaveData save = m_Save;
        damage.apply(save);
        EXPECT_FALSE(m_Layout.RestoreSavedProgress(save, m_Info)) << damage.what;
        // A refused record must change nothing, which means it is checked in full before the first
        // tile moves. The board is shared by all rounds, so a half-applied record would also spoil
        // the ones after it.
        EXPECT_EQ(SpaceAnchors(), m_Scattered) << damage.what;
        EXPECT_EQ(m_Info.GetTotalMoveCount(), 0) << damage.what;
        EXPECT_FALSE(m_Board.GetBoardCell(1, 1)->m_IsHint) << damage.what;
    }
}

} // namespace
