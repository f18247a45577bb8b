/*
 * Steps tweeners through frames of fixed length and compares the animated value with numbers
 * worked out by hand. Two parameterised suites cover play styles and quarter-turn rotation; the
 * remaining tests cover restarting, finish listeners, reuse through Begin, paused time, curves and
 * capturing current values. Most steps are 0.25 s because that is exact in binary, so sums such as
 * 0.25 + 0.25 carry no rounding error.
 */
#include "UITest.h"

#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/time/Time.h"
#include "toolkit/tween/TweenAlpha.h"
#include "toolkit/tween/TweenPosition.h"
#include "toolkit/tween/TweenRotation.h"
#include "toolkit/tween/TweenScale.h"

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace {

// One row of the style table. The length of m_Values also sets how many frames run, so a row that
// expects the tweener to be off must list enough samples to reach its end.
struct TweenCase {
    const char* m_Name;
    tk::TweenStyle m_Style;
    // Seconds during which the start value is held. With a delay of 0.5 and a duration of 0.5, the
    // frames at 0.25 and 0.5 show 0, the one at 0.75 shows 0.5 and the one at 1.0 shows 1.
    float m_Delay;
    float m_Duration;
    bool m_Forward;
    // Sampled after each frame of 0.25 s, the first one included.
    std::vector<float> m_Values;
    bool m_EnabledAtEnd;
};

class TweenSamples : public UITest, public ::testing::WithParamInterface<TweenCase> {};

TEST_P(TweenSamples, ValuesFrameByFrame) {
    const TweenCase& c = GetParam();
    eng::Object* o = eng::Object::Create("Faded", m_RootObject);
    tk::Widget* w = o->AddComponent<tk::Widget>();
    tk::TweenAlpha* t = o->AddComponent<tk::TweenAlpha>();
    t->m_From = 0.0f;
    t->m_To = 1.0f;
    t->SetStyle(c.m_Style);
    t->SetDelay(c.m_Delay);
    t->SetDuration(c.m_Duration);
    // The tweener is switched off first, so the calls below have to start it themselves. The reset
    // follows Play because the beginning depends on the direction: played in reverse, the first
    // frame reads 0.75, one step down from m_To.
    t->SetEnabled(false);
    t->Play(c.m_Forward);
    t->ResetToBeginning();
    for (std::size_t i = 0; i < c.m_Values.size(); ++i) {
        Frames(1, 0.25);
        EXPECT_NEAR(w->Alpha(), c.m_Values[i], 1e-4) << c.m_Name << " after frame " << i + 1;
    }
    EXPECT_EQ(t->Enabled(), c.m_EnabledAtEnd) << c.m_Name;
}

using S = tk::TweenStyle;
// Turns a readable row name into a legal test name, since GoogleTest accepts letters, digits and
// underscores there: "ping-pong turns" becomes "ping_pong_turns". Names within one suite must
// still differ after the replacement.
template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.m_Name;
    for (char& ch : name) {
        // The cast matters because isalnum is undefined for negative char values other than EOF.
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
}

// Each frame moves the factor by 0.25 / duration. Loop reaches 1.0 on the fourth frame and shows
// 0, not 1. Ping-pong moves 0.5 a frame, so the third frame would stand at 1.5 and is reflected to
// 0.5. The two repeating styles stay enabled, while the Once rows end switched off.
INSTANTIATE_TEST_SUITE_P(
    Styles, TweenSamples,
    ::testing::Values(
        TweenCase{"once forward", S::Once, 0.0f, 1.0f, true, {0.25f, 0.5f, 0.75f, 1.0f}, false},
        TweenCase{"once reverse", S::Once, 0.0f, 1.0f, false, {0.75f, 0.5f, 0.25f, 0.0f}, false},
        TweenCase{"delay holds the start", S::Once, 0.5f, 0.5f, true, {0.0f, 0.0f, 0.5f, 1.0f}, false},
        TweenCase{"loop wraps", S::Loop, 0.0f, 1.0f, true, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f}, true},
        TweenCase{"ping-pong turns", S::PingPong, 0.0f, 0.5f, true, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f}, true},
        TweenCase{"zero duration ends at once", S::Once, 0.0f, 0.0f, true, {1.0f}, false}),
    CaseName<TweenCase>);

TEST_F(UITest, RestartIdiomPlaysFromTheBeginningWhateverItDidBefore) {
    eng::Object* o = eng::Object::Create("Cover", m_RootObject);
    tk::Widget* w = o->AddComponent<tk::Widget>();
    tk::TweenAlpha* t = o->AddComponent<tk::TweenAlpha>();
    t->m_From = 0.0f;
    t->m_To = 1.0f;
    t->SetDuration(1.0f);
    t->PlayReverse(); // half way back when restarted
    Frames(3, 0.25);
    // Direction first, then the reset, so that the beginning is m_From and not the end that
    // reverse play starts from.
    t->PlayForward();
    t->ResetToBeginning();
    t->PlayForward();
    // No frame has run since the restart, so the calls themselves must have written the start
    // value to the widget.
    EXPECT_FLOAT_EQ(w->Alpha(), 0.0f);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(w->Alpha(), 0.5f);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(w->Alpha(), 1.0f);
    EXPECT_FALSE(t->Enabled());
}

TEST_F(UITest, FinishedListenersRunAfterTheTweenerTurnedOff) {
    eng::Object* o = eng::Object::Create("Cover", m_RootObject);
    o->AddComponent<tk::Widget>();
    tk::TweenAlpha* t = tk::TweenAlpha::Begin(*o, 0.5f, 0.0f);
    // Starts as true so that the check below also fails if the listener does not run.
    bool enabledSeen = true;
    int calls = 0;
    t->AddOnFinished([&] {
        enabledSeen = t->Enabled();
        ++calls;
    });
    // Four frames last 1 s, twice the tween's length, so a listener called again after the finish
    // would raise the count above 1.
    Frames(4, 0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(enabledSeen);
}

TEST_F(UITest, BeginReusesTheTweenerAndStartsFromTheCurrentValue) {
    eng::Object* o = eng::Object::Create("Moved", m_RootObject);
    o->GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    tk::TweenPosition* first = tk::TweenPosition::Begin(*o, 1.0f, {20.0f, 0.0f, 0.0f});
    Frames(3, 0.25);
    tk::TweenPosition* again = tk::TweenPosition::Begin(*o, 1.0f, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(first, again);
    // Three quarters of the way from 10 to 20 is 17.5; the second Begin takes that as its start
    // instead of the old 10.
    EXPECT_FLOAT_EQ(again->m_From.x, 17.5f);

    // A duration of 0 or less lands on the end at once and turns it off.
    tk::TweenScale* s = tk::TweenScale::Begin(*o, 0.0f, {2.0f, 2.0f, 2.0f});
    // Checked without running a frame: Begin itself must apply the end value when there is no time
    // to fill.
    EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 2.0f);
    EXPECT_FALSE(s->Enabled());
    tk::TweenRotation* r = tk::TweenRotation::Begin(*o, -1.0f, {0.0f, 0.0f, 90.0f});
    EXPECT_NEAR(o->GetTransform().LocalEulerAngles().z, 90.0f, 1e-3);
    EXPECT_FALSE(r->Enabled());
}

// One turn about z, in degrees. The angles may be negative or differ by whole turns from what the
// transform reports, which is why they are compared through OffBy.
struct TurnCase {
    const char* m_Name;
    float m_From;
    float m_To;
    // The angle halfway through the turn, forward and played back alike.
    float m_Halfway;
};

class QuarterTurns : public UITest, public ::testing::WithParamInterface<TurnCase> {
protected:
    // How far the object's z rotation stands from `degrees`, the short way round.
    float OffBy(float degrees) const {
        // The remainder lies between -180 and 180, so angles a full turn apart count as equal: 315
        // against -45 differs by 360 and gives 0. m_Turned must be set before this is called.
        const float z = m_Turned->GetTransform().LocalEulerAngles().z;
        return std::abs(std::remainder(z - degrees, 360.0f));
    }
    eng::Object* m_Turned = nullptr;
};

// The mode comes from the template; Begin, as a turn command calls it, keeps it.
TEST_P(QuarterTurns, TurnTheShortWayForwardAndBack) {
    const TurnCase& c = GetParam();
    std::string error;
    auto source = eng::ObjectTemplate::Parse(
        R"({"name": "Picture", "components": [{"type": "tk::TweenRotation", "enabled": false, "mode": 1}]})",
        "picture", error);
    ASSERT_TRUE(source) << error;
    m_Turned = eng::Instantiate(*source, m_RootObject, &error);
    ASSERT_NE(m_Turned, nullptr) << error;
    // The starting angle has to be in place before Begin, which takes the current rotation as its
    // start.
    m_Turned->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, c.m_From});
    tk::TweenRotation* turn = tk::TweenRotation::Begin(*m_Turned, 1.0f, {0.0f, 0.0f, c.m_To});
    // A fatal check, because the halfway angles below hold for this mode; mode 1 in the template
    // must have survived Begin.
    ASSERT_EQ(turn->m_Mode, tk::RotationMode::QuarterTurn);

    Frames(2, 0.25);
    EXPECT_LT(OffBy(c.m_Halfway), 0.01f) << "forward halfway";
    Frames(2, 0.25);
    EXPECT_LT(OffBy(c.m_To), 0.01f) << "forward end";
    EXPECT_FALSE(turn->Enabled());

    // The finished tweener is started again without another Begin, so it must run back over the
    // same arc and not pick a new one.
    turn->PlayReverse();
    Frames(2, 0.25);
    EXPECT_LT(OffBy(c.m_Halfway), 0.01f) << "back halfway";
    Frames(2, 0.25);
    EXPECT_LT(OffBy(c.m_From), 0.01f) << "back at the start";
}

// Halfway is the start plus half the short turn. From 180 to -90, the target equals 270, so the
// turn is +90 and halfway is 225. From 3 to -90 the turn is -93, giving 3 - 46.5 = -43.5. From 90
// to -270 both angles point the same way and nothing moves. For 180 degrees both ways are equally
// short, and the row fixes the negative one.
INSTANTIATE_TEST_SUITE_P(Turns, QuarterTurns,
                         ::testing::Values(TurnCase{"from 270 to 0 turns +90", 270.0f, 0.0f, 315.0f},
                                           TurnCase{"from 0 to -90 turns -90", 0.0f, -90.0f, -45.0f},
                                           TurnCase{"from 0 to -270 turns +90", 0.0f, -270.0f, 45.0f},
                                           TurnCase{"from 180 to -90 turns +90", 180.0f, -90.0f, 225.0f},
                                           TurnCase{"from 90 to -270 stays", 90.0f, -270.0f, 90.0f},
                                           TurnCase{"from -3 to 0 turns +3", -3.0f, 0.0f, -1.5f},
                                           TurnCase{"from 357 to 0 turns +3", 357.0f, 0.0f, 358.5f},
                                           TurnCase{"from 3 to -90 turns -93", 3.0f, -90.0f, -43.5f},
                                           TurnCase{"from 0 to -180 turns -180", 0.0f, -180.0f, -90.0f}),
                         CaseName<TurnCase>);

TEST_F(UITest, TheDefaultModeTurnsTheAnglesAsWritten) {
    eng::Object* o = eng::Object::Create("Spun", m_RootObject);
    tk::TweenRotation* spin = tk::TweenRotation::Begin(*o, 1.0f, {0.0f, 0.0f, 360.0f});
    Frames(2, 0.25);
    // Halfway from 0 to 360 is 180, whereas a shortest-way turn would stay at 0. The remainder
    // lets the transform report the angle as 180 or -180.
    EXPECT_NEAR(std::abs(std::remainder(o->GetTransform().LocalEulerAngles().z - 180.0f, 360.0f)), 0.0f,
                0.01f)
        << "a full turn is half done, not skipped";
    EXPECT_EQ(spin->m_Mode, tk::RotationMode::Euler);
}

TEST_F(UITest, TweenersOnRealTimeRunWhileTheGameIsPaused) {
    eng::Object* o = eng::Object::Create("Paused", m_RootObject);
    tk::Widget* w = o->AddComponent<tk::Widget>();
    w->SetAlpha(0.0f);
    tk::TweenAlpha* scaled = tk::TweenAlpha::Begin(*o, 1.0f, 1.0f);
    eng::Time::SetTimeScale(0.0);
    Frames(3, 0.25);
    EXPECT_FLOAT_EQ(w->Alpha(), 0.0f);
    // Switched on the running tweener: the two frames that follow bring it to 0.5, so the three
    // paused frames are not made up for.
    scaled->SetIgnoreTimeScale(true);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(w->Alpha(), 0.5f);
    // The scale is set through a static call and not on an object of this test, so it is put back
    // here before other tests run.
    eng::Time::SetTimeScale(1.0);
}

} // namespace

namespace {

TEST(Curve, KeysShapeTheFactor) {
    tk::Curve ease;
    ease.Keys() = {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}; // flat tangents: ease in and out
    EXPECT_FLOAT_EQ(ease.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // With flat tangents the curve is 3t² - 2t³, so at 0.25 it gives 0.1875 - 0.03125 = 0.15625.
    // Past the last key it holds that key's value.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-5);
    EXPECT_FLOAT_EQ(ease.Evaluate(2.0f), 1.0f);
    EXPECT_NEAR(tk::Curve::Linear().Evaluate(0.3f), 0.3f, 1e-5);
    tk::Curve step;
    step.Keys() = {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    // Sampling exactly on a key returns the key's own value, and a curve may end at 0 instead of
    // 1.
    EXPECT_FLOAT_EQ(step.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 0.0f);
}

TEST_F(UITest, StartAndEndTakeTheCurrentValue) {
    eng::Object* o = eng::Object::Create("Moved", m_RootObject);
    tk::TweenPosition* t = o->AddComponent<tk::TweenPosition>();
    t->SetEnabled(false);
    o->GetTransform().SetLocalPosition({5.0f, 0.0f, 0.0f});
    t->SetStartToCurrentValue();
    o->GetTransform().SetLocalPosition({9.0f, 0.0f, 0.0f});
    t->SetEndToCurrentValue();
    EXPECT_FLOAT_EQ(t->m_From.x, 5.0f);
    EXPECT_FLOAT_EQ(t->m_To.x, 9.0f);
    t->m_WorldSpace = true;
    m_RootObject->GetTransform().SetLocalPosition({100.0f, 0.0f, 0.0f});
    t->SetStartToCurrentValue();
    // The object still stands at 9 locally and its parent at 100, so the world position taken as
    // the start is 109.
    EXPECT_FLOAT_EQ(t->m_From.x, 109.0f);
    m_RootObject->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

} // namespace
