// Opening each popup kind: the first time in a run (its template read and
// cloned, the kind set up and shown) and again once it is made and hidden.
#include "app/resources/QXResourceCache.h"
#include "app/resources/QXResources.h"
#include "app/text/QXTextLookup.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"
#include "screens/popup/QXPopupManager.h"
#include "screens/popup/QXPopupObject.h"
#include "screens/popup/QXPopup_AppEvaluateRequest.h"
#include "screens/popup/QXPopup_Common.h"
#include "screens/popup/QXPopup_CommonAutoHide.h"
#include "screens/popup/QXPopup_EUGDPR.h"
#include "screens/popup/QXPopup_Error.h"
#include "screens/popup/QXPopup_Terms.h"
#include "tests/support/HeadlessGl.h"
#include "toolkit/render/AtlasLibrary.h"
#include "ui/root/QXUIRoot.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using MakeRequest = std::function<std::shared_ptr<QXPopupData>()>;

struct Kind {
    const char* name;
    MakeRequest make;
};

const Kind kKinds[] = {
    {"Common",
     [] {
         return std::make_shared<QXPopup_Common::Data>(QXCommonPopupType::YesNo, "Notice", "Start again?",
                                                       false);
     }},
    {"Error",
     [] { return std::make_shared<QXPopup_Error::Data>("Notice", "The stage could not be loaded."); }},
    {"CommonAutoHide",
     [] { return std::make_shared<QXPopup_CommonAutoHide::Data>(glm::vec3(0.0f), "Saved"); }},
    {"AppEvaluateRequest", [] { return std::make_shared<QXPopup_AppEvaluateRequest::Data>(); }},
    {"GDPR", [] { return std::make_shared<QXPopup_EUGDPR::Data>(QXGDPRPopupType::AppStart, false); }},
    {"Terms", [] { return std::make_shared<QXPopup_Terms::Data>(); }},
};

// A fresh world with the game's assets, nothing cached, and a manager over a popup root.
class Stand {
public:
    Stand() {
        eng::Paths::SetAssetsDir(VORLA_SOURCE_DIR "/assets");
        eng::World::Get().Reset();
        eng::Resources::Reset();
        QXResources::Initialize();
        QXResourceCache::Initialize();
        QXResourceCache::Clear();
        QXTextLookup::SetSource([](std::uint32_t) -> std::optional<std::string> { return "Notice"; });
        m_Manager = std::make_unique<QXPopupManager>();
        m_Manager->Initialize();
        m_Manager->SetPopupRoot(&eng::Object::Create("PopupRoot")->GetTransform());
    }
    ~Stand() {
        m_Manager.reset();
        eng::World::Get().Reset();
        QXResourceCache::Clear();
        QXTextLookup::SetSource(nullptr);
    }
    QXPopupManager& Manager() { return *m_Manager; }

private:
    std::unique_ptr<QXPopupManager> m_Manager;
};

void BM_PopupFirstOpen(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    state.SetLabel(kind.name);
    for (auto _ : state) {
        state.PauseTiming();
        auto stand = std::make_unique<Stand>();
        std::shared_ptr<QXPopupData> request = kind.make();
        state.ResumeTiming();
        if (!stand->Manager().OpenPopup(std::move(request))) {
            state.SkipWithError("the popup does not open");
            break;
        }
        state.PauseTiming();
        stand.reset();
        state.ResumeTiming();
    }
}

// The first open and the frame that first draws it, with its atlases and
// texts made then.
void BM_PopupFirstOpenDrawn(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    state.SetLabel(kind.name);
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::Renderer> renderer;
    std::string error;
    if (!OpenHeadlessGl(720, 1280, window, renderer, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::Screen::SetSize(720, 1280);
    for (auto _ : state) {
        state.PauseTiming();
        auto stand = std::make_unique<Stand>();
        // The game's common atlas is there from the boot's loading screen on;
        // the popups' own atlases are made by the first popup that shows them.
        tk::AtlasLibrary::Get().Clear();
        tk::AtlasLibrary::Get().Load("Atlas/UICommon");
        QXUIRoot* root = QXUIRoot::Create();
        stand->Manager().SetPopupRoot(root->PopupParent());
        eng::Frame::Step(1.0 / 60.0);
        renderer->Render(720, 1280, 720, 1280, 0.0f);
        std::shared_ptr<QXPopupData> request = kind.make();
        state.ResumeTiming();
        if (!stand->Manager().OpenPopup(std::move(request))) {
            state.SkipWithError("the popup does not open");
            break;
        }
        eng::Frame::Step(1.0 / 60.0);
        renderer->Render(720, 1280, 720, 1280, 0.0f);
        state.PauseTiming();
        QXUIRoot::FreeInstance();
        stand.reset();
        state.ResumeTiming();
    }
    tk::AtlasLibrary::Get().Clear();
}

// A reopen and the hide before it: the pair a player sees again and again.
void BM_PopupReopen(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    state.SetLabel(kind.name);
    Stand stand;
    QXPopupManager& manager = stand.Manager();
    if (!manager.OpenPopup(kind.make())) {
        state.SkipWithError("the popup does not open");
        return;
    }
    QXPopupObject* popup = manager.GetPopup(kind.make()->PopupType);
    for (auto _ : state) {
        popup->CloseNoResponse();
        benchmark::DoNotOptimize(manager.OpenPopup(kind.make()));
    }
}

BENCHMARK(BM_PopupFirstOpen)->DenseRange(0, std::size(kKinds) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopupFirstOpenDrawn)->DenseRange(0, std::size(kKinds) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopupReopen)->DenseRange(0, std::size(kKinds) - 1)->Unit(benchmark::kMicrosecond);

} // namespace
