/*
 * Checks single render tiles and their manager without the render process: pooling, which look a
 * kind shows, which calls reach that look, and the change to the idle state. Make takes a tile and
 * its view from the pools, Show gives it a kind and edges, and the recording view then tells what
 * arrived. A tile passes its calls on to the look of its current kind, so a tile with no look, or
 * one that was cleared, has to accept the same calls and do nothing harmful. Time moves only when
 * a test steps a frame and updates the tiles.
 */
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/render/block/state/QXRenderBlockState_Idle.h"
#include "tests/puzzle_render/RenderFixture.h"

#include <gtest/gtest.h>

namespace {

using Kind = QXBlockKindType;

class QXRenderBlockTest : public RenderFixture {
protected:
    // A render tile of its own, outside any board refresh.
    QXRenderBlock& Make(int id) {
        // The result is not checked: an id already in use would give back the existing tile. The
        // manager owns the tile, so the reference is good only until the tile is returned.
        m_RenderTiles.CreateRenderBlock(id);
        return *m_RenderTiles.GetById(id);
    }
    // Four different edges, a turned rotation and unequal cell coordinates are used, so that two
    // arguments passed in the wrong order can be noticed.
    static void Show(QXRenderBlock& tile, Kind kind, bool isStatic = false) {
        tile.SetInfo(kind, QXBlockTileType::Grass, QXBlockTileType::Road, QXBlockTileType::Castle,
                     QXBlockTileType::None, QXBlockRotateType::CW_90, QXCellRegionType::Board, 1, 2, isStatic,
                     true);
    }
};

TEST_F(QXRenderBlockTest, ThePoolGrowsOnDemandAndTakesBackEveryTileAndView) {
    EXPECT_EQ(m_RenderTiles.PoolCount(), QXRenderBlockManager::ms_PreparedCount);
    // One more than the prepared tiles, so the last create finds the pool empty and has to make a
    // new tile.
    const int used = QXRenderBlockManager::ms_PreparedCount + 1;
    for (int id = 0; id < used; ++id) {
        ASSERT_TRUE(m_RenderTiles.CreateRenderBlock(id));
    }
    EXPECT_EQ(m_RenderTiles.PoolCount(), 0);
    EXPECT_EQ(m_RenderTiles.Count(), used);
    // A refused create must also leave the tile that holds the id in place, as the lookup of id 42
    // relies on the earlier tiles.
    EXPECT_FALSE(m_RenderTiles.CreateRenderBlock(7)) << "an id has one render tile";
    EXPECT_FALSE(m_RenderTiles.CreateRenderBlock(-1));
    EXPECT_EQ(m_RenderTiles.GetById(-1), nullptr);
    EXPECT_EQ(m_RenderTiles.GetById(used), nullptr);
    // Ids and indexes both run from 0 to used - 1 here, so the value used is the first one past
    // the end for either lookup.
    EXPECT_EQ(m_RenderTiles.GetByIndex(used), nullptr);
    EXPECT_EQ(m_RenderTiles.GetById(42)->GetId(), 42);

    m_RenderTiles.ReturnAll();
    // The tile made on demand is kept as well, so the pool is now one larger than it was at the
    // start.
    EXPECT_EQ(m_RenderTiles.PoolCount(), used);
    EXPECT_EQ(m_RenderTiles.Count(), 0);
    EXPECT_FALSE(m_RenderTiles.Contains(42));
    EXPECT_EQ(QXUIBlockCache::Count(), static_cast<std::size_t>(used)) << "every view back in the view pool";

    // A new stage takes its views from the pool again.
    ASSERT_TRUE(m_RenderTiles.CreateRenderBlock(3));
    EXPECT_EQ(QXUIBlockCache::Count(), static_cast<std::size_t>(used - 1));
}

TEST_F(QXRenderBlockTest, AKindShowsItsOwnLookOnlyAndEveryKindSizesTheDragWidget) {
    struct Case {
        Kind kind;
        QXUIBlockObjectType look;
    };
    const Case cases[] = {
        {Kind::None, QXUIBlockObjectType::None},
        {Kind::Unusable, QXUIBlockObjectType::None},
        {Kind::T_001, QXUIBlockObjectType::T_001},
        {Kind::T_024, QXUIBlockObjectType::T_024},
    };
    QXRenderBlock& tile = Make(0);
    RecordingTileView* view = View(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Without this stale look, the kinds with no look would pass even if nothing was cleared.
        view->m_Shown = QXUIBlockObjectType::T_005; // a look left from the previous kind
        const int tilts = view->m_TiltUpdates;
        Show(tile, c.kind);
        EXPECT_EQ(view->m_Shown, c.look);
        // The size is set for None and Unusable too, while the tilt is updated just for kinds that
        // have a look.
        EXPECT_EQ(view->m_WidgetSize, CellSize);
        const bool isTile = c.look != QXUIBlockObjectType::None;
        EXPECT_EQ(view->m_TiltUpdates, tilts + (isTile ? 1 : 0));
        if (isTile) {
            EXPECT_EQ(view->m_Look.m_Kind, c.kind);
            EXPECT_EQ(view->m_Look.m_Rotation, QXBlockRotateType::CW_90);
            EXPECT_EQ(view->m_Look.m_Region, QXCellRegionType::Board);
            EXPECT_TRUE(view->m_Look.m_NewMarker);
            EXPECT_EQ(view->m_Look.m_SpriteSize, CellSize);
        }
    }
    EXPECT_EQ(tile.GetEdgeRight(), QXBlockTileType::Road);
    EXPECT_EQ(tile.GetCell(), (QXCoordinate{1, 2}));
}

TEST_F(QXRenderBlockTest, WidgetsAndStageClearReachOnlyTheLookOfTheTilesKind) {
    QXRenderBlock& pinned = Make(0);
    QXRenderBlock& loose = Make(1);
    QXRenderBlock& empty = Make(2);
    Show(pinned, Kind::T_004, true);
    Show(loose, Kind::T_004, false);
    Show(empty, Kind::Unusable);
    // The three tiles get the same calls, so what differs below comes from their kind and their
    // static flag.
    for (QXRenderBlock* tile : {&pinned, &loose, &empty}) {
        tile->SetCenterWarning(true);
        tile->SetWarningWidget(3, true);
        tile->SetCornerWidget(1, true);
        tile->PlayStageClear();
    }
    // The number of calls is checked and not the flag, because a call that passed false would
    // leave the flag looking right. The side warning still gets through to a pinned tile.
    EXPECT_EQ(Look(0)->m_CenterWarningCalls, 0) << "a pinned tile never warns in its centre";
    EXPECT_TRUE(Look(0)->m_Warnings[3]);
    EXPECT_TRUE(Look(1)->m_CenterWarning);
    EXPECT_TRUE(Look(1)->m_Corners[1]);
    EXPECT_EQ(Look(1)->m_PinHides, 1);
    EXPECT_EQ(Look(1)->m_ColorResets, 1);
    EXPECT_EQ(Look(2), nullptr);
    // Look gives null for this tile, so the recording object behind it is read directly to prove
    // that no call reached it.
    EXPECT_EQ(View(2)->m_Look.m_CenterWarningCalls + View(2)->m_Look.m_PinHides, 0);
}

TEST_F(QXRenderBlockTest, RotatingTweensTheLookAndRaisesTheViewForTheTweenDuration) {
    m_Properties->m_BlockRotateTweenDuration = 0.25f;
    QXRenderBlock& tile = Make(0);
    Show(tile, Kind::T_009);
    const int tilts = View(0)->m_TiltUpdates;
    // Show left the tile at CW_90. The tween gets the angle of the new rotation, not the
    // difference between the two.
    tile.PlayRotate(QXBlockRotateType::CW_270);
    EXPECT_EQ(tile.GetRotation(), QXBlockRotateType::CW_270);
    EXPECT_EQ(Look(0)->m_TweenAngle, QXInGameUtil::RotationToAngle(QXBlockRotateType::CW_270));
    EXPECT_EQ(Look(0)->m_TweenDuration, 0.25f);
    EXPECT_EQ(View(0)->m_RaisedFor, 0.25f);
    EXPECT_EQ(View(0)->m_TiltUpdates, tilts + 1);

    QXRenderBlock& empty = Make(1);
    Show(empty, Kind::Unusable);
    empty.PlayRotate(QXBlockRotateType::CW_180);
    // With no look there is nothing to turn, so the view must not be raised: the value is still
    // the 0 it started with.
    EXPECT_EQ(View(1)->m_RaisedFor, 0.0f);
    EXPECT_EQ(View(1)->m_TiltUpdates, 1);
}

TEST_F(QXRenderBlockTest, ATileGoesIdleOnceAfterRestingAndAResetStartsTheRestAgain) {
    // At 0.125 s a frame, three frames make 0.375 s, short of the limit, and the fourth reaches
    // 0.5 s. Idle must start on exactly that frame.
    m_Properties->m_BlockIdleAnimationStartTime = 0.5f;
    QXRenderBlock& tile = Make(0);
    for (int frame = 1; frame <= 3; ++frame) {
        Step(FrameSeconds);
        m_RenderTiles.Update();
    }
    EXPECT_EQ(tile.GetCurrentState(), nullptr);
    Step(FrameSeconds);
    m_RenderTiles.Update();
    QXRenderBlockState* idle = tile.GetCurrentState();
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->GetType(), QXRenderBlockStateType::Idle);
    EXPECT_FALSE(tile.IsBusy()) << "a resting tile never holds the stage back";

    for (int frame = 0; frame < 8; ++frame) {
        Step(FrameSeconds);
        m_RenderTiles.Update();
    }
    EXPECT_EQ(tile.GetCurrentState(), idle) << "idle never ends by itself";
    // Entered and updated in the same frame, then eight more frames: entered once only.
    EXPECT_EQ(idle->GetElapsed(), 1.125f);

    // Reset drops the state and the rest time together. If the rest time were kept, the tile would
    // be idle again on the next frame.
    tile.Reset();
    EXPECT_EQ(tile.GetCurrentState(), nullptr);
    for (int frame = 0; frame < 3; ++frame) {
        Step(FrameSeconds);
        m_RenderTiles.Update();
    }
    EXPECT_EQ(tile.GetCurrentState(), nullptr);
    Step(FrameSeconds);
    m_RenderTiles.Update();
    EXPECT_EQ(tile.GetCurrentState(), idle);
    // The same state object is entered a second time, so its elapsed time has to start at zero
    // again; carried over, it would read 1.25.
    EXPECT_EQ(idle->GetElapsed(), 0.125f);
}

TEST_F(QXRenderBlockTest, ChangingToTheCurrentStateReentersItOnlyWhenForced) {
    QXRenderBlock& tile = Make(0);
    tile.EnterIdle(true, 2.0f);
    QXRenderBlockState* idle = tile.GetCurrentState();
    ASSERT_NE(idle, nullptr);
    Step(FrameSeconds);
    tile.UpdateState();
    ASSERT_EQ(idle->GetElapsed(), 0.125f);

    QXRenderBlockStateArgs* args = tile.GetStateArgs(QXRenderBlockStateType::Idle);
    // Unforced, a change to the current state is ignored and the elapsed time runs on. Forced, the
    // state is entered again and the time goes back to 0, on the same object.
    tile.ChangeState(QXRenderBlockStateType::Idle, args, false);
    EXPECT_EQ(idle->GetElapsed(), 0.125f);
    tile.ChangeState(QXRenderBlockStateType::Idle, args, true);
    EXPECT_EQ(idle->GetElapsed(), 0.0f);
    EXPECT_EQ(tile.GetCurrentState(), idle);

    // The idle state takes only its own argument record.
    EXPECT_FALSE(idle->OnEnter(nullptr));
    EXPECT_TRUE(idle->OnEnter(args));
    // The speed does not go below 1: 0.5 reads back as 1.0, while 2.0 is kept.
    idle->SetSpeed(0.5f);
    EXPECT_EQ(idle->GetSpeed(), 1.0f);
    idle->SetSpeed(2.0f);
    EXPECT_EQ(idle->GetSpeed(), 2.0f);
}

TEST_F(QXRenderBlockTest, ClearingHandsTheViewBackAndForgetsTheTile) {
    QXRenderBlock& tile = Make(5);
    Show(tile, Kind::T_010, true);
    tile.SetVisible(true);
    // Counted after Make has taken its view, so Clear must raise it by exactly one.
    const std::size_t pooledViews = QXUIBlockCache::Count();
    tile.Clear();
    EXPECT_EQ(tile.GetView(), nullptr);
    EXPECT_EQ(QXUIBlockCache::Count(), pooledViews + 1);
    // A cleared tile has id 0, which is also the id of a real tile, so the missing view is the
    // better sign that it was cleared.
    EXPECT_EQ(tile.GetId(), 0);
    EXPECT_EQ(tile.GetKind(), Kind::None);
    EXPECT_EQ(tile.GetEdgeTop(), QXBlockTileType::None);
    EXPECT_FALSE(tile.IsVisible());
    EXPECT_FALSE(tile.IsStatic());
    EXPECT_FALSE(tile.IsViewActive());
    // Without a view every request is skipped.
    tile.PlayRotate(QXBlockRotateType::CW_90);
    tile.SetCenterWarning(true);
    tile.MoveToDragStart();
    EXPECT_EQ(tile.GetBlockObject(QXUIBlockObjectType::T_010), nullptr);
}

} // namespace
