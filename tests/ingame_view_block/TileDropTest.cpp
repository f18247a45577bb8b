/*
 * Drives whole drags, cancelled touches and taps on tile views and checks what reaches the
 * recording controller, sounds, process and board colours. The fixture places three tiles before
 * each test: a free one and a pinned one on the board, and one in the scatter area. The table test
 * makes one drag per row and expects either a single swipe or a tile back in its starting pose,
 * while several later tests hold a touch down and look at the tile in the middle of the drag. The
 * last test counts the allocations of a drag that has already been running for a while.
 */
#include "tests/ingame_view_block/TileViewTest.h"

#include <optional>

namespace {

using Region = QXCellRegionType;

// `m_X` and `m_Y` count board cells or scatter cells, depending on `m_Region`.
struct Target {
    Region m_Region;
    int m_X;
    int m_Y;
};

// Who is dragged, where the finger lets go, and the cell the swipe names (none: refused).
struct DropCase {
    const char* m_Name;
    bool m_FromSpace;
    // A board cell, or a scatter cell when `m_OverSpace`.
    int m_X;
    int m_Y;
    bool m_OverSpace;
    // Empty means refused only while `m_Searched` is false; for a searched drop the test fills the
    // target in at run time.
    std::optional<Target> m_Expected;
    // The scatter area is searched around the drop point: the swipe names what the search finds.
    bool m_Searched = false;
};

class TileDrops : public TileViewTest, public ::testing::WithParamInterface<DropCase> {
protected:
    void SetUp() override {
        TileViewTest::SetUp();
        // The table relies on these cells: (0, 0) is the dragged tile's own cell and (1, 1) the
        // pinned one, while (2, 0) and (2, 2) have to stay free.
        m_OnBoard = PlaceOnBoard(0, 0, 0);
        m_Pinned = PlaceOnBoard(1, 1, 1, true);
        m_InSpace = PlaceInSpace(2, 20, 72);
    }

    QXUIBlock* m_OnBoard = nullptr;
    QXUIBlock* m_Pinned = nullptr;
    QXUIBlock* m_InSpace = nullptr;
};

TEST_P(TileDrops, AGoodDropSendsOneSwipeAndARefusalSnapsBack) {
    const DropCase& c = GetParam();
    QXUIBlock* view = c.m_FromSpace ? m_InSpace : m_OnBoard;
    // The pose is read before the drag because a refusal is judged against exactly these values.
    const glm::vec2 start = view->GetLocalPosition();
    const float startAngle = ZAngle(view);
    const float startScale = Scale(view);
    const glm::vec2 to = c.m_OverSpace ? SpaceCell(c.m_X, c.m_Y) : BoardCell(c.m_X, c.m_Y);
    std::optional<Target> expected = c.m_Expected;
    // The same search is run here from the same drop point, before the drag can change anything.
    // In the pinned-cell row `to` is the centre of a board cell, yet the search still looks for a
    // scatter cell.
    if (c.m_Searched) {
        const QX3MCell* found =
            m_Calculator.FindNearestSpaceCell(view->GetTileId(), view->GetRegion(), to.x, to.y, 0.0f);
        ASSERT_NE(found, nullptr);
        expected = Target{Region::Space, found->m_Coord.x, found->m_Coord.y};
    }
    // Emptied right before the drag, so that the first and last sound and the exact refresh list
    // below belong to this drag alone.
    m_Sounds->m_Played.clear();
    m_Process.m_Refreshes.clear();

    Drag(start, to);

    if (expected) {
        ASSERT_EQ(m_Controller.m_Swipes.size(), 1u);
        const RecordedSwipe& swipe = m_Controller.m_Swipes[0];
        EXPECT_EQ(swipe.m_TileId, view->GetTileId());
        EXPECT_EQ(swipe.m_FromRegion, view->GetRegion());
        EXPECT_EQ(swipe.m_FromX, view->GetCell().x);
        EXPECT_EQ(swipe.m_FromY, view->GetCell().y);
        EXPECT_EQ(swipe.m_ToRegion, expected->m_Region);
        EXPECT_EQ(swipe.m_ToX, expected->m_X);
        EXPECT_EQ(swipe.m_ToY, expected->m_Y);
        // The engine's render tile moves it; until then it stays where it was let go.
        EXPECT_NEAR(glm::distance(view->GetLocalPosition(), to), 0.0f, 1.0f);
    } else {
        // Position is compared without tolerance: a tile still easing back when `Drag` returns
        // would fail here.
        EXPECT_TRUE(m_Controller.m_Swipes.empty());
        EXPECT_EQ(view->GetLocalPosition(), start);
        EXPECT_FLOAT_EQ(ZAngle(view), startAngle);
        EXPECT_FLOAT_EQ(Scale(view), startScale);
    }
    // An assertion rather than an expectation, because `front()` and `back()` on an empty vector
    // are undefined.
    ASSERT_FALSE(m_Sounds->m_Played.empty());
    EXPECT_EQ(m_Sounds->m_Played.front(), QXIngameSoundType::Block_DragStart);
    EXPECT_EQ(m_Sounds->m_Played.back(), QXIngameSoundType::Block_DragEnd);
    // The refreshes are the same for an accepted and a refused drop: first the carried tile's id,
    // then -1.
    EXPECT_EQ(m_Process.m_Refreshes, (std::vector<int>{view->GetTileId(), -1}));
    EXPECT_TRUE(m_BoardColors.m_Colored.empty());
    EXPECT_TRUE(ColliderOn(m_OnBoard));
    EXPECT_TRUE(ColliderOn(m_InSpace));
    EXPECT_FALSE(ColliderOn(m_Pinned)) << "a pinned tile stays untouchable after any drag";
}

// Dropping on the pinned cell (1, 1) depends on where the tile came from: a board tile is refused,
// a scatter tile is sent to a scatter cell near the drop. The `m_Name` strings become test names,
// so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, TileDrops,
    ::testing::Values(DropCase{"BoardToFreeBoardCell", false, 2, 0, false, Target{Region::Board, 2, 0}},
                      DropCase{"BoardToItsOwnCell", false, 0, 0, false, std::nullopt},
                      DropCase{"BoardToPinnedCell", false, 1, 1, false, std::nullopt},
                      DropCase{"BoardToScatterArea", false, 30, 10, true, std::nullopt, true},
                      DropCase{"ScatterToFreeBoardCell", true, 2, 2, false, Target{Region::Board, 2, 2}},
                      DropCase{"ScatterOverPinnedCellSearchesTheScatterArea", true, 1, 1, false, std::nullopt,
                               true},
                      DropCase{"ScatterToScatterArea", true, 5, 20, true, std::nullopt, true}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.m_Name); });

// Both drags aim at (2, 0), a cell the table accepts, so only the switched-off surface or the
// cancel can explain the missing swipe.
TEST_F(TileDrops, ADropOverNothingAndACancelledTouchSnapBack) {
    const glm::vec2 start = m_OnBoard->GetLocalPosition();
    m_Surface->SetActive(false);
    Drag(start, BoardCell(2, 0));
    EXPECT_TRUE(m_Controller.m_Swipes.empty());
    EXPECT_EQ(m_OnBoard->GetLocalPosition(), start);

    m_Surface->SetActive(true);
    Frames();
    DragAndCancel(start, BoardCell(2, 0));
    EXPECT_TRUE(m_Controller.m_Swipes.empty()) << "a cancelled touch lets go over nothing";
    EXPECT_EQ(m_OnBoard->GetLocalPosition(), start);
    EXPECT_EQ(m_Sounds->m_Played.back(), QXIngameSoundType::Block_DragEnd);
    EXPECT_TRUE(ColliderOn(m_OnBoard));
}

TEST_F(TileDrops, OnlyTheCellUnderTheCarriedTileTakesTheDragColour) {
    const glm::vec2 start = m_OnBoard->GetLocalPosition();
    Press(start.x, start.y);
    // Off the cell's centre on purpose: the whole cell has to answer, not just its middle.
    const glm::vec2 over = BoardCell(2, 1) + glm::vec2(20.0f, -30.0f);
    // Any cell coloured at this halfway stop must be plain again after the next move, or the size
    // check below finds two.
    MoveTo((start.x + over.x) / 2.0f, (start.y + over.y) / 2.0f);
    MoveTo(over.x, over.y);
    ASSERT_EQ(m_BoardColors.m_Colored.size(), 1u);
    EXPECT_EQ(m_BoardColors.m_Colored[0].m_X, 2);
    EXPECT_EQ(m_BoardColors.m_Colored[0].m_Y, 1);
    EXPECT_EQ(m_BoardColors.m_Colored[0].m_Color, m_Properties->m_IngameCellDragColor);

    const glm::vec2 off = SpaceCell(10, 70);
    MoveTo(off.x, off.y);
    EXPECT_TRUE(m_BoardColors.m_Colored.empty()) << "off the board no cell is coloured";
    Release(off.x, off.y);
}

TEST_F(TileDrops, CrossingTheBoardEdgeEasesTheSizeOncePerCrossing) {
    const glm::vec2 start = m_OnBoard->GetLocalPosition();
    auto* tween = Item(m_OnBoard)->m_twScale.Get();
    Press(start.x, start.y);
    MoveTo(start.x + 20.0f, start.y);
    EXPECT_FLOAT_EQ(tween->m_To.x, 1.0f);
    const glm::vec2 off = SpaceCell(8, 12);
    MoveTo(off.x, off.y);
    EXPECT_FLOAT_EQ(tween->m_To.x, m_Calculator.GetSpaceToBoardScale());
    // `Factor()` is the tween's progress. A restarted ease would fall back towards 0, so a larger
    // value after the next move shows that the first one is still running.
    const float eased = tween->Factor();
    MoveTo(off.x + 30.0f, off.y);
    EXPECT_GT(tween->Factor(), eased) << "moving on in the scatter area does not start the ease again";
    MoveTo(start.x, start.y);
    EXPECT_FLOAT_EQ(tween->m_To.x, 1.0f);
    Release(start.x, start.y);
}

// The tile starts at -3 degrees, three short of upright. The short way only climbs from -3 to 0;
// taking the same angle as 357 and turning down to 0 would break the upper bound at once.
TEST_F(TileDrops, ATiltedPickUpTurnsTheShortWay) {
    Item(m_InSpace)->m_twRotate->SetValue({0.0f, 0.0f, -3.0f});
    const glm::vec2 start = m_InSpace->GetLocalPosition();
    Press(start.x, start.y);
    MoveTo(start.x + 30.0f, start.y);
    float last = -3.0f;
    for (int frame = 0; frame < 20; ++frame) {
        const float angle = ZAngle(m_InSpace);
        EXPECT_GE(angle, last - 0.001f) << "frame " << frame;
        EXPECT_LE(angle, 0.001f) << "frame " << frame;
        last = angle;
        // Each pass moves one unit further, from 30 to 49 past the start, so the finger keeps
        // moving while the turn plays.
        MoveTo(start.x + 30.0f + float(frame), start.y);
    }
    EXPECT_NEAR(last, 0.0f, 0.001f);
    Release(start.x + 50.0f, start.y);
}

// The drag aims at (2, 2), which takes a drop from another tile, so the pin alone accounts for the
// refusal.
TEST_F(TileDrops, APinnedTileCanBeNeitherDraggedNorTapped) {
    const glm::vec2 start = m_Pinned->GetLocalPosition();
    Drag(start, BoardCell(2, 2));
    Tap(start);
    EXPECT_TRUE(m_Controller.m_Swipes.empty());
    EXPECT_TRUE(m_Controller.m_Rotations.empty());
    EXPECT_EQ(m_Pinned->GetLocalPosition(), start);
}

TEST_F(TileDrops, ATapTurnsTheTileWithItsSound) {
    Tap(m_OnBoard->GetLocalPosition());
    EXPECT_EQ(m_Controller.m_Rotations, std::vector<int>{0});
    // The whole list is compared: a tap that also began a drag would add its drag sounds and fail.
    EXPECT_EQ(m_Sounds->m_Played, std::vector<QXIngameSoundType>{QXIngameSoundType::Block_Rotate});
    EXPECT_TRUE(m_Controller.m_Swipes.empty());
}

} // namespace

#include "tests/support/AllocationCounter.h"

namespace {

TEST_F(TileDrops, AFrameOfACarriedTileAllocatesNothingOnceWarm) {
    const glm::vec2 start = m_OnBoard->GetLocalPosition();
    Press(start.x, start.y);
    glm::vec2 at = start;
    float step = 7.0f;
    auto move = [&] {
        at.x += step;
        // The step is reversed after passing 300 either way. The overshoot is at most one step, so
        // the next move is back inside and the sign does not flip twice.
        if (at.x > 300.0f || at.x < -300.0f) {
            step = -step;
        }
        MoveTo(at.x, at.y - 40.0f);
    };
    // 120 moves of 7 units make 840 units of travel against a span of about 600, so each run of
    // the loop turns round at least once.
    for (int i = 0; i < 120; ++i) {
        move();
    }
    // Created only after the warm-up, which leaves out buffers that grow on first use. The count
    // is read before `Release`, so whatever the drop allocates is left out too.
    const AllocationCounter allocations;
    for (int i = 0; i < 120; ++i) {
        move();
    }
    EXPECT_EQ(allocations.Count(), 0u) << "over the board and the scatter area and back";
    Release(at.x, at.y - 40.0f);
}

} // namespace
