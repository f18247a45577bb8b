/*
 * Tests animation from single curves up to controllers. Curves and parsers are tested alone; the
 * players run on an object tree built from a template, with clips loaded from the test data
 * folder. A small component on the root records the alpha, sprite and events that clips send it,
 * while movement and visibility are read from the child objects. Time moves in steps of 0.25 s, so
 * the expected poses are exact points of the clips. The parser tests check that an error names the
 * place in the JSON.
 */
#include "engine/anim/Animatable.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StatePlayer.h"
#include "engine/core/Object.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "tests/engine_core/WorldTest.h"

namespace {

using eng::Object;

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsTheEnds) {
    // A key is time, value, incoming and outgoing slope. Both slopes inside this segment are 10,
    // the slope from (0, 0) to (1, 10), which makes the curve a straight line.
    const eng::AnimationCurve linear({{0, 0, 0, 10}, {1, 10, 10, 0}});
    // At 0.5 s of 2 s, s is 0.25: 3 * 0.0625 - 2 * 0.015625 = 0.15625, times the rise of 4 gives
    // 0.625.
    const eng::AnimationCurve ease({{0, 0, 0, 0}, {2, 4, 0, 0}});
    const struct {
        const eng::AnimationCurve* curve;
        float time;
        float value;
    } cases[] = {
        {&linear, -1, 0}, {&linear, 0.25f, 2.5f}, {&linear, 1, 10}, {&linear, 5, 10},
        {&ease, 1, 2},    {&ease, 0.5f, 0.625f}, // flat tangents: slow start, 3s^2 - 2s^3
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5f) << c.time;
    }
    // A curve without keys gives zero.
    EXPECT_EQ(eng::AnimationCurve().Evaluate(1), 0.0f);
}

TEST(AnimationClip, BadClipsNameThePlace) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"tracks": [{"property": "size", "keys": [{"t": 0, "v": 1}]}]})",
         "/tracks/0/property: expected one of"},
        {R"({"tracks": [{"property": "alpha", "keys": [{"t": 1, "v": 1}, {"t": 0, "v": 0}]}]})",
         "/tracks/0/keys/1/t: keys must be in time order"},
        {R"({"tracks": [{"property": "position", "keys": [{"t": 0, "v": 1}]}]})",
         "/tracks/0/keys/0/v: expected an array of 3 numbers"},
        {R"({"tracks": [{"property": "alpha", "keys": [{"t": 0, "v": 1, "out": [1, 2]}]}]})",
         "/tracks/0/keys/0/out: expected a number"},
        {R"({"tracks": [{"property": "sprite", "keys": [{"t": 0, "v": "a", "in": 0}]}]})",
         "/tracks/0/keys/0/in: unknown key"},
        {R"({"wrap": "Forever"})", "/wrap: expected Once, Loop, PingPong or ClampForever"},
        {R"({"events": [{"t": 1}]})", "/events/0: an event is"},
        {R"({"length": -1})", "/length: expected a length of 0 or more seconds"},
        {R"([1])", "/: a clip must be a JSON object"},
        {R"({"tracks": )", "clip.json: not valid JSON"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(eng::AnimationClip::Parse(c.text, "clip.json", "clip", error), nullptr) << c.text;
        // Only a part of the message is looked for, so its wording may grow around the place and
        // the reason.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// Records what clips set and which events reach the object.
class Face : public eng::Component, public eng::Animatable {
public:
    void Describe(eng::Fields& f) override {
        // Registers the handler under the name that events in the clips use; without it they would
        // not reach the counter.
        f.Method("OnHalf", [this] { ++m_Halves; });
    }
    void SetAnimatedAlpha(float alpha) override { m_Alpha = alpha; }
    void SetAnimatedSprite(std::string_view name) override { m_Sprite = name; }
    // Starts at -1 so that an alpha of 0 set by a clip can be told from one that was never set.
    float m_Alpha = -1.0f;
    std::string m_Sprite;
    int m_Halves = 0;
};

class AnimationTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The template names this type, so it must be registered before Build() creates the
        // object.
        eng::ComponentRegistry::Register<Face>("Face");
        // The assets folder is global; the old one is kept here and put back in TearDown.
        m_OldAssets = eng::Paths::AssetsDir();
        eng::Paths::SetAssetsDir(VORLA_TEST_DIR "/data/assets");
    }
    // A face with a clip player holding "Show" and "Spin", as a template gives it.
    eng::AnimationPlayer* Build(bool autoPlay) {
        std::string text =
            R"({"name": "root", "children": [{"name": "Panel", "children": [{"name": "Badge"}]}],
            "components": [{"type": "Face"}, {"type": "eng::AnimationPlayer", "m_Clips": ["Anim/Show", "Anim/Spin"],
            "m_PlayAutomatically": )";
        // The template text is finished here, so that the flag is already set when the player is
        // created and enabled.
        text += autoPlay ? "true" : "false";
        text += "}]}";
        std::string error;
        auto t = eng::ObjectTemplate::Parse(text, "face", error);
        // When parsing fails nothing is created, and error holds the reason from whichever of the
        // two steps failed.
        m_Root = t ? eng::Instantiate(*t, nullptr, &error) : nullptr;
        EXPECT_NE(m_Root, nullptr) << error;
        m_Panel = &m_Root->GetTransform().Find("Panel")->GetObject();
        m_Badge = &m_Root->GetTransform().Find("Panel/Badge")->GetObject();
        m_Face = m_Root->GetComponent<Face>();
        return m_Root->GetComponent<eng::AnimationPlayer>();
    }
    void TearDown() override {
        WorldTest::TearDown();
        eng::Paths::SetAssetsDir(m_OldAssets);
    }
    float PanelX() const { return m_Panel->GetTransform().LocalPosition().x; }
    float PanelY() const { return m_Panel->GetTransform().LocalPosition().y; }

    std::filesystem::path m_OldAssets;
    Object* m_Root = nullptr;
    Object* m_Panel = nullptr;
    Object* m_Badge = nullptr;
    Face* m_Face = nullptr;
};

TEST_F(AnimationTest, ClipPlayerPlaysOnceToTheEndWithEvents) {
    eng::AnimationPlayer* player = Build(true);
    EXPECT_TRUE(player->HasClip("Show"));
    EXPECT_TRUE(player->HasClip("Spin"));
    EXPECT_FALSE(player->HasClip("Gone"));
    EXPECT_EQ(player->DefaultClip(), "Show");
    EXPECT_EQ(player->Length("Show"), 1.0f);
    EXPECT_EQ(player->Length("Gone"), 0.0f);
    ASSERT_TRUE(player->IsPlaying("Show")); // plays by itself when enabled
    // Applies the pose at time 0 without moving the clock, so the start values can be checked
    // before the first step.
    player->Sample();
    EXPECT_EQ(m_Face->m_Alpha, 0.0f);
    EXPECT_EQ(m_Face->m_Sprite, "closed");
    EXPECT_FALSE(m_Badge->ActiveSelf());

    Steps(2); // t = 0.5
    EXPECT_NEAR(PanelX(), 5.0f, 1e-4f);
    EXPECT_NEAR(m_Face->m_Alpha, 0.5f, 1e-4f);
    EXPECT_EQ(m_Face->m_Sprite, "open");
    EXPECT_EQ(m_Face->m_Halves, 1);
    // At 0.75 s the badge has been switched on.
    Steps(1);
    EXPECT_TRUE(m_Badge->ActiveSelf());
    Steps(2); // past the end: the last pose stays, the clip stops
    EXPECT_NEAR(PanelX(), 10.0f, 1e-4f);
    EXPECT_FALSE(player->IsPlaying());
    // Still one: holding the last pose does not send the event again.
    EXPECT_EQ(m_Face->m_Halves, 1);
}

TEST_F(AnimationTest, SpeedStopAndLoopEvents) {
    eng::AnimationPlayer* player = Build(false);
    EXPECT_FALSE(player->IsPlaying());
    // The speed is set before the clip plays and belongs to that clip by name. One step then
    // covers 0.5 s of it, half of the way to x 10.
    player->SetSpeed("Show", 2.0f);
    ASSERT_TRUE(player->Play("Show"));
    Steps(1); // 0.25 s at speed 2
    EXPECT_NEAR(PanelX(), 5.0f, 1e-4f);
    player->Stop();
    Steps(1);
    EXPECT_NEAR(PanelX(), 5.0f, 1e-4f); // stopping keeps the pose
    // Stop() rewinds the clip's time, although the pose it left stays on the panel.
    EXPECT_EQ(player->TimeOf("Show"), 0.0f);

    // Cleared because Show may already have sent the same event in the part above.
    m_Face->m_Halves = 0;
    ASSERT_TRUE(player->Play("Spin"));
    // The event falls at 0.25, 1.25 and 2.25 s, and the one exactly on the last step counts, which
    // makes three.
    Steps(9); // 2.25 s of a 1 s loop with its event at 0.25
    EXPECT_EQ(m_Face->m_Halves, 3);
    EXPECT_TRUE(player->IsPlaying("Spin"));
    EXPECT_FALSE(player->IsPlaying("Show"));
    // An unknown clip is refused through the return value.
    EXPECT_FALSE(player->Play("Gone"));
}

TEST_F(AnimationTest, CrossFadeBlendsByWeight) {
    eng::AnimationPlayer* player = Build(false);
    player->Play("Show");
    player->CrossFade("Spin", 1.0f);
    Steps(2); // weights 0.5 each: Show at 0.5 gives (5, 0), Spin gives (0, 20)
    EXPECT_NEAR(PanelX(), 2.5f, 1e-4f);
    EXPECT_NEAR(PanelY(), 10.0f, 1e-4f);
    // One second is the full fade: Show has stopped and Spin alone sets the panel, with y at its
    // whole 20.
    Steps(2);
    EXPECT_FALSE(player->IsPlaying("Show"));
    EXPECT_NEAR(PanelY(), 20.0f, 1e-4f);
}

TEST_F(AnimationTest, StatePlayerFollowsTriggersExitTimesAndPlay) {
    Build(false);
    auto controller = eng::Resources::Load<eng::AnimatorController>("Anim/Button");
    ASSERT_TRUE(controller);
    auto* states = m_Root->AddComponent<eng::StatePlayer>();
    states->SetController(controller);
    EXPECT_TRUE(states->HasState(0, "Idle"));
    EXPECT_FALSE(states->HasState(0, "Closed"));
    // An index past the last layer gives false, not an error.
    EXPECT_FALSE(states->HasState(1, "Idle"));
    EXPECT_EQ(states->CurrentState(0).name, "Idle");

    states->SetTrigger("Pressed");
    // This step takes the transition and the new state starts at time 0. The next step adds 0.25 s
    // at speed 2, which is half of the clip.
    Steps(1); // Pressed starts at once, its clip at speed 2
    EXPECT_EQ(states->CurrentState(0).name, "Pressed");
    Steps(1);
    EXPECT_NEAR(states->CurrentState(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_NEAR(PanelX(), 5.0f, 1e-4f);
    Steps(2); // normalised time 1: back to Idle
    EXPECT_EQ(states->CurrentState(0).name, "Idle");

    states->Play("Open", 0, 0.0f);
    // Advancing by zero seconds makes the requested state current and applies its first pose
    // without using up time.
    states->Advance(0.0f);
    EXPECT_EQ(states->CurrentState(0).name, "Open");
    EXPECT_EQ(states->CurrentState(0).normalizedTime, 0.0f);
    EXPECT_EQ(states->CurrentState(0).length, 1.0f);
    EXPECT_NEAR(PanelX(), 0.0f, 1e-4f);
    // Six steps are 1.5 s of a one-second clip. The normalised time goes on past 1 and is neither
    // wrapped nor held.
    Steps(6);
    EXPECT_NEAR(states->CurrentState(0).normalizedTime, 1.5f, 1e-4f); // no transition out of Open
    // Without a start time, Play() on the current state does not restart it, unlike the call above
    // that passes 0.
    states->Play("Open");                                             // already current: goes on
    EXPECT_NEAR(states->CurrentState(0).normalizedTime, 1.5f, 1e-4f);
}

TEST(AnimatorController, BadControllersNameThePlace) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"layers": []})", "/layers: expected a non-empty array of layers"},
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})",
         "/layers/0/states/1/name: a state of that name is there already"},
        {R"({"layers": [{"default": "B", "states": [{"name": "A"}]}]})", "/layers/0/default: no such state"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "C"}]}]})",
         "/layers/0/transitions/0/to: no such state"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "any", "to": "A"}]}]})",
         "/layers/0/transitions/0: a transition from any state needs a trigger"},
        {R"({"layer": 1})", "/layer: unknown key"},
    };
    // The table covers an empty layer list, a repeated state name, references to states that do
    // not exist, a transition from any state without a trigger, and a misspelt key. In all of
    // these nothing is returned and the message gives the path.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(eng::AnimatorController::Parse(c.text, "ctl.json", error), nullptr) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

} // namespace
