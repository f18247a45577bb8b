/*
 * Lays real data-set stages out on a real board, without the rest of the game, and checks where
 * each tile ends up. LaidOutStage runs the sequence the checks rest on: screen size, board, seed,
 * tiles, then scatter, with one generator serving both of the last steps. The parameterized tests
 * compare whole layouts with each other and with the stage's own entries. The last test compares
 * the first stage with positions worked out by hand through HandScatter.
 */
#include "DataSetStages.h"
#include "HandScatter.h"

#include "engine/core/Screen.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "puzzle/random/QXRandom.h"
#include "puzzle/system/QXIngameStageLayout.h"
#include "tests/support/TempDataDir.h"
#include "ui/screen/QXSafeRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace {

// The constructor hands the addresses of three members to the layout, so those are declared before
// it: they are built earlier and destroyed later than the object that was given them.
struct LaidOutStage {
    QX3MBoard board;
    QXRandom random;
    QXCellPosCalculator calculator;
    QXIngameStageLayout layout;
    bool scattered = false;

    LaidOutStage(const QXIngameSettingData& setting, int screenWidth) {
        // The screen size is global and is read back below through QXSafeRect, so it has to be set
        // first. A stage built later for another width leaves earlier stages as they are, since
        // their results sit in their own boards.
        eng::Screen::SetSize(screenWidth, 1280);
        QXSafeRect::BannerOffset = 0;
        const QXIngameSettingStageMapInfo& map = *setting.StageMapInfo;
        board.Initialize();
        calculator.Initialize(nullptr, &board, nullptr);
        layout.Bind(&board, &random, &calculator);
        board.SetupBoard(map.BorderSizeX, map.BorderSizeY, map.UseSnapCount_Space, map.UseSnapCount_Board);
        // Seeding comes before SetupTiles because random rotations already take draws there. The
        // scatter goes on from wherever those draws left the generator, so seeding any later would
        // give other positions.
        random.SetSeed(map.RandomSeed);
        layout.SetupTiles(map.BlockInfoList);
        scattered =
            layout.Scatter(map.SnapSize, QXSafeRect::GetContentWidth(), QXSafeRect::GetContentHeight(), 2);
    }

    // Kind, rotation, region and cell of every tile, in board order.
    std::vector<std::tuple<int, int, int, int, int>> Tiles() const {
        // Enums become plain integers, so a failed comparison prints readable numbers for each
        // tile.
        std::vector<std::tuple<int, int, int, int, int>> tiles;
        for (int i = 0; i < board.BlockCount(); ++i) {
            const QX3MBlock* tile = board.GetBlockByIndex(i);
            tiles.emplace_back(static_cast<int>(tile->m_Kind), static_cast<int>(tile->m_Rotation),
                               static_cast<int>(tile->m_Region), tile->m_Cell.x, tile->m_Cell.y);
        }
        return tiles;
    }
};

// Setting a stage up marks its new tile kinds as shown in the preferences: they
// go to a temporary folder, never the player's.
class RealStageLayoutTest : public TempDataDirTest, public ::testing::WithParamInterface<int> {
protected:
    static void SetUpTestSuite() { DataSetStages::Load(); }
    static void TearDownTestSuite() { DataSetStages::Unload(); }

    // The largest level is looked up while a test runs. Parameter values are made when the tests
    // are registered, before SetUpTestSuite has loaded the data set, so 0 has to travel as a
    // placeholder.
    int Level() const { return GetParam() > 0 ? GetParam() : DataSetStages::LargestNormalLevel(); }
};

TEST_P(RealStageLayoutTest, TheSeedLaysTheStageOutTheSameWayEveryTime) {
    const auto setting = DataSetStages::Setting(QXFieldType::Normal, Level());
    ASSERT_NE(setting, nullptr);
    ASSERT_NE(setting->StageMapInfo->RandomSeed, 0) << "a data-set stage has a fixed seed";
    const LaidOutStage first(*setting, 720);
    const LaidOutStage second(*setting, 720);
    ASSERT_TRUE(first.scattered);
    EXPECT_EQ(first.Tiles(), second.Tiles());
    EXPECT_EQ(first.board.m_SnapSize, second.board.m_SnapSize);

    // The same seed on another grid has to give other cells. At snap size 30 with an even board
    // footprint, 800 / 30 gives 26 columns where 720 / 30 gives 24.
    const LaidOutStage wider(*setting, 800);
    ASSERT_TRUE(wider.scattered);
    EXPECT_NE(wider.board.m_SpaceWidth, first.board.m_SpaceWidth);
    EXPECT_NE(wider.Tiles(), first.Tiles());
}

TEST_P(RealStageLayoutTest, EveryTileIsWhereItsEntrySaysOrOnItsOwnFreeSquare) {
    const auto setting = DataSetStages::Setting(QXFieldType::Normal, Level());
    ASSERT_NE(setting, nullptr);
    const LaidOutStage stage(*setting, 720);
    ASSERT_TRUE(stage.scattered);
    const QX3MBoard& board = stage.board;
    const int n = board.m_SpaceSnapCount;
    const auto& entries = setting->StageMapInfo->BlockInfoList;
    // A tile's id is its index in the entry list. Equal sizes make the lookup by id below valid
    // for every tile.
    ASSERT_EQ(static_cast<int>(entries.size()), board.BlockCount());
    for (int id = 0; id < board.BlockCount(); ++id) {
        const QXIngameSettingBlockInfo& entry = entries[static_cast<std::size_t>(id)];
        const QX3MBlock* tile = board.GetBlockById(id);
        EXPECT_EQ(tile->m_Kind, entry.GetKindType());
        // A static tile keeps its stored rotation even when its entry also asks for a random one.
        // Only movable tiles with the random flag go unchecked here.
        if (!entry.GetIsRandomRotate() || entry.GetIsStatic()) {
            EXPECT_EQ(tile->m_Rotation, entry.GetRotateType()) << "tile " << id;
        }
        // An entry without a valid kind still takes an id but lies in no region, so it has no cell
        // to check.
        if (!tile->IsValidKind()) {
            EXPECT_EQ(tile->m_Region, QXCellRegionType::None);
            continue;
        }
        if (entry.GetIsStatic()) {
            EXPECT_EQ(tile->m_Region, QXCellRegionType::Board);
            EXPECT_EQ(tile->m_Cell, (QXCoordinate{entry.GetX(), entry.GetY()}));
            EXPECT_EQ(board.GetBoardCell(entry.GetX(), entry.GetY())->m_BlockId, id);
            continue;
        }
        // The region decides which grid m_Cell refers to, so it is settled before the cell is read
        // as a space coordinate.
        ASSERT_EQ(tile->m_Region, QXCellRegionType::Space) << "tile " << id;
        // A tile covers n x n space cells from its anchor upward: with n = 7, an anchor at (0, 3)
        // covers x 0..6, y 3..9. A cell holds a single id, so two overlapping tiles would make
        // this fail for one of them.
        for (int dx = 0; dx < n; ++dx) {
            for (int dy = 0; dy < n; ++dy) {
                const QX3MCell* cell = board.GetSpaceCell(tile->m_Cell.x + dx, tile->m_Cell.y + dy);
                ASSERT_NE(cell, nullptr) << "tile " << id;
                EXPECT_EQ(cell->m_UsableType, QXCellUsableType::Usable) << "tile " << id;
                EXPECT_EQ(cell->m_BlockId, id) << "tile " << id << " overlaps " << cell->m_BlockId;
            }
        }
    }
}

// 0 stands for the largest normal stage of the data set.
INSTANTIATE_TEST_SUITE_P(NormalLevels, RealStageLayoutTest, ::testing::Values(1, 2, 5, 0));

} // namespace

namespace {

class FirstStageByHandTest : public TempDataDirTest {
protected:
    static void SetUpTestSuite() { DataSetStages::Load(); }
    static void TearDownTestSuite() { DataSetStages::Unload(); }
};

// The first normal stage: 2 x 2 cells, snap size 30 from the board-width table,
// tiles 7 and board cells 9 space cells wide, a margin of 2, no random
// rotations, the lower left tile pinned. The space grid is 24 x 42, every cell
// on a 720 x 1280 screen; the board's anchors are (3 + 9x, 12 + 9y), so it
// closes x 1..22, y 10..31. The first ring spans x 0..23, y 3..32, and a 7 x 7
// tile fits there only at y 3 (above) or y 32 (below), x 0..17.
TEST_F(FirstStageByHandTest, ItsMovableTilesLandOnTheShuffledFirstRing) {
    const auto setting = DataSetStages::Setting(QXFieldType::Normal, 1);
    ASSERT_NE(setting, nullptr);
    // The hand-worked numbers hold only for this board and snap size. If the stage data changes,
    // the test stops here and not at a puzzling cell mismatch.
    ASSERT_EQ(setting->StageMapInfo->BorderSizeX, 2);
    ASSERT_EQ(setting->StageMapInfo->BorderSizeY, 2);
    ASSERT_EQ(setting->StageMapInfo->SnapSize, 30);
    const LaidOutStage stage(*setting, 720);
    ASSERT_TRUE(stage.scattered);
    ASSERT_EQ(stage.board.m_SpaceWidth, 24);
    ASSERT_EQ(stage.board.m_SpaceHeight, 42);

    // Candidates go x outer, y inner, because a seeded shuffle repeats its result only from the
    // same starting order. The last x is 24 - 7 = 17, which makes 18 x 2 = 36 anchors.
    std::vector<QXCoordinate> ring;
    for (int x = 0; x <= 17; ++x) {
        ring.push_back({x, 3});
        ring.push_back({x, 32});
    }
    // Tile 2 is the pinned one, so ids and positions in `expected` part after it: tile 3 is
    // compared with expected[2].
    const std::vector<int> movable = {0, 1, 3};
    const auto expected =
        HandScatter::Place(ring, static_cast<int>(movable.size()), 7, setting->StageMapInfo->RandomSeed);
    for (std::size_t k = 0; k < movable.size(); ++k) {
        const QX3MBlock* tile = stage.board.GetBlockById(movable[k]);
        EXPECT_EQ(tile->m_Region, QXCellRegionType::Space);
        EXPECT_EQ(tile->m_Cell, expected[k]) << "tile " << movable[k];
    }
    // For the pinned tile this is a board cell, not a space cell.
    EXPECT_EQ(stage.board.GetBlockById(2)->m_Cell, (QXCoordinate{0, 1}));
}

} // namespace
