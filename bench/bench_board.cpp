// The largest stage after its clear: the board with its cells, corner pieces, the
// solved picture and every walker the tunables ask for, a headless frame at 720 x 1280 with the
// update (engine frame, walkers included) and the draw (the renderer, waited for)
// timed apart.
#include "app/input/QXInputLocker.h"
#include "app/resources/QXPrefabComponent.h"
#include "app/resources/QXResourceCache.h"
#include "app/resources/QXResources.h"
#include "app/single/SGT.h"
#include "app/single/utils/QXTransform.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "ingame_view/board/QXUIBoard.h"
#include "ingame_view/board/walker/QXUITileMoveObject.h"
#include "meta/property/QXGamePropertyData.h"
#include "tests/ingame_view_board/SolvedStage.h"
#include "tests/support/HeadlessGl.h"
#include "ui/root/QXUIRoot.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr double kFrame = 1.0 / 60.0;

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Takes its own copy because nth_element reorders the values. An even count gives the upper of the
// two middle values, not their mean: 1, 2, 3, 4 picks index 2, which is 3.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

// Builds the solved board once, runs it past the spawn phase, then times update and draw by hand
// in each iteration. The benchmark's own time covers the entire loop body, bookkeeping included;
// the counters hold the separate figures.
void BM_ClearedLargestStageFrame(benchmark::State& state) {
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::Renderer> renderer;
    std::string error;
    if (!OpenHeadlessGl(kWidth, kHeight, window, renderer, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Setting a data-set stage up marks its new tiles as seen: in a scratch folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vorla-bench-board-" + std::to_string(::getpid()));
    // The process id in the name keeps benchmark programs running at the same time out of each
    // other's folder.
    std::filesystem::create_directories(folder);
    eng::Paths::SetPersistentDataDir(folder);
    eng::Prefs::Reload();
    eng::World::Get().Reset();
    eng::Screen::SetSize(kWidth, kHeight);
    eng::Paths::SetAssetsDir(VORLA_SOURCE_DIR "/assets");
    QXResources::Initialize();
    QXResourceCache::Initialize();
    Module::SGT<QXInputLocker>::Set(eng::Object::Create("InputLocker")->AddComponent<QXInputLocker>());
    Module::SGT<QXGamePropertyData>::Set(QXGamePropertyData::Create());
    QXSafeRect::BannerOffset = 0;
    // A fixed seed starts the random sequence at the same point for both arguments, so the runs
    // can be compared.
    eng::Random::InitState(3);
    if (!LoadDataSet()) {
        state.SkipWithError("the data set does not load");
        return;
    }
    {
        // The calculator, the setting and the stage live in this block alone. They outlast the
        // world reset at its end and are gone before UnloadDataSet runs.
        QXCellPosCalculator calculator;
        const auto setting = LargestStageSetting();
        SolvedStage stage(*setting, calculator);
        QXUIRoot* root = QXUIRoot::Create();
        QXUIBoard* board = QXPrefabComponent::InstantiateResource<QXUIBoard>(QXUIBoard::TemplatePath);
        Module::Utils::QXTransform::AttachChildWithLayer(root->IngameParent(), &board->GetTransform());
        // The calculator needs the board's block parent, so the board is instantiated and attached
        // first; the board in turn takes the calculator in Initialize.
        calculator.Initialize(board->BlockParent(), &stage.board, nullptr);
        board->Initialize(&calculator, &stage.board, nullptr);
        board->SetBoardInfo(nullptr, &stage.board);
        // Held in a variable so that whatever the call returns lives until the block ends, through
        // all the frames.
        const auto looks = ShowSolvedLooks(stage.board, calculator, *board);
        // Argument 0 is the same board without walkers, for what they cost.
        const eng::TaskId walkers =
            state.range(0) != 0 ? board->StartTask(board->StartTileMoveObjectDirect(&stage.paths)) : 0;
        // One untimed frame, with the same update, draw and wait as the timed loop, used to bring
        // the scene to its steady state.
        const auto frame = [&] {
            eng::Frame::Step(kFrame);
            renderer->Render(kWidth, kHeight, kWidth, kHeight,
                             static_cast<float>(eng::Time::TimeSinceStart()));
            glFinish();
        };
        // Past the spawn phase: the keep phase holds the walkers up.
        for (int i = 0; i < 600; ++i) {
            frame();
        }
        std::vector<double> updates;
        std::vector<double> draws;
        long shown = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            eng::Frame::Step(kFrame);
            const auto updated = std::chrono::steady_clock::now();
            renderer->Render(kWidth, kHeight, kWidth, kHeight,
                             static_cast<float>(eng::Time::TimeSinceStart()));
            // Waits for the GPU to finish, so the draw time covers the drawing itself and not just
            // the queuing of commands. It also keeps one frame's GPU work out of the next frame's
            // update time.
            glFinish();
            const auto drawn = std::chrono::steady_clock::now();
            updates.push_back(Milliseconds(updated - start));
            draws.push_back(Milliseconds(drawn - updated));
            // Counting comes after the last clock reading, so it adds nothing to the update and
            // draw figures. Empty references and inactive walkers count as zero.
            for (const eng::Ref<QXUITileMoveObject>& walker : board->GetTileMoveObjectList()) {
                shown += walker && walker->GetObject().ActiveSelf() ? 1 : 0;
            }
        }
        std::vector<double> frames(updates.size());
        // Adds update and draw frame by frame, because medians don't add up: updates 1, 2, 9 and
        // draws 9, 1, 2 both have median 2, yet the frames 10, 3, 11 have median 10.
        std::transform(updates.begin(), updates.end(), draws.begin(), frames.begin(), std::plus<>());
        state.counters["update_median_ms"] = Median(updates);
        // Dereferencing the result needs at least one sample, which the fixed iteration count
        // provides.
        state.counters["update_worst_ms"] = *std::max_element(updates.begin(), updates.end());
        state.counters["draw_median_ms"] = Median(draws);
        state.counters["draw_worst_ms"] = *std::max_element(draws.begin(), draws.end());
        state.counters["frame_median_ms"] = Median(frames);
        state.counters["frame_worst_ms"] = *std::max_element(frames.begin(), frames.end());
        state.counters["draw_calls"] = renderer->DrawCalls();
        state.counters["walkers_made"] = static_cast<double>(board->GetTileMoveObjectList().size());
        // An average per frame: 6000 sightings over 600 frames give 10 walkers shown.
        state.counters["walkers_shown"] = static_cast<double>(shown) / static_cast<double>(updates.size());
        board->StopTask(walkers);
        // The task and the UI root go before the world reset, while the stage and calculator they
        // were given still exist.
        QXUIRoot::FreeInstance();
        eng::World::Get().Reset();
    }
    UnloadDataSet();
    Module::SGT<QXGamePropertyData>::Clear();
    Module::SGT<QXInputLocker>::Clear();
    QXResourceCache::Clear();
    // The data folder setting is dropped before the folder is deleted. The error code overload
    // keeps a failed delete from throwing.
    eng::Paths::SetPersistentDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
// Runs with walkers first, then without. The fixed count gives both the same 600 frames, so their
// medians and worst values come from equally many samples.
BENCHMARK(BM_ClearedLargestStageFrame)->Arg(1)->Arg(0)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
