/*
 * Checks which object a touch reaches when several colliders lie under the same point. The tests
 * build boxes under the base fixture's root, then either ask the event system directly through
 * HitTest and Raycast, or send Press and Release and compare the log that the boxes write. Ranking
 * goes by sorting order, then panel depth, then widget depth, then creation order. Colliders that
 * are disabled, inactive, clipped away or culled by the camera drop out before the ranking
 * matters.
 */
#include "UITest.h"

#include "engine/core/Camera.h"

#include <array>

namespace {

// The three ranks that decide between overlapping boxes, for one box and the panel it sits in.
struct Layer {
    int m_PanelDepth;
    int m_SortingOrder; // < 0: sorting order off
    int m_WidgetDepth;
};
// Two boxes at the same place and the name of the one that must win. B is made after A, which
// matters when all ranks are equal.
struct HitCase {
    const char* m_Name;
    Layer m_A;
    Layer m_B;
    const char* m_Top;
};

class TopMost : public UITest, public ::testing::WithParamInterface<HitCase> {
protected:
    // Puts a 100 x 100 box at the origin in a panel of its own. Both boxes cover the same area, so
    // position can't decide the result.
    eng::Object* Make(const char* name, const Layer& l) {
        eng::Object* panel = PanelObject(std::string(name) + "Panel", m_RootObject, l.m_PanelDepth);
        if (l.m_SortingOrder >= 0) {
            panel->GetComponent<tk::Panel>()->SetUseSortingOrder(true);
            panel->GetComponent<tk::Panel>()->SetSortingOrder(l.m_SortingOrder);
        }
        return Box(name, panel, {0.0f, 0.0f}, 100, 100, l.m_WidgetDepth);
    }
};

TEST_P(TopMost, TheHighestPanelThenDepthGetsTheTouch) {
    const HitCase& c = GetParam();
    Make("A", c.m_A);
    Make("B", c.m_B);
    // The boxes reach 50 units from the origin, so (10, 10) lies inside both.
    eng::Object* hit = m_Events->HitTest(Screen(10.0f, 10.0f));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), c.m_Top) << c.m_Name;
}

// In the third case A has no sorting order and counts as 0, so B's order 1 wins in spite of A's
// panel depth of 10. The test names use the index because the descriptions hold spaces, which
// GoogleTest doesn't accept in a name.
INSTANTIATE_TEST_SUITE_P(
    Orders, TopMost,
    ::testing::Values(HitCase{"panel depth beats widget depth", {1, -1, 0}, {0, -1, 99}, "A"},
                      HitCase{"sorting order beats panel depth", {0, 2, 0}, {50, 1, 0}, "A"},
                      HitCase{"no sorting order is order 0", {10, -1, 0}, {0, 1, 0}, "B"},
                      HitCase{"equal ranks: the later one", {0, -1, 0}, {0, -1, 0}, "B"}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(UITest, DisabledOrInactiveCollidersNeverGetATouch) {
    std::string log;
    eng::Object* low = Box("Low", m_RootObject, {0.0f, 0.0f}, 100, 100, 0);
    eng::Object* high = Box("High", m_RootObject, {0.0f, 0.0f}, 100, 100, 10);
    low->AddComponent<EventLog>("low", log);
    high->AddComponent<EventLog>("high", log);

    high->GetComponent<eng::BoxCollider>()->SetEnabled(false);
    Press(0.0f, 0.0f);
    Release(0.0f, 0.0f);
    // A press and a release on the same object also give a click, after the release.
    EXPECT_EQ(log, "low:press low:release low:click");

    log.clear();
    high->GetComponent<eng::BoxCollider>()->SetEnabled(true);
    high->SetActive(false);
    Press(0.0f, 0.0f);
    Release(0.0f, 0.0f);
    EXPECT_EQ(log, "low:press low:release low:click");

    log.clear();
    high->SetActive(true);
    Press(0.0f, 0.0f);
    EXPECT_EQ(log, "high:press");
}

TEST_F(UITest, ClippedPanelsHideTheirCollidersOutsideTheRegion) {
    eng::Object* panel = PanelObject("Scroll", m_RootObject, 1);
    tk::Panel* p = panel->GetComponent<tk::Panel>();
    p->SetClipping(tk::Clipping::Rect);
    // The region is centre x, centre y, width and height, so it covers -50 to 50, and the box at
    // 200 lies outside.
    p->SetBaseClipRegion({0.0f, 0.0f, 100.0f, 100.0f});
    Box("Inside", panel, {0.0f, 0.0f}, 40, 40);
    Box("Outside", panel, {200.0f, 0.0f}, 40, 40);
    EXPECT_NE(m_Events->HitTest(Screen(0.0f, 0.0f)), nullptr);
    EXPECT_EQ(m_Events->HitTest(Screen(200.0f, 0.0f)), nullptr);
    // Scrolling the clip over it makes it hittable.
    p->SetClipOffset({200.0f, 0.0f});
    EXPECT_NE(m_Events->HitTest(Screen(200.0f, 0.0f)), nullptr);
}

TEST_F(UITest, RaycastFillsTheCallersBufferTopMostFirst) {
    Box("Bottom", m_RootObject, {0.0f, 0.0f}, 100, 100, 1);
    Box("Top", m_RootObject, {0.0f, 0.0f}, 100, 100, 3);
    Box("Middle", m_RootObject, {0.0f, 0.0f}, 100, 100, 2);
    eng::Object* solid = Box("Solid", m_RootObject, {0.0f, 0.0f}, 100, 100, 0);
    // The other boxes stay triggers. Depth 0 puts this one last, so it doesn't fit into the first
    // buffer of three.
    solid->GetComponent<eng::BoxCollider>()->SetTrigger(false);
    Box("Elsewhere", m_RootObject, {300.0f, 0.0f}, 10, 10, 9);

    std::array<tk::RaycastHit, 3> hits;
    ASSERT_EQ(m_Events->Raycast(Screen(5.0f, 5.0f), hits), 3u);
    EXPECT_EQ(hits[0].m_Object->Name(), "Top");
    EXPECT_EQ(hits[1].m_Object->Name(), "Middle");
    EXPECT_EQ(hits[2].m_Object->Name(), "Bottom");

    std::array<tk::RaycastHit, 50> all;
    // With room to spare, the count is the number of colliders under the point: four, since
    // Elsewhere covers x 295 to 305.
    EXPECT_EQ(m_Events->Raycast(Screen(5.0f, 5.0f), all), 4u);
    // False as the last argument leaves trigger colliders out.
    ASSERT_EQ(m_Events->Raycast(Screen(5.0f, 5.0f), all, false), 1u);
    EXPECT_EQ(all[0].m_Object->Name(), "Solid");
}

TEST_F(UITest, CameraCullingMaskLeavesOtherLayersOut) {
    eng::Object* o = Box("OtherLayer", m_RootObject, {0.0f, 0.0f}, 100, 100);
    o->SetLayer(5);
    // Clears bit 5, the box's layer, and keeps the rest; -1 below has every bit set.
    m_Camera->Camera()->SetCullingMask(~(1 << 5));
    EXPECT_EQ(m_Events->HitTest(Screen(0.0f, 0.0f)), nullptr);
    m_Camera->Camera()->SetCullingMask(-1);
    EXPECT_EQ(m_Events->HitTest(Screen(0.0f, 0.0f)), o);
}

} // namespace

namespace {

TEST_F(UITest, AMovedOrScaledRootStillRoutesToWhatIsOnScreen) {
    std::string log;
    Box("Centre", m_RootObject, {0.0f, 0.0f}, 100, 100)->AddComponent<EventLog>("centre", log);
    Box("Right", m_RootObject, {200.0f, 0.0f}, 100, 100)->AddComponent<EventLog>("right", log);
    m_RootObject->GetTransform().SetLocalPosition({0.0f, 1000.0f, 0.0f});
    // Right now sits at world (100, 1000), but the press at 200 must still find it: presses are
    // given in content units from the screen's centre, not in world units.
    m_RootObject->GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    Press(0.0f, 0.0f); // the screen's centre
    Release(0.0f, 0.0f);
    Press(200.0f, 0.0f);
    Release(200.0f, 0.0f);
    EXPECT_EQ(log, "centre:press centre:release centre:click right:press right:release right:click");
}

} // namespace
