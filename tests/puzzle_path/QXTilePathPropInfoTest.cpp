/*
 * Checks how the path masks of a board's tiles are joined into one grid of points, and how that
 * grid is reached by index, by random draw and by local position. FillBoard prepares a board,
 * Initialize hands it to the path info, and BuildPathProps then fills the point list and the list
 * of indices that carry a path. The first fixture registers a small hand-made kind table, so
 * expected points can be written out by hand. The second loads the real data set and compares
 * every point of every mask in all four rotations.
 */
#include "puzzle/path/QXTilePathPropInfo.h"

#include "app/single/SGT.h"
#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"
#include "platform/system/QXSystemInfo.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/stage/data/QXBlockKindInfo.h"
#include "puzzle/stage/data/QXStageCategory.h"
#include "tagdata/game/QXGameTagBindings.h"
#include "tagdata/manager/QXTagManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// Several expectations are written for a value of 50: 49 is the last point of a cell and 150 the
// width of three cells.
constexpr int Side = QXTilePathPropInfo::PointsPerCell;

// A board of tiles of one kind, all turned the same way, every cell filled.
void FillBoard(QX3MBoard& board, int width, int height, QXBlockKindType kind, QXBlockRotateType rotation) {
    // Starting with Initialize lets one board be filled again with another kind, size or rotation,
    // as the tests do in their loops.
    board.Initialize();
    board.SetupBoard(width, height, 7, 9);
    board.SetupSpace(40, 40, 10);
    for (int i = 0; i < width * height; ++i) {
        QX3MCell* cell = board.GetBoardCellByIndex(i);
        cell->m_UsableType = QXCellUsableType::Usable;
        // Block i goes into cell i, so a test can later change the tile of a given cell through
        // GetBlockById with the same number.
        QX3MBlock* tile = board.GetBlockById(i);
        tile->m_Kind = kind;
        tile->m_Rotation = rotation;
        QXInGameUtil::PutTileInCell(cell, tile, board);
    }
}

// Registers a kind table that knows only T_001, whose mask marks a single corner point. Each
// filled cell therefore adds exactly one path point, and the place of that point shows how the
// cell was turned and where it landed.
class TilePathPropInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto kind = std::make_unique<QXBlockKindInfo>();
        kind->BlockKindType = QXBlockKindType::T_001;
        kind->PathInfoList.assign(Side * Side, 0);
        // A corner is used because each of the four rotations moves it to a different place; the
        // centre of the mask would tell them apart far less clearly.
        kind->PathInfoList[0] = static_cast<int>(QXTilePathPropType::Road);
        m_Stages.GlobalBlockInfoList.push_back(std::move(kind));
        // The table is registered by address and lives in the fixture, so TearDown has to clear
        // the entry before the fixture is destroyed.
        Module::SGT<QXStageCategory>::Set(&m_Stages);
    }
    void TearDown() override { Module::SGT<QXStageCategory>::Clear(); }

    QXStageCategory m_Stages;
    QX3MBoard m_Board;
    QXTilePathPropInfo m_Info;
};

TEST_F(TilePathPropInfoTest, RotationMovesTheMaskPoint) {
    struct Case {
        QXBlockRotateType rotation;
        int x;
        int y;
    };
    // Path y grows downward, so clockwise turns carry the top-left point to top right, bottom
    // right and bottom left.
    const Case cases[] = {
        {QXBlockRotateType::CW_0, 0, 0},
        {QXBlockRotateType::CW_90, 49, 0},
        {QXBlockRotateType::CW_180, 49, 49},
        {QXBlockRotateType::CW_270, 0, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rotation));
        FillBoard(m_Board, 1, 1, QXBlockKindType::T_001, c.rotation);
        m_Info.Initialize(&m_Board);
        m_Info.BuildPathProps();
        ASSERT_EQ(m_Info.GetPathPropList().size(), static_cast<size_t>(Side * Side));
        // With a single cell the grid is Side points wide, so the index is x + 50 * y: 49 for
        // CW_90 and 49 + 50 * 49 = 2499 for CW_180.
        ASSERT_EQ(m_Info.GetPathIndexList(), std::vector<int>{c.x + Side * c.y});
        // Only one index is in the list, so each random draw has to return this same point.
        for (int draw = 0; draw < 5; ++draw) {
            const auto point = m_Info.GetRandomPathProp();
            ASSERT_TRUE(point.has_value());
            EXPECT_EQ(point->GetX(), c.x);
            EXPECT_EQ(point->GetY(), c.y);
            EXPECT_EQ(point->GetPropType(), QXTilePathPropType::Road);
        }
    }
}

TEST_F(TilePathPropInfoTest, CellsLandAtTheirOwnColumnsAndRows) {
    FillBoard(m_Board, 3, 2, QXBlockKindType::T_001, QXBlockRotateType::CW_0);
    m_Info.Initialize(&m_Board);
    m_Info.BuildPathProps();
    EXPECT_EQ(m_Info.GetPathWidth(), 150);
    EXPECT_EQ(m_Info.GetPathHeight(), 100);
    std::vector<std::pair<int, int>> points;
    for (const int index : m_Info.GetPathIndexList()) {
        const QXTilePathProp& point = m_Info.GetPathPropList()[static_cast<size_t>(index)];
        // The row stride is the width of the whole grid, not of one cell: point (50, 50) has index
        // 50 + 50 * 150 = 7550.
        EXPECT_EQ(index, point.GetX() + point.GetY() * m_Info.GetPathWidth());
        points.emplace_back(point.GetX(), point.GetY());
    }
    const std::vector<std::pair<int, int>> expected = {{0, 0},  {50, 0},  {100, 0},
                                                       {0, 50}, {50, 50}, {100, 50}};
    // The comparison depends on order too: the indices must come row by row, left to right.
    EXPECT_EQ(points, expected);
}

TEST_F(TilePathPropInfoTest, EmptyCellsUnknownKindsAndBadMasksGiveNoPath) {
    // A short mask whose one marked point holds a value no path type has.
    std::vector<int32_t>& mask = m_Stages.GlobalBlockInfoList[0]->PathInfoList;
    // Ten entries stand for the 2500 a full mask has, so the build must treat the points beyond
    // the end as having no path.
    mask.assign(10, 0);
    mask[1] = 9;
    FillBoard(m_Board, 2, 1, QXBlockKindType::T_001, QXBlockRotateType::CW_90);
    // T_005 has no entry in the registered table. Its cell still takes up its 2500 points in the
    // grid, but none of them carries a path.
    m_Board.GetBlockById(1)->m_Kind = QXBlockKindType::T_005;
    m_Info.Initialize(&m_Board);
    m_Info.BuildPathProps();
    EXPECT_EQ(m_Info.GetPathPropList().size(), static_cast<size_t>(2 * Side * Side));
    EXPECT_TRUE(m_Info.GetPathIndexList().empty());
    EXPECT_FALSE(m_Info.GetRandomPathProp().has_value());
}

TEST_F(TilePathPropInfoTest, LocalPositionsMapToPathPointsAndBack) {
    FillBoard(m_Board, 2, 2, QXBlockKindType::T_001, QXBlockRotateType::CW_0);
    m_Info.Initialize(&m_Board);
    m_Info.BuildPathProps();
    const float s = m_Info.GetCellSize();
    ASSERT_EQ(s, 90.0f);
    struct Case {
        float x;
        float y;
        int px;
        int py;
        bool inside;
    };
    // The grid is 100 by 100 points with its centre at 49.5, and a cell size s spans 50 points: px
    // = 49.5 + 50 * x / s and py = 49.5 - 50 * y / s. For x = -1.25 * s that gives 49.5 - 62.5 =
    // -13. LocalPosToPathPos does not clamp, so positions off the board give coordinates outside 0
    // to 99, for which the point lookup returns nothing.
    const Case cases[] = {
        {0.0f, 0.0f, 50, 50, true},            // 49.5 rounds to the even 50
        {-s * 0.99f, s * 0.99f, 0, 0, true},   // top-left corner: y grows upward
        {s * 0.99f, -s * 0.99f, 99, 99, true}, // bottom-right
        {-s * 1.25f, 0.0f, -13, 50, false},
        {0.0f, -s * 1.25f, 50, 112, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const QXCoordinate p = m_Info.LocalPosToPathPos(c.x, c.y);
        EXPECT_EQ(p, QXCoordinate(c.px, c.py));
        const auto point = m_Info.GetPathPropAtLocalPos(c.x, c.y);
        ASSERT_EQ(point.has_value(), c.inside);
        if (c.inside) {
            EXPECT_EQ(point->GetX(), c.px);
            EXPECT_EQ(point->GetY(), c.py);
        }
    }
    // The way back uses the same centre: with s = 90, point 0 lies 49.5 * 1.8 = 89.1 from the
    // middle. The third argument passes through as z.
    const glm::vec3 back = m_Info.PathPosToLocalPos(0.0f, 0.0f, 3.0f);
    EXPECT_FLOAT_EQ(back.x, -49.5f * s / 50.0f);
    EXPECT_FLOAT_EQ(back.y, 49.5f * s / 50.0f);
    EXPECT_EQ(back.z, 3.0f);
    // Converting back rounds to whole points, which absorbs small float errors of the round trip.
    const glm::vec3 round = m_Info.PathPosToLocalPos(37.0f, 81.0f, 0.0f);
    EXPECT_EQ(m_Info.LocalPosToPathPos(round.x, round.y), QXCoordinate(37, 81));
}

TEST_F(TilePathPropInfoTest, WithoutABoardTheGridIsOnePointWide) {
    m_Info.BuildPathProps();
    EXPECT_EQ(m_Info.GetPathWidth(), 1);
    EXPECT_EQ(m_Info.GetPathHeight(), 1);
    EXPECT_EQ(m_Info.GetCellSize(), 1.0f);
    EXPECT_FALSE(m_Info.GetRandomPathProp().has_value());
    // With a width of 1 the centre is 0 and the cell size is 1, so 0.03 * 50 = 1.5 rounds to 2 and
    // -0.05 * 50 = -2.5 rounds to the even -2.
    EXPECT_EQ(m_Info.LocalPosToPathPos(0.03f, 0.05f), QXCoordinate(2, -2));
    // The grid reports a size of 1 by 1 although its list is empty, so the size alone must not be
    // used to decide that a point exists.
    EXPECT_TRUE(m_Info.GetPathPropAtLocalPos(0.0f, 0.0f) == std::nullopt) << "no point was built";
    const glm::vec3 p = m_Info.PathPosToLocalPos(10.0f, 10.0f, 1.0f);
    EXPECT_FLOAT_EQ(p.x, 0.2f);
    EXPECT_FLOAT_EQ(p.y, -0.2f);

    FillBoard(m_Board, 1, 1, QXBlockKindType::T_001, QXBlockRotateType::CW_0);
    m_Info.Initialize(&m_Board);
    m_Info.BuildPathProps();
    // Release has to bring back the state without a board: the width falls from 50 to 1 and both
    // lists are emptied.
    m_Info.Release();
    EXPECT_EQ(m_Info.GetPathWidth(), 1);
    EXPECT_TRUE(m_Info.GetPathPropList().empty());
    EXPECT_TRUE(m_Info.GetPathIndexList().empty());
}

// The real tile kinds: every rotation shows the kind's mask turned clockwise.
class TilePathDatasetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time from sharing, and
        // deleting, one another's directory.
        m_Generated = std::filesystem::temp_directory_path() / ("vorla_path_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Generated);
        eng::Paths::SetAssetsDir(std::filesystem::path(VORLA_SOURCE_DIR) / "assets");
        eng::Paths::SetGeneratedResourcesDir(m_Generated);
        eng::Resources::Reset();
        QXSystemInfo::SetTagLoadType(QXTagLoadType::Debug);
        QXTag::QXGameTagBindings::Install();
        // Loading comes last, once the directories, the load type and the tag bindings are in
        // place.
        Module::SGT<QXTag::QXTagManager>::Create()->LoadTextData(QXTag::TranslateType::ENG, false, 0);
    }
    void TearDown() override {
        Module::SGT<QXTag::QXTagManager>::Clear();
        eng::Resources::Reset();
        // The directory is deleted only after the manager is cleared and the resources are reset.
        std::filesystem::remove_all(m_Generated);
    }

    std::filesystem::path m_Generated;
};

TEST_F(TilePathDatasetTest, EveryKindAndRotationReadsItsMaskTurned) {
    const QXStageCategory* stages = Module::SGT<QXStageCategory>::Instance();
    ASSERT_NE(stages, nullptr);
    QX3MBoard board;
    QXTilePathPropInfo info;
    int kindsWithPaths = 0;
    for (int k = static_cast<int>(QXBlockKindType::T_001); k <= static_cast<int>(QXBlockKindType::T_024);
         ++k) {
        const auto kind = static_cast<QXBlockKindType>(k);
        const QXBlockKindInfo* kindInfo = stages->GetBlockKindInfo(kind);
        ASSERT_NE(kindInfo, nullptr) << k;
        const std::vector<int32_t>& mask = kindInfo->PathInfoList;
        ASSERT_EQ(mask.size(), static_cast<size_t>(Side * Side)) << k;
        // Counts kinds with at least one marked point. If every mask were zero, the comparisons
        // below could pass without proving anything about rotation.
        kindsWithPaths +=
            std::count_if(mask.begin(), mask.end(), [](int32_t v) { return v != 0; }) > 0 ? 1 : 0;
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE(testing::Message() << "kind " << k << " rotation " << r);
            // The cast relies on the rotation values being 0 to 3 in clockwise order, so that r is
            // also the number of quarter turns.
            FillBoard(board, 1, 1, kind, static_cast<QXBlockRotateType>(r));
            info.Initialize(&board);
            info.BuildPathProps();
            int mismatches = 0;
            for (int v = 0; v < Side; ++v) {
                for (int u = 0; u < Side; ++u) {
                    // Turning the read point back: each quarter turn maps (u, v) to (v, 49 - u).
                    int mu = u;
                    int mv = v;
                    // For r = 1 the read point (49, 0) goes back to mask point (0, 49 - 49) = (0,
                    // 0), which agrees with the CW_90 case of the first test.
                    for (int turn = 0; turn < r; ++turn) {
                        const int next = mv;
                        mv = Side - 1 - mu;
                        mu = next;
                    }
                    const int expected = mask[static_cast<size_t>(mu + Side * mv)];
                    const QXTilePathProp& point = info.GetPathPropList()[static_cast<size_t>(u + Side * v)];
                    // Mask entries are compared as the numeric values of the path type. Counting
                    // them gives one failure per rotation instead of up to 2500.
                    mismatches += static_cast<int>(point.GetPropType()) != expected ? 1 : 0;
                }
            }
            EXPECT_EQ(mismatches, 0);
        }
    }
    EXPECT_GT(kindsWithPaths, 0) << "the data set's tiles draw roads or water";
}

} // namespace
