/*
 * Checks how a tutorial step's locker limits what the player can do with a tile. The fixture hands
 * its `TestLocker` to the base fixture, and each test sets the locker's fields before it starts a
 * gesture, then reads the recorded swipes and the locker's hide and show counts. A drop can be
 * refused at its end, or the whole gesture at its start, and the two leave different traces.
 */
#include "tests/ingame_view_block/TileViewTest.h"

namespace {

using Region = QXCellRegionType;

// A tutorial step's locker: board (0, 0) holds the dragged tile, (2, 0) and (0, 2) are free.
class TileLockerTest : public TileViewTest {
protected:
    void SetUp() override {
        // Set ahead of the base set-up, so that the locker is already there for whatever is built
        // in it.
        m_Locker = &m_TestLocker;
        TileViewTest::SetUp();
        m_View = PlaceOnBoard(0, 0, 0);
    }

    void DropOn(glm::vec2 to) { Drag(m_View->GetLocalPosition(), to); }

    TestLocker m_TestLocker;
    QXUIBlock* m_View = nullptr;
};

struct LockCase {
    const char* m_Name;
    bool m_Locking;
    // (-1, -1) means that the step names no cell.
    QXCoordinate m_Focus;
    // Board cell (x, y), or the scatter area when x is -1.
    QXCoordinate m_DropCell;
    bool m_Accepted;
};

class LockedDrops : public TileLockerTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockedDrops, OnlyTheCellsTheStepAllowsTakeTheDrop) {
    const LockCase& c = GetParam();
    m_TestLocker.m_Locking = c.m_Locking;
    m_TestLocker.m_Focus = c.m_Focus;
    const glm::vec2 to = c.m_DropCell.x >= 0 ? BoardCell(c.m_DropCell.x, c.m_DropCell.y) : SpaceCell(30, 10);
    const glm::vec2 start = m_View->GetLocalPosition();

    DropOn(to);

    EXPECT_EQ(m_Controller.m_Swipes.size(), c.m_Accepted ? 1u : 0u);
    if (!c.m_Accepted) {
        EXPECT_EQ(m_View->GetLocalPosition(), start);
    } else if (c.m_DropCell.x >= 0) {
        EXPECT_EQ(m_Controller.m_Swipes[0].m_ToRegion, Region::Board);
        EXPECT_EQ(m_Controller.m_Swipes[0].m_ToX, c.m_DropCell.x);
        EXPECT_EQ(m_Controller.m_Swipes[0].m_ToY, c.m_DropCell.y);
    } else {
        EXPECT_EQ(m_Controller.m_Swipes[0].m_ToRegion, Region::Space);
    }
    // The locker hides and shows exactly once per drag, also when the drop is refused.
    EXPECT_EQ(m_TestLocker.m_Hides, 1);
    EXPECT_EQ(m_TestLocker.m_Shows, 1);
}

// Some rows differ only in `m_Locking`: with focus (2, 0), a drop on (0, 2) or off the board is
// refused while locking and accepted otherwise.
INSTANTIATE_TEST_SUITE_P(
    Cases, LockedDrops,
    ::testing::Values(LockCase{"FocusCellAccepts", true, {2, 0}, {2, 0}, true},
                      LockCase{"OtherCellRefused", true, {2, 0}, {0, 2}, false},
                      LockCase{"OffTheBoardFailsUnsearched", true, {2, 0}, {-1, -1}, false},
                      LockCase{"NoFocusAcceptsAnyCell", true, {-1, -1}, {0, 2}, true},
                      LockCase{"NoFocusStillNoScatterArea", true, {-1, -1}, {-1, -1}, false},
                      LockCase{"NotLockingIgnoresTheFocus", false, {2, 0}, {0, 2}, true},
                      LockCase{"NotLockingSearchesTheScatterArea", false, {2, 0}, {-1, -1}, true}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.m_Name); });

// Unlike a refused drop, a refused drag never begins: there is no sound, no refresh and no hide or
// show. The tap can reuse `start` because the tile has not moved.
TEST_F(TileLockerTest, ARefusedDragOrTapDoesNothing) {
    m_TestLocker.m_CantDrag = true;
    m_TestLocker.m_CantRotate = true;
    const glm::vec2 start = m_View->GetLocalPosition();
    Drag(start, BoardCell(2, 0));
    Tap(start);
    EXPECT_EQ(m_View->GetLocalPosition(), start);
    EXPECT_TRUE(m_Controller.m_Swipes.empty());
    EXPECT_TRUE(m_Controller.m_Rotations.empty());
    EXPECT_TRUE(m_Sounds->m_Played.empty());
    EXPECT_TRUE(m_Process.m_Refreshes.empty());
    EXPECT_EQ(m_TestLocker.m_Hides, 0);
    EXPECT_EQ(m_TestLocker.m_Shows, 0);
    EXPECT_TRUE(ColliderOn(m_View));
}

TEST_F(TileLockerTest, ACarriedTileSwitchesTheOtherTilesOffUntilItIsLetGo) {
    QXUIBlock* other = PlaceOnBoard(3, 2, 2);
    const glm::vec2 start = m_View->GetLocalPosition();
    Press(start.x, start.y);
    MoveTo(start.x + 40.0f, start.y);
    EXPECT_FALSE(ColliderOn(other));
    // The carried tile's own collider is off too, not just those of the others.
    EXPECT_FALSE(ColliderOn(m_View));
    Release(start.x + 40.0f, start.y);
    EXPECT_TRUE(ColliderOn(other));
    EXPECT_TRUE(ColliderOn(m_View));
}

} // namespace
