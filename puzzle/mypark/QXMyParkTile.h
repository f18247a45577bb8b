#pragma once

#include "meta/contents/QXContentsEventEnums.h"
#include "puzzle/board/QXBlockTypes.h"
#include "puzzle/math/QXCoordinate.h"

#include <array>

// A decoration-area tile. Its edges are stored unrotated, in side order; what
// it shows on a side depends on its rotation, as for a stage tile.
class QXMyParkTile {
public:
    void Reset();
    void ResetCoord() { m_Coord = {-1, -1}; }
    void ResetRotation() { m_RotateType = QXBlockRotateType::CW_0; }
    void RotateCW();
    void RotateCCW();

    QXBlockTileType GetEdge(QXBlockDirType side) const { return GetEdgeAt(side, m_RotateType); }
    // An unknown side or rotation shows None.
    QXBlockTileType GetEdgeAt(QXBlockDirType side, QXBlockRotateType rotation) const;
    void SetEdge(QXBlockDirType side, QXBlockTileType kind);

    int GetTileID() const { return m_TileID; }
    void SetTileID(int tileID) { m_TileID = tileID; }
    QXCoordinate GetCoord() const { return m_Coord; }
    void SetCoord(QXCoordinate coord) { m_Coord = coord; }
    QXMyParkCellRegionType GetRegionType() const { return m_RegionType; }
    void SetRegionType(QXMyParkCellRegionType region) { m_RegionType = region; }
    QXBlockKindType GetKindType() const { return m_KindType; }
    void SetKindType(QXBlockKindType kind) { m_KindType = kind; }
    QXBlockRotateType GetRotateType() const { return m_RotateType; }
    void SetRotateType(QXBlockRotateType rotation) { m_RotateType = rotation; }

private:
    int m_TileID = 0;
    QXCoordinate m_Coord{};
    QXMyParkCellRegionType m_RegionType = QXMyParkCellRegionType::None;
    QXBlockKindType m_KindType = QXBlockKindType::None;
    std::array<QXBlockTileType, 4> m_EdgeList{};
    QXBlockRotateType m_RotateType = QXBlockRotateType::CW_0;
};
