#include "puzzle/match/QXInGameUtil.h"

#include "puzzle/board/QX3MBoard.h"

#include <algorithm>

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
    QXBlockTileType facing = QXBlockTileType::None;
    if (neighbourCell && neighbourCell->m_UsableType == QXCellUsableType::Usable) {
        const QX3MBlock* tile =
            board.GetBlockAt(QXCellRegionType::Board, neighbourCell->m_Coord.x, neighbourCell->m_Coord.y);
        if (!tile) {
            return !strict;
        }
        facing = tile->GetEdge(neighbourSide);
    }
    return IsEdgeCompatible(edge, facing);
}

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

void QXInGameUtil::RemoveTileFromCell(QX3MCell* cell, QX3MBlock* tile, const QX3MBoard& board) {
    if (tile) {
        tile->m_Region = QXCellRegionType::None;
        tile->ClearCell();
    }
    if (!cell) {
        return;
    }
    if (tile && cell->m_Region == QXCellRegionType::Space) {
        SetFootprint(*cell, -1, board);
        return;
    }
    cell->ClearBlock();
}

void QXInGameUtil::SetFootprint(const QX3MCell& anchor, int blockId, const QX3MBoard& board) {
    const long long size = board.m_SpaceSnapCount;
    const long long fromX = anchor.m_Coord.x;
    const long long fromY = anchor.m_Coord.y;
    const long long endX = std::min<long long>(fromX + size, board.m_SpaceWidth);
    const long long endY = std::min<long long>(fromY + size, board.m_SpaceHeight);
    for (long long x = std::max(0LL, fromX); x < endX; ++x) {
        for (long long y = std::max(0LL, fromY); y < endY; ++y) {
            QX3MCell* cell = board.GetSpaceCell(static_cast<int>(x), static_cast<int>(y));
            if (cell->m_UsableType != QXCellUsableType::Unusable) {
                cell->m_BlockId = blockId;
            }
        }
    }
}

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
    default:
        return 0.0f;
    }
}
