/*
 * Checks a tweener that fades the alpha of a sprite renderer and leaves its colour alone. Every
 * test starts it through the static Begin, which takes the object, a duration and the target
 * alpha, and then reads the result from the renderer or the tweener. SetUp makes a fresh tile with
 * a known tint after resetting the world, so each fade starts from alpha 1.
 */
#include "ui/tween/TweenIntensity.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/gfx/components/SpriteRenderer.h"
#include "toolkit/widgets/Sprite.h"

#include <gtest/gtest.h>

namespace {

constexpr double kFrame = 0.0625;
// Red, green and blue all differ, so a write to the wrong channel would show; alpha starts at
// full.
const glm::vec4 kTint{0.2f, 0.4f, 0.6f, 1.0f};

class TweenIntensityTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Get().Reset();
        m_Object = eng::Object::Create("Tile");
        m_Renderer = m_Object->AddComponent<eng::SpriteRenderer>();
        m_Renderer->SetColor(kTint);
    }
    void TearDown() override { eng::World::Get().Reset(); }

    eng::Object* m_Object = nullptr;
    eng::SpriteRenderer* m_Renderer = nullptr;
};

TEST_F(TweenIntensityTest, TheAlphaMovesAndTheColourStays) {
    // The start is taken from the renderer's present alpha, 1. Two frames are 0.125 s of 0.25 s,
    // so alpha is half way from 1 to 0.5, at 0.75.
    TweenIntensity* t = TweenIntensity::Begin(*m_Object, 0.25f, 0.5f);
    EXPECT_FLOAT_EQ(t->from, 1.0f);
    EXPECT_FLOAT_EQ(t->to, 0.5f);
    eng::Frame::Step(kFrame);
    eng::Frame::Step(kFrame);
    EXPECT_NEAR(m_Renderer->Color().a, 0.75f, 1e-4);
    EXPECT_EQ(glm::vec3(m_Renderer->Color()), glm::vec3(kTint));
    // Five frames in all make 0.3125 s, past the 0.25 s duration; alpha must stop at the target
    // and not run beyond it.
    for (int i = 0; i < 3; ++i) {
        eng::Frame::Step(kFrame);
    }
    EXPECT_FLOAT_EQ(m_Renderer->Color().a, 0.5f);
    EXPECT_FALSE(t->Enabled()) << "played to its end";
}

TEST_F(TweenIntensityTest, BeginClampsBelowZeroAndLandsAtOnceWithoutDuration) {
    // A negative target becomes 0. With a positive duration the tweener is left running and alpha
    // is still 1 right after Begin; with a zero or negative duration alpha is at the target at
    // once and the tweener is off.
    const struct {
        float value;
        float duration;
        float to;
        bool running;
        float alpha; // right after Begin
    } cases[] = {
        {-0.5f, 0.25f, 0.0f, true, 1.0f},
        {0.3f, 0.0f, 0.3f, false, 0.3f},
        {-2.0f, -1.0f, 0.0f, false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The cases share one object, so the tint is put back to undo the alpha left by the case
        // before.
        m_Renderer->SetColor(kTint);
        TweenIntensity* t = TweenIntensity::Begin(*m_Object, c.duration, c.value);
        EXPECT_FLOAT_EQ(t->to, c.to);
        EXPECT_EQ(t->Enabled(), c.running);
        EXPECT_FLOAT_EQ(m_Renderer->Color().a, c.alpha);
    }
}

// A UI sprite keeps its alpha to itself: on its object, or under an object
// without a renderer, the tweener writes nothing.
TEST_F(TweenIntensityTest, AUiSpriteIsLeftAlone) {
    eng::Object* button = eng::Object::Create("Button");
    tk::Sprite* own = button->AddComponent<tk::Sprite>();
    TweenIntensity* t = TweenIntensity::Begin(*button, 0.0f, 0.25f);
    // With no sprite renderer to read, the value is 0, although the UI sprite itself stands at
    // alpha 1.
    EXPECT_FLOAT_EQ(t->Value(), 0.0f);
    EXPECT_FLOAT_EQ(own->Alpha(), 1.0f);

    eng::Object* group = eng::Object::Create("Group");
    tk::Sprite* below = eng::Object::Create("Icon", group)->AddComponent<tk::Sprite>();
    TweenIntensity::Begin(*group, 0.0f, 0.25f);
    EXPECT_FLOAT_EQ(below->Alpha(), 1.0f);

    m_Object->AddComponent<tk::Sprite>();
    t = TweenIntensity::Begin(*m_Object, 0.0f, 0.25f);
    EXPECT_FLOAT_EQ(m_Renderer->Color().a, 1.0f) << "a renderer beside a UI sprite is read, not written";
    EXPECT_FLOAT_EQ(t->Value(), 1.0f);
}

} // namespace
