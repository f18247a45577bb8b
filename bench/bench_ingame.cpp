// The in-game system on the real data set: laying out the largest stage, and
// one swipe or rotation from the player's command until the stage waits for
// input again, with presentation running (no views attached), a progress save
// per move and frames of one sixtieth of a second.
#include "app/single/SGT.h"
#include "engine/core/Frame.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "ingame_view/hud/QXUIIngameMain.h"
#include "meta/property/QXGamePropertyData.h"
#include "platform/system/QXSystemInfo.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/command/QXPlayerInputController.h"
#include "puzzle/save/QXIngameLocalData.h"
#include "puzzle/stage/setting/QXIngameDataFactory.h"
#include "puzzle/system/QXIngameSystem.h"
#include "screens/field/data/QXFieldCategory.h"
#include "screens/tutorial/QXTutorialSystem.h"
#include "tagdata/game/QXGameTagBindings.h"
#include "tagdata/manager/QXTagManager.h"
#include "tests/puzzle_system/StageRun.h"
#include "ui/screen/QXSafeRect.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The data set, the tunables and a scratch data folder for the progress saves.
class IngameBench {
public:
    IngameBench() {
        std::filesystem::create_directories(m_Folder);
        eng::Paths::SetPersistentDataDir(m_Folder);
        eng::Prefs::Reload();
        eng::Paths::SetAssetsDir(std::filesystem::path(VORLA_SOURCE_DIR) / "assets");
        eng::Resources::Reset();
        QXSystemInfo::SetTagLoadType(QXTagLoadType::Debug);
        QXTag::QXGameTagBindings::Install();
        Module::SGT<QXTag::QXTagManager>::Create()->LoadTextData(QXTag::TranslateType::ENG, false, 0);
        Module::SGT<QXGamePropertyData>::Create("GamePropertyData", false);
        eng::Screen::SetSize(720, 1280);
        QXSafeRect::BannerOffset = 0;
        eng::Time::Reset();
        QXIngameLocalData::Initialize();
        m_Tutorial.Initialize(nullptr);
    }
    ~IngameBench() {
        m_Tutorial.Release();
        QXIngameLocalData::Release();
        Module::SGT<QXGamePropertyData>::Destroy();
        Module::SGT<QXTag::QXTagManager>::Clear();
        eng::World::Get().Reset();
        eng::Resources::Reset();
        eng::Paths::SetPersistentDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }

    // The setting data of the stage with the most cells among every field list.
    static std::unique_ptr<QXIngameSettingData> LargestStageSetting() {
        const QXFieldCategory& fields = *Module::SGT<QXFieldCategory>::Instance();
        return QXIngameDataFactory::CreateSettingData(LargestField(fields.FieldLists()));
    }

    QXUIIngameMain m_Hud;
    QXTutorialSystem m_Tutorial;

private:
    std::filesystem::path m_Folder =
        std::filesystem::temp_directory_path() / ("vorla-bench-ingame-" + std::to_string(::getpid()));
};

// Frames until the stage waits for the player again; -1 after a minute.
int Settle(QXIngameSystem& system) {
    return FramesUntilWaiting(system, [&system] {
        eng::Frame::Step(1.0 / 60.0);
        system.Update();
    });
}

void BM_StageSetupLargest(benchmark::State& state) {
    IngameBench bench;
    auto setting = IngameBench::LargestStageSetting();
    QXIngameSystem system;
    system.Initialize(&bench.m_Hud, &bench.m_Tutorial, nullptr, nullptr, false);
    for (auto _ : state) {
        system.SetupStage(setting.get());
        benchmark::DoNotOptimize(system.GetBoard()->m_SnapSize);
    }
    state.counters["cells"] = setting->StageMapInfo->BorderSizeX * setting->StageMapInfo->BorderSizeY;
    state.counters["snap size"] = system.GetBoard()->m_SnapSize;
}
BENCHMARK(BM_StageSetupLargest)->Unit(benchmark::kMicrosecond);

// A movable tile of the largest stage and the board cell that expects its kind.
struct Move {
    int tileId = -1;
    QXCoordinate space;
    QXCoordinate board;
};

Move FirstMove(const QX3MBoard& board) {
    for (int i = 0; i < board.BoardCellCount(); ++i) {
        const QX3MCell& cell = *board.GetBoardCellByIndex(i);
        for (int id = 0; id < board.BlockCount() && !cell.m_IsStatic; ++id) {
            const QX3MBlock& tile = *board.GetBlockById(id);
            if (tile.m_Region == QXCellRegionType::Space && tile.m_Kind == cell.m_ExpectedKind) {
                return {id, tile.m_Cell, cell.m_Coord};
            }
        }
    }
    return {};
}

// The largest stage, set up and past its start clip.
struct StartedStage {
    StartedStage() {
        system.Initialize(&bench.m_Hud, &bench.m_Tutorial, nullptr, nullptr, false);
        system.SetupStage(setting.get());
        system.StartGame();
        started = Settle(system) >= 0;
    }

    IngameBench bench;
    std::unique_ptr<QXIngameSettingData> setting = IngameBench::LargestStageSetting();
    QXIngameSystem system;
    bool started = false;
};

// One command per iteration, timed until the stage waits for the player again.
template <typename Command> void MeasureCommands(benchmark::State& state, const char* what, Command command) {
    StartedStage stage;
    if (!stage.started) {
        state.SkipWithError("the stage does not start");
        return;
    }
    const Move move = FirstMove(*stage.system.GetBoard());
    if (move.tileId < 0) {
        state.SkipWithError("no movable tile");
        return;
    }
    QXPlayerInputController& input = *stage.system.GetPlayerInputController();
    long frames = 0;
    for (auto _ : state) {
        command(input, move);
        const int settled = Settle(stage.system);
        if (settled < 0) {
            state.SkipWithError(what);
            return;
        }
        frames += settled;
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

// Each iteration is one command: onto the board, then back to its space cell.
void BM_SwipeToSettled(benchmark::State& state) {
    bool onBoard = false;
    MeasureCommands(state, "a swipe does not settle",
                    [&onBoard](QXPlayerInputController& input, const Move& move) {
                        if (onBoard) {
                            input.SwipeBlock(move.tileId, QXCellRegionType::Board, move.board.x, move.board.y,
                                             QXCellRegionType::Space, move.space.x, move.space.y);
                        } else {
                            input.SwipeBlock(move.tileId, QXCellRegionType::Space, move.space.x, move.space.y,
                                             QXCellRegionType::Board, move.board.x, move.board.y);
                        }
                        onBoard = !onBoard;
                    });
}
// The history, and with it every save, grows by one record per move: a fixed
// count keeps the runs comparable, about as many moves as a long stage takes.
BENCHMARK(BM_SwipeToSettled)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_RotateToSettled(benchmark::State& state) {
    MeasureCommands(state, "a rotation does not settle",
                    [](QXPlayerInputController& input, const Move& move) { input.RotateBlock(move.tileId); });
}
BENCHMARK(BM_RotateToSettled)->Unit(benchmark::kMicrosecond)->Iterations(100);

} // namespace
