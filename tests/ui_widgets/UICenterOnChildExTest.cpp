#include "tests/toolkit/UITest.h"

#include "toolkit/layout/CenterOnChild.h"
#include "toolkit/layout/DragScrollView.h"
#include "toolkit/layout/Grid.h"
#include "toolkit/layout/ScrollView.h"
#include "ui/widgets/UICenterOnChildEx.h"

#include <vector>

namespace {

// A horizontal list, 300 x 200 window centred on the origin, of six items 100
// wide laid out by a grid from the window's centre to the right.
class UICenterOnChildExTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        eng::Object* list = PanelObject("List", m_RootObject, 1);
        tk::Panel* panel = list->GetComponent<tk::Panel>();
        panel->SetClipping(tk::Clipping::Rect);
        panel->SetBaseClipRegion({0.0f, 0.0f, 300.0f, 200.0f});
        list->AddComponent<tk::ScrollView>()->m_Movement = tk::ScrollMovement::Horizontal;
        eng::Object* items = eng::Object::Create("Items", list);
        tk::Grid* grid = items->AddComponent<tk::Grid>();
        grid->m_CellWidth = 100.0f;
        grid->m_CellHeight = 100.0f;
        for (int i = 0; i < 6; ++i) {
            std::string name = "Item";
            name += std::to_string(i);
            Box(name, items, {0.0f, 0.0f}, 100, 100)->AddComponent<tk::DragScrollView>();
        }
        m_Center = items->AddComponent<tk::CenterOnChild>();
        m_Ex = items->AddComponent<UICenterOnChildEx>();
        m_Center->m_OnCenter.Add([this](eng::Object& child) { m_Reported.push_back(child.Name()); });
        Frames();
    }
    // Moves the finger left by `dx` in steps of 10.
    void SlideLeft(float from, float dx) {
        for (float x = from - 10.0f; x >= from - dx; x -= 10.0f) {
            MoveTo(x, 0.0f);
        }
    }

    tk::CenterOnChild* m_Center = nullptr;
    UICenterOnChildEx* m_Ex = nullptr;
    std::vector<std::string> m_Reported;
};

TEST_F(UICenterOnChildExTest, EachNewCentreIsToldOnceWhileDragging) {
    Frames(5);
    EXPECT_TRUE(m_Reported.empty()) << "nothing without a drag";

    Press(0.0f, 0.0f);
    SlideLeft(0.0f, 40.0f);
    ASSERT_TRUE(m_Ex->IsTracking());
    EXPECT_EQ(m_Reported, std::vector<std::string>({"Item0"}));
    SlideLeft(-40.0f, 120.0f);
    Frames(3);
    EXPECT_EQ(m_Reported, std::vector<std::string>({"Item0", "Item1"}));
    EXPECT_EQ(m_Center->CenteredObject()->Name(), "Item1");
    EXPECT_EQ(m_Ex->LastCentered()->Name(), "Item1");

    Release(-160.0f, 0.0f);
    EXPECT_FALSE(m_Ex->IsTracking());
    // Past the release only the list's own centring speaks, once.
    Frames(30);
    ASSERT_EQ(m_Reported.size(), 3u);
    EXPECT_EQ(m_Reported[2], "Item1");
}

// The scroll view outlives the item holders rebuilt under it: a helper that goes leaves none of
// its listeners behind, and the list still centres on its own after a drag.
TEST_F(UICenterOnChildExTest, ARemovedHelperLeavesNoListenerOnTheScrollView) {
    tk::ScrollView* scroll = m_Ex->GetComponentInParent<tk::ScrollView>();
    ASSERT_FALSE(scroll->m_OnDragStarted.Empty());
    eng::DestroyNow(m_Ex);
    EXPECT_TRUE(scroll->m_OnDragStarted.Empty());

    Press(0.0f, 0.0f);
    SlideLeft(0.0f, 160.0f);
    EXPECT_TRUE(m_Reported.empty()) << "no helper to tell the centres while dragging";
    Release(-160.0f, 0.0f);
    Frames(30);
    EXPECT_EQ(m_Reported, std::vector<std::string>({"Item1"}));
}

} // namespace
