/*
 * Checks scroll views by dragging, releasing and moving them from code. A scroll view moves its
 * own object and shifts the panel's clip region the opposite way, so the window stays put while
 * the rows pass under it. Tests press and move through the base fixture, read the list's local
 * position as the scroll offset, and let frames pass for springs and momentum to play out. A
 * second fixture further down uses a horizontal strip to check centring on a page and reuse of
 * items.
 */
#include "UITest.h"

#include "toolkit/layout/DragScrollView.h"
#include "toolkit/layout/ScrollView.h"

namespace {

std::string Numbered(const char* prefix, int i) {
    std::string s = prefix;
    s += std::to_string(i);
    return s;
}

// A vertical list, 200 x 300 window centred on the origin, of ten rows 100
// high: row 0 fills the top of the window, the content reaches down to -850.
class ScrollViewTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        m_List = PanelObject("List", m_RootObject, 1);
        m_Panel = m_List->GetComponent<tk::Panel>();
        m_Panel->SetClipping(tk::Clipping::Rect);
        m_Panel->SetBaseClipRegion({0.0f, 0.0f, 200.0f, 300.0f});
        m_Scroll = m_List->AddComponent<tk::ScrollView>();
        m_Scroll->m_Movement = tk::ScrollMovement::Vertical;
        for (int i = 0; i < 10; ++i) {
            // Row i is centred at 100 - 100 x i, so row 0 covers 50 to 150 and row 9 ends at -850.
            // The window's lower edge is at -150, so the list can scroll by 700.
            Box(Numbered("Row", i), m_List, {0.0f, 100.0f - 100.0f * float(i)}, 200, 100)
                ->AddComponent<tk::DragScrollView>();
        }
        Frames();
    }
    // Positive when the list has moved up, towards the later rows.
    float Offset() const { return m_List->GetTransform().LocalPosition().y; }
    // Presses at the centre and moves by dy in equal steps, but leaves the touch down, so a test
    // can look at the list in mid-drag. The caller ends the drag with Release at m_ReleaseY.
    void Drag(float dy, int steps) {
        Press(0.0f, 0.0f);
        float y = 0.0f;
        for (int i = 0; i < steps; ++i) {
            y += dy / float(steps);
            MoveTo(0.0f, y);
        }
        m_ReleaseY = y;
    }

    eng::Object* m_List = nullptr;
    tk::Panel* m_Panel = nullptr;
    tk::ScrollView* m_Scroll = nullptr;
    float m_ReleaseY = 0.0f;
};

TEST_F(ScrollViewTest, TheWindowStaysWhileTheContentMoves) {
    Drag(200.0f, 10);
    EXPECT_GT(Offset(), 100.0f);
    // The clip region is shifted back by exactly the move.
    EXPECT_FLOAT_EQ(m_Panel->ClipOffset().y, -Offset());
    glm::vec3 corners[4];
    m_Panel->WorldCorners(corners);
    // The window's top edge is still half its height above the centre, although the list itself
    // has moved.
    EXPECT_NEAR(corners[1].y, 150.0f, 1e-3);
    Release(0.0f, m_ReleaseY);
}

TEST_F(ScrollViewTest, PulledPastTheTopItSlowsAndSpringsBack) {
    Drag(-200.0f, 10); // pulls the first row down, away from the top edge
    EXPECT_LT(Offset(), 0.0f);
    EXPECT_GT(Offset(), -200.0f) << "past the edge the content follows at half speed";
    Release(0.0f, m_ReleaseY);
    // Enough frames for the spring to finish, so the exact rest position can be checked.
    Frames(120);
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
    EXPECT_FLOAT_EQ(m_Panel->ClipOffset().y, 0.0f);
}

TEST_F(ScrollViewTest, WithoutSpringTheContentNeverLeavesItsBounds) {
    // Without the spring effect the edge is a hard stop, even during the drag.
    m_Scroll->m_DragEffect = tk::DragEffect::Momentum;
    Drag(-200.0f, 10);
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
    Release(0.0f, m_ReleaseY);
    Drag(2000.0f, 10); // far past the bottom
    // The limit is 850 - 150 = 700, however far the touch goes.
    EXPECT_FLOAT_EQ(Offset(), 700.0f);
    Release(0.0f, m_ReleaseY);
    Frames(60);
    EXPECT_FLOAT_EQ(Offset(), 700.0f);
}

TEST_F(ScrollViewTest, ReleasedContentKeepsMovingThenRests) {
    int stopped = 0;
    int finished = 0;
    // The two events come at different times: the drag is finished at the release, while the stop
    // comes once the momentum has run out.
    m_Scroll->m_OnStoppedMoving.Add([&] { ++stopped; });
    m_Scroll->m_OnDragFinished.Add([&] { ++finished; });
    Drag(150.0f, 5);
    Release(0.0f, m_ReleaseY);
    EXPECT_EQ(finished, 1);
    const float atRelease = Offset();
    Frames(5);
    // No touch is down now, so further movement comes from momentum alone.
    EXPECT_GT(Offset(), atRelease);
    Frames(240);
    EXPECT_EQ(stopped, 1);
    EXPECT_GE(Offset(), 0.0f);
    EXPECT_LE(Offset(), 700.0f);
    EXPECT_FLOAT_EQ(m_Scroll->Momentum().y, 0.0f);
}

TEST_F(ScrollViewTest, ResetShowsTheFirstRowAgain) {
    Drag(300.0f, 10);
    Release(0.0f, m_ReleaseY);
    Frames(60);
    ASSERT_GT(Offset(), 0.0f);
    m_Scroll->ResetPosition();
    EXPECT_NEAR(Offset(), 0.0f, 1e-3);
    // A relative y of 1 is the end of the content, so the reset goes to the full 700.
    m_Scroll->m_RelativePositionOnReset = {0.0f, 1.0f};
    m_Scroll->ResetPosition();
    EXPECT_NEAR(Offset(), 700.0f, 1e-3);
}

TEST_F(ScrollViewTest, ContentThatFitsDoesNotMoveWhenAsked) {
    m_Scroll->m_DisableDragIfFits = true;
    // Rows 0 to 2 stay, 300 high together, which fits the window exactly.
    for (int i = 3; i < 10; ++i) {
        eng::Object::Find(Numbered("Row", i))->SetActive(false);
    }
    Drag(100.0f, 5);
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
    Release(0.0f, m_ReleaseY);
}

TEST_F(ScrollViewTest, RowsScrolledOutOfTheWindowCatchNoTouch) {
    m_Scroll->MoveRelative({0.0f, 300.0f, 0.0f}); // rows 3 to 5 are visible now
    eng::Object* hit = m_Events->HitTest(Screen(0.0f, 100.0f));
    ASSERT_NE(hit, nullptr);
    // Row 3 was made at -200, so a move of 300 puts it at 100, in the window's top third.
    EXPECT_EQ(hit->Name(), "Row3");
    // Row 0 is now centred at 400 while the window ends at 150, so its collider must not answer.
    EXPECT_EQ(m_Events->HitTest(Screen(0.0f, 400.0f)), nullptr) << "row 0 lies above the window";
}

} // namespace

#include "toolkit/layout/CenterOnChild.h"
#include "toolkit/layout/WrapContent.h"

#include <algorithm>
#include <vector>

namespace {

// A horizontal strip of pages 100 apart in a 100-wide window.
class PagedTest : public UITest {
protected:
    // Leaves out the frame update: each test first adds its own component to the holder and then
    // calls Frames.
    void SetUp() override {
        UITest::SetUp();
        m_List = PanelObject("Pages", m_RootObject, 1);
        tk::Panel* panel = m_List->GetComponent<tk::Panel>();
        panel->SetClipping(tk::Clipping::Rect);
        panel->SetBaseClipRegion({0.0f, 0.0f, 100.0f, 100.0f});
        m_Scroll = m_List->AddComponent<tk::ScrollView>();
        m_Scroll->m_Movement = tk::ScrollMovement::Horizontal;
        m_Holder = eng::Object::Create("Holder", m_List);
        for (int i = 0; i < 5; ++i) {
            std::string name = "P";
            name += char('0' + i);
            Box(name, m_Holder, {100.0f * float(i), 0.0f}, 100, 100)->AddComponent<tk::DragScrollView>();
        }
    }
    eng::Object* m_List = nullptr;
    eng::Object* m_Holder = nullptr;
    tk::ScrollView* m_Scroll = nullptr;
};

TEST_F(PagedTest, ARecentredListSettlesOnTheNearestPage) {
    tk::CenterOnChild* center = m_Holder->AddComponent<tk::CenterOnChild>();
    std::string centred;
    // Names are strung together, so the final "P1" also proves that the event came just once.
    center->m_OnCenter.Add([&](eng::Object& page) { centred += page.Name(); });
    Frames();
    Press(0.0f, 0.0f);
    MoveTo(-80.0f, 0.0f);
    // If the list follows the full 140, P0, P1 and P2 are 140, 40 and 60 units from the centre.
    MoveTo(-140.0f, 0.0f); // P1 lies nearest to the centre now
    Release(-140.0f, 0.0f);
    Frames(120);
    EXPECT_EQ(centred, "P1");
    EXPECT_EQ(center->CenteredObject()->Name(), "P1");
    // P1 sits at 100 in the strip, so the list must rest at -100 to show it in the middle.
    EXPECT_NEAR(m_List->GetTransform().LocalPosition().x, -100.0f, 1e-3);
}

TEST_F(PagedTest, WrappedItemsJumpToTheOtherEndWithTheirNewIndex) {
    tk::WrapContent* wrap = m_Holder->AddComponent<tk::WrapContent>();
    wrap->m_ItemSize = 100;
    std::vector<int> indices;
    // The third argument is the index an item now stands for, which can be negative or beyond the
    // number of items.
    wrap->m_OnInitializeItem = [&](eng::Object&, int, int real) { indices.push_back(real); };
    Frames();
    // Centred on index 0 the five items stand for indices -2 to 2.
    EXPECT_NEAR(eng::Object::Find("P4")->GetTransform().LocalPosition().x, -100.0f, 1e-3);
    // Drops the calls from the first layout, so the list below holds just those caused by the
    // move.
    indices.clear();
    // The window will cover 250 to 350 in the strip, past the last item's end at 250, so the
    // bounds must not hold the list back.
    m_Scroll->m_RestrictWithinPanel = false;
    m_Scroll->MoveRelative({-300.0f, 0.0f, 0.0f}); // the window's centre is over index 3 now
    Frames();
    std::sort(indices.begin(), indices.end());
    // Around index 3 the items stand for 1 to 5. P1 and P2 already fit and get no call; P3, P4 and
    // P0 take 3, 4 and 5. Sorting makes the order of the calls irrelevant.
    EXPECT_EQ(indices, (std::vector<int>{3, 4, 5}));
    EXPECT_NEAR(eng::Object::Find("P0")->GetTransform().LocalPosition().x, 500.0f, 1e-3);
}

} // namespace
