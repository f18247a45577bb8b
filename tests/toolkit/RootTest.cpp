/*
 * Checks how the root turns a screen size into content units, how the camera maps between screen
 * and world, and how widgets follow anchors and panels. The size tests set the screen and read the
 * root straight away, without passing a frame. The anchor and panel tests build small trees under
 * the base fixture's root, change them, and check that each widget's size, position or panel keeps
 * up.
 */
#include "UITest.h"

#include <algorithm>

namespace {

// A screen size in pixels and what the root must report for it in content units.
struct ScreenCase {
    int m_Width;
    int m_Height;
    int m_ActiveHeight;
    float m_Gap;
    float m_Factor;
};

class RootSizes : public UITest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(RootSizes, ContentHeightFactorAndGap) {
    const ScreenCase& c = GetParam();
    eng::Screen::SetSize(c.m_Width, c.m_Height);
    EXPECT_EQ(m_Root->ActiveHeight(), c.m_ActiveHeight);
    EXPECT_FLOAT_EQ(m_Root->HeightGap(), c.m_Gap);
    EXPECT_FLOAT_EQ(m_Root->HeightFactor(), c.m_Factor);
    // Content units per pixel: 1560 / 2340 gives 2/3 on the tall screen.
    EXPECT_FLOAT_EQ(m_Root->PixelSizeAdjustment(), float(c.m_ActiveHeight) / float(c.m_Height));
}

// The content is at least 1280 high and grows on tall screens to keep 720 units of width. For 1080
// x 2340 that is 2340 x 720 / 1080 = 1560, a gap of 280 and a factor of 1560 / 1280 = 1.21875. For
// 1600 x 2560 the same sum gives 1152, so 1280 holds.
INSTANTIATE_TEST_SUITE_P(
    Screens, RootSizes,
    ::testing::Values(ScreenCase{720, 1280, 1280, 0.0f, 1.0f}, ScreenCase{1080, 2340, 1560, 280.0f, 1.21875f},
                      ScreenCase{1600, 2560, 1280, 0.0f, 1.0f}, ScreenCase{1280, 720, 1280, 0.0f, 1.0f}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) {
        return std::to_string(info.param.m_Width) + "x" + std::to_string(info.param.m_Height);
    });

TEST_F(UITest, ScreenPointsMapThroughTheCameraBothWays) {
    eng::Screen::SetSize(1080, 2340); // 1560 content units high: 2/3 unit per pixel
    m_Camera->GetTransform().SetLocalPosition({0.0f, 1000.0f, 0.0f});
    // The screen's top-right corner: 540 and 1170 pixels from the centre are 360 and 780 units,
    // added to the camera's position.
    const glm::vec3 world = m_Camera->ScreenToWorld({1080.0f, 2340.0f});
    EXPECT_NEAR(world.x, 360.0f, 1e-3);
    EXPECT_NEAR(world.y, 1000.0f + 780.0f, 1e-3);
    const glm::vec2 back = m_Camera->WorldToScreen(world);
    EXPECT_NEAR(back.x, 1080.0f, 1e-3);
    EXPECT_NEAR(back.y, 2340.0f, 1e-3);
}

TEST_F(UITest, ATinyScreenStillGivesAUsableContentSize) {
    // A zero size would make a plain height ratio divide by zero, so the root has to fall back to
    // usable values.
    eng::Screen::SetSize(0, 0);
    EXPECT_GE(m_Root->ActiveHeight(), 1280);
    EXPECT_GT(m_Root->PixelSizeAdjustment(), 0.0f);
}

TEST_F(UITest, AnchorsStretchAWidgetOverItsTarget) {
    eng::Object* target = Box("Target", m_RootObject, {100.0f, 50.0f}, 200, 100);
    eng::Object* o = eng::Object::Create("Anchored", m_RootObject);
    tk::Widget* w = o->AddComponent<tk::Widget>();
    // The anchor takes effect at once; no frame passes before the checks.
    w->SetAnchor(target);
    EXPECT_EQ(w->Width(), 200);
    EXPECT_EQ(w->Height(), 100);
    EXPECT_FLOAT_EQ(o->GetTransform().LocalPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(o->GetTransform().LocalPosition().y, 50.0f);

    // Top and bottom only: the width stays, the height follows the screen.
    w->SetDimensions(40, 40);
    w->SetAnchorColumn(m_RootObject);
    EXPECT_EQ(w->Width(), 40);
    EXPECT_EQ(w->Height(), 1280);
    EXPECT_FLOAT_EQ(o->GetTransform().LocalPosition().y, 0.0f);

    // Anchors follow the target every frame.
    w->SetAnchor(target);
    target->GetComponent<tk::Widget>()->SetDimensions(300, 100);
    // A change to the target, unlike a new anchor, reaches the widget when a frame passes.
    Frames();
    EXPECT_EQ(w->Width(), 300);
}

} // namespace

namespace {

TEST_F(UITest, WidgetsMovedUnderAnotherPanelJoinIt) {
    eng::Object* a = PanelObject("A", m_RootObject, 1);
    eng::Object* b = PanelObject("B", m_RootObject, 2);
    eng::Object* item = eng::Object::Create("Item", a);
    eng::Object* child = eng::Object::Create("Child", item);
    tk::Widget* w = item->AddComponent<tk::Widget>();
    tk::Widget* c = child->AddComponent<tk::Widget>();
    EXPECT_EQ(w->GetPanel(), a->GetComponent<tk::Panel>());
    item->GetTransform().SetParent(&b->GetTransform(), true);
    EXPECT_EQ(w->GetPanel(), b->GetComponent<tk::Panel>());
    EXPECT_EQ(c->GetPanel(), b->GetComponent<tk::Panel>()) << "the widgets below move along";
    const auto& drawn = b->GetComponent<tk::Panel>()->Widgets();
    // Exactly once: joining the panel must not list the widget twice.
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), w), 1);
    EXPECT_TRUE(a->GetComponent<tk::Panel>()->Widgets().empty());

    // Moved while switched off, it joins its new panel when switched on.
    item->SetActive(false);
    // An inactive widget is in no panel's list, so both lists stay without it until it is switched
    // on.
    item->GetTransform().SetParent(&a->GetTransform(), true);
    EXPECT_TRUE(b->GetComponent<tk::Panel>()->Widgets().empty());
    item->SetActive(true);
    // Both the item and its child come back.
    EXPECT_EQ(a->GetComponent<tk::Panel>()->Widgets().size(), 2u);
    item->GetTransform().SetParent(&b->GetTransform(), true);

    // A destroyed panel is looked for again.
    eng::DestroyNow(b->GetComponent<tk::Panel>());
    EXPECT_EQ(w->GetPanel(), m_RootObject->GetComponent<tk::Panel>());
}

} // namespace
