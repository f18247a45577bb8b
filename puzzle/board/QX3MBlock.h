#pragma once

#include "puzzle/board/QXBlockTypes.h"
#include "puzzle/math/QXCoordinate.h"

#include <array>

// One tile of a stage. The edges are stored unrotated; what the tile shows on a
// side depends on its rotation. Tiles live in their board's pool and are reused
// stage after stage, so Reset must bring back every field the rules read.
class QX3MBlock {
public:
    explicit QX3MBlock(QXBlockKindType kind);

    void Reset();
    void ClearCell() { m_Cell = {-1, -1}; }
    void SetCell(int x, int y) { m_Cell = {x, y}; }

    // The edge shown on a side; an unknown side or rotation shows None.
    QXBlockTileType GetEdge(QXBlockDirType side) const { return GetEdgeForRotation(side, m_Rotation); }
    QXBlockTileType GetEdgeForRotation(QXBlockDirType side, QXBlockRotateType rotation) const;
    // Writes the stored edge; an unknown side is ignored.
    void SetEdge(QXBlockDirType side, QXBlockTileType tileType);
    QXBlockTileType GetStoredEdge(QXBlockDirType side) const;

    // Same edges up to a turn of the other tile.
    bool IsSameShape(const QX3MBlock& other) const;

    void IncreaseMoveCount() { ++m_MoveCount; }
    void DecreaseMoveCount();
    void IncreaseRotateCount() { ++m_RotateCount; }
    void DecreaseRotateCount();
    void RotateCW();
    void RotateCCW();

    bool IsValidKind() const;

    // The spare value pairs, addressed 1 ... 3; any other slot is ignored.
    void SetValues(int value1, int value2, int value3);
    void SetValue(int slot, int value);
    void AddValue(int slot, int delta);
    void RestoreValue(int slot);
    void ClearValue(int slot);
    void ClearValues();

    int m_Id = -1;
    QXCoordinate m_Cell{-1, -1};
    QXCellRegionType m_Region = QXCellRegionType::None;
    QXBlockKindType m_Kind = QXBlockKindType::Unusable;
    std::array<QXBlockTileType, 4> m_Edges{};
    int m_MoveCount = 0;
    int m_RotateCount = 0;
    QXBlockRotateType m_Rotation = QXBlockRotateType::CW_0;
    bool m_IsStatic = false;
    bool m_IsNew = false;
    int m_Value1 = 0;
    int m_InitValue1 = 0;
    int m_Value2 = 0;
    int m_InitValue2 = 0;
    int m_Value3 = 0;
    int m_InitValue3 = 0;

private:
    struct ValuePair {
        int* value;
        int* initial;
    };
    ValuePair Pair(int slot);
};
