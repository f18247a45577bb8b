/*
 * Exercises helper components that react to animation clip events or to passing frames: event
 * relays, auto-hiding views, the explosion burst, the frame-rate label and the tween reset.
 * Objects are built from JSON templates in the world that HelperTest resets around each test.
 * Events are raised by method name through eng::CallMethod, and time moves only through Frames, so
 * the expected values follow from frame count times step length.
 */
#include "tests/ui_helpers/HelperTest.h"

#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/templates/MethodCall.h"
#include "toolkit/core/Widget.h"
#include "toolkit/tween/TweenAlpha.h"
#include "ui/helpers/QXExplosionAnimator.h"
#include "ui/helpers/QXFpsChecker.h"
#include "ui/helpers/QXUIAnimationAutoHide.h"
#include "ui/helpers/QXUIAnimationEventAutoHide.h"
#include "ui/helpers/QXUIScrollViewTween.h"

#include <memory>

namespace {

class AnimationEventTest : public HelperTest {
protected:
    // A parse failure leaves the source null and skips Instantiate. Either failure is reported
    // here with its error text but still returns null, because EXPECT_NE doesn't stop the test;
    // callers need their own ASSERT_NE before using the object.
    eng::Object* Make(const std::string& json) {
        std::string error;
        auto source = eng::ObjectTemplate::Parse(json, "events", error);
        eng::Object* o = source ? eng::Instantiate(*source, nullptr, &error) : nullptr;
        EXPECT_NE(o, nullptr) << error;
        return o;
    }
};

TEST_F(AnimationEventTest, ClipEventsReachTheirHandlersAndStartTheParticles) {
    // The null after Sparks in the particle list checks that an empty slot doesn't break the
    // event. Trail isn't in the list at all, so it can start only through its parent Sparks.
    // Play-on-awake is off for both, which leaves the event as the cause of playing.
    eng::Object* view = Make(R"({"name": "View", "components": [
        {"type": "QXUIAnimationEvent", "m_ParticleSystemList": [{"ref": "Sparks"}, null]}],
        "children": [{"name": "Sparks", "components": [{"type": "eng::ParticleSystem", "m_PlayOnAwake": false}],
          "children": [{"name": "Trail", "components": [{"type": "eng::ParticleSystem", "m_PlayOnAwake": false}]}]}]})");
    ASSERT_NE(view, nullptr);
    int ends = 0;
    int middles = 0;
    view->GetComponent<QXUIAnimationEvent>()->SetEventHandler([&] { ++ends; }, [&] { ++middles; });

    // CallMethod returns true when a component took the call, so a renamed handler method fails
    // here and not just in the counters below.
    EXPECT_TRUE(eng::CallMethod(*view, "OnMiddleEndAnimationEvent"));
    EXPECT_TRUE(eng::CallMethod(*view, "OnEndAnimationEvent"));
    EXPECT_EQ(middles, 1);
    EXPECT_EQ(ends, 1);

    EXPECT_TRUE(eng::CallMethod(*view, "OnPlayParticle"));
    EXPECT_TRUE(
        view->GetTransform().Find("Sparks")->GetObject().GetComponent<eng::ParticleSystem>()->IsPlaying());
    EXPECT_TRUE(view->GetTransform()
                    .Find("Sparks/Trail")
                    ->GetObject()
                    .GetComponent<eng::ParticleSystem>()
                    ->IsPlaying())
        << "children play with their system";
}

TEST_F(AnimationEventTest, TheParticleEventAlsoSetsOffTheBurst) {
    eng::Object* view = Make(R"({"name": "View", "components": [
        {"type": "QXUIAnimationEvent", "m_CartoonExplosion": {"ref": "Burst"}}],
        "children": [{"name": "Burst", "components": [{"type": "QXExplosionAnimator", "m_Duration": 0.4}],
          "children": [{"name": "Puff", "components": [{"type": "tk::Widget"}]}]}]})");
    ASSERT_NE(view, nullptr);
    eng::Object& burst = view->GetTransform().Find("Burst")->GetObject();
    const auto* puff = burst.GetTransform().Find("Puff")->GetObject().GetComponent<tk::Widget>();
    auto* explosion = burst.GetComponent<QXExplosionAnimator>();
    EXPECT_FLOAT_EQ(puff->Alpha(), 0.0f) << "at rest it shows nothing";

    EXPECT_TRUE(eng::CallMethod(*view, "OnPlayParticle"));
    EXPECT_TRUE(explosion->IsPlaying());
    EXPECT_FLOAT_EQ(puff->Alpha(), 1.0f);
    // The start scale is read after the event, because playing may already have changed it. With a
    // duration of 0.4 s, the two frames of 0.1 s below land halfway, where the burst is larger and
    // still visible; three more reach 0.5 s, past the end.
    const float startScale = burst.GetTransform().LocalScale().x;
    Frames(2);
    EXPECT_GT(burst.GetTransform().LocalScale().x, startScale) << "it swells";
    EXPECT_GT(puff->Alpha(), 0.0f);
    Frames(3);
    EXPECT_FALSE(explosion->IsPlaying());
    EXPECT_FLOAT_EQ(puff->Alpha(), 0.0f) << "and fades out";
}

TEST_F(AnimationEventTest, ADestroyedRelayLetsGoOfItsHandlers) {
    eng::Object* view = Make(R"({"name": "View", "components": [{"type": "QXUIAnimationEvent"}]})");
    ASSERT_NE(view, nullptr);
    auto waiter = std::make_shared<int>(0);
    view->GetComponent<QXUIAnimationEvent>()->SetEventHandler([waiter] { ++*waiter; },
                                                              [waiter] { ++*waiter; });
    // Three owners: the local pointer and the copy captured in each of the two handlers. After
    // DestroyNow the count must fall to one, which shows that the relay released both handlers at
    // once, without a frame being stepped.
    ASSERT_EQ(waiter.use_count(), 3);
    eng::DestroyNow(view);
    EXPECT_EQ(waiter.use_count(), 1);
}

TEST_F(AnimationEventTest, AutoHidingViewsHideWhenTheirClipEnds) {
    eng::Object* plain = Make(R"({"name": "Plain", "components": [{"type": "QXUIAnimationAutoHide"}]})");
    eng::Object* relay = Make(R"({"name": "Relay", "components": [{"type": "QXUIAnimationEventAutoHide"}]})");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(relay, nullptr);
    int ends = 0;
    // The template lists only QXUIAnimationEventAutoHide, so this lookup by QXUIAnimationEvent has
    // to match a derived component. The middle handler is null, which is allowed when a caller
    // cares about the end alone.
    relay->GetComponent<QXUIAnimationEvent>()->SetEventHandler([&] { ++ends; }, nullptr);

    eng::CallMethod(*plain, "OnEndAnimationEvent");
    eng::CallMethod(*relay, "OnEndAnimationEvent");
    EXPECT_FALSE(plain->ActiveSelf());
    EXPECT_FALSE(relay->ActiveSelf());
    EXPECT_EQ(ends, 1) << "the relay still tells its handler";
}

TEST_F(AnimationEventTest, TheFrameRateCountsTheFramesOfEachWholeSecond) {
    eng::Object* shown =
        Make(R"({"name": "Fps", "components": [{"type": "tk::Label", "width": 200, "height": 30},
        {"type": "QXFpsChecker"}]})");
    ASSERT_NE(shown, nullptr);
    auto* fps = shown->GetComponent<QXFpsChecker>();
    m_Label = shown->GetComponent<tk::Label>();
    // One short frame isn't a whole second, so the count still reads 0 and the label is red.
    Frames(1, 0.04);
    EXPECT_EQ(m_Label->Text(), "FPS : 0");
    EXPECT_EQ(m_Label->Color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    Frames(24, 0.04); // 25 frames make 1 second
    EXPECT_EQ(fps->FramesPerSecond(), 25);
    EXPECT_EQ(m_Label->Text(), "FPS : 25");
    // Thirty frames of 0.03 s leave the second unfinished, so the old figure of 25 stays. Four
    // more bring the sum to 1.02 s, and all 34 frames are counted together; the 0.02 s left over
    // belongs to the next second.
    Frames(30, 0.03); // 0.9 seconds
    EXPECT_EQ(fps->FramesPerSecond(), 25);
    Frames(4, 0.03); // the excess over a second carries on
    EXPECT_EQ(fps->FramesPerSecond(), 34);
}

TEST_F(AnimationEventTest, AScrolledListPutsItsTweenersBackToRest) {
    eng::Object* list = Make(R"({"name": "List", "components": [{"type": "QXUIScrollViewTween"}],
        "children": [{"name": "Item", "components": [{"type": "tk::Widget"},
          {"type": "tk::TweenAlpha", "from": 0.2, "to": 1, "duration": 1}]}]})");
    ASSERT_NE(list, nullptr);
    // Three frames are 0.3 s of a one-second tween, so it is still enabled and partway when the
    // reset comes. A finished tween would make the checks below prove less.
    Frames(3);
    auto* tweener = list->GetTransform().Find("Item")->GetObject().GetComponent<tk::TweenAlpha>();
    ASSERT_TRUE(tweener->Enabled());
    list->GetComponent<QXUIScrollViewTween>()->ResetTweens<tk::TweenAlpha>();
    EXPECT_FALSE(tweener->Enabled());
    EXPECT_FLOAT_EQ(tweener->Factor(), 0.0f);
    // The reset rewinds the tween's progress but leaves its configured end points alone.
    EXPECT_FLOAT_EQ(tweener->m_From, 0.2f);
}

} // namespace
