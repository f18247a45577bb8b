#pragma once

#include "puzzle/board/QXBlockTypes.h"
#include "puzzle/math/QXCoordinate.h"

#include <memory>

class QX3MBlock;

// What presentation needs of one tile at one moment, handed from the logic to the
// views. Snapshots circulate through one process-wide pool so that play does not
// allocate; a snapshot comes back uncleared and the next fill overwrites it.
class QX3MBlockExtInfo {
public:
    // A pooled snapshot, or a new one when the pool is empty; old contents remain.
    static std::unique_ptr<QX3MBlockExtInfo> Take();
    // Null for a null tile.
    static std::unique_ptr<QX3MBlockExtInfo> CreateFromBlock(const QX3MBlock* tile);
    static bool CopyFrom(QX3MBlockExtInfo* snapshot, const QX3MBlock* tile);
    static bool ReturnToPool(std::unique_ptr<QX3MBlockExtInfo> snapshot);
    static void ClearPool();
    static int PoolCount();

    void Set(int id, QXCellRegionType region, int x, int y, QXBlockKindType kind, QXBlockTileType left,
             QXBlockTileType right, QXBlockTileType top, QXBlockTileType bottom, QXBlockRotateType rotation,
             bool isStatic, bool isNew);

    QXCellRegionType Region = QXCellRegionType::None;
    QXCoordinate Cell{-1, -1};
    int Id = -1;
    bool IsStatic = false;
    bool IsNew = false;
    QXBlockKindType Kind = QXBlockKindType::None;
    // As shown at Rotation, not as stored.
    QXBlockTileType EdgeLeft = QXBlockTileType::None;
    QXBlockTileType EdgeRight = QXBlockTileType::None;
    QXBlockTileType EdgeTop = QXBlockTileType::None;
    QXBlockTileType EdgeBottom = QXBlockTileType::None;
    QXBlockRotateType Rotation = QXBlockRotateType::CW_0;
};
