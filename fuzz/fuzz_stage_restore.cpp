// A saved game over arbitrary text, put back onto a scattered stage: never a
// crash, and a restore leaves every board cell holding the tile that names it
// as its cell. The saved space size is set to the stage's so that the tile
// checks behind it are reached.
#include "engine/core/Screen.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "puzzle/random/QXRandom.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "puzzle/save/QXStageSaveData.h"
#include "puzzle/stage/setting/QXIngameSettingBlockInfo.h"
#include "puzzle/system/QXIngameStageLayout.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// 2 x 2 cells, one of them pinned, three tiles scattered at snap size 40.
struct Stage {
    Stage() {
        eng::Screen::SetSize(720, 1280);
        board.Initialize();
        calculator.Initialize(nullptr, &board, nullptr);
        layout.Bind(&board, &random, &calculator);
        board.SetupBoard(2, 2, 2, 3);
        random.SetSeed(11);
        std::vector<QXIngameSettingBlockInfo> entries(4);
        for (int i = 0; i < 4; ++i) {
            entries[static_cast<std::size_t>(i)].Set(i % 2, i / 2, static_cast<QXBlockKindType>(2 + i),
                                                     QXBlockRotateType::CW_0, i == 2, true);
        }
        layout.SetupTiles(entries);
        layout.ScatterTiles(40, 720, 1280, 0);
    }

    QX3MBoard board;
    QXRandom random;
    QXCellPosCalculator calculator;
    QXIngameStageLayout layout;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const nlohmann::json json =
        nlohmann::json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    QXStageSaveData save;
    try {
        json.get_to(save);
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    Stage stage;
    save.SpaceSizeX = stage.board.m_SpaceWidth;
    save.SpaceSizeY = stage.board.m_SpaceHeight;
    QXIngameInfoData info;
    if (!stage.layout.RestoreSavedProgress(save, info)) {
        return 0;
    }
    // Every restored tile owns the cells it stands on: its board cell, or its
    // whole square of scatter cells.
    const int n = stage.board.m_SpaceSnapCount;
    for (int i = 0; i < stage.board.BlockCount(); ++i) {
        const QX3MBlock& tile = *stage.board.GetBlockById(i);
        if (tile.m_Region == QXCellRegionType::Board &&
            stage.board.GetBoardCell(tile.m_Cell.x, tile.m_Cell.y)->m_BlockId != tile.m_Id) {
            std::abort();
        }
        for (int dx = 0; tile.m_Region == QXCellRegionType::Space && dx < n; ++dx) {
            for (int dy = 0; dy < n; ++dy) {
                const QX3MCell* cell = stage.board.GetSpaceCell(tile.m_Cell.x + dx, tile.m_Cell.y + dy);
                if (cell == nullptr || cell->m_BlockId != tile.m_Id) {
                    std::abort();
                }
            }
        }
    }
    return 0;
}
