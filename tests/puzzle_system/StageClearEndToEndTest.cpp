/*
 * Plays whole stages through the system's own inputs, with one hint and one undone move on the
 * way, and checks what the ending leaves behind. Each ClearCase names the account field, reward
 * and analytics event of its field type, so a single test body serves normal, hard and daily
 * stages. Account values are read before play and compared after the last tile, then frames are
 * run until the clear presentation is over.
 */
#include "StagePlayer.h"

#include "meta/category/common/QXContentsCommonCategory.h"
#include "meta/save/QXLocalData_Account.h"
#include "platform/analytics/QXAnalyticsDefines.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/path/QXTilePathPropInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Pointers to members pick the field to read, so a new field type needs only a new row. `event` is
// a view and does not own its text, which must outlive the tests, as the QXAnalyticsDefines
// constants do.
struct ClearCase {
    const char* name;
    QXFieldType type;
    int level;
    // The account record the clear event writes, and what it holds afterwards.
    int QXLocalData_Account::*record;
    // For normal and hard stages this is the level just cleared, so level 4 gives 4 though no
    // lower level was played. For daily stages it is a number of clears.
    int recordAfter;
    int QXContentsCommonCategory::*reward;
    std::string_view event;
};

class StageClearTest : public StagePlayTest, public ::testing::WithParamInterface<ClearCase> {
protected:
    Slot& SlotOf(QXFieldType type) {
        return *QXIngameLocalData::GetLocalData<Slot>(QXInGameUtil::FieldTypeToLocalDataType(type));
    }
    // A missing key gives a text that equals no number, so the comparison fails with a readable
    // message and needs no separate check.
    static std::string Param(const QXAnalytics::Params& params, std::string_view key) {
        for (const auto& [name, value] : params) {
            if (name == key) {
                return value;
            }
        }
        return "(absent)";
    }
    // Returns the first matching call as a pointer into m_Calls. It is used before further frames
    // run, while the recorded calls are left alone.
    const QXAnalytics::Params* Event(std::string_view name) const {
        for (const RecordedCall& call : m_Calls) {
            if (call.m_Call == "LogEvent" && call.m_Name == name) {
                return &call.m_Params;
            }
        }
        return nullptr;
    }
    // The cell a hint marks: the first empty one in board order that expects a tile.
    QX3MCell* FirstHintableCell() {
        for (int i = 0; i < Board().BoardCellCount(); ++i) {
            QX3MCell* cell = Board().GetBoardCellByIndex(i);
            if (!cell->HasBlock() && !cell->m_IsHint && !cell->m_IsStatic &&
                QX3MBlockUtil::IsValidKind(cell->m_ExpectedKind)) {
                return cell;
            }
        }
        return nullptr;
    }
};

TEST_P(StageClearTest, PlayedThroughCommandsWithHintAndUndoItEndsWithItsClearEvent) {
    const ClearCase& c = GetParam();
    QXContentsEventSender::CreateAccount([](const QXContentsEventData&) {});
    GiveHints(3);
    // Stars and reward are read before play, so the final check proves that the reward was added
    // exactly once.
    const int starsBefore = m_Db.Account().m_StarCount;
    const int reward = Module::SGT<QXContentsCommonCategory>::Instance()->*c.reward;

    auto setting = EnterStage(c.type, c.level);
    ASSERT_NE(setting, nullptr);
    ASSERT_EQ(setting->StagePlayingData, nullptr);
    Start(*setting);
    ASSERT_TRUE(SettleOrEnd());
    ASSERT_EQ(m_System.GetCurrentProcessorType(), Type::InputIdle);
    EXPECT_EQ(SlotOf(c.type).GetData().SaveStageData.StageMapUID, setting->StageMapInfo->StageMapUID)
        << "saved once the start sequence is over";

    // The cell has to be predicted before the click: afterwards its hint flag is set and the
    // search would pass over it.
    QX3MCell* hinted = FirstHintableCell();
    ASSERT_NE(hinted, nullptr);
    m_System.OnClickHint();
    ASSERT_TRUE(SettleOrEnd());
    EXPECT_TRUE(hinted->m_IsHint);
    EXPECT_EQ(Info().GetUseHintCount(), 1);
    EXPECT_EQ(m_Db.Account().m_HintCount, 2);
    EXPECT_EQ(m_System.GetCommandInfo()->GetCommandCount(), 0) << "a hint is not undoable";

    // The plan is made once, after the hint, and still fits after the undo because the layout is
    // back to what it was. Its first placement is therefore played twice but counted once: with
    // three placements the move count goes 1, 0, then up to 3.
    const std::vector<Placement> plan = Plan();
    ASSERT_FALSE(plan.empty());
    const auto beforeMove = Layout();
    Swipe(plan.front().tileId, QXCellRegionType::Board, plan.front().cell);
    EXPECT_NE(Layout(), beforeMove);
    EXPECT_EQ(Info().GetTotalMoveCount(), 1);
    m_System.OnClickUndo();
    ASSERT_TRUE(SettleOrEnd());
    EXPECT_EQ(Layout(), beforeMove);
    EXPECT_EQ(Info().GetTotalMoveCount(), 0);
    EXPECT_EQ(m_System.GetCommandInfo()->GetCommandCount(), 0);
    EXPECT_TRUE(hinted->m_IsHint) << "undo leaves the hint";

    for (const Placement& placement : plan) {
        // The stage may end only on the last placement, so the end is ruled out before each one.
        ASSERT_FALSE(Ended()) << c.name << ": solved before every tile was placed";
        Place(placement);
    }
    ASSERT_TRUE(Ended()) << c.name;
    EXPECT_TRUE(m_System.GetBlockProcess()->IsBoardSolved());
    EXPECT_EQ(Info().GetTotalMoveCount(), static_cast<int>(plan.size()));

    // A StageMapUID of 0 marks a slot that holds no stage.
    EXPECT_EQ(SlotOf(c.type).GetData().SaveStageData.StageMapUID, 0U) << "the save is cleared";
    EXPECT_EQ(m_Db.Account().*c.record, c.recordAfter);
    EXPECT_EQ(m_Db.Account().m_StarCount, starsBefore + reward);
    // The count the account object reports must agree with the stored one.
    EXPECT_EQ(Account().GetStarCount(), m_Db.Account().m_StarCount);
    const QXAnalytics::Params* result = Event(c.event);
    ASSERT_NE(result, nullptr);
    // Event parameters are recorded as text, so the counters are turned into strings first.
    EXPECT_EQ(Param(*result, "TotalMoveCount"), std::to_string(Info().GetTotalMoveCount()));
    EXPECT_EQ(Param(*result, "TotalRotateCount"), std::to_string(Info().GetTotalRotateCount()));
    EXPECT_EQ(Param(*result, "UseHintCount"), "1");

    // The clear presentation: walkers along the finished paths, the menu hidden,
    // then fireworks until their time is up.
    ASSERT_NE(m_Hud.m_WalkerPaths, nullptr);
    EXPECT_GT(m_Hud.m_WalkerPaths->GetPathWidth(), 0);
    EXPECT_FALSE(m_Hud.m_MenuShown);
    // The frame limit turns a presentation that never finishes into a failed check below, where an
    // open loop would hang the run.
    for (int frame = 0; frame < 3600 && m_System.GetRenderProcess()->IsBusy(); ++frame) {
        Frame();
    }
    EXPECT_FALSE(m_System.GetRenderProcess()->IsBusy());
    EXPECT_GT(m_Effects.m_Fireworks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, StageClearTest,
    ::testing::Values(
        ClearCase{"normal 1", QXFieldType::Normal, 1, &QXLocalData_Account::m_BestClearNormalFieldLevel, 1,
                  &QXContentsCommonCategory::NormalClearRewardStar, QXAnalyticsDefines::ClearStage_Normal},
        ClearCase{"normal 4", QXFieldType::Normal, 4, &QXLocalData_Account::m_BestClearNormalFieldLevel, 4,
                  &QXContentsCommonCategory::NormalClearRewardStar, QXAnalyticsDefines::ClearStage_Normal},
        ClearCase{"hard 1", QXFieldType::Hard, 1, &QXLocalData_Account::m_BestClearHardFieldLevel, 1,
                  &QXContentsCommonCategory::HardClearRewardStar, QXAnalyticsDefines::ClearStage_Hard},
        ClearCase{"daily 1", QXFieldType::Daily, 1, &QXLocalData_Account::m_DailyFieldClearCount, 1,
                  &QXContentsCommonCategory::DailyClearRewardStar, QXAnalyticsDefines::ClearStage_Daily}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "normal
        // 1" becomes "normal_1".
        std::string name = info.param.name;
        for (char& ch : name) {
            ch = ch == ' ' ? '_' : ch;
        }
        return name;
    });

} // namespace
