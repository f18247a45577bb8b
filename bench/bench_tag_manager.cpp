/*
 * Measures how long the tag data takes to load from its binary form frame by frame and from its
 * text form, and how long one stage takes to fetch. The benchmarks share the single tag manager,
 * which the first call of Manager() creates together with a binary copy of the data in a temporary
 * folder. Each benchmark picks the load type it needs before it loads. Each also leaves the
 * manager cleared, so the next one starts from an empty one whatever the order.
 */
#include "app/single/SGT.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"
#include "platform/system/QXSystemInfo.h"
#include "puzzle/stage/data/QXStageCategory.h"
#include "screens/field/data/QXFieldCategory.h"
#include "tagdata/game/QXGameTagBindings.h"
#include "tagdata/manager/QXTagEditorPaths.h"
#include "tagdata/manager/QXTagManager.h"
#include "tests/puzzle_system/StageRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using QXTag::QXTagManager;

// The game's data set once it is checked in, else the small one of the tests;
// its binary form is saved once, as the build does.
class DataSet {
public:
    // The paths, the log sink and the bindings are set before the manager is created and loads the
    // text, and the binary form is written from that loaded text.
    DataSet() {
        const std::filesystem::path source = VORLA_SOURCE_DIR;
        // The root text file alone decides which set is used, so an assets folder without it falls
        // back to the test data.
        const bool real = std::filesystem::exists(source / "assets/Exteral Resources/Tag/TagRoot.txt");
        eng::Paths::SetAssetsDir(real ? source / "assets" : source / "tests/tagmanager/data");
        m_Generated =
            std::filesystem::temp_directory_path() / ("vorla_bench_tag_" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by an earlier run could still hold files under
        // this name.
        std::filesystem::remove_all(m_Generated);
        eng::Paths::SetGeneratedResourcesDir(m_Generated);
        QXTag::QXTagEditorPaths::SetResourcesDir(m_Generated);
        eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
        QXTag::QXGameTagBindings::Install();
        QXTagManager& manager = *Module::SGT<QXTagManager>::Create();
        manager.LoadTextDataFrom(QXTagManager::TextRootPath, QXTag::TranslateType::ENG, true, 0);
        std::filesystem::path root = m_Generated / QXTagManager::BinaryRootPath;
        // += extends the last name of the path, where / would add a new part to it.
        root += ".bytes";
        manager.SaveBinary(root);
        manager.Clear();
    }
    ~DataSet() { std::filesystem::remove_all(m_Generated); }

private:
    std::filesystem::path m_Generated;
};

// The static set is built on the first call and not again, so benchmarks call this before their
// timed loop to keep the conversion out of the figures.
QXTagManager& Manager() {
    static DataSet set;
    return *Module::SGT<QXTagManager>::Instance();
}

// The longest single frame of a load, on average over the loads and at worst
// (a busy machine's preemption lands in the worst).
void BM_BootBinaryPerFrame(benchmark::State& state) {
    QXTagManager& manager = Manager();
    QXSystemInfo::SetTagLoadType(QXTagLoadType::Release);
    double longestSum = 0.0;
    double worst = 0.0;
    for (auto _ : state) {
        double longest = 0.0;
        auto frameStart = std::chrono::steady_clock::now();
        // Closes a frame and starts the next from the same clock reading, so no time falls between
        // two frames. Frames of 3, 8 and 5 ms leave longest at 8.
        auto endFrame = [&] {
            const auto now = std::chrono::steady_clock::now();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(now - frameStart).count());
            frameStart = now;
        };
        // Reading the root and queueing the categories count together as the first frame.
        manager.LoadBinaryRoot(QXTagManager::BinaryRootPath, QXTag::TranslateType::KOR, false, 0);
        manager.QueueBinaryCategoryLoad();
        endFrame();
        while (manager.StepBinaryLoad()) {
            endFrame();
        }
        // The step that returns false leaves the loop before its time is taken, so it is counted
        // here.
        endFrame();
        benchmark::DoNotOptimize(manager.Root());
        longestSum += longest;
        worst = std::max(worst, longest);
        // Clearing is not part of a load, but each load must start from an empty manager.
        state.PauseTiming();
        manager.Clear();
        state.ResumeTiming();
    }
    // kAvgIterations divides the sum by the number of loads: longest frames of 8 and 12 ms are
    // shown as 10, while the worst is 12.
    state.counters["longest_frame_ms"] = benchmark::Counter(longestSum, benchmark::Counter::kAvgIterations);
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_BootBinaryPerFrame)->Unit(benchmark::kMillisecond);

void BM_BootText(benchmark::State& state) {
    QXTagManager& manager = Manager();
    QXSystemInfo::SetTagLoadType(QXTagLoadType::Debug);
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.LoadTextData(QXTag::TranslateType::KOR, false, 0));
        state.PauseTiming();
        manager.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BootText)->Unit(benchmark::kMillisecond);

// The largest stage that a normal field names: the worst first read.
uint32_t LargestStage() {
    const QXFieldData* best =
        LargestField(std::array{&Module::SGT<QXFieldCategory>::Instance()->NormalFieldList});
    // Without a normal field the result is 0.
    return best ? best->StageMapUID : 0;
}

// Both variants fetch the same stage. With cached false the stages are emptied outside the timing
// before each fetch, and with cached true only the first pass can be a first read.
void GetStageData(benchmark::State& state, bool cached) {
    QXTagManager& manager = Manager();
    QXSystemInfo::SetTagLoadType(QXTagLoadType::Release);
    manager.LoadBinaryData(QXTag::TranslateType::KOR);
    QXStageCategory& stages = *Module::SGT<QXStageCategory>::Instance();
    const uint32_t uid = LargestStage();
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            stages.Datas.Clear();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(stages.GetStageData(uid));
    }
    manager.Clear();
}

void BM_GetStageDataFirst(benchmark::State& state) {
    GetStageData(state, false);
}
BENCHMARK(BM_GetStageDataFirst)->Unit(benchmark::kMicrosecond);

void BM_GetStageDataCached(benchmark::State& state) {
    GetStageData(state, true);
}
BENCHMARK(BM_GetStageDataCached);

} // namespace
