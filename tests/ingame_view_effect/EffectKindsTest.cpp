/*
 * Checks single kinds of effect on their own, without the factory: when they end, how they are
 * placed and how they move. Take builds one from a JSON template, initialises it, hangs it under
 * the high parent and activates it, after which the test starts it and steps frames. Two small
 * subclasses are registered by name, so that templates can create base classes that the tests need
 * to observe. Timing tests use FramesShown, whose frames add up without rounding.
 */
#include "tests/ingame_view_effect/EffectFixture.h"

#include "engine/templates/ComponentRegistry.h"
#include "ingame_view/effect/kinds/QXUIEffect_BlockDestroyed.h"
#include "ingame_view/effect/kinds/QXUIEffect_ComboPlus.h"
#include "ingame_view/effect/kinds/QXUIEffect_CommonEffect.h"
#include "ingame_view/effect/kinds/QXUIEffect_CommonEffectExplosion.h"
#include "ingame_view/effect/kinds/QXUIEffect_MissionMoveTarget.h"
#include "ingame_view/effect/kinds/QXUIEffect_SimpleDestroy.h"
#include "ingame_view/effect/kinds/QXUIEffect_SkillMoveTargetCurveBase.h"
#include "puzzle/tables/skill/QXSkillDirectSequenceInfoData.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to its base; it only gives templates a type name to ask for.
class CurveFlight : public QXUIEffect_SkillMoveTargetCurveBase {};

// Fixes the move at 1 second and counts the move steps, so a test can tell waiting from moving.
class WaitingMission : public QXUIEffect_MissionMoveTarget {
public:
    int m_Steps = 0;

protected:
    float GetMoveDuration() const override { return 1.0f; }
    void MoveStep() override { ++m_Steps; }
};

class EffectKindsTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        // The names must be registered before Take is called, because the JSON refers to them when
        // the object is built.
        eng::ComponentRegistry::Register<CurveFlight>("CurveFlight");
        eng::ComponentRegistry::Register<WaitingMission>("WaitingMission");
    }
    template <typename T> T* Take(const std::string& json) {
        eng::Object* object = Build(json);
        T* effect = object->GetComponent<T>();
        // Every kind is initialised as a firework here, whatever its class.
        effect->Initialize(QXUIEffectType::FireWorks);
        effect->SetParent(m_High);
        effect->SetActive(true);
        return effect;
    }
    // Frames of 0.125 s, exact in binary, until the effect is hidden.
    static int FramesShown(const QXUIEffect& effect) {
        // The frame in which the effect disappears is counted too. The limit of 100 turns an
        // effect that doesn't end into a failed comparison rather than an endless loop.
        int frames = 0;
        while (effect.GetObject().ActiveSelf() && frames < 100) {
            Frames(1, 0.125);
            ++frames;
        }
        return frames;
    }
};

TEST_F(EffectKindsTest, KindsEndWhenTheirTimeIsReachedAndTheTileBurstOnlyOnceItIsExceeded) {
    auto* fireworks = Take<QXUIEffect_SimpleDestroy>(
        R"({"name": "F", "components": [{"type": "QXUIEffect_SimpleDestroy", "m_DurationTime": 2}]})");
    // 2 / 0.125 = 16, so the effect ends as soon as its time is equal to the duration.
    EXPECT_EQ(FramesShown(*fireworks), 16) << "hidden in the frame that reaches 2 s";
    auto* burst = Take<QXUIEffect_BlockDestroyed>(
        R"({"name": "B", "components": [{"type": "QXUIEffect_BlockDestroyed", "m_Duration": 0.5}]})");
    // Four frames reach exactly 0.5 s, which isn't enough here; the fifth, at 0.625 s, goes beyond
    // it.
    EXPECT_EQ(FramesShown(*burst), 5) << "still shown in the frame that reaches 0.5 s";
}

TEST_F(EffectKindsTest, ACommonEffectWithoutTimeEndsWithinItsSetCall) {
    auto* effect = Take<QXUIEffect_CommonEffect>(
        R"({"name": "C", "components": [{"type": "QXUIEffect_CommonEffect"}]})");
    effect->Set({5.0f, 6.0f, 0.0f}, 0.0f);
    // No frame has run, so the effect must have ended inside Set and also left the active list.
    EXPECT_FALSE(effect->GetObject().ActiveSelf());
    EXPECT_EQ(QXUIEffect::GetActiveListCount(), 0);
}

TEST_F(EffectKindsTest, TheComboCounterStaysInsideItsLimits) {
    auto* combo =
        Take<QXUIEffect_ComboPlus>(R"({"name": "C", "components": [{"type": "QXUIEffect_ComboPlus"}]})");
    // Only x is limited, to the range from -270 to 270; y and z must come through unchanged.
    const struct {
        float x;
        float expected;
    } cases[] = {{400.0f, 270.0f}, {-500.0f, -270.0f}, {100.0f, 100.0f}};
    for (const auto& c : cases) {
        combo->GetTransform().SetLocalPosition({c.x, 33.0f, 4.0f});
        combo->RecalcPosition();
        EXPECT_EQ(combo->GetTransform().LocalPosition(), glm::vec3(c.expected, 33.0f, 4.0f)) << c.x;
    }
}

TEST_F(EffectKindsTest, AFlippedCurveBendsToTheOtherSideOfTheLine) {
    QXSkillDirectSequenceInfoData info;
    float sides[2] = {};
    for (const bool flip : {false, true}) {
        auto* flight = Take<CurveFlight>(R"({"name": "S", "components": [{"type": "CurveFlight"}]})");
        // The flight runs along the x axis, so the sign of y alone tells on which side of the line
        // a point lies.
        flight->Set(info, {0.0f, 0.0f, 0.0f}, {300.0f, 0.0f, 0.0f}, 1.0f, flip);
        sides[flip ? 1 : 0] = flight->GetControlPoint1().y;
        EXPECT_GT(flight->GetControlPoint1().y * flight->GetControlPoint2().y, 0.0f) << "both on one side";
        // Half of the 1-second flight, where the curve is well away from the line.
        Frames(1, 0.5);
        EXPECT_GT(flight->GetTransform().Position().y * sides[flip ? 1 : 0], 0.0f) << "it flies on that side";
    }
    EXPECT_GT(sides[0], 0.0f);
    EXPECT_LT(sides[1], 0.0f);
}

TEST_F(EffectKindsTest, AMissionObjectWaitsHiddenForItsDelayThenMoves) {
    auto* mission = Take<WaitingMission>(R"({"name": "M", "components": [{"type": "WaitingMission",
        "m_RootObject": {"ref": "Root"}}], "children": [{"name": "Root"}]})");
    const eng::Object& root = mission->GetTransform().Find("Root")->GetObject();
    mission->StartDirect(0.5f);
    EXPECT_FALSE(root.ActiveSelf());
    // The duration includes the wait: 0.5 s of delay plus 1 s of movement.
    EXPECT_FLOAT_EQ(mission->GetDuration(), 1.5f);
    // Three frames make 0.375 s, still within the delay; the fourth reaches 0.5 s exactly.
    Frames(3, 0.125);
    EXPECT_EQ(mission->m_Steps, 0);
    Frames(1, 0.125);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(mission->m_Steps, 1) << "moves in the frame its delay ends";
    // Elapsed time starts at the end of the delay, not at StartDirect.
    EXPECT_FLOAT_EQ(mission->GetElapsed(), 0.0f);
}

TEST_F(EffectKindsTest, AnExplosionEffectLastsAsLongAsItsBurst) {
    auto* effect = Take<QXUIEffect_CommonEffectExplosion>(R"({"name": "E", "components": [
        {"type": "QXUIEffect_CommonEffectExplosion", "m_ExplosionFX": {"ref": "Burst"}}],
        "children": [{"name": "Burst", "components": [{"type": "QXExplosionAnimator", "m_Duration": 0.5}]}]})");
    effect->StartAnimation();
    // The burst lasts 0.5 s, or four frames, and the effect is hidden in the one after, as with
    // the tile burst.
    EXPECT_EQ(FramesShown(*effect), 5);
}

} // namespace
