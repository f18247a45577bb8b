/*
 * Runs the render process against the fixture's board and recording views, and checks what those
 * views were told. A test first sets up the model with SetTile and PlaceOnBoard or PlaceInSpace,
 * then refreshes the tiles or pushes a render record, and reads the result through View and Look.
 * Pushed records run inside Update, so the tests step frames until the process is idle before they
 * check where the tiles ended up. Warnings, hints and corners are worked out from the model at
 * refresh time, so a test follows a model change with a new refresh before it looks again.
 */
#include "puzzle/board/QX3MBlockExtInfo.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_PlaySound.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_RotateBlock.h"
#include "puzzle/render/data/QXIngameRenderProcessorData_SwipeBlock.h"
#include "tests/puzzle_render/RenderFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Edge = QXBlockTileType;
using Kind = QXBlockKindType;
using Rot = QXBlockRotateType;
using Side = QXBlockDirType;
using Type = QXIngameRenderProcessorType;

// Grass raises no warning on the rim, so when a test swaps in one other edge it knows which side
// caused the warning.
constexpr std::array<Edge, 4> AllGrass{Edge::Grass, Edge::Grass, Edge::Grass, Edge::Grass};

// The side's enum value is the index, the same numbering the warning widgets use, so a test can
// look up the side it changed in m_Warnings. The local copy leaves the shared constant untouched.
// A value outside 0 to 3 would write past the array.
std::array<Edge, 4> GrassWith(Side side, Edge edge) {
    std::array<Edge, 4> edges = AllGrass;
    edges[static_cast<std::size_t>(side)] = edge;
    return edges;
}

class QXIngameRenderProcessTest : public RenderFixture {};

// The stage process steps only while the process is idle; the start clip holds it
// for the clip's whole length.
TEST_F(QXIngameRenderProcessTest, TheStartClipKeepsThePresentationBusyUntilItHasRun) {
    EXPECT_FALSE(m_Process.IsBusy());
    // Busy must turn true on the push itself. If it waited for the next Update, the stage could
    // take a step in between.
    ASSERT_TRUE(m_Process.PushRenderData(m_Process.GetRenderData(Type::StageStartDirect)));
    EXPECT_TRUE(m_Process.IsBusy());
    m_Process.Update();
    EXPECT_EQ(m_Hud.m_ShowClipPlays, 1) << "the clip starts in the frame of the push";
    EXPECT_TRUE(m_Process.IsBusy());
    // A fixture frame lasts 0.125 s, so the clip needs 0.5 / 0.125 = 4 frames.
    EXPECT_EQ(FramesUntilIdle(), 4) << "0.5 s of clip";
    m_Process.Update();
    EXPECT_FALSE(m_Process.IsBusy());
}

TEST_F(QXIngameRenderProcessTest, PushesWhilePresentationIsSkippedOrOffAreDroppedIntoThePool) {
    struct Case {
        bool skip;
        bool noPresentation;
    };
    // Either flag alone is enough to refuse a push, and both together behave the same way.
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(c.skip);
        SCOPED_TRACE(c.noPresentation);
        m_Process.SetSkip(c.skip);
        m_Process.SetNoPresentation(c.noPresentation);
        // Counted before the record is borrowed, so an equal count after the refused push shows
        // that the record went back to the pool and was not destroyed along with the moved
        // pointer.
        const auto pooled = m_Process.GetRenderManager().PooledDataCount(Type::PlaySound);
        auto data = m_Process.GetRenderData<QXIngameRenderProcessorData_PlaySound>();
        data->Set(QXIngameSoundType::Block_DragEnd);
        // A delay other than zero is needed here: a record pooled without a reset could then be
        // seen, as the next borrower would read 2.0.
        data->SetDelay(2.0f);
        EXPECT_FALSE(m_Process.PushRenderData(std::move(data)));
        EXPECT_FALSE(m_Process.IsBusy());
        EXPECT_EQ(m_Process.GetRenderManager().PooledDataCount(Type::PlaySound), pooled);
        auto again = m_Process.GetRenderData(Type::PlaySound);
        EXPECT_EQ(again->GetDelay(), 0.0f) << "back with its delay reset";
        // This push is refused too, so nothing is queued and the longest queued delay stays 0.
        m_Process.PushRenderData(std::move(again));
        EXPECT_EQ(m_Process.GetMaxQueuedDelay(), 0.0f);
        // Reset clears the skip flag, which the check after the loop relies on: the last case
        // turned skipping on and no other call turned it off. The no-presentation flag is put back
        // explicitly, so that the pushes after the loop are not refused because of it.
        m_Process.Reset();
        m_Process.SetNoPresentation(false);
    }
    EXPECT_FALSE(m_Process.IsSkip());

    // No data is refused even when pushing is allowed, but it counts as a push.
    EXPECT_FALSE(m_Process.PushRenderData(nullptr));
    // The process stays busy until the next Update even though there is no record to run.
    EXPECT_TRUE(m_Process.IsBusy());
    m_Process.Update();
    EXPECT_FALSE(m_Process.IsBusy());
}

TEST_F(QXIngameRenderProcessTest, AQueuedRecordIsAskedForWithItsOwnClass) {
    // The class given to the template selects the record type, so the caller needs no cast. The
    // form that takes a type value returns null for None.
    EXPECT_EQ(m_Process.GetRenderData<QXIngameRenderProcessorData_RotateBlock>()->GetType(),
              Type::RotateBlock);
    EXPECT_EQ(m_Process.GetRenderData(Type::None), nullptr);
    auto rotate = m_Process.GetRenderData<QXIngameRenderProcessorData_RotateBlock>();
    // 0.375 has an exact binary form, so comparing the float for equality is reliable.
    rotate->SetDelay(0.375f);
    m_Process.PushRenderData(std::move(rotate));
    EXPECT_EQ(m_Process.GetMaxQueuedDelay(), 0.375f);
}

TEST_F(QXIngameRenderProcessTest, RefreshingAllTilesMakesOneRenderTilePerTileAtItsCell) {
    SetTile(0, Kind::T_002, AllGrass, Rot::CW_180);
    SetTile(1, Kind::T_007, AllGrass);
    SetTile(2, Kind::T_003, AllGrass);
    // Set before the refresh, because the look learns of it only then: a static block arrives at
    // its look as pinned.
    m_Board.GetBlockById(2)->m_IsStatic = true;
    PlaceOnBoard(0, 1, 0);
    PlaceInSpace(1, 3, 4);
    PlaceOnBoard(2, 2, 2);
    // Emptied first, so that the count after the refresh covers just the snapshots this refresh
    // made, one for each block on the board.
    QX3MBlockExtInfo::ClearPool();
    m_Process.RefreshAllTiles();

    ASSERT_EQ(m_Process.GetRenderTileCount(), m_Board.BlockCount());
    EXPECT_EQ(QX3MBlockExtInfo::PoolCount(), m_Board.BlockCount()) << "every snapshot went back";
    EXPECT_EQ(View(0)->GetLocalPosition(), m_Calculator.BoardCellToLocal(1, 0));
    EXPECT_EQ(View(1)->GetLocalPosition(), m_Calculator.SpaceCellToLocal(3, 4, true));
    for (int id : {0, 1, 2}) {
        EXPECT_TRUE(View(id)->IsActive()) << id;
        EXPECT_TRUE(View(id)->IsVisible()) << id;
        EXPECT_GT(View(id)->m_AnimationStops, 0) << id;
    }
    // Rotation, region and the pinned flag each differ on one tile, so a value handed to the wrong
    // tile would show up here.
    EXPECT_EQ(Look(0)->m_Rotation, Rot::CW_180);
    EXPECT_EQ(Look(1)->m_Region, QXCellRegionType::Space);
    EXPECT_TRUE(Look(2)->m_Pinned);
    // The other tiles are of no kind: their render tiles exist but show nothing.
    for (int id = 3; id < m_Board.BlockCount(); ++id) {
        EXPECT_FALSE(View(id)->IsActive()) << id;
        EXPECT_FALSE(View(id)->IsVisible()) << id;
        EXPECT_EQ(Look(id), nullptr) << id;
    }

    // A second refresh reuses the render tiles it made.
    m_Process.RefreshAllTiles();
    EXPECT_EQ(m_Process.GetRenderTileCount(), m_Board.BlockCount());
    m_Process.RemoveAllRenderTiles();
    EXPECT_EQ(m_Process.GetRenderTileCount(), 0);
    EXPECT_EQ(m_Process.GetRenderTile(0), nullptr);
    // With the render tiles gone, a null argument must still be passed over without a crash.
    m_Process.RefreshTileView(nullptr);
}

TEST_F(QXIngameRenderProcessTest, AHintShowsTheExpectedTileUntilTheRightTileLiesRightOnIt) {
    QX3MCell* hinted = m_Board.GetBoardCell(1, 1);
    hinted->SetExpected(Kind::T_003, Rot::CW_90);
    hinted->m_IsHint = true;
    // The expected kind is held both by the model cell and by its view, and this test fills in
    // both.
    m_BoardView.Cell(1, 1)->m_ExpectedKind = Kind::T_003;
    SetTile(4, Kind::T_003, AllGrass);
    // The matching tile starts in the scatter area: the right kind lying elsewhere must not hide
    // the hint.
    PlaceInSpace(4, 3, 4);
    m_Process.RefreshAllTiles();
    RecordingCellView* view = m_BoardView.Cell(1, 1);
    EXPECT_TRUE(view->m_HintShown);
    EXPECT_EQ(view->m_HintKind, Kind::T_003);
    EXPECT_EQ(view->m_HintType, QXUIBlockObjectType::T_003);
    EXPECT_EQ(view->m_HintSize, CellSize);
    EXPECT_FALSE(view->m_CellSprite);

    struct Step {
        Rot rotation;
        bool hintShown;
    };
    // The kind matches in each step, so the rotation alone decides. The cell expects CW_90: a tile
    // at CW_0 keeps the hint, CW_90 hides it, and CW_180 brings it back, which shows that hiding
    // is not final.
    for (const Step step : {Step{Rot::CW_0, true}, Step{Rot::CW_90, false}, Step{Rot::CW_180, true}}) {
        SCOPED_TRACE(static_cast<int>(step.rotation));
        m_Board.GetBlockById(4)->m_Rotation = step.rotation;
        PlaceOnBoard(4, 1, 1);
        // No tile has the id -1, so this refresh treats none of them as lifted.
        m_Process.RefreshTileWidgets(-1);
        EXPECT_EQ(view->m_HintShown, step.hintShown);
        EXPECT_FALSE(view->m_CellSprite) << "a tile covers the cell";
    }

    // A hinted cell whose expected tile has no look is left alone.
    QX3MCell* odd = m_Board.GetBoardCell(2, 0);
    odd->SetExpected(Kind::Unusable, Rot::CW_0);
    odd->m_IsHint = true;
    m_BoardView.Cell(2, 0)->m_ExpectedKind = Kind::Unusable;
    // A cell view starts with its sprite on. Turning it off first makes a skipped cell visible to
    // the test, since a refresh that handled this empty cell would turn the sprite on again.
    m_BoardView.Cell(2, 0)->m_CellSprite = false;
    m_Process.RefreshTileWidgets(-1);
    EXPECT_FALSE(m_BoardView.Cell(2, 0)->m_HintShown);
    EXPECT_FALSE(m_BoardView.Cell(2, 0)->m_CellSprite);
}

TEST_F(QXIngameRenderProcessTest, ALiftedTileShowsItsCellAndNoWidgetsAndItsNeighboursIgnoreIt) {
    // Tile 0 turns its Road side towards the Grass side of tile 1. The mismatch marks the side on
    // the Road tile, while the Grass tile gets its centre warning and no side warning.
    SetTile(0, Kind::T_001, GrassWith(Side::Right, Edge::Road));
    SetTile(1, Kind::T_001, AllGrass);
    PlaceOnBoard(0, 0, 1);
    PlaceOnBoard(1, 1, 1);
    m_Process.RefreshAllTiles();
    EXPECT_TRUE(Look(0)->m_Warnings[static_cast<int>(Side::Right)]);
    EXPECT_TRUE(Look(0)->m_CenterWarning);
    EXPECT_TRUE(Look(1)->m_CenterWarning) << "its left side meets the road";
    EXPECT_FALSE(Look(1)->m_Warnings[static_cast<int>(Side::Left)])
        << "the rim rule covers only the board's rim";
    EXPECT_FALSE(m_BoardView.Cell(0, 1)->m_CellSprite);
    EXPECT_TRUE(m_BoardView.Cell(2, 2)->m_CellSprite);

    // The argument is the id of the lifted tile. Its own cell counts as empty and shows its
    // sprite, and the neighbour is judged as if nothing lay beside it, so the warnings on both
    // tiles go out although the model has not changed.
    m_Process.RefreshTileWidgets(0);
    EXPECT_TRUE(m_BoardView.Cell(0, 1)->m_CellSprite);
    EXPECT_FALSE(m_BoardView.Cell(1, 1)->m_CellSprite);
    EXPECT_FALSE(Look(0)->m_Warnings[static_cast<int>(Side::Right)]);
    EXPECT_FALSE(Look(0)->m_CenterWarning);
    EXPECT_FALSE(Look(1)->m_CenterWarning);

    // Now the other tile is lifted. Tile 0 lies in place again, but its Road side faces a cell
    // that counts as empty, so it still has no reason to warn.
    m_Process.RefreshTileWidgets(1);
    EXPECT_FALSE(Look(0)->m_Warnings[static_cast<int>(Side::Right)]);
    EXPECT_FALSE(Look(0)->m_CenterWarning);
    // With nothing lifted the mismatch comes back, so lifting a tile only suspends a warning.
    m_Process.RefreshTileWidgets(-1);
    EXPECT_TRUE(Look(0)->m_Warnings[static_cast<int>(Side::Right)]);
}

// The rim rule: the top and left rims of the board, and unusable cells there,
// expect Grass. Elsewhere a side warns when its edge fails against its neighbour.
TEST_F(QXIngameRenderProcessTest, SideWarningsFollowTheRimAndTheEdgeRule) {
    struct Case {
        int x;
        int y;
        Side side;
        Edge edge;
        bool unusableNeighbour;
        bool sideWarning;
        bool centreWarning;
    };
    // The side and the centre warning are separate results. On the top rim, Road at (1, 0) sets
    // both, while None sets the side and leaves the centre off. None on the bottom rim at (1, 2)
    // sets neither, so the rims do not share one rule.
    const Case cases[] = {
        {1, 0, Side::Top, Edge::Road, false, true, true},
        {1, 0, Side::Top, Edge::Grass, false, false, false},
        {1, 0, Side::Top, Edge::None, false, true, false},
        {0, 1, Side::Left, Edge::Castle, false, true, true},
        {0, 1, Side::Left, Edge::Grass, false, false, false},
        {1, 1, Side::Top, Edge::Road, false, false, false}, // an empty usable cell above
        {1, 1, Side::Top, Edge::Road, true, true, true},
        {1, 1, Side::Top, Edge::Grass, true, false, false},
        {2, 1, Side::Right, Edge::Road, false, true, true},
        {2, 1, Side::Right, Edge::Grass, false, false, false},
        {1, 2, Side::Bottom, Edge::None, false, false, false},
        {1, 1, Side::Bottom, Edge::Road, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " side " << static_cast<int>(c.side)
                                        << " edge " << static_cast<int>(c.edge));
        SetTile(0, Kind::T_001, GrassWith(c.side, c.edge));
        PlaceOnBoard(0, c.x, c.y);
        QX3MCell* neighbour = nullptr;
        if (c.unusableNeighbour) {
            // The cases that ask for an unusable neighbour sit at (1, 1), so the cell above or
            // below lies on the board and can be written to without a null check.
            const QXCoordinate at = QX3MBlockUtil::GetNeighbourCoord(c.side, {c.x, c.y});
            neighbour = m_Board.GetBoardCell(at.x, at.y);
            neighbour->m_UsableType = QXCellUsableType::Unusable;
        }
        // The render tiles are handed back and taken again for each case. Tile 0 may then get
        // another view, so its look is fetched after the refresh and not kept across cases.
        m_Process.RemoveAllRenderTiles();
        m_Process.RefreshAllTiles();
        const RecordingLook& look = *Look(0);
        // Checking the four sides, and not just the one under test, also catches a warning lit on
        // the wrong side.
        for (int side = 0; side < 4; ++side) {
            EXPECT_EQ(look.m_Warnings[side], side == static_cast<int>(c.side) && c.sideWarning) << side;
        }
        EXPECT_EQ(look.m_CenterWarning, c.centreWarning);
        // The board is shared by the cases of this loop. A cell left unusable would change the
        // result of a later case next to it.
        if (neighbour != nullptr) {
            neighbour->m_UsableType = QXCellUsableType::Usable;
        }
    }
}

TEST_F(QXIngameRenderProcessTest, TilesInTheScatterAreaNeverWarn) {
    // Road on four sides would warn in many places on the board, so dark widgets here come from
    // the region and not from the edges.
    SetTile(0, Kind::T_001, {Edge::Road, Edge::Road, Edge::Road, Edge::Road});
    PlaceInSpace(0, 5, 5);
    m_Process.RefreshAllTiles();
    EXPECT_EQ(Look(0)->m_Warnings, (std::array<bool, 4>{}));
    EXPECT_FALSE(Look(0)->m_CenterWarning);
}

// A castle edge on the left neighbour's right side meets the corner tile's
// top-left and bottom-left corners (0 and 1); a turned tile shows them turned.
TEST_F(QXIngameRenderProcessTest, CastleCornersFollowTheNeighboursAndTheTilesRotation) {
    struct Case {
        Rot rotation;
        std::array<bool, 4> widgets;
    };
    // Each quarter turn moves a corner on by one: widget = (corner + quarter turns) % 4. At
    // CW_270, corner 0 goes to widget 3 and corner 1 to (1 + 3) % 4 = 0, so widgets 0 and 3 are
    // lit.
    const Case cases[] = {
        {Rot::CW_0, {true, true, false, false}},
        {Rot::CW_90, {false, true, true, false}},
        {Rot::CW_180, {false, false, true, true}},
        {Rot::CW_270, {true, false, false, true}},
    };
    SetTile(1, Kind::T_001, GrassWith(Side::Right, Edge::Castle));
    PlaceOnBoard(1, 0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rotation));
        SetTile(0, Kind::T_011, AllGrass, c.rotation);
        PlaceOnBoard(0, 1, 1);
        m_Process.RemoveAllRenderTiles();
        m_Process.RefreshAllTiles();
        EXPECT_EQ(Look(0)->m_Corners, c.widgets);
        // Corners need both tiles in place: the neighbour supplies the castle edge and the corner
        // tile shows it. Lifting either one must turn the widgets off again, not just leave them
        // unlit.
        m_Process.RefreshTileWidgets(1);
        EXPECT_EQ(Look(0)->m_Corners, (std::array<bool, 4>{})) << "the neighbour is lifted";
        m_Process.RefreshTileWidgets(0);
        EXPECT_EQ(Look(0)->m_Corners, (std::array<bool, 4>{})) << "the corner tile is lifted";
    }

    // Only the corner kinds have corner widgets.
    SetTile(0, Kind::T_010, AllGrass);
    // The castle neighbour is still in place, so the dark corners come from the kind of tile 0
    // alone.
    m_Process.RemoveAllRenderTiles();
    m_Process.RefreshAllTiles();
    EXPECT_EQ(Look(0)->m_Corners, (std::array<bool, 4>{}));
    // The check reads the kind from the model block, so no refresh is needed between the kinds.
    for (Kind kind : {Kind::T_011, Kind::T_012, Kind::T_013, Kind::T_016, Kind::T_017, Kind::T_018}) {
        SetTile(0, kind, AllGrass);
        EXPECT_TRUE(QXIngameRenderProcess::IsCornerKind(*m_Board.GetBlockById(0))) << static_cast<int>(kind);
    }
}

TEST_F(QXIngameRenderProcessTest, ASwapRefreshesBothTilesAndARotationTurnsTheLiftedTile) {
    SetTile(0, Kind::T_002, AllGrass);
    SetTile(1, Kind::T_005, AllGrass);
    PlaceOnBoard(0, 0, 0);
    PlaceOnBoard(1, 2, 2);
    m_Process.RefreshAllTiles();
    // The model is swapped before the record is made. The snapshots copy the blocks as they stand,
    // so taking them earlier would send both tiles back to their old cells.
    PlaceOnBoard(0, 2, 2);
    PlaceOnBoard(1, 0, 0);
    auto swipe = m_Process.GetRenderData<QXIngameRenderProcessorData_SwipeBlock>();
    swipe->Set(QX3MBlockExtInfo::CreateFromBlock(m_Board.GetBlockById(0)),
               QX3MBlockExtInfo::CreateFromBlock(m_Board.GetBlockById(1)));
    m_Process.PushRenderData(std::move(swipe));
    m_Process.Update();
    // A swap and a rotation each hold the process for one more frame after the Update that starts
    // them.
    EXPECT_EQ(FramesUntilIdle(), 1);
    EXPECT_EQ(View(0)->GetLocalPosition(), m_Calculator.BoardCellToLocal(2, 2));
    EXPECT_EQ(View(1)->GetLocalPosition(), m_Calculator.BoardCellToLocal(0, 0));

    // Again the model turns first, and the snapshot then carries the new rotation to the render
    // tile.
    m_Board.GetBlockById(1)->m_Rotation = Rot::CW_270;
    auto rotate = m_Process.GetRenderData<QXIngameRenderProcessorData_RotateBlock>();
    rotate->Set(QX3MBlockExtInfo::CreateFromBlock(m_Board.GetBlockById(1)));
    m_Process.PushRenderData(std::move(rotate));
    m_Process.Update();
    EXPECT_EQ(FramesUntilIdle(), 1);
    EXPECT_EQ(m_RenderTiles.GetById(1)->GetRotation(), Rot::CW_270);
    EXPECT_EQ(Look(1)->m_RotateTweens, 1);
    EXPECT_TRUE(m_BoardView.Cell(0, 0)->m_CellSprite) << "shown lifted while it turns";
}

TEST_F(QXIngameRenderProcessTest, StageClearSettlesTheTilesStartsTheWalkersAndTheFireworks) {
    SetTile(0, Kind::T_002, AllGrass);
    PlaceOnBoard(0, 0, 0);
    m_Process.RefreshAllTiles();
    // The tiles, the walkers and the menu button are handled within this call, before an Update.
    // The fireworks are pushed as a record, so they start running in the Update below.
    m_Process.PlayStageClearPresentation();
    EXPECT_EQ(Look(0)->m_PinHides, 1);
    EXPECT_EQ(Look(0)->m_ColorResets, 1);
    EXPECT_EQ(m_Hud.m_WalkerStarts, 1);
    // The pointer itself is compared: the walkers must be given the fixture's path info and not a
    // copy of it.
    EXPECT_EQ(m_Hud.m_WalkerPaths, &m_PathInfo);
    EXPECT_FALSE(m_Hud.m_MenuShown);
    EXPECT_TRUE(m_Process.IsBusy());
    m_Process.Update();
    ASSERT_EQ(m_Process.GetRenderManager().RunningCount(), 1u);
    EXPECT_EQ(m_Process.GetRenderManager().GetRunning(0)->GetType(), Type::ShowFireWorks);

    // These two play their clips directly on the HUD, so the counts change without an Update.
    m_Process.PlayShowAnimation();
    m_Process.PlayHideAnimation();
    EXPECT_EQ(m_Hud.m_ShowClipPlays, 1);
    EXPECT_EQ(m_Hud.m_HideClipPlays, 1);
}

TEST_F(QXIngameRenderProcessTest, ARefusedDragReturnsTheViewUnlessPresentationIsOff) {
    SetTile(0, Kind::T_002, AllGrass);
    PlaceOnBoard(0, 0, 0);
    m_Process.RefreshAllTiles();
    m_Process.CancelDrag(0);
    m_Process.CancelDrag(7); // a tile of no kind still has its render tile
    // An id without a render tile must be ignored, and must not move the view of tile 0 either.
    m_Process.CancelDrag(99);
    EXPECT_EQ(View(0)->m_DragStartReturns, 1);
    // With presentation off, the call must leave the view where it is, so the count stays at 1.
    m_Process.SetNoPresentation(true);
    m_Process.CancelDrag(0);
    EXPECT_EQ(View(0)->m_DragStartReturns, 1);
}

TEST_F(QXIngameRenderProcessTest, TheRandomLookIsAllowedOnlyWithoutAStartTutorial) {
    EXPECT_TRUE(m_Process.IsNotTutorialStart());
    m_Process.SetTutorialStart(true);
    // Reset clears the skip flag but keeps this one, so the tutorial flag has to be changed
    // through SetTutorialStart.
    m_Process.Reset();
    EXPECT_FALSE(m_Process.IsNotTutorialStart()) << "a reset does not end the tutorial stage";
}

} // namespace
