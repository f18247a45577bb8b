#include "app/scene/QXSceneBaseFramework.h"
#include "app/scene/load/QXLoadFunctionDataList.h"
#include "app/scene/load/QXSceneLoadProcess.h"
#include "app/scene/manager/QXSceneFrameworkManager.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/task/Waits.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using Type = QXSceneDefines::QXSceneType;

// A small scene with ten load steps that is ready once its load is done.
class StepsFramework final : public QXSceneFramework::QXSceneBaseFramework {
public:
    explicit StepsFramework(std::string scene) : m_Scene(std::move(scene)) {}
    void OnCreate() override {}
    void OnInitialize(const QXSceneFramework::QXSceneArgumentPtr&) override { SetScene(m_Scene, nullptr); }
    void OnFillLoadList(QXLoadFunctionDataList& list) override {
        for (int i = 0; i < 10; ++i) {
            list.Add(QXLoadFunction{"Step", [this](const QXLoadArgs&) { return Step(); }}, nullptr);
        }
    }
    eng::Task OnLoadDone() override {
        SetReady(true);
        co_return;
    }
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnRelease() override {}

private:
    eng::Task Step() {
        ++m_Steps;
        co_return;
    }
    std::string m_Scene;
    int m_Steps = 0;
};

// From the request to the new scene being ready and the load over, switching
// back and forth between two small scenes; frames per switch as a counter.
void BM_SwitchBetweenTwoSmallScenes(benchmark::State& state) {
    eng::World::Get().Reset();
    const auto oldAssets = eng::Paths::AssetsDir();
    eng::Paths::SetAssetsDir(VORLA_SOURCE_DIR "/tests/app_scene/data/assets");
    // No loading screen: the switch itself is measured.
    QXSceneLoadProcess::SetLoadingScreenFactory([]() -> IQXUILoading* { return nullptr; });
    auto* manager = eng::Object::Create("SceneFrameworkManager")->AddComponent<QXSceneFrameworkManager>();
    manager->RegisterScene(Type::InField, [] { return std::make_shared<StepsFramework>("Home"); });
    manager->RegisterScene(Type::InGame, [] { return std::make_shared<StepsFramework>("Board"); });
    manager->Initialize<QXSceneLoadProcess>(Type::Tool, nullptr);

    long long frames = 0;
    long long switches = 0;
    Type next = Type::InField;
    for (auto _ : state) {
        manager->NextScene(next, nullptr, false, LoadingShowType::None);
        do {
            eng::Frame::Step(1.0 / 60.0);
            ++frames;
        } while (manager->IsLoading() || !manager->CurrentFramework()->IsReady());
        ++switches;
        next = next == Type::InField ? Type::InGame : Type::InField;
    }
    state.counters["frames_per_switch"] = static_cast<double>(frames) / static_cast<double>(switches);
    eng::World::Get().Reset();
    QXSceneLoadProcess::SetLoadingScreenFactory(nullptr);
    eng::Paths::SetAssetsDir(oldAssets);
}
BENCHMARK(BM_SwitchBetweenTwoSmallScenes)->Unit(benchmark::kMicrosecond);

} // namespace
