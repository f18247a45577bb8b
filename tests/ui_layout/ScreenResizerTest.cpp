/*
 * Checks the components that fit panels, scroll views, sprites and recycling lists to tall or wide
 * screens and keep them clear of the ad banner. Each case assembles a JSON layout with its flags,
 * steps a few frames, compares positions and sizes with worked-out numbers, and destroys the
 * layout before the next. Screen size, UI root and banner height are shared by the cases of a test
 * and must be set up in that order before a layout is made.
 */
#include "tests/ui_root/UIRootTest.h"

#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "toolkit/core/Panel.h"
#include "toolkit/core/Root.h"
#include "toolkit/widgets/Sprite.h"
#include "ui/screen/QXSafeRect.h"

#include <string>

namespace {

// Layouts built from template text on a screen with an ad banner of 100
// content units at the bottom.
class ScreenResizerTest : public UIRootTest {
protected:
    // The banner height is static and would outlast the world, so it goes back to zero here and
    // later tests start without an inset.
    void TearDown() override {
        QXSafeRect::SetBannerHeight(0.0f);
        UIRootTest::TearDown();
    }

    // 1080 x 2340: content 720 x 1560, 280 units taller than the design.
    void TallPhoneWithBanner() {
        // The screen scale is 1080 / 720 = 1.5, so a banner of 150 pixels becomes 100 content
        // units. The offset is checked without stepping a frame, so the screen must have its size
        // before the banner height is set. A failed ASSERT leaves this helper alone and doesn't
        // end the calling test.
        eng::Screen::SetSize(1080, 2340);
        ASSERT_NE(QXUIRoot::Create(), nullptr);
        QXSafeRect::SetBannerHeight(150.0f);
        ASSERT_EQ(QXSafeRect::BannerOffset, 100);
    }

    eng::Object* Make(const std::string& json) {
        std::string error;
        auto source = eng::ObjectTemplate::Parse(json, "resizer", error);
        eng::Object* o = source ? eng::Instantiate(*source, nullptr, &error) : nullptr;
        EXPECT_NE(o, nullptr) << error;
        return o;
    }
    // Gives null for a path that doesn't exist. The tests use the result directly, so the paths
    // they pass must match the names in the JSON.
    static eng::Object* At(eng::Object* root, const char* path) {
        eng::Transform* t = root->GetTransform().Find(path);
        return t != nullptr ? &t->GetObject() : nullptr;
    }
    static std::string Flag(bool value) { return value ? "true" : "false"; }
};

TEST_F(ScreenResizerTest, TheAnchorControllerTiesTheWidgetToTheTargetItFinds) {
    ASSERT_NE(QXUIRoot::Create(), nullptr);
    // A direction of 0 ties just top and bottom, 1 ties the sides as well. The target setting
    // picks the UI root for 0, the closest panel above the controller for 1, and its parent Frame
    // for 2.
    const struct {
        int direction, findTarget;
        const char* target; // "" for the UI root's own root
        bool sides;
    } cases[] = {
        {0, 0, "", false},
        {1, 0, "", true},
        {0, 1, "Panel", false},
        {1, 2, "Panel/Frame", true},
    };
    for (const auto& c : cases) {
        // The controller sits on Holder, deep inside the layout, while the widget it ties is Bar,
        // at the top. Layout is a panel too, so a search that took the outermost panel in place of
        // the nearest one would show up in the third case.
        std::string json = R"({"name": "Layout", "components": [{"type": "tk::Panel"}], "children": [
            {"name": "Panel", "components": [{"type": "tk::Panel"}], "children": [
              {"name": "Frame", "components": [{"type": "tk::Widget", "width": 300, "height": 300}], "children": [
                {"name": "Holder", "components": [
                  {"type": "QXUIWidgetAnchorController", "m_Widget": {"ref": "/Bar"},
                   "m_AnchorDirectionType": )";
        json += std::to_string(c.direction);
        json += R"(, "m_FindTargetType": )";
        json += std::to_string(c.findTarget);
        json += R"(}]}]}]},
            {"name": "Bar", "components": [{"type": "tk::Sprite", "width": 100, "height": 50}]}]})";
        eng::Object* layout = Make(json);
        ASSERT_NE(layout, nullptr);
        Frames();
        const eng::Object* expected =
            *c.target != '\0' ? At(layout, c.target) : &QXUIRoot::Get()->UIRoot()->GetObject();
        const tk::Widget* bar = At(layout, "Bar")->GetComponent<tk::Widget>();
        EXPECT_EQ(bar->m_TopAnchor.m_Target.Get(), expected) << c.direction << "/" << c.findTarget;
        EXPECT_EQ(bar->m_BottomAnchor.m_Target.Get(), expected);
        // Side anchors must stay without a target when the direction covers top and bottom alone.
        EXPECT_EQ(bar->m_LeftAnchor.m_Target.Get(), c.sides ? expected : nullptr);
        EXPECT_EQ(bar->m_RightAnchor.m_Target.Get(), c.sides ? expected : nullptr);
        // Destroying at once, not at the end of a frame, keeps the old layout from still being
        // there when the next case is built.
        eng::DestroyNow(layout);
    }
}

TEST_F(ScreenResizerTest, TheAnchorControllerKeepsBottomContentAboveTheBanner) {
    // A 4:3 tablet: content 960 x 1280, no extra height.
    eng::Screen::SetSize(1536, 2048);
    ASSERT_NE(QXUIRoot::Create(), nullptr);
    // The scale here is 2048 / 1280 = 1.6, so 160 pixels again make 100 units.
    QXSafeRect::SetBannerHeight(160.0f);
    ASSERT_EQ(QXSafeRect::BannerOffset, 100);
    // With both flags on, the object moves up by the banner times the notch factor, 100 * 1.5 =
    // 150, while the notch sprite grows by the plain 100, from 200 to 300. With either flag off,
    // neither changes.
    const struct {
        bool bottom, banner;
        float y;
        int notchHeight;
    } cases[] = {
        {true, true, 150.0f, 300},
        {true, false, 0.0f, 200},
        {false, true, 0.0f, 200}, // the banner sits at the bottom only
    };
    for (const auto& c : cases) {
        std::string json = R"({"name": "Layout", "components": [{"type": "tk::Panel"},
            {"type": "QXUIWidgetAnchorController", "m_AdjustIPhoneXPos": true, "m_NotchMulFactor": 1.5,
             "m_IsBottomAnchor": )";
        json += Flag(c.bottom);
        json += R"(, "m_AdsBannerAdjustPos": )";
        json += Flag(c.banner);
        json += R"(, "m_AdjustTargetObject": {"ref": "Moved"}, "m_BGSpriteForNotch": {"ref": "Notch"},
             "m_BGSpriteForWide": {"ref": "Wide"}, "m_BGSpriteForScale": {"ref": "Scaled"}}],
            "children": [{"name": "Moved", "position": [5, 7, 0]},
              {"name": "Notch", "components": [{"type": "tk::Sprite", "width": 720, "height": 200}]},
              {"name": "Wide", "components": [{"type": "tk::Sprite", "width": 720, "height": 200}]},
              {"name": "Scaled", "components": [{"type": "tk::Sprite", "width": 720, "height": 200}]}]})";
        eng::Object* layout = Make(json);
        ASSERT_NE(layout, nullptr);
        // Two frames, because a component that added the banner on each update would have the
        // notch sprite at 400 by now.
        Frames(2);
        // Moved starts at (5, 7, 0), so this also shows that the position is replaced and not
        // added to.
        EXPECT_EQ(At(layout, "Moved")->GetTransform().LocalPosition(), glm::vec3(0.0f, c.y, 0.0f))
            << c.bottom << c.banner;
        EXPECT_EQ(At(layout, "Notch")->GetComponent<tk::Widget>()->Height(), c.notchHeight)
            << "grown once, not every frame";
        // The wide sprite is widened from 720 to the content width, whereas the scaled one keeps
        // its size and takes the ratio as its x scale.
        EXPECT_EQ(At(layout, "Wide")->GetComponent<tk::Widget>()->Width(), 960);
        const glm::vec3 scale = At(layout, "Scaled")->GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(scale.x, 960.0f / 720.0f);
        EXPECT_FLOAT_EQ(scale.y, 1.0f) << "no notch to cover";
        eng::DestroyNow(layout);
    }
}

TEST_F(ScreenResizerTest, ScrollViewsAndSpritesTakeTheExtraHeightLessTheBanner) {
    TallPhoneWithBanner();
    // The clip height starts at 400 and gains the 280 extra units, giving 680. With both flags on
    // it loses the banner times the region factor, 100 * 2, which leaves 480. The frame starts at
    // y 50 and moves by half the banner: down to 0 for a list at the top, up to 100 for one at the
    // bottom.
    const struct {
        bool adjust, banner, top;
        int clipHeight;
        float offsetY;
    } cases[] = {
        {false, true, true, 680, 50.0f},  // no inset without the notch switch
        {true, false, true, 680, 50.0f},  // the notch itself is never measured
        {true, true, true, 480, 0.0f},    // banner 100, region factor 2, position factor 1
        {true, true, false, 480, 100.0f}, // a list at the bottom moves up
    };
    for (const auto& c : cases) {
        // The same flags go into both resizers, so the scroll view and the sprite are compared
        // under equal conditions.
        std::string flags = R"("m_AdjustIPhoneXPos": )";
        flags += Flag(c.adjust);
        flags += R"(, "m_AdsBannerAdjustPos": )";
        flags += Flag(c.banner);
        flags += R"(, "m_IsTopPosScrollView": )";
        flags += Flag(c.top);
        std::string json = R"({"name": "Layout", "components": [{"type": "tk::Panel"},
            {"type": "QXScrollViewResizer", "m_AdjustIphoneXRegionHeightMulFactor": 2,
             "m_OffsetTransform": {"ref": "Frame"}, "m_ScrollView": {"ref": "List"}, )";
        json += flags;
        json += R"(}, {"type": "QXSpriteResizer", "m_OffsetTransform": {"ref": "SpriteFrame"},
             "m_Sprite": {"ref": "Sprite"}, )";
        json += flags;
        json += R"(}], "children": [{"name": "Frame", "position": [0, 50, 0]},
              {"name": "SpriteFrame", "position": [0, 50, 0]},
              {"name": "List", "components": [{"type": "tk::Panel", "clipping": 1,
                 "baseClipRegion": [10, 20, 600, 400]}, {"type": "tk::ScrollView"}]},
              {"name": "Sprite", "components": [{"type": "tk::Sprite", "width": 720, "height": 400}]}]})";
        eng::Object* layout = Make(json);
        ASSERT_NE(layout, nullptr);
        // More than one frame, so that growth repeated on each update would show in the sizes.
        Frames(3);
        const glm::vec4 region = At(layout, "List")->GetComponent<tk::Panel>()->BaseClipRegion();
        // Just the height in w changes; the centre (10, 20) and the width of 600 must come through
        // untouched.
        EXPECT_EQ(region, glm::vec4(10.0f, 20.0f, 600.0f, float(c.clipHeight)))
            << c.adjust << c.banner << c.top;
        EXPECT_EQ(At(layout, "Frame")->GetTransform().LocalPosition(), glm::vec3(0.0f, c.offsetY, 0.0f));
        // The sprite resizer has no region factor: the inset comes off once.
        const int inset = c.adjust && c.banner ? 100 : 0;
        // With the inset this is 400 + 280 - 100 = 580, and 680 without it.
        EXPECT_EQ(At(layout, "Sprite")->GetComponent<tk::Widget>()->Height(), 400 + 280 - inset);
        EXPECT_EQ(At(layout, "SpriteFrame")->GetTransform().LocalPosition(),
                  glm::vec3(0.0f, c.offsetY, 0.0f));
        eng::DestroyNow(layout);
    }
}

TEST_F(ScreenResizerTest, TheRecyclingListGrowsAndKeepsItsFirstLineAtTheTop) {
    TallPhoneWithBanner();
    // The clip region grows around its centre, so its top edge rises by half the growth and the
    // grid must rise with it: 280 / 2 = 140, or (280 - 100) / 2 = 90 once the banner is taken off.
    // The frame starts at y 30 and gains half the banner, 50, whenever the banner flag is set,
    // even if the other flag is off.
    const struct {
        bool adjust, banner;
        float gridY;
        int clipHeight;
        float offsetY;
    } cases[] = {
        {false, false, 140.0f, 680, 30.0f}, // only the extra height
        {false, true, 140.0f, 680, 80.0f},  // the frame still clears half the banner
        {true, true, 90.0f, 580, 80.0f},
    };
    for (const auto& c : cases) {
        std::string json = R"({"name": "Layout", "components": [{"type": "tk::Panel"},
            {"type": "QXReuseScrollViewResizer", "m_OffsetTransform": {"ref": "Frame"},
             "m_ReuseGrid": {"ref": "List/Grid"}, "m_ReuseScrollPanel": {"ref": "List"},
             "m_ReuseScrollView": {"ref": "List"}, "m_AdjustIPhoneXPos": )";
        json += Flag(c.adjust);
        json += R"(, "m_AdsBannerAdjustPos": )";
        json += Flag(c.banner);
        json += R"(}], "children": [{"name": "Frame", "position": [0, 30, 0]},
              {"name": "List", "components": [{"type": "tk::Panel", "clipping": 1,
                 "baseClipRegion": [0, 0, 600, 400]}, {"type": "UIReuseScrollView"}],
               "children": [{"name": "Grid", "components": [{"type": "UIReuseGrid"}]}]}]})";
        eng::Object* layout = Make(json);
        ASSERT_NE(layout, nullptr);
        // Three frames again, so that a grid or frame moved anew on each update would be off by a
        // multiple of its shift.
        Frames(3);
        EXPECT_EQ(At(layout, "List/Grid")->GetTransform().LocalPosition(), glm::vec3(0.0f, c.gridY, 0.0f))
            << c.adjust << c.banner;
        // The w component is the clip height: 400 + 280 = 680, less 100 when both flags are set.
        EXPECT_EQ(At(layout, "List")->GetComponent<tk::Panel>()->BaseClipRegion().w, float(c.clipHeight));
        EXPECT_EQ(At(layout, "Frame")->GetTransform().LocalPosition(), glm::vec3(0.0f, c.offsetY, 0.0f));
        eng::DestroyNow(layout);
    }
}

} // namespace
