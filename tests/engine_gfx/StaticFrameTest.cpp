#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/components/SpriteRenderer.h"
#include "engine/gfx/components/TextRenderer.h"
#include "engine/io/Paths.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Window.h"
#include "tests/support/CountingOperatorNew.h"
#include "tests/support/HeadlessGl.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

namespace {

// A scene that does not change must draw without touching the heap: sprites in
// several groups, one of them clipped, labels in three scripts and a running
// particle effect.
TEST(StaticFrame, DrawingAnUnchangedSceneAllocatesNothing) {
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::Renderer> renderer;
    std::string error;
    ASSERT_TRUE(OpenHeadlessGl(360, 640, window, renderer, error)) << error;
    eng::Paths::SetAssetsDir(VORLA_TEST_DIR "/data");
    eng::Screen::SetSize(360, 640);
    eng::Frame::SetRenderHook([&] { renderer->Render(360, 640, 0.0f); });

    for (int group = 0; group < 5; ++group) {
        eng::Object* parent = eng::Object::Create("Group");
        for (int i = 0; i < 20; ++i) {
            auto* sprite = eng::Object::Create("Sprite", parent)->AddComponent<eng::SpriteRenderer>();
            sprite->SetTexturePath(group % 2 == 0 ? "Texture/Quadrants" : "Texture/Diamond");
            sprite->SetKey({group, i});
            sprite->GetTransform().SetLocalPosition({float(i * 10 - 100), float(group * 100 - 250), 0.0f});
            if (group == 4) {
                sprite->SetClip(eng::ClipRegion{{-100, -100, 100, 100}, {8, 8}, nullptr});
            }
        }
    }
    const char* const texts[] = {"Stage 12", "게임 시작", "เริ่มเกม"};
    for (int i = 0; i < 9; ++i) {
        auto* label = eng::Object::Create("Label")->AddComponent<eng::TextRenderer>();
        label->SetText(texts[i % 3]);
        label->SetKey({i % 5, 50});
        label->GetTransform().SetLocalPosition({0.0f, float(i * 40 - 200), 0.0f});
    }
    auto* sparks = eng::Object::Create("Sparks")->AddComponent<eng::ParticleSystem>();

    // The first frames load pictures and size the buffers, while the effect
    // plays once; played again, it stays within what the buffers have seen.
    for (int frame = 0; frame < 120; ++frame) {
        eng::Frame::Step(1.0 / 60.0);
    }
    sparks->Play();
    const AllocationCounter allocations;
    for (int frame = 0; frame < 30; ++frame) {
        eng::Frame::Step(1.0 / 60.0);
    }
    EXPECT_EQ(allocations.Count(), 0u);

    eng::World::Get().Reset();
    eng::Frame::SetRenderHook(nullptr);
    renderer.reset();
    window.reset();
    eng::Paths::SetAssetsDir({});
    eng::Screen::Reset();
}

// A render resolution the device cannot make a buffer for draws straight into
// the window, and is not asked for again each frame: every try would take a
// frame's worth of memory on a device already short of it.
TEST(StaticFrame, ARefusedRenderResolutionIsNotTriedAgainEachFrame) {
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::Renderer> renderer;
    std::string error;
    ASSERT_TRUE(OpenHeadlessGl(64, 64, window, renderer, error)) << error;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const int refused = largest + 1;
    renderer->SetClearColor({1.0f, 0.0f, 0.0f, 1.0f});
    renderer->Render(refused, 1, 64, 64, 0.0f);
    const AllocationCounter allocations;
    renderer->Render(refused, 1, 64, 64, 0.0f);
    EXPECT_EQ(allocations.Count(), 0u);
    const eng::Image frame = eng::Image::ReadFramebuffer();
    EXPECT_EQ(frame.Channel(32, 32, 0), 255);
    EXPECT_EQ(frame.Channel(32, 32, 1), 0);
    renderer.reset();
    window.reset();
}

} // namespace
