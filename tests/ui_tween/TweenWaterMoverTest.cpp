/*
 * Checks a tweener that slides a named float in a sprite renderer's own material, and its static
 * Begin, which moves an object by a position tweener instead. The fixture opens a headless window
 * and renderer because the material is needed. Tests step frames by hand and read the float back
 * from the material.
 */
#include "ui/tween/TweenWaterMover.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/components/SpriteRenderer.h"
#include "engine/platform/Window.h"
#include "tests/support/HeadlessGl.h"
#include "toolkit/tween/TweenPosition.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The water look needs a renderer for the sprite renderer's own material.
class TweenWaterMoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Get().Reset();
        std::string error;
        ASSERT_TRUE(OpenHeadlessGl(64, 64, m_Window, m_Renderer, error)) << error;
    }
    // The order matters: the world's objects go while the renderer and window still exist, then
    // the renderer, and the window last.
    void TearDown() override {
        eng::World::Get().Reset();
        m_Renderer.reset();
        m_Window.reset();
    }

    std::unique_ptr<eng::Window> m_Window;
    std::unique_ptr<eng::Renderer> m_Renderer;
};

TEST_F(TweenWaterMoverTest, SlidesTheNamedFloatOfTheRenderersOwnMaterial) {
    eng::Object* water = eng::Object::Create("Water");
    auto* sprite = water->AddComponent<eng::SpriteRenderer>();
    auto* mover = water->AddComponent<TweenWaterMover>();
    mover->from = -1.0f;
    mover->to = 1.0f;
    mover->VectorName = "_MoveValue";
    mover->mRenderer = eng::Ref<eng::SpriteRenderer>(sprite);
    mover->SetDuration(0.5f);
    // Two frames are 0.125 s, a quarter of the 0.5 s duration. A quarter of the way from -1 to 1
    // is -1 + 0.25 * 2 = -0.5.
    for (int i = 0; i < 2; ++i) {
        eng::Frame::Step(0.0625);
    }
    // By now the sprite must have a material of its own. The check on the batch's default material
    // further down shows that the shared one was not given the property.
    ASSERT_NE(sprite->OwnMaterial(), nullptr);
    EXPECT_NEAR(sprite->OwnMaterial()->GetFloat("_MoveValue"), -0.5f, 1e-4);
    // Six more frames complete the eight that make 0.5 s, so the float is at its end value.
    for (int i = 0; i < 6; ++i) {
        eng::Frame::Step(0.0625);
    }
    EXPECT_NEAR(sprite->OwnMaterial()->GetFloat("_MoveValue"), 1.0f, 1e-4);
    EXPECT_EQ(m_Renderer->Batch().DefaultMaterial()->HasProperty("_MoveValue"), false)
        << "other sprites do not see the change";

    // Without a renderer the mover has nothing to write to and does no harm.
    mover->mRenderer = {};
    // Playing again with an empty reference makes the tweener run its update with no target; the
    // test passes if the step simply completes.
    mover->PlayReverse();
    eng::Frame::Step(0.0625);
}

TEST_F(TweenWaterMoverTest, BeginMovesTheObjectWithThePositionTweener) {
    eng::Object* wave = eng::Object::Create("Wave");
    // A zero duration puts the object at the target inside the call, without a frame step, and
    // leaves the tweener switched off.
    tk::TweenPosition* t = TweenWaterMover::Begin(*wave, 0.0f, {10.0f, 20.0f, 0.0f});
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(wave->GetTransform().LocalPosition(), glm::vec3(10.0f, 20.0f, 0.0f));
    EXPECT_FALSE(t->Enabled());
    // The last argument asks for world space. With 0.25 s to play, the tweener is still enabled
    // when Begin returns.
    t = TweenWaterMover::Begin(*wave, 0.25f, {0.0f, 0.0f, 0.0f}, true);
    EXPECT_TRUE(t->m_WorldSpace);
    EXPECT_TRUE(t->Enabled());
}

} // namespace
