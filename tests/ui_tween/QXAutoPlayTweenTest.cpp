/*
 * Checks how long a popup's tween component waits before it calls back, and what the virtual
 * tweeners hold. Make parses a JSON template, instantiates it and returns the component on its
 * root; FramesUntil then steps the engine by hand, so waits are counted in whole frames of a
 * sixteenth of a second. Tests pass a callback to PlayReverse that sets a local flag, and the loop
 * ends once that flag is seen. The shared world is reset before and after each test, so objects
 * left from one cannot disturb the next.
 */
#include "ui/tween/QXAutoPlayTween.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "ui/tween/TweenVirtualColor.h"
#include "ui/tween/TweenVirtualPosition.h"
#include "ui/tween/TweenVirtualScale.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A sixteenth of a second adds up without rounding.
constexpr double kFrame = 0.0625;

class QXAutoPlayTweenTest : public ::testing::Test {
protected:
    void SetUp() override { eng::World::Get().Reset(); }
    void TearDown() override { eng::World::Get().Reset(); }

    // A popup whose body carries two virtual tweeners of the given lengths.
    QXAutoPlayTween* Make(const char* target, float first = 0.25f, float second = 0.375f) {
        // The target is pasted in unquoted, so the caller must pass a complete JSON value: {"ref":
        // "Body"} points at the child by name, null leaves the popup without a target.
        std::string json =
            R"({"name": "Popup", "components": [{"type": "QXAutoPlayTween", "m_TweenTargetObject": )";
        json += target;
        json += R"(}], "children": [{"name": "Body", "components": [
            {"type": "TweenVirtualPosition", "duration": )" +
                std::to_string(first) + R"(, "from": [0, 0, 0], "to": [10, 0, 0]},
            {"type": "TweenVirtualScale", "duration": )" +
                std::to_string(second) + R"(, "from": [0, 0, 0], "to": [1, 1, 1]}]}]})";
        std::string error;
        auto source = eng::ObjectTemplate::Parse(json, "popup", error);
        eng::Object* popup = source ? eng::Instantiate(*source, nullptr, &error) : nullptr;
        // A bad template is reported here with its error text, yet null is still returned, which
        // is why the tests assert on the pointer before using it.
        EXPECT_NE(popup, nullptr) << error;
        return popup != nullptr ? popup->GetComponent<QXAutoPlayTween>() : nullptr;
    }
    // Frames until the callback ran; the count of frames it took.
    static int FramesUntil(const bool& done) {
        int frames = 0;
        // The flag is held by reference and changes inside Step. The cap of 200 frames, 12.5 s,
        // ends the loop when the callback never comes.
        while (!done && frames < 200) {
            eng::Frame::Step(kFrame);
            ++frames;
        }
        return frames;
    }
};

TEST_F(QXAutoPlayTweenTest, HidingCallsBackOnceTheLongestTweenerHasPlayed) {
    QXAutoPlayTween* popup = Make(R"({"ref": "Body"})");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->PlayForward());
    EXPECT_TRUE(popup->IsPlaying());
    bool done = false;
    ASSERT_TRUE(popup->PlayReverse([&] { done = true; }));
    // 0.375 s is 6 frames; the callback comes at the end of the frame reached.
    EXPECT_EQ(FramesUntil(done), 6);
    FramesUntil(done);
    eng::Frame::Step(kFrame);
    EXPECT_FALSE(popup->IsPlaying());
}

TEST_F(QXAutoPlayTweenTest, TheWaitNeverShrinksBelowTheLongestPlaySeen) {
    QXAutoPlayTween* popup = Make(R"({"ref": "Body"})", 1.0f, 0.25f);
    ASSERT_NE(popup, nullptr);
    popup->PlayForward();
    // Set after a forward play that already lasted 1 s, so the shorter value does not count: 1 /
    // 0.0625 gives the 16 frames expected below.
    popup->SetDuration(0.25f);
    bool done = false;
    popup->PlayReverse([&] { done = true; });
    EXPECT_EQ(FramesUntil(done), 16) << "a whole second, as the first play lasted";
}

TEST_F(QXAutoPlayTweenTest, ASetDurationBeforeTheFirstPlayIsItsLength) {
    QXAutoPlayTween* popup = Make(R"({"ref": "Body"})");
    ASSERT_NE(popup, nullptr);
    // No play has come before, and 0.5 s is longer than the longest tweener's 0.375 s. The wait is
    // therefore 0.5 / 0.0625 = 8 frames instead of 6.
    popup->SetDuration(0.5f);
    bool done = false;
    popup->PlayReverse([&] { done = true; });
    EXPECT_EQ(FramesUntil(done), 8);
}

TEST_F(QXAutoPlayTweenTest, WithoutTweenersNothingPlaysAndNoCallbackComes) {
    QXAutoPlayTween* popup = Make("null");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->PlayForward());
    EXPECT_FALSE(popup->IsPlaying());
    bool done = false;
    EXPECT_FALSE(popup->PlayReverse([&] { done = true; }));
    // Runs all 200 frames, so a callback that came late would be caught too.
    FramesUntil(done);
    EXPECT_FALSE(done);
}

TEST_F(QXAutoPlayTweenTest, VirtualTweenersOnlyHoldTheirValue) {
    eng::Object* o = eng::Object::Create("Holder");
    auto* position = o->AddComponent<TweenVirtualPosition>();
    auto* scale = o->AddComponent<TweenVirtualScale>();
    auto* color = o->AddComponent<TweenVirtualColor>();
    position->to = {10.0f, 20.0f, 0.0f};
    scale->from = glm::vec3(0.0f);
    color->to = {0.0f, 0.0f, 0.0f, 1.0f};
    for (tk::Tweener* t : {static_cast<tk::Tweener*>(position), static_cast<tk::Tweener*>(scale),
                           static_cast<tk::Tweener*>(color)}) {
        // Sampled directly, without a frame step. Half way, position goes from zero to (5, 10, 0),
        // and colour from its default white towards black gives 0.5 in each of red, green and
        // blue.
        t->Sample(0.5f, false);
    }
    EXPECT_EQ(position->position(), glm::vec3(5.0f, 10.0f, 0.0f));
    EXPECT_EQ(scale->Scale(), glm::vec3(0.5f));
    EXPECT_EQ(color->Color(), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(o->GetTransform().LocalPosition(), glm::vec3(0.0f)) << "nothing is moved";

    // The held value (5, 10, 0) becomes the new end. The colour call works the other way round: it
    // puts the start, white, back into the held value.
    position->SetEndToCurrentValue();
    EXPECT_EQ(position->to, glm::vec3(5.0f, 10.0f, 0.0f));
    color->SetCurrentValueToStart();
    EXPECT_EQ(color->Color(), glm::vec4(1.0f));
}

} // namespace
