/*
 * Times the input side of the toolkit on scenes built in code: finding what lies under a point
 * among many colliders, and dragging a long list with a finger. Both benchmarks build on Scene,
 * which resets the shared world, input and screen size and sets up a root panel with a camera and
 * an event system. Touches are queued first and take effect in the next Scene::Frame, which passes
 * them to the input and then steps the engine.
 */
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "toolkit/core/Panel.h"
#include "toolkit/core/Root.h"
#include "toolkit/core/UICamera.h"
#include "toolkit/core/Widget.h"
#include "toolkit/input/EventSystem.h"
#include "toolkit/layout/DragScrollView.h"
#include "toolkit/layout/Grid.h"
#include "toolkit/layout/ScrollView.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// World and input are shared by the whole process, so the scene resets them at both ends and only
// one scene may exist at a time. The pointers belong to the world and are dead after its reset.
struct Scene {
    eng::Object* m_Root = nullptr;
    tk::EventSystem* m_Events = nullptr;

    Scene() {
        eng::World::Get().Reset();
        eng::Input::Get().Reset();
        eng::Screen::SetSize(720, 1280);
        m_Root = eng::Object::Create("UI Root");
        m_Root->AddComponent<tk::Root>();
        m_Root->AddComponent<tk::Panel>();
        eng::Object* camera = eng::Object::Create("Camera", m_Root);
        camera->AddComponent<tk::UICamera>();
        m_Events = camera->AddComponent<tk::EventSystem>();
    }
    ~Scene() {
        eng::Input::Get().Reset();
        eng::World::Get().Reset();
    }

    // Widget and collider get the same size, so the area that can be touched matches the area of
    // the widget.
    static eng::Object* Box(eng::Object* parent, glm::vec2 at, int size, int depth) {
        eng::Object* o = eng::Object::Create("Box", parent);
        o->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
        tk::Widget* w = o->AddComponent<tk::Widget>();
        w->SetDimensions(size, size);
        w->SetDepth(depth);
        o->AddComponent<eng::BoxCollider>()->SetSize({float(size), float(size), 0.0f});
        return o;
    }
    // BeginFrame comes first so that the step already sees the touches queued since the last
    // frame.
    static void Frame() {
        eng::Input::Get().BeginFrame();
        eng::Frame::Step(1.0 / 60.0);
    }
};

// One hit test and one full ray cast over 500 colliders spread over the screen
// in ten panels, a tap's worth of routing.
void BM_RouteOver500Colliders(benchmark::State& state) {
    Scene scene;
    for (int p = 0; p < 10; ++p) {
        eng::Object* panel = eng::Object::Create("Panel", scene.m_Root);
        panel->AddComponent<tk::Panel>()->SetDepth(p);
        for (int i = 0; i < 50; ++i) {
            // Numbers the boxes through all panels, 0 to 499, so that they form one field of 20
            // columns and 25 rows. Box 0 lies at (-340, -600) and box 499 at (306, 552). Columns
            // are 34 apart and boxes 40 wide, so neighbours in a row overlap by 6.
            const int n = p * 50 + i;
            Scene::Box(panel, {float(n % 20) * 34.0f - 340.0f, float(n / 20) * 48.0f - 600.0f}, 40, i);
        }
    }
    // One frame lets the new objects settle before the first test.
    Scene::Frame();
    std::array<tk::RaycastHit, 50> hits;
    float x = 0.0f;
    for (auto _ : state) {
        // Sweeps from 0 to 707 in steps of 7 and starts again, so the timings do not hang on a
        // single point.
        x = x > 700.0f ? 0.0f : x + 7.0f;
        benchmark::DoNotOptimize(scene.m_Events->HitTest({x, 640.0f}));
        benchmark::DoNotOptimize(scene.m_Events->Raycast({x, 640.0f}, hits));
    }
}
BENCHMARK(BM_RouteOver500Colliders);

// A vertical list of 200 rows in a grid, dragged for 60 frames and let go:
// every frame routes the finger, moves the list and updates the world.
void BM_DragScrollViewOf200Items(benchmark::State& state) {
    Scene scene;
    eng::Object* list = eng::Object::Create("List", scene.m_Root);
    tk::Panel* panel = list->AddComponent<tk::Panel>();
    panel->SetClipping(tk::Clipping::Rect);
    panel->SetBaseClipRegion({0.0f, 0.0f, 600.0f, 1000.0f});
    tk::ScrollView* scroll = list->AddComponent<tk::ScrollView>();
    scroll->m_Movement = tk::ScrollMovement::Vertical;
    eng::Object* gridObject = eng::Object::Create("Grid", list);
    gridObject->GetTransform().SetLocalPosition({0.0f, 450.0f, 0.0f});
    tk::Grid* grid = gridObject->AddComponent<tk::Grid>();
    grid->m_Arrangement = tk::GridArrangement::Vertical;
    grid->m_CellHeight = 110.0f;
    for (int i = 0; i < 200; ++i) {
        // All rows start at the same point, and the grid spaces them 110 apart, which leaves 10
        // between boxes of 100.
        Scene::Box(gridObject, {0.0f, 0.0f}, 100, 1)->AddComponent<tk::DragScrollView>();
    }
    Scene::Frame();
    // One pass is 62 frames: the press, 60 moves of 12 pixels, 720 in all, and the release. The
    // reported time covers them together.
    for (auto _ : state) {
        glm::vec2 finger(360.0f, 640.0f);
        eng::Input::Get().QueueTouch(0, finger, eng::TouchPhase::Began);
        Scene::Frame();
        for (int f = 0; f < 60; ++f) {
            finger.y += 12.0f;
            eng::Input::Get().QueueTouch(0, finger, eng::TouchPhase::Moved);
            Scene::Frame();
        }
        eng::Input::Get().QueueTouch(0, finger, eng::TouchPhase::Ended);
        Scene::Frame();
        state.PauseTiming();
        // Puts the list back so that each pass drags from the same position, without counting the
        // reset.
        scroll->ResetPosition();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DragScrollViewOf200Items)->Unit(benchmark::kMillisecond);

} // namespace
