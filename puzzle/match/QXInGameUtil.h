#pragma once

#include "meta/category/QXFieldType.h"
#include "puzzle/board/QXBlockTypes.h"
#include "puzzle/match/ValueCompareType.h"
#include "puzzle/save/QXIngameLocalData.h"
#include "puzzle/save/QXStageSaveCommandData.h"

#include <span>

class QX3MBoard;
class QX3MBlock;
class QX3MCell;
class QXIngameInfoData;
class QXIngameSettingData;
class QXRandom;
class QXStageSaveData;

// The puzzle's rules on single edges and on placing tiles into cells.
class QXInGameUtil {
public:
    // Facing edges agree when equal, or when one is Grass and the other None.
    static bool IsEdgeCompatible(QXBlockTileType a, QXBlockTileType b);
    // A missing neighbour or one that is not usable faces None; a usable one
    // without a tile passes only when not strict.
    static bool IsNeighbourEdgeCompatible(QXBlockTileType edge, const QX3MCell* neighbourCell,
                                          QXBlockDirType neighbourSide, bool strict, const QX3MBoard& board);

    // In the space grid a tile covers a square footprint from its anchor cell;
    // footprint cells outside the grid or Unusable are skipped.
    static void PutTileInCell(QX3MCell* cell, QX3MBlock* tile, const QX3MBoard& board);
    static void RemoveTileFromCell(QX3MCell* cell, QX3MBlock* tile, const QX3MBoard& board);

    static bool CompareValue(ValueCompareType type, int a, int b);
    // Degrees about the screen normal; clockwise turns are negative.
    static float RotationToAngle(QXBlockRotateType rotation);

    // Daily and daily-random stages share one slot; other modes have none (MaxCount).
    static QXIngameLocalData::LocalDataType FieldTypeToLocalDataType(QXFieldType fieldType);
    // Fills the record in place from the running stage; history is oldest first.
    static QXStageSaveData& WriteSaveData(QXStageSaveData& record, const QXIngameSettingData& setting,
                                          const QXIngameInfoData& info, const QX3MBoard& board,
                                          std::span<const QXStageSaveCommandData> history, float playingTime,
                                          const QXRandom& random);
    // A record is offered only for the same stage layout, screen, ad state and snap values.
    static bool IsSaveDataValid(const QXIngameSettingData& setting, const QXStageSaveData* record);

private:
    static void SetFootprint(const QX3MCell& anchor, int blockId, const QX3MBoard& board);
};
