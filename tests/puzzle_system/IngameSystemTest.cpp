/*
 * Drives the in-game system through stages of the real data set and checks its state, queued
 * commands, messages and analytics. EnterStage builds the setting data, SetupStage lays out the
 * board, StartGame sets the processors going, and frames then run until the stage waits for input
 * or ends. Tests that need only the layout stop after SetupStage. The frame guard tests swap in
 * fireworks that throw, and the focus tests put recording views in place before the stage is laid
 * out.
 */
#include "StagePlayer.h"

#include "engine/core/Object.h"
#include "ingame_view/block/QXUIBlock.h"
#include "ingame_view/block/QXUIBlockCache.h"
#include "ingame_view/board/QXUIBoard.h"
#include "ingame_view/board/QXUICellObject_Board.h"
#include "ingame_view/effect/QXUIEffectFactory.h"
#include "meta/user/QXPlayerTutorial.h"
#include "platform/analytics/QXAnalyticsDefines.h"
#include "puzzle/actor/QXIngameActorManager.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "puzzle/command/QXInputCommandData.h"
#include "puzzle/render/block/QXRenderBlock.h"
#include "puzzle/render/block/QXRenderBlockManager.h"
#include "puzzle/stage/setting/QXIngameDataFactory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

class IngameSystemStateTest : public StagePlayTest {
protected:
    // The assertions in here end only this helper, so a test goes on with its next line even when
    // the start has failed.
    void StartNormal(int level) {
        m_Setting = EnterStage(QXFieldType::Normal, level);
        ASSERT_NE(m_Setting, nullptr);
        Start(*m_Setting);
        ASSERT_TRUE(SettleOrEnd());
    }
    int Queued() const { return m_System.GetInputCommandProcess()->GetCommandCount(); }

    // Owns the data whose raw pointer goes to SetupStage, so it stays alive for the whole test
    // body.
    std::unique_ptr<QXIngameSettingData> m_Setting;
};

TEST_F(IngameSystemStateTest, SetupLaysTheStageOutWithFreshCountersAndOnePlayer) {
    m_Setting = EnterStage(QXFieldType::Normal, 3);
    ASSERT_NE(m_Setting, nullptr);
    m_System.SetupStage(m_Setting.get());
    const auto first = Layout();
    EXPECT_EQ(Info().GetFieldLevel(), 3);
    EXPECT_EQ(Info().GetStageMapUID(), m_Setting->StageMapInfo->StageMapUID);
    EXPECT_EQ(Info().GetFirstExactlyMatchBlockID(), -1);
    EXPECT_EQ(m_System.GetActorManager()->GetActorCount(), 1);
    EXPECT_EQ(m_System.GetActorManager()->GetMyActor()->GetLogicActor()->GetPlayerType(), QXPlayerType::Me);
    EXPECT_EQ(Board().CountBlocksInRegion(QXCellRegionType::Space), Board().CountMovableBlocks());
    EXPECT_EQ(m_System.GetCellPosCalculator()->m_SpaceWidth, Board().m_SpaceWidth);

    // Another stage and back: the same board, generator and counters start over.
    auto other = EnterStage(QXFieldType::Normal, 4);
    m_System.SetupStage(other.get());
    m_System.SetupStage(m_Setting.get());
    // Layout holds move and rotate counts beside kinds and cells, so this one comparison covers
    // the counters as well as the scatter.
    EXPECT_EQ(Layout(), first);
    EXPECT_EQ(m_System.GetActorManager()->GetActorCount(), 1);
}

TEST_F(IngameSystemStateTest, StateTestsFollowTheProcessor) {
    EXPECT_FALSE(QXIngameSystem().IsPlaying()) << "nothing without stage info";
    m_Setting = EnterStage(QXFieldType::Normal, 1);
    m_System.SetupStage(m_Setting.get());
    struct State {
        Type type;
        bool playing;
        bool inputIdle;
        bool waiting;
    };
    const auto expect = [this](const State& s) {
        EXPECT_EQ(m_System.GetCurrentProcessorType(), s.type);
        EXPECT_EQ(m_System.IsPlaying(), s.playing) << static_cast<int>(s.type);
        EXPECT_EQ(m_System.IsInputIdle(), s.inputIdle) << static_cast<int>(s.type);
        EXPECT_EQ(m_System.IsWaitingForInput(), s.waiting) << static_cast<int>(s.type);
    };
    // Before StartGame there is no processor, yet all three tests answer true, just as they do in
    // InputIdle. Only the processor type tells the two states apart.
    expect({Type::None, true, true, true});
    m_System.StartGame();
    expect({Type::StartGame, false, false, false});
    ASSERT_TRUE(SettleOrEnd());
    expect({Type::InputIdle, true, true, true});
    m_System.ChangeToResultGame();
    expect({Type::ResultGame, false, false, false});
    EXPECT_TRUE(m_System.IsResultGame());
}

TEST_F(IngameSystemStateTest, UndoAndHintButtonsActOnlyWithoutAProcessorOrWhileInputIdle) {
    GiveHints(2);
    m_Setting = EnterStage(QXFieldType::Normal, 2);
    m_System.SetupStage(m_Setting.get());
    m_System.OnClickHint();
    EXPECT_EQ(Queued(), 1) << "no processor yet: the hint is queued";
    m_System.OnClickUndo();
    EXPECT_EQ(Queued(), 1) << "nothing to undo";
    // Empties the queue by building the command process anew. The hint queued above would
    // otherwise still count in the check for 0 during the start.
    m_System.GetInputCommandProcess()->Release();
    m_System.GetInputCommandProcess()->Initialize(m_System.GetProcess());

    m_System.StartGame();
    m_System.OnClickHint();
    m_System.OnClickUndo();
    EXPECT_EQ(Queued(), 0) << "ignored during the start";
    ASSERT_TRUE(SettleOrEnd());

    const std::vector<Placement> plan = Plan();
    // Gives the undo one command to take back; once the undo has run, the count of executed
    // commands is 0 again.
    Swipe(plan.front().tileId, QXCellRegionType::Board, plan.front().cell);
    m_System.OnClickUndo();
    EXPECT_EQ(Queued(), 1);
    ASSERT_TRUE(SettleOrEnd());
    EXPECT_EQ(m_System.GetCommandInfo()->GetCommandCount(), 0);

    GiveHints(0);
    m_System.OnClickHint();
    EXPECT_EQ(Queued(), 0) << "no hints: the gold shop opens instead";
    m_System.ChangeToResultGame();
    // Hints are given back first, so an empty queue afterwards can only come from the result state
    // and not from a lack of hints.
    GiveHints(2);
    m_System.OnClickHint();
    EXPECT_EQ(Queued(), 0) << "ignored during the result";
}

TEST_F(IngameSystemStateTest, TheDeveloperSnapStepStopsAtItsLimits) {
    StartNormal(1);
    struct Step {
        int from;
        bool up;
        int to;
    };
    // The limits are 5 and 200: 6 steps down to 5 and 5 stays, 199 steps up to 200 and 200 stays.
    // The step from 30 to 31 shows the plain case between them.
    for (const Step& step : {Step{6, false, 5}, Step{5, false, 5}, Step{199, true, 200}, Step{200, true, 200},
                             Step{30, true, 31}}) {
        m_System.SetSnapSize(step.from);
        const auto tiles = Layout();
        m_System.StepSnapSize(step.up);
        EXPECT_EQ(Board().m_SnapSize, step.to) << step.from;
        // The calculator has to follow the board: after the step from 6 to 5, a board cell
        // measures 5 times the board snap count.
        EXPECT_EQ(m_System.GetCellPosCalculator()->GetBoardCellSize(), step.to * Board().m_BoardSnapCount);
        EXPECT_EQ(Layout(), tiles) << "the tiles are not scattered again";
    }
}

TEST_F(IngameSystemStateTest, TheMostMovedAndRotatedTilesAreAllThoseWithTheLargestCount) {
    m_Setting = EnterStage(QXFieldType::Normal, 4);
    m_System.SetupStage(m_Setting.get());
    // The test writes to the tiles with ids 0 to 3, so the stage needs at least four.
    ASSERT_GE(Board().BlockCount(), 4);
    // With every count at zero the tiles are all level, but the answer is an empty list and not
    // the whole board.
    EXPECT_TRUE(m_System.GetMostMovedTiles().empty());
    EXPECT_TRUE(m_System.GetMostRotatedTiles().empty());
    Board().GetBlockById(1)->m_MoveCount = 3;
    Board().GetBlockById(3)->m_MoveCount = 3;
    Board().GetBlockById(0)->m_MoveCount = 2;
    Board().GetBlockById(2)->m_RotateCount = 1;
    // Tiles 1 and 3 share the top count of 3 and both appear, in id order; tile 0 with 2 moves is
    // left out.
    EXPECT_EQ(m_System.GetMostMovedTiles(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(m_System.GetMostRotatedTiles(), (std::vector<int32_t>{2}));
}

TEST_F(IngameSystemStateTest, GivingUpReportsTheUnfinishedStageAndLeavesIt) {
    StartNormal(2);
    const std::vector<Placement> plan = Plan();
    Swipe(plan.front().tileId, QXCellRegionType::Board, plan.front().cell);
    // Drops the calls logged by the start and the swipe, so the failure event must be the only one
    // left and stands at the front.
    m_Calls.clear();
    // Play time is reported in whole seconds, halves to even.
    m_System.GetProcess()->SetPlayingTime(2);
    Frame(0.25);
    Frame(0.25);
    ASSERT_FLOAT_EQ(m_System.GetProcess()->GetPlayingTime(), 2.5f);
    m_System.GiveUp();
    EXPECT_EQ(m_System.GetCurrentProcessorType(), Type::None);
    ASSERT_EQ(EventNames(), (std::vector<std::string>{std::string(QXAnalyticsDefines::FailedStage_Normal)}));
    const QXAnalytics::Params& params = m_Calls.front().m_Params;
    EXPECT_NE(
        std::find(params.begin(), params.end(), std::pair<std::string, std::string>{"PlayTimeSec", "2"}),
        params.end());
    EXPECT_NE(
        std::find(params.begin(), params.end(), std::pair<std::string, std::string>{"TotalMoveCount", "1"}),
        params.end());
    // Runs the message bus once before the recorder's end packets are read.
    Frame();
    EXPECT_EQ(m_Messages.m_Ends, (std::vector<QXIngameProcess::EndType>{QXIngameProcess::EndType::None}));
}

TEST_F(IngameSystemStateTest, RestartAsksToEnterTheStageAgainAndSendsAFreshStart) {
    QXContentsEventSender::CreateAccount([](const QXContentsEventData&) {});
    StartNormal(1);
    m_System.RestartStage();
    // The start packet is expected as soon as the call returns, with no Frame in between.
    ASSERT_EQ(m_Messages.m_Starts.size(), 1u);
    const auto& restart = m_Messages.m_Starts.front();
    EXPECT_TRUE(restart.IsObjectCache);
    EXPECT_FALSE(restart.IsPlayShowAnimation);
    EXPECT_FALSE(restart.IsClearTutorial);
    ASSERT_NE(restart.IngameSettingData, nullptr);
    EXPECT_EQ(restart.IngameSettingData->FieldLevel, 1);
    // No saved progress travels with the restart, which is what makes it a fresh start.
    EXPECT_EQ(restart.IngameSettingData->StagePlayingData, nullptr);

    // A level with no field entry still sends the start, without setting data.
    Info().SetFieldInfo(0, 100000, QXFieldType::Normal);
    m_System.RestartImmediately();
    ASSERT_EQ(m_Messages.m_Starts.size(), 2u);
    EXPECT_EQ(m_Messages.m_Starts.back().IngameSettingData, nullptr);
}

TEST_F(IngameSystemStateTest, AssigningSnapCountsRestartsWithThemAndTheCurrentSnapSize) {
    StartNormal(2);
    // The size is set on the running stage only. Finding 17 in the new setting data shows that the
    // restart takes over the current size along with the two counts passed in.
    m_System.SetSnapSize(17);
    m_System.AssignSnapCounts(5, 8);
    ASSERT_EQ(m_Messages.m_Starts.size(), 1u);
    const auto& start = m_Messages.m_Starts.front();
    ASSERT_NE(start.IngameSettingData, nullptr);
    EXPECT_TRUE(start.IsObjectCache);
    EXPECT_EQ(start.IngameSettingData->StageMapInfo->UseSnapCount_Space, 5);
    EXPECT_EQ(start.IngameSettingData->StageMapInfo->UseSnapCount_Board, 8);
    EXPECT_EQ(start.IngameSettingData->StageMapInfo->SnapSize, 17);
}

TEST_F(IngameSystemStateTest, ASnapSizeBelowTheSmallestLeavesEveryMovableTileOutside) {
    m_Setting = EnterStage(QXFieldType::Normal, 2);
    // The snap step test has 5 as the lowest size, so 4 is the first value below it. It has to be
    // written before SetupStage, which does the scatter.
    m_Setting->StageMapInfo->SnapSize = 4;
    m_System.SetupStage(m_Setting.get());
    ASSERT_GT(Board().CountMovableBlocks(), 0);
    for (int id = 0; id < Board().BlockCount(); ++id) {
        // The loop index serves as the tile id, which relies on the ids running from 0 without
        // gaps.
        const QX3MBlock& tile = *Board().GetBlockById(id);
        if (tile.IsValidKind() && !tile.m_IsStatic) {
            EXPECT_EQ(tile.m_Region, QXCellRegionType::None) << id;
            EXPECT_EQ(tile.m_Cell, (QXCoordinate{-1, -1})) << id;
        }
    }
}

TEST_F(IngameSystemStateTest, AStartWithoutSettingDataChangesNothing) {
    StartNormal(1);
    const auto before = Layout();
    // A null setting must leave both the board and the running processor alone, so the stage still
    // waits for input afterwards.
    m_System.SetupStage(nullptr);
    EXPECT_EQ(Layout(), before);
    EXPECT_EQ(m_System.GetCurrentProcessorType(), Type::InputIdle);
}

} // namespace

namespace {

// Fireworks that fail the first time they are asked for, with an error or
// with something that is not one.
class FailingFireworks : public QXUIEffectFactory {
public:
    explicit FailingFireworks(bool asError) : m_AsError(asError) {}
    bool ShowFireworks(glm::vec2) override {
        // Counted before the throw, so the failed call is included and the second call already
        // succeeds.
        if (++m_Calls == 1) {
            if (m_AsError) {
                throw std::runtime_error("no fireworks");
            }
            // An int does not derive from std::exception, so a handler for that type lets it
            // through.
            throw 7;
        }
        return true;
    }
    int m_Calls = 0;

private:
    bool m_AsError;
};

class FrameGuardTest : public StagePlayTest {
protected:
    void PlayToTheClearWith(FailingFireworks& fireworks) {
        // SetUp has already initialized the system with the counting effects. It is released and
        // initialized again so that the failing fireworks take their place, with presentation left
        // on.
        m_System.Release();
        ASSERT_TRUE(m_System.Initialize(&m_Hud, &m_Tutorial, nullptr, &fireworks, false));
        m_Setting = EnterStage(QXFieldType::Normal, 1);
        Start(*m_Setting);
        ASSERT_TRUE(SettleOrEnd());
        // Carries out the whole plan, since the stage has to be cleared before the fireworks are
        // asked for.
        for (const Placement& placement : Plan()) {
            Place(placement);
        }
        ASSERT_TRUE(Ended());
    }
    std::unique_ptr<QXIngameSettingData> m_Setting;
};

TEST_F(FrameGuardTest, AnErrorLosesTheRestOfItsFrameOnly) {
    FailingFireworks fireworks(true);
    PlayToTheClearWith(fireworks);
    // At a sixtieth of a second per frame, 3600 frames are one minute of play. The bound keeps a
    // render process that never finishes from hanging the test.
    for (int frame = 0; frame < 3600 && m_System.GetRenderProcess()->IsBusy(); ++frame) {
        EXPECT_NO_THROW(Frame());
    }
    EXPECT_FALSE(m_System.GetRenderProcess()->IsBusy()) << "the fireworks ran to their end";
    EXPECT_GT(fireworks.m_Calls, 1) << "frames after the failing one ran as usual";
}

TEST_F(FrameGuardTest, WhatIsNotAnErrorIsNotCaught) {
    FailingFireworks fireworks(false);
    // The fireworks may begin in the frame that ends the stage.
    bool thrown = false;
    // A throw leaves the helper before its final assertion, so the exception itself counts as the
    // result. The frame loop below then does not run.
    try {
        PlayToTheClearWith(fireworks);
    } catch (int) {
        thrown = true;
    }
    for (int frame = 0; frame < 3600 && !thrown; ++frame) {
        try {
            Frame();
        } catch (int) {
            thrown = true;
        }
    }
    EXPECT_TRUE(thrown);
    // The first call is the one that throws, so a count of 1 means that nothing asked for
    // fireworks again.
    EXPECT_EQ(fireworks.m_Calls, 1);
}

} // namespace

namespace {

// Hands the parent on to the real tile view and also remembers it, so that a test can see where
// the tile was last attached.
class ParentRecordingTileView : public QXUIBlock {
public:
    void SetParent(eng::Transform* parent) override {
        QXUIBlock::SetParent(parent);
        m_LastParent = parent;
    }
    eng::Transform* m_LastParent = nullptr;
};

class ParentRecordingCell : public QXUICellObject_Board {
public:
    // Only records the parent and leaves the base class out, unlike the tile view above.
    void SetParent(eng::Transform* parent) override { m_LastParent = parent; }
    eng::Transform* m_LastParent = nullptr;
};

// A board view with a cell view at (1, 0) only.
class FocusBoardView : public QXUIBoard {
public:
    QXUICellObject_Board* GetBoardCellObject(int x, int y) override {
        return x == 1 && y == 0 ? &m_Cell : nullptr;
    }
    void SetDecoParentAll(eng::Transform* parent) override { m_DecoParent = parent; }
    // Clears the recorded parents and counts the call, so a test can tell one return from a
    // repeated one.
    void ReturnCellAndDecoParentAll() override {
        ++m_Returns;
        m_Cell.m_LastParent = nullptr;
        m_DecoParent = nullptr;
    }
    ParentRecordingCell m_Cell;
    eng::Transform* m_DecoParent = nullptr;
    int m_Returns = 0;
};

class TutorialFocusTest : public StagePlayTest {
protected:
    void SetUp() override {
        QXUIBlockCache::Release();
        QXUIBlockCache::Initialize(nullptr);
        // The factory has to be set before any stage is laid out, because TileView casts the views
        // to the recording type without a check.
        QXUIBlockCache::SetFactory([] { return std::make_unique<ParentRecordingTileView>(); });
        StagePlayTest::SetUp();
        m_View.m_FocusBlockParent = eng::Object::Create("FocusParent");
        // The board view must hang on the HUD, with its focus parent made, before SetupStage runs.
        m_Hud.m_UIBoard = &m_View;
        m_Setting = EnterStage(QXFieldType::Normal, 2);
        m_System.SetupStage(m_Setting.get());
    }
    void TearDown() override {
        // The base teardown releases the system first, while the block cache still exists. The
        // factory is then reset so that later tests do not get recording views.
        StagePlayTest::TearDown();
        QXUIBlockCache::Release();
        QXUIBlockCache::SetFactory(nullptr);
    }
    ParentRecordingTileView* TileView(int id) {
        QXRenderBlock* renderTile = m_System.GetRenderBlockManager()->GetById(id);
        return renderTile ? static_cast<ParentRecordingTileView*>(renderTile->GetView()) : nullptr;
    }

    FocusBoardView m_View;
    std::unique_ptr<QXIngameSettingData> m_Setting;
};

TEST_F(TutorialFocusTest, FocusLiftsTheNamedTilesAndCellsAndClearingPutsThemBack) {
    ParentRecordingTileView* first = TileView(0);
    ASSERT_NE(first, nullptr);
    eng::Transform* focus = m_View.FocusBlockParent();

    m_System.SetTutorialFocus(true, {{0, 0}}, {{1, 0}}, 2.0f);
    EXPECT_TRUE(m_System.IsTutorialFocus());
    EXPECT_TRUE(m_View.GetActiveTutorialFocusBlock());
    EXPECT_EQ(first->m_LastParent, focus);
    EXPECT_EQ(m_View.m_Cell.m_LastParent, focus);
    EXPECT_EQ(m_View.m_DecoParent, focus);
    EXPECT_TRUE(Board().GetBoardCell(1, 0)->m_IsHint);

    // A second focus call while one is active is ignored as a whole: cell (0, 1) gets no hint
    // mark.
    m_System.SetTutorialFocus(true, {}, {{0, 1}}, 2.0f);
    EXPECT_FALSE(Board().GetBoardCell(0, 1)->m_IsHint) << "already focused: nothing happens";

    // Passing false takes the focus away. The board view returns its cells and decorations once,
    // and the later ClearTutorialFocus finds no focus and leaves the count at 1.
    m_System.SetTutorialFocus(false, {}, {}, 0.0f);
    EXPECT_FALSE(m_System.IsTutorialFocus());
    EXPECT_FALSE(m_View.GetActiveTutorialFocusBlock());
    EXPECT_NE(first->m_LastParent, focus);
    EXPECT_EQ(m_View.m_Returns, 1);
    m_System.ClearTutorialFocus();
    EXPECT_EQ(m_View.m_Returns, 1) << "nothing to clear";
}

} // namespace
