// One frame of a static scene like the game's busiest screens: 400 sprites in
// 20 sorting groups and 40 labels at 720 x 1280, and the cost of one label's
// text changing.
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/components/SpriteRenderer.h"
#include "engine/gfx/components/TextRenderer.h"
#include "engine/gfx/text/TextTexture.h"
#include "engine/io/Paths.h"
#include "engine/platform/Window.h"
#include "tests/support/CountingOperatorNew.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// Twenty texts in Latin, Hangul, Kana, Han, Thai, Cyrillic and Devanagari, so the labels need
// glyphs from many scripts. Build indexes the list with i % 20, so its length and that number
// belong together.
const char* const kTexts[] = {"시작하기",      "Start",   "ゲームを始める", "开始游戏",   "開始遊戲",
                              "Spiel starten", "Inizia",  "Empezar",        "Commencer",  "Mulai",
                              "Começar",       "Bắt đầu", "Başla",          "เริ่มเกม",     "Начать",
                              "खेल शुरू",         "Simulan", "Stage 12",       "Gold 4,250", "Hint x3"};

// Owns the window and renderer for one benchmark run and undoes the global engine state in its
// destructor. Open must succeed before Build or any frame; after a failed Open the caller just
// returns, since the error is already reported.
struct Scene {
    std::unique_ptr<eng::Window> m_Window;
    std::unique_ptr<eng::Renderer> m_Renderer;

    bool Open(benchmark::State& state, bool headless = true) {
        // Checked only for a real window, so a machine without a display skips that run and can
        // still do the headless one.
        if (!headless && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
            state.SkipWithError("no display for a window");
            return false;
        }
        eng::WindowOptions options;
        options.m_Width = kWidth;
        options.m_Height = kHeight;
        options.m_Headless = headless;
        // With vertical sync on, the frame time would follow the display's refresh rate and not
        // the work done.
        options.m_VSync = false;
        std::string error;
        m_Window = eng::Window::Create(options, error);
        if (m_Window) {
            eng::Paths::SetAssetsDir(VORLA_SOURCE_DIR "/tests/engine_gfx/data");
            m_Renderer = eng::Renderer::Create(VORLA_SOURCE_DIR "/assets/Shaders", error);
        }
        // Catches both failures: without a window the renderer is never created, and error holds
        // the message of whichever step failed.
        if (!m_Renderer) {
            state.SkipWithError(error.c_str());
            return false;
        }
        eng::Screen::SetSize(kWidth, kHeight);
        // The hook makes each Frame::Step draw as well. It captures this, so the scene must stay
        // at its address until the destructor takes the hook away.
        eng::Frame::SetRenderHook([this] { m_Renderer->Render(kWidth, kHeight, 0.0f); });
        return true;
    }

    void Build() {
        for (int panel = 0; panel < 20; ++panel) {
            eng::Object* root = eng::Object::Create("Panel");
            for (int i = 0; i < 20; ++i) {
                auto* sprite = eng::Object::Create("Sprite", root)->AddComponent<eng::SpriteRenderer>();
                // Each group draws from one atlas, as the toolkit's panels do.
                sprite->SetTexturePath(panel % 2 == 0 ? "Texture/Quadrants" : "Texture/Diamond");
                sprite->SetSize({64, 64});
                // The first number is the sorting group, 0 to 19, and the second the order within
                // it.
                sprite->SetKey({panel, i});
                // Spreads the sprites around the centre: x runs from -300 to 270 and y from -600
                // to 540.
                sprite->GetTransform().SetLocalPosition({float(i * 30 - 300), float(panel * 60 - 600), 0.0f});
            }
        }
        for (int i = 0; i < 40; ++i) {
            auto* label = eng::Object::Create("Label")->AddComponent<eng::TextRenderer>();
            // Forty labels over twenty texts use each text twice. Every third label is bold, so
            // labels 0 and 20 share a text but not a font.
            label->SetText(kTexts[i % 20]);
            label->SetFontName(i % 3 == 0 ? "Noto Sans Bold" : "Noto Sans");
            label->SetFontSize(28);
            // Spreads the labels over the sprites' groups, with order 100 lying beyond the
            // sprites' 0 to 19.
            label->SetKey({i % 20, 100});
            label->GetTransform().SetLocalPosition(
                {float((i % 4) * 160 - 240), float((i / 4) * 120 - 560), 0.0f});
        }
    }

    // Objects go first, while the renderer still exists. The hook is removed before the renderer
    // it calls, and the renderer goes before the window that it was created after.
    ~Scene() {
        eng::World::Get().Reset();
        eng::Frame::SetRenderHook(nullptr);
        m_Renderer.reset();
        m_Window.reset();
        eng::Screen::Reset();
    }
};

void BM_StaticFrame(benchmark::State& state) {
    Scene scene;
    if (!scene.Open(state, state.range(0) == 1)) {
        return;
    }
    scene.Build();
    for (int i = 0; i < 3; ++i) {
        eng::Frame::Step(1.0 / 60.0); // warm up: textures, label pictures, buffer sizes
    }
    glFinish();
    // Starts counting after the warm-up, so first-time texture and buffer allocations stay out of
    // the per-frame figure.
    const AllocationCounter allocations;
    for (auto _ : state) {
        eng::Frame::Step(1.0 / 60.0);
        // Makes the iteration last until the GPU is done; otherwise the time would cover little
        // more than issuing the commands.
        glFinish();
    }
    // The total divided by the iterations: 500 allocations over 1000 frames show as 0.5.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(allocations.Count()) / double(state.iterations()));
    state.counters["draw_calls"] = scene.m_Renderer->DrawCalls();
}
// Argument 1: headless (offscreen driver); 0: in a window, when a display exists.
BENCHMARK(BM_StaticFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Measures a lone label picture without building the scene; Open is needed for the GL context and
// the renderer's fonts.
void BM_LabelTextChange(benchmark::State& state) {
    Scene scene;
    if (!scene.Open(state)) {
        return;
    }
    eng::TextTexture label;
    eng::TextSettings settings;
    settings.m_Size = 28;
    // A reference into the renderer's fonts, valid because scene is declared first and so outlives
    // the label.
    const eng::Font& font = scene.m_Renderer->Fonts().Default();
    int n = 0;
    for (auto _ : state) {
        // Alternates two texts that differ in one digit, so every call is a real change: n = 0
        // sets 4,250, n = 1 sets 4,260, n = 2 goes back.
        label.Set(font, (n++ % 2 == 0) ? "Gold 4,250" : "Gold 4,260", settings);
        glFinish();
    }
}
BENCHMARK(BM_LabelTextChange)->Unit(benchmark::kMicrosecond);

} // namespace
