/*
 * Checks how a colour gradient is evaluated and which component the tweener that plays it writes
 * to. The first test calls Evaluate on a bare gradient; the fixture tests put the tweener on
 * objects, either from a template played over stepped frames or by hand with SetValue. Colours are
 * compared through ExpectColor. The world is emptied around each fixture test.
 */
#include "ui/tween/TweenColorGradient.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/gfx/components/SpriteRenderer.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "toolkit/core/Widget.h"

#include <gtest/gtest.h>

namespace {

void ExpectColor(const glm::vec4& got, const glm::vec4& want) {
    for (int i = 0; i < 4; ++i) {
        // Each channel is compared by itself with a small tolerance, since blended floats need not
        // match exactly; the message names the channel that differs.
        EXPECT_NEAR(got[i], want[i], 1e-4) << "channel " << i;
    }
}

TEST(ColorGradient, BlendsBetweenKeysAndHoldsPastTheEnds) {
    ColorGradient g;
    // Out of order on purpose: keys are found by their times.
    g.ColorKeys() = {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.5f}};
    // A colour key holds red, green, blue and then its time; an alpha key holds alpha and then its
    // time. Here alpha falls from 1 at time 0 to 0 at time 1, independently of the colour keys.
    g.AlphaKeys() = {{1.0f, 0.0f}, {0.0f, 1.0f}};
    // At 0.25 the colour is half way between red at 0 and green at 0.5, giving (0.5, 0.5, 0),
    // while alpha has dropped a quarter to 0.75. The times -1 and 2 lie outside the keys and take
    // the nearest end.
    const struct {
        float time;
        glm::vec4 color;
    } cases[] = {
        {-1.0f, {1.0f, 0.0f, 0.0f, 1.0f}},  {0.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
        {0.25f, {0.5f, 0.5f, 0.0f, 0.75f}}, {0.5f, {0.0f, 1.0f, 0.0f, 0.5f}},
        {0.75f, {0.0f, 0.5f, 0.5f, 0.25f}}, {2.0f, {0.0f, 0.0f, 1.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        ExpectColor(g.Evaluate(c.time), c.color);
    }
    // A gradient without keys evaluates to opaque white.
    ExpectColor(ColorGradient().Evaluate(0.3f), glm::vec4(1.0f));
}

class TweenColorGradientTest : public ::testing::Test {
protected:
    void SetUp() override { eng::World::Get().Reset(); }
    void TearDown() override { eng::World::Get().Reset(); }
};

TEST_F(TweenColorGradientTest, ATemplateGradientColoursTheWidgetOverTime) {
    const char* json = R"({"name": "Glow", "components": [
        {"type": "tk::Widget"},
        {"type": "TweenColorGradient", "duration": 0.5,
         "gradientColorKeys": [[1, 1, 1, 0], [0, 0, 0, 1]], "gradientAlphaKeys": [[1, 0]]}]})";
    std::string error;
    auto source = eng::ObjectTemplate::Parse(json, "glow", error);
    ASSERT_TRUE(source) << error;
    eng::Object* glow = eng::Instantiate(*source, nullptr, &error);
    ASSERT_NE(glow, nullptr) << error;
    const tk::Widget* widget = glow->GetComponent<tk::Widget>();
    // Four frames make 0.25 s, half of the 0.5 s duration, so white to black stands at mid gray.
    // The single alpha key keeps alpha at 1 throughout.
    for (int i = 0; i < 4; ++i) {
        eng::Frame::Step(0.0625);
    }
    ExpectColor(widget->Color(), {0.5f, 0.5f, 0.5f, 1.0f});
    // Four more frames reach the full 0.5 s, where the tweener shows the last key and switches
    // itself off.
    for (int i = 0; i < 4; ++i) {
        eng::Frame::Step(0.0625);
    }
    ExpectColor(widget->Color(), {0.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_FALSE(glow->GetComponent<TweenColorGradient>()->Enabled());
}

// Widget first, then a sprite renderer, then the first widget below.
TEST_F(TweenColorGradientTest, TheTargetIsTheFirstColouredThingFound) {
    const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

    eng::Object* both = eng::Object::Create("Both");
    // The renderer is added before the widget, so the result shows that the kind of component
    // decides and not the order of adding.
    auto* renderer = both->AddComponent<eng::SpriteRenderer>();
    auto* widget = both->AddComponent<tk::Widget>();
    both->AddComponent<TweenColorGradient>()->SetValue(kRed);
    ExpectColor(widget->Color(), kRed);
    ExpectColor(renderer->Color(), glm::vec4(1.0f));

    eng::Object* tile = eng::Object::Create("Tile");
    auto* alone = tile->AddComponent<eng::SpriteRenderer>();
    // The child's widget must lose here: a renderer on the tweener's own object is preferred to a
    // widget further down.
    eng::Object::Create("Child", tile)->AddComponent<tk::Widget>();
    tile->AddComponent<TweenColorGradient>()->SetValue(kRed);
    ExpectColor(alone->Color(), kRed);

    eng::Object* group = eng::Object::Create("Group");
    auto* below = eng::Object::Create("Icon", group)->AddComponent<tk::Widget>();
    auto* tween = group->AddComponent<TweenColorGradient>();
    tween->SetValue(kRed);
    ExpectColor(below->Color(), kRed);
    // Reading the colour back through the tweener gives what was written to the child's widget.
    ExpectColor(tween->Color(), kRed);

    // With nothing to colour, SetValue has no effect that can be read back: the value is opaque
    // black, not the red just set.
    auto* nothing = eng::Object::Create("Empty")->AddComponent<TweenColorGradient>();
    nothing->SetValue(kRed);
    ExpectColor(nothing->Value(), {0.0f, 0.0f, 0.0f, 1.0f});
}

} // namespace
