/*
 * Checks the shipped field lists and stages against the rules the game relies on. The fixture
 * boots the dataset and fetches the field and stage categories; a field leads to its stage through
 * StageMapUID. Most tests loop over the table of lists and trace the list name and level, so that
 * a failure names its stage. The solved check builds a real board from the stored layout and puts
 * it to the game's own finder.
 */
#include "DatasetFixture.h"

#include "puzzle/board/QX3MBoard.h"
#include "puzzle/match/QXBlockMatchingFinder.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/stage/data/QXBlockInfo.h"
#include "puzzle/stage/data/QXBlockKindInfo.h"
#include "puzzle/stage/data/QXLayerData.h"
#include "puzzle/stage/data/QXStageCategory.h"
#include "puzzle/stage/data/QXStageData.h"
#include "screens/field/data/QXFieldCategory.h"
#include "screens/field/data/QXFieldData.h"
#include "tagdata/game/QXTagDataLogic.h"

#include <map>
#include <set>
#include <vector>

namespace {

using FieldList = std::vector<std::unique_ptr<QXFieldData>>;

// One field list to check. The pointer to member lets a single loop reach the different lists of
// the category, and AtLeast is a lower bound, so adding levels does not break the test.
struct ListCase {
    const char* Name;
    FieldList QXFieldCategory::*List;
    QXFieldType Type;
    size_t AtLeast;
};

const ListCase kLists[] = {
    {"normal", &QXFieldCategory::NormalFieldList, QXFieldType::Normal, 100},
    {"hard", &QXFieldCategory::HardFieldList, QXFieldType::Hard, 20},
    {"daily", &QXFieldCategory::DailyFieldList, QXFieldType::Daily, 30},
    {"daily random", &QXFieldCategory::DailyRandomFieldList, QXFieldType::DailyRandom, 10},
};

// The range test holds only while the tile kinds stay consecutive in the enum.
bool IsTileKind(QXBlockKindType kind) {
    return kind >= QXBlockKindType::T_001 && kind <= QXBlockKindType::T_024;
}

// Lays the stage's tiles into their own cells, as a player finishing it would,
// and asks the game's strict solved test.
bool IsSolvedAsStored(const QXStageData& stage, const QXStageCategory& kinds) {
    const QXLayerData& layer = *stage.LayerData;
    QX3MBoard board;
    board.SetupBoard(layer.SizeX, layer.SizeY, stage.UseSnapCount_Space, stage.UseSnapCount_Board);
    for (size_t i = 0; i < layer.BlockList.size(); ++i) {
        const QXBlockInfo& info = *layer.BlockList[i];
        // The same index picks the cell, the block and the stored entry, so this relies on
        // BlockList being in board order, which the completeness test checks.
        QX3MCell* cell = board.GetBoardCellByIndex(static_cast<int>(i));
        if (!IsTileKind(info.BlockKindType)) {
            cell->m_UsableType = QXCellUsableType::Unusable;
            continue;
        }
        cell->m_UsableType = QXCellUsableType::Usable;
        const QXBlockKindInfo* kind = kinds.GetBlockKindInfo(info.BlockKindType);
        // A kind missing from the category counts as an unsolved stage instead of being
        // dereferenced.
        if (!kind) {
            return false;
        }
        QX3MBlock* tile = board.GetBlockById(static_cast<int>(i));
        tile->m_Kind = info.BlockKindType;
        tile->m_Rotation = info.BlockRotateType;
        // Edges go in as the kind stores them, unturned; the turn is carried by m_Rotation alone.
        // Turning them here as well would apply the rotation twice.
        tile->SetEdge(QXBlockDirType::Left, kind->BlockTileType_L);
        tile->SetEdge(QXBlockDirType::Right, kind->BlockTileType_R);
        tile->SetEdge(QXBlockDirType::Top, kind->BlockTileType_T);
        tile->SetEdge(QXBlockDirType::Bottom, kind->BlockTileType_B);
        QXInGameUtil::PutTileInCell(cell, tile, board);
    }
    QXBlockMatchingFinder finder;
    finder.Initialize(&board);
    return finder.IsBoardSolved();
}

} // namespace

class StageSetTest : public DatasetFixture {
protected:
    void SetUp() override {
        // The base set-up and the text boot come before the categories are fetched, and the
        // assertion stops a test from running with a null category.
        DatasetFixture::SetUp();
        BootText(QXTag::TranslateType::ENG);
        m_Fields = Module::SGT<QXFieldCategory>::Instance();
        m_Stages = Module::SGT<QXStageCategory>::Instance();
        ASSERT_TRUE(m_Fields && m_Stages);
    }
    // Gives null when no stage has the field's id.
    const QXStageData* Stage(const QXFieldData& field) { return m_Stages->Datas.Find(field.StageMapUID); }

    QXFieldCategory* m_Fields = nullptr;
    QXStageCategory* m_Stages = nullptr;
};

TEST_F(StageSetTest, EveryListIsNumberedFromOneAndNamesItsOwnStages) {
    for (const ListCase& list : kLists) {
        SCOPED_TRACE(list.Name);
        const FieldList& fields = m_Fields->*list.List;
        EXPECT_GE(fields.size(), list.AtLeast);
        for (size_t i = 0; i < fields.size(); ++i) {
            // Levels count from one without gaps: entry 0 must be level 1, entry 41 level 42.
            EXPECT_EQ(fields[i]->Level, static_cast<int>(i) + 1);
            EXPECT_EQ(fields[i]->FieldType, list.Type);
            EXPECT_NE(Stage(*fields[i]), nullptr) << "level " << fields[i]->Level;
        }
    }
}

TEST_F(StageSetTest, EveryStageIsCompleteInBoardOrderAndSolvedUnderTheStrictTest) {
    for (const ListCase& list : kLists) {
        for (const auto& field : m_Fields->*list.List) {
            SCOPED_TRACE(std::string(list.Name) + " level " + std::to_string(field->Level));
            const QXStageData* stage = Stage(*field);
            ASSERT_NE(stage, nullptr);
            // These are assertions, not expectations, because the lines below dereference the
            // pointers and index by the size.
            ASSERT_NE(stage->LayerData, nullptr);
            const QXLayerData& layer = *stage->LayerData;
            // Unusable cells are stored too, so a 3 by 4 layer has 12 entries however few tiles it
            // holds.
            ASSERT_EQ(layer.BlockList.size(), static_cast<size_t>(layer.SizeX * layer.SizeY));
            int tiles = 0;
            for (size_t i = 0; i < layer.BlockList.size(); ++i) {
                const QXBlockInfo& info = *layer.BlockList[i];
                // Row by row from the top left: with SizeX 4, the cell at X 2, Y 1 is entry 6.
                EXPECT_EQ(info.X + info.Y * layer.SizeX, static_cast<int>(i));
                // The index alone is not enough: at width 4, X 4 with Y 0 gives the same index as
                // X 0 with Y 1.
                EXPECT_TRUE(info.X >= 0 && info.X < layer.SizeX && info.Y >= 0 && info.Y < layer.SizeY);
                EXPECT_TRUE(IsTileKind(info.BlockKindType) ||
                            info.BlockKindType == QXBlockKindType::Unusable);
                tiles += IsTileKind(info.BlockKindType);
            }
            EXPECT_GT(tiles, 1);
            EXPECT_TRUE(IsSolvedAsStored(*stage, *m_Stages));
            // Checks only that the checksum can be computed for the stage; its value is not
            // compared.
            EXPECT_NO_THROW(QXTag::QXTagDataLogic::StageLayoutCrc(stage));
        }
    }
}

TEST_F(StageSetTest, OnlyMeadowFacesAMissingCellAboveOrToTheLeftOfATile) {
    // The board marks any other edge there with a warning, None included.
    for (const ListCase& list : kLists) {
        for (const auto& field : m_Fields->*list.List) {
            SCOPED_TRACE(std::string(list.Name) + " level " + std::to_string(field->Level));
            const QXLayerData& layer = *Stage(*field)->LayerData;
            // The tests for negative coordinates come first and keep the index from going below
            // zero. There is no upper check because the callers ask only for the left and upper
            // neighbours of a cell inside the layer.
            auto missing = [&](int x, int y) {
                return x < 0 || y < 0 ||
                       !IsTileKind(layer.BlockList[static_cast<size_t>(x + y * layer.SizeX)]->BlockKindType);
            };
            for (const auto& info : layer.BlockList) {
                if (!IsTileKind(info->BlockKindType)) {
                    continue;
                }
                const QXBlockKindInfo& kind = *m_Stages->GetBlockKindInfo(info->BlockKindType);
                // Stored in the order Left, Bottom, Right, Top; a clockwise turn brings the bottom edge to
                // the left.
                const QXBlockTileType stored[] = {kind.BlockTileType_L, kind.BlockTileType_B,
                                                  kind.BlockTileType_R, kind.BlockTileType_T};
                // The rotation's number is used as a count of clockwise quarter turns.
                const int turn = static_cast<int>(info->BlockRotateType);
                if (missing(info->X - 1, info->Y)) {
                    // Position 0 is the left edge. After one turn it reads stored[1], the edge
                    // stored as bottom.
                    EXPECT_EQ(stored[(0 + turn) % 4], QXBlockTileType::Grass) << info->X << "," << info->Y;
                }
                if (missing(info->X, info->Y - 1)) {
                    // Position 3 is the top edge. After one turn (3 + 1) % 4 is 0, so the edge
                    // stored as left is now on top.
                    EXPECT_EQ(stored[(3 + turn) % 4], QXBlockTileType::Grass) << info->X << "," << info->Y;
                }
            }
        }
    }
}

TEST_F(StageSetTest, TheTwentyFourKindsHaveFullPathMasksOfKnownPathTypes) {
    std::set<QXBlockKindType> seen;
    for (const auto& kind : m_Stages->GlobalBlockInfoList) {
        SCOPED_TRACE(static_cast<int>(kind->BlockKindType));
        EXPECT_TRUE(IsTileKind(kind->BlockKindType));
        EXPECT_TRUE(seen.insert(kind->BlockKindType).second) << "listed twice";
        // A mask is 50 by 50 values. The size is asserted because the set below must not be empty
        // and the edge indices reach 2474.
        ASSERT_EQ(kind->PathInfoList.size(), 2500u);
        std::set<int32_t> types(kind->PathInfoList.begin(), kind->PathInfoList.end());
        // The set is sorted: no entry before lower_bound(0) means no negative value, and the last
        // entry is the largest, so all values lie in 0 to 2.
        EXPECT_TRUE(types.lower_bound(0) == types.begin() && *types.rbegin() <= 2);
        // A road edge shows road at the middle of that edge, and only there.
        const std::pair<QXBlockTileType, int> edgeMiddles[] = {{kind->BlockTileType_L, 0 + 50 * 24},
                                                               {kind->BlockTileType_R, 49 + 50 * 24},
                                                               {kind->BlockTileType_T, 24},
                                                               {kind->BlockTileType_B, 24 + 50 * 49}};
        for (const auto& [edge, index] : edgeMiddles) {
            // Comparing two truth values fails both ways: on a road edge without road in the mask,
            // and on road under an edge of another type.
            EXPECT_EQ(kind->PathInfoList[static_cast<size_t>(index)] == 1, edge == QXBlockTileType::Road);
        }
    }
    EXPECT_EQ(seen.size(), 24u);
}

TEST_F(StageSetTest, NormalStagesTeachEachKindOnceAndGrow) {
    // Kinds met in earlier levels. It is carried through the list, so the result depends on the
    // list being in level order.
    std::set<QXBlockKindType> known;
    int firstArea = 0;
    // Overwritten at each level after the first, so it ends as the area of the last stage.
    int lastArea = 0;
    for (const auto& field : m_Fields->NormalFieldList) {
        SCOPED_TRACE("level " + std::to_string(field->Level));
        const QXLayerData& layer = *Stage(*field)->LayerData;
        std::set<QXBlockKindType> fresh;
        for (const auto& info : layer.BlockList) {
            if (!IsTileKind(info->BlockKindType)) {
                continue;
            }
            // Compared with earlier levels only. A new kind used in three cells of its first stage
            // must be marked new in all three.
            const bool isNew = !known.count(info->BlockKindType);
            EXPECT_EQ(info->IsNew, isNew) << "kind " << static_cast<int>(info->BlockKindType);
            if (isNew) {
                fresh.insert(info->BlockKindType);
            }
        }
        // One kind at a time; the very first stage shows the meadow beside its road.
        EXPECT_LE(fresh.size(), field->Level == 1 ? 2u : 1u);
        // Added only after the whole stage is read; adding inside the loop would make the second
        // cell of a new kind look known.
        known.insert(fresh.begin(), fresh.end());
        (field->Level == 1 ? firstArea : lastArea) = layer.SizeX * layer.SizeY;
    }
    EXPECT_EQ(known.size(), 24u);
    // The first stage is no larger than 2 by 2 and the last at least as large as 6 by 6.
    EXPECT_LE(firstArea, 4);
    EXPECT_GE(lastArea, 36);
}
