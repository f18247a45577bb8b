// One progress save as the stage makes it after every accepted command: the
// record filled from a board of the largest size, written as JSON into the
// preference store and the store flushed to disk.
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/random/QXRandom.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "puzzle/save/QXIngameLocalData.h"
#include "puzzle/stage/setting/QXIngameSettingData.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// FillStage lays BoardSize * BoardSize = 100 tiles, and map and board take their sizes from this
// one value so that they agree.
constexpr int BoardSize = 10;

// A folder that lives as long as the benchmark. The process id in its name keeps two runs at the
// same time from writing into each other's store.
struct BenchFolder {
    BenchFolder() { std::filesystem::create_directories(m_Path); }
    ~BenchFolder() {
        // The overload with an error code reports a failure there and does not throw, which would
        // end the program from inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    std::filesystem::path m_Path =
        std::filesystem::temp_directory_path() / ("vorla-bench-progress-" + std::to_string(::getpid()));
};

// Describes the same stage twice, since WriteSaveData takes both: as block entries in the setting
// and as tiles lying in the cells of the board.
void FillStage(QXIngameSettingData& setting, QX3MBoard& board) {
    QXIngameSettingStageMapInfo& map = *setting.StageMapInfo;
    map.StageMapUID = 1;
    map.BorderSizeX = BoardSize;
    map.BorderSizeY = BoardSize;
    map.SnapSize = 15;
    map.UseSnapCount_Space = 7;
    map.UseSnapCount_Board = 9;
    board.Initialize();
    board.SetupBoard(BoardSize, BoardSize, 7, 9);
    board.SetupSpace(49, 85, 15);
    // The index runs row by row: i = 37 gives column 7 and row 3, and the same i picks the cell
    // and the tile.
    for (int i = 0; i < BoardSize * BoardSize; ++i) {
        map.BlockInfoList.emplace_back().Set(i % BoardSize, i / BoardSize, QXBlockKindType::T_003,
                                             QXBlockRotateType::CW_90, false, true);
        QX3MCell* cell = board.GetBoardCellByIndex(i);
        cell->m_UsableType = QXCellUsableType::Usable;
        QX3MBlock* tile = board.GetBlockById(i);
        tile->m_Kind = QXBlockKindType::T_003;
        QXInGameUtil::PutTileInCell(cell, tile, board);
    }
}

void BM_StageProgressSave(benchmark::State& state) {
    const BenchFolder folder;
    // The folder is set before the store is reloaded and the local data initialised, so both start
    // from the empty folder.
    eng::Paths::SetPersistentDataDir(folder.m_Path);
    eng::Prefs::Reload();
    QXIngameLocalData::Initialize();
    auto* slot = QXIngameLocalData::GetLocalData<QXIngameLocalData::LocalData_StageInfo>(
        QXIngameLocalData::LocalDataType::NormalStageInfo);
    QXIngameSettingData setting;
    QX3MBoard board;
    FillStage(setting, board);
    QXIngameInfoData info;
    info.SetStageMapUID(1);
    // The fixed seed gives each run the same random state to save.
    QXRandom random;
    random.SetSeed(99);
    const std::vector<QXStageSaveCommandData> history(200, QXStageSaveCommandData{0, 1, 2, 3, 4, 5, 6});
    for (auto _ : state) {
        QXInGameUtil::WriteSaveData(slot->GetData().SaveStageData, setting, info, board, history, 61.0f,
                                    random);
        slot->Save();
    }
    // The slot came from this class, so the release waits until the last Save is done.
    QXIngameLocalData::Release();
    eng::Paths::SetPersistentDataDir({});
}
BENCHMARK(BM_StageProgressSave)->Unit(benchmark::kMicrosecond);

} // namespace
