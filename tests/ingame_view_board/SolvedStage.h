#pragma once

#include "app/single/SGT.h"
#include "engine/io/Paths.h"
#include "platform/system/QXSystemInfo.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/path/QXTilePathPropInfo.h"
#include "puzzle/random/QXRandom.h"
#include "puzzle/stage/setting/QXIngameDataFactory.h"
#include "puzzle/system/QXIngameStageLayout.h"
#include "screens/field/data/QXFieldCategory.h"
#include "tagdata/game/QXGameTagBindings.h"
#include "tagdata/manager/QXTagManager.h"
#include "tests/puzzle_system/StageRun.h"
#include "ui/screen/QXSafeRect.h"

#include <memory>

// The game's data set in its text form: the stages and the tiles' path masks.
inline bool LoadDataSet() {
    QXSystemInfo::SetTagLoadType(QXTagLoadType::Debug);
    QXTag::QXGameTagBindings::Install();
    return Module::SGT<QXTag::QXTagManager>::Create()->LoadTextData(QXTag::TranslateType::ENG, false, 0) !=
           nullptr;
}

inline void UnloadDataSet() {
    Module::SGT<QXTag::QXTagManager>::Clear();
}

// A data-set stage laid out on the safe screen as the game lays it out, then
// solved: every tile on the cell that expects it, turned as the cell expects.
// Its path grid is built, as at a stage clear.
struct SolvedStage {
    QX3MBoard board;
    QXRandom random;
    QXIngameStageLayout layout;
    QXTilePathPropInfo paths;
    bool laidOut = false;

    SolvedStage(const QXIngameSettingData& setting, QXCellPosCalculator& calculator) {
        const QXIngameSettingStageMapInfo& map = *setting.StageMapInfo;
        board.Initialize();
        calculator.Initialize(nullptr, &board, nullptr);
        layout.Bind(&board, &random, &calculator);
        board.SetupBoard(map.BorderSizeX, map.BorderSizeY, map.UseSnapCount_Space, map.UseSnapCount_Board);
        random.SetSeed(map.RandomSeed);
        layout.SetupTiles(map.BlockInfoList);
        laidOut =
            layout.Scatter(map.SnapSize, QXSafeRect::GetContentWidth(), QXSafeRect::GetContentHeight(), 2);
        for (int i = 0; i < board.BoardCellCount(); ++i) {
            QX3MCell* cell = board.GetBoardCellByIndex(i);
            QX3MBlock* tile = board.GetBlockById(i);
            if (tile && tile->IsValidKind() && !cell->HasBlock()) {
                if (QX3MCell* from = board.GetCell(tile->m_Region, tile->m_Cell.x, tile->m_Cell.y)) {
                    QXInGameUtil::RemoveTileFromCell(from, tile, board);
                }
                tile->m_Rotation = cell->m_ExpectedRotation;
                QXInGameUtil::PutTileInCell(cell, tile, board);
            }
        }
        paths.Initialize(&board);
        paths.BuildPathProps();
    }
};

inline std::unique_ptr<QXIngameSettingData> LargestStageSetting() {
    const QXFieldData* field = LargestField(Module::SGT<QXFieldCategory>::Instance()->FieldLists());
    return field ? QXIngameDataFactory::CreateSettingData(field) : nullptr;
}
