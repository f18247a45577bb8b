/*
 * Applies the rules shared by the matching test, tile placement and the progress save. Edge checks
 * compare two facing tile kinds. Placement keeps two records in step, the tile's region and cell
 * on one side and the cells' block ids on the other. WriteSaveData turns a running stage into a
 * record, and IsSaveDataValid later compares that record with the current stage and device, so a
 * field checked there must be written here from a matching source.
 */
#include "puzzle/match/QXInGameUtil.h"

#include "app/single/SGT.h"
#include "engine/core/Screen.h"
#include "meta/save/QXLocalDB.h"
#include "meta/save/QXLocalDataLogic.h"
#include "puzzle/board/QX3MBlockUtil.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/math/QXMath.h"
#include "puzzle/random/QXRandom.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "puzzle/save/QXStageSaveData.h"
#include "puzzle/stage/setting/QXIngameSettingData.h"

#include <algorithm>

// The order of the arguments does not matter. Apart from equal kinds, Grass with None is the one
// pair that agrees, so a Grass edge may lie against the outside of the board.
bool QXInGameUtil::IsEdgeCompatible(QXBlockTileType a, QXBlockTileType b) {
    if (a == b) {
        return true;
    }
    return (a == QXBlockTileType::Grass && b == QXBlockTileType::None) ||
           (a == QXBlockTileType::None && b == QXBlockTileType::Grass);
}

bool QXInGameUtil::IsNeighbourEdgeCompatible(QXBlockTileType edge, const QX3MCell* neighbourCell,
                                             QXBlockDirType neighbourSide, bool strict,
                                             const QX3MBoard& board) {
    // Stays None for a missing or unusable neighbour, so the edge rule below also decides at the
    // border: Grass or None passes there, any other kind fails.
    QXBlockTileType facing = QXBlockTileType::None;
    if (neighbourCell && neighbourCell->m_UsableType == QXCellUsableType::Usable) {
        const QX3MBlock* tile =
            board.GetBlockAt(QXCellRegionType::Board, neighbourCell->m_Coord.x, neighbourCell->m_Coord.y);
        if (!tile) {
            // With no tile to compare, the edge itself plays no part: a strict test fails and a
            // loose one passes.
            return !strict;
        }
        facing = tile->GetEdge(neighbourSide);
    }
    return IsEdgeCompatible(edge, facing);
}

// Does not free the cell the tile came from, and overwrites the tile's record of it. A caller
// moving a tile must therefore call RemoveTileFromCell for the old cell first. If either pointer
// is null, nothing changes.
void QXInGameUtil::PutTileInCell(QX3MCell* cell, QX3MBlock* tile, const QX3MBoard& board) {
    if (!cell || !tile) {
        return;
    }
    tile->m_Region = cell->m_Region;
    tile->m_Cell = cell->m_Coord;
    if (cell->m_Region != QXCellRegionType::Space) {
        cell->m_BlockId = tile->m_Id;
        return;
    }
    SetFootprint(*cell, tile->m_Id, board);
}

// The tile is detached even when the cell is null. Its own coordinate is gone after that, so the
// footprint is found from the cell argument, which must be the anchor the tile was placed at.
void QXInGameUtil::RemoveTileFromCell(QX3MCell* cell, QX3MBlock* tile, const QX3MBoard& board) {
    if (tile) {
        tile->m_Region = QXCellRegionType::None;
        tile->ClearCell();
    }
    if (!cell) {
        return;
    }
    // Without a tile, or outside the space grid, just the given cell is cleared; otherwise the
    // whole footprint goes back to -1, the id of an empty cell.
    if (tile && cell->m_Region == QXCellRegionType::Space) {
        SetFootprint(*cell, -1, board);
        return;
    }
    cell->ClearBlock();
}

// Writes one id into the square of m_SpaceSnapCount cells per side that starts at the anchor. The
// ends are computed in 64 bits so that a large anchor plus the size cannot overflow. With a size
// of 4 and a width of 10, an anchor at x = 8 covers columns 8 and 9, and one at x = -1 covers
// columns 0 to 2.
void QXInGameUtil::SetFootprint(const QX3MCell& anchor, int blockId, const QX3MBoard& board) {
    const long long size = board.m_SpaceSnapCount;
    const long long fromX = anchor.m_Coord.x;
    const long long fromY = anchor.m_Coord.y;
    const long long endX = std::min<long long>(fromX + size, board.m_SpaceWidth);
    const long long endY = std::min<long long>(fromY + size, board.m_SpaceHeight);
    for (long long x = std::max(0LL, fromX); x < endX; ++x) {
        for (long long y = std::max(0LL, fromY); y < endY; ++y) {
            // Used without a null test because the clamped loops ask just for coordinates from 0
            // to below the grid's width and height.
            QX3MCell* cell = board.GetSpaceCell(static_cast<int>(x), static_cast<int>(y));
            if (cell->m_UsableType != QXCellUsableType::Unusable) {
                cell->m_BlockId = blockId;
            }
        }
    }
}

// The first value is the left operand: Low with 3 and 5 is true. MaxCount or an unknown type gives
// false.
bool QXInGameUtil::CompareValue(ValueCompareType type, int a, int b) {
    switch (type) {
    case ValueCompareType::Low:
        return a < b;
    case ValueCompareType::LowEqual:
        return a <= b;
    case ValueCompareType::Equal:
        return a == b;
    case ValueCompareType::High:
        return a > b;
    case ValueCompareType::HighEqual:
        return a >= b;
    default:
        return false;
    }
}

float QXInGameUtil::RotationToAngle(QXBlockRotateType rotation) {
    switch (rotation) {
    case QXBlockRotateType::CW_90:
        return -90.0f;
    case QXBlockRotateType::CW_180:
        return -180.0f;
    case QXBlockRotateType::CW_270:
        return -270.0f;
    // Covers the unrotated tile as well as any value outside the enum.
    default:
        return 0.0f;
    }
}

namespace {

// Without a loaded account the ad state reads as not bought.
bool IsVipUser() {
    const QXLocalDB* db = Module::SGT<QXLocalDB>::Instance();
    return db ? QXLocalDataLogic::IsVipUser(*db) : false;
}

} // namespace

QXIngameLocalData::LocalDataType QXInGameUtil::FieldTypeToLocalDataType(QXFieldType fieldType) {
    switch (fieldType) {
    case QXFieldType::Normal:
        return QXIngameLocalData::LocalDataType::NormalStageInfo;
    case QXFieldType::Hard:
        return QXIngameLocalData::LocalDataType::HardStageInfo;
    case QXFieldType::Daily:
    case QXFieldType::DailyRandom:
        return QXIngameLocalData::LocalDataType::DailyStageInfo;
    default:
        return QXIngameLocalData::LocalDataType::MaxCount;
    }
}

// The setting must have its StageMapInfo, which is dereferenced untested. The history must not
// view the record's own command list, because Clear runs before the history is copied.
QXStageSaveData& QXInGameUtil::WriteSaveData(QXStageSaveData& record, const QXIngameSettingData& setting,
                                             const QXIngameInfoData& info, const QX3MBoard& board,
                                             std::span<const QXStageSaveCommandData> history,
                                             float playingTime, const QXRandom& random) {
    const QXIngameSettingStageMapInfo& map = *setting.StageMapInfo;
    record.Clear();
    record.IsBanner = IsVipUser();
    // Taken from the info object, while IsSaveDataValid compares it with the map's id; the two
    // must agree or the record will be refused.
    record.StageMapUID = info.GetStageMapUID();
    record.InitBoardCrc = map.CalcBoardCrc();
    record.BoardSizeX = map.BorderSizeX;
    record.BoardSizeY = map.BorderSizeY;
    record.ScreenWidth = eng::Screen::Width();
    record.ScreenHeight = eng::Screen::Height();
    record.SnapSize = map.SnapSize;
    record.SnapCountBoard = map.UseSnapCount_Board;
    record.SnapCountSpace = map.UseSnapCount_Space;
    record.SpaceSizeX = board.m_SpaceWidth;
    record.SpaceSizeY = board.m_SpaceHeight;
    // Saved as a whole number with halves going to the even one, so 12.5 becomes 12.
    record.PlayingTime = QXMath::RoundToInt(playingTime);
    record.TotalMoveCount = info.GetTotalMoveCount();
    record.TotalRotateCount = info.GetTotalRotateCount();
    record.UseHintCount = info.GetUseHintCount();
    record.FirstExactlyMatchBlockID = info.GetFirstExactlyMatchBlockID();
    record.InitRandomSeed = random.GetSeed();
    for (int id = 0; id < board.BlockCount(); ++id) {
        const QX3MBlock* tile = board.GetBlockById(id);
        // Static tiles and tiles of an invalid kind get no entry, so the list can be shorter than
        // BlockCount and its index is not a tile id.
        if (!tile || tile->m_IsStatic || !QX3MBlockUtil::IsValidKind(tile->m_Kind)) {
            continue;
        }
        record.SaveBlockDataList.push_back(
            {tile->m_Id, tile->m_Cell.x, tile->m_Cell.y, static_cast<int>(tile->m_Region),
             static_cast<int>(tile->m_Rotation), tile->m_MoveCount, tile->m_RotateCount});
    }
    for (int index = 0; index < board.BoardCellCount(); ++index) {
        const QX3MCell* cell = board.GetBoardCellByIndex(index);
        // A non-static cell missing from this list is one without a hint.
        if (cell && !cell->m_IsStatic && cell->m_IsHint) {
            record.SaveCellDataList.push_back({cell->m_Coord.x, cell->m_Coord.y, true});
        }
    }
    record.SaveCommandDataList.assign(history.begin(), history.end());
    return record;
}

bool QXInGameUtil::IsSaveDataValid(const QXIngameSettingData& setting, const QXStageSaveData* record) {
    const QXIngameSettingStageMapInfo& map = *setting.StageMapInfo;
    if (!record || map.StageMapUID == 0) {
        return false;
    }
    // Compared for equality, so a change of the ad state in either direction refuses the record.
    if (record->IsBanner != IsVipUser()) {
        return false;
    }
    if (record->StageMapUID != map.StageMapUID) {
        return false;
    }
    // Computed afresh from the current map, so a record made with different board data is refused
    // even if the id is the same.
    if (map.CalcBoardCrc() != record->InitBoardCrc) {
        return false;
    }
    if (record->BoardSizeX != map.BorderSizeX || record->BoardSizeY != map.BorderSizeY) {
        return false;
    }
    // Both sizes must match exactly: a record saved at 1080 x 1920 is refused at 1920 x 1080.
    if (record->ScreenWidth != eng::Screen::Width() || record->ScreenHeight != eng::Screen::Height()) {
        return false;
    }
    return record->SnapSize == map.SnapSize && record->SnapCountBoard == map.UseSnapCount_Board &&
           record->SnapCountSpace == map.UseSnapCount_Space;
}
