#pragma once

#include "app/single/SGT.h"
#include "engine/core/Object.h"
#include "engine/io/Paths.h"
#include "ingame_view/block/QXUIBlockObjectManager.h"
#include "ingame_view/block/QXUIBlockObject_T_Base.h"
#include "ingame_view/board/QXUIBoard.h"
#include "ingame_view/board/QXUICellObject_Board.h"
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
#include "ui/helpers/QXUIUtils.h"
#include "ui/screen/QXSafeRect.h"

#include <memory>
#include <vector>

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

// The solved picture drawn on the board view: each cell's tile look in place
// over its cell, whose sand the render process hides under a resting tile, as a
// player sees the stage once it is cleared.
inline std::vector<QXUIBlockObjectManager>
ShowSolvedLooks(const QX3MBoard& board, const QXCellPosCalculator& calculator, QXUIBoard& view) {
    std::vector<QXUIBlockObjectManager> looks(static_cast<std::size_t>(board.BoardCellCount()));
    for (int i = 0; i < board.BoardCellCount(); ++i) {
        const QX3MCell& cell = *board.GetBoardCellByIndex(i);
        const QXUIBlockObjectType type = QXUIUtils::ToUIBlockObjectType(cell.m_ExpectedKind);
        if (type == QXUIBlockObjectType::None) {
            continue;
        }
        if (QXUICellObject_Board* cellView = view.GetBoardCellObject(cell.m_Coord.x, cell.m_Coord.y)) {
            cellView->SetEnableCellSprite(false);
        }
        eng::Object* place = eng::Object::Create("Tile", &view.BlockParent()->GetObject());
        place->GetTransform().SetLocalPosition(
            glm::vec3(calculator.BoardCellToLocal(cell.m_Coord.x, cell.m_Coord.y), 0.0f));
        QXUIBlockObjectManager& look = looks[static_cast<std::size_t>(i)];
        look.Initialize(place);
        look.ShowBlockObject(type, false, false);
        look.SetSpriteSizeAll(calculator.GetBoardCellSize());
        if (auto* kind = look.GetBlockObject<QXUIBlockObject_T_Base>(type)) {
            kind->SetBlockInfo(cell.m_ExpectedKind, cell.m_ExpectedRotation, QXCellRegionType::Board, false,
                               false);
        }
    }
    return looks;
}
