/*
 * Checks layout components that follow the screen size: one scales a group between two limits, and
 * two others stretch a background. Each test builds its object once, then changes the screen and
 * steps a frame per case, so the components must work from the design size each time and not from
 * their last result.
 */
#include "tests/ui_root/UIRootTest.h"

#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "toolkit/core/Widget.h"
#include "ui/screen/QXSafeRect.h"

#include <string>

namespace {

class LayoutComponentTest : public UIRootTest {
protected:
    eng::Object* Make(const std::string& components) {
        std::string json = R"({"name": "Layout", "components": [)";
        json += components;
        json += "]}";
        std::string error;
        auto source = eng::ObjectTemplate::Parse(json, "layout", error);
        eng::Object* o = source ? eng::Instantiate(*source, nullptr, &error) : nullptr;
        EXPECT_NE(o, nullptr) << error;
        return o;
    }
};

TEST_F(LayoutComponentTest, ScaleFollowsTheSafeContentHeightBetweenItsLimits) {
    ASSERT_NE(QXUIRoot::Create(), nullptr);
    eng::Object* group = Make(R"({"type": "QXUIScaleAdjustInResolution"})");
    ASSERT_NE(group, nullptr);
    // The scale rises by 0.05 for every 50 units of content height above 1280: 1330 gives 0.70 and
    // 1380 gives 0.75. The last screen has content 1560 high, which would come to 0.93 but stops
    // at the upper limit of 0.75, and the landscape screen stays at the lower limit of 0.65.
    const struct {
        int width, height;
        float scale;
    } screens[] = {
        {720, 1280, 0.65f}, {1280, 720, 0.65f}, {720, 1330, 0.70f}, {720, 1380, 0.75f}, {1080, 2340, 0.75f},
    };
    for (const auto& s : screens) {
        eng::Screen::SetSize(s.width, s.height);
        Frames();
        EXPECT_NEAR(group->GetTransform().LocalScale().x, s.scale, 1e-5f) << s.width << "x" << s.height;
        EXPECT_NEAR(group->GetTransform().LocalScale().y, s.scale, 1e-5f) << s.width << "x" << s.height;
    }
}

TEST_F(LayoutComponentTest, BackgroundsAndFullScreenWidgetsCoverTheContent) {
    eng::Object* bg = Make(R"({"type": "tk::Widget", "width": 720, "height": 1280},
        {"type": "QXUIScreenSizeSyncer", "m_Widget": {"ref": "/"}},
        {"type": "QXBGSpriteScaleResizer", "m_Transform": {"ref": "/"}})");
    ASSERT_NE(bg, nullptr);
    // Content is never smaller than the 720 x 1280 design in these cases. 1080 x 2340 divides by
    // 1.5 to 720 x 1560; for 1536 x 2048 the height decides, and dividing by 1.6 gives 960 x 1280.
    const struct {
        int width, height;
        int contentWidth, contentHeight;
    } screens[] = {{720, 1280, 720, 1280}, {1080, 2340, 720, 1560}, {1536, 2048, 960, 1280}};
    for (const auto& s : screens) {
        eng::Screen::SetSize(s.width, s.height);
        Frames();
        const tk::Widget* widget = bg->GetComponent<tk::Widget>();
        EXPECT_EQ(widget->Width(), s.contentWidth);
        EXPECT_EQ(widget->Height(), s.contentHeight);
        // The scale is content over design on each axis, for example 960 / 720 across and 1 upward
        // on the last screen.
        EXPECT_EQ(bg->GetTransform().LocalScale(),
                  glm::vec3(static_cast<float>(s.contentWidth) / 720.0f,
                            static_cast<float>(s.contentHeight) / 1280.0f, 1.0f));
    }
}

} // namespace
