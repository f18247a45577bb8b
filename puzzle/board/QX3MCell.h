/*
 * Holds the plain state of one grid cell, with -1 in the block id as the single mark of an empty
 * cell.
 */
#pragma once

#include "puzzle/board/QXBlockTypes.h"
#include "puzzle/math/QXCoordinate.h"

// A cell of the board grid or of the scatter (space) grid.
class QX3MCell {
public:
    bool Initialize();
    void Release() {}
    void ClearBlock() { m_BlockId = -1; }
    bool HasBlock() const { return m_BlockId != -1; }
    void SetCoord(int x, int y) { m_Coord = {x, y}; }
    void SetExpected(QXBlockKindType kind, QXBlockRotateType rotation);

    QXCellUsableType m_UsableType = QXCellUsableType::None;
    QXCellRegionType m_Region = QXCellRegionType::None;
    QXCoordinate m_Coord{};
    bool m_IsStatic = false;
    int m_BlockId = -1;
    // MaxCount lies past the last tile kind, so a new cell expects no real tile until SetExpected
    // runs.
    QXBlockKindType m_ExpectedKind = QXBlockKindType::MaxCount;
    QXBlockRotateType m_ExpectedRotation = QXBlockRotateType::CW_0;
    bool m_IsHint = false;
};
