/*
 * Turns a decoration tile by changing its rotation alone; the stored edges stay put and GetEdgeAt
 * works out what each side shows.
 */
#include "puzzle/mypark/QXMyParkTile.h"

#include "puzzle/board/QX3MBlockUtil.h"

// The tile id is kept, and the kind becomes Unusable rather than the None of a new tile.
void QXMyParkTile::Reset() {
    m_RotateType = QXBlockRotateType::CW_0;
    m_KindType = QXBlockKindType::Unusable;
    m_EdgeList.fill(QXBlockTileType::None);
    ResetCoord();
    m_RegionType = QXMyParkCellRegionType::None;
}

void QXMyParkTile::RotateCW() {
    m_RotateType = QX3MBlockUtil::NextRotation(m_RotateType);
}

void QXMyParkTile::RotateCCW() {
    const int rotation = static_cast<int>(m_RotateType);
    // Steps back with wrap-around: 2 becomes 1 and 0 becomes 3; a value outside 0 to 3 also
    // becomes 3.
    m_RotateType = static_cast<QXBlockRotateType>(rotation <= 0 || rotation > 3 ? 3 : rotation - 1);
}

QXBlockTileType QXMyParkTile::GetEdgeAt(QXBlockDirType side, QXBlockRotateType rotation) const {
    if (!QX3MBlockUtil::IsValidDir(side) || !QX3MBlockUtil::IsValidRotation(rotation)) {
        return QXBlockTileType::None;
    }
    return m_EdgeList[static_cast<std::size_t>(QX3MBlockUtil::StepDir(side, static_cast<int>(rotation)))];
}

// The side is that of the unrotated tile, so on a turned tile GetEdge for the same side may show
// another edge.
void QXMyParkTile::SetEdge(QXBlockDirType side, QXBlockTileType kind) {
    if (QX3MBlockUtil::IsValidDir(side)) {
        m_EdgeList[static_cast<std::size_t>(side)] = kind;
    }
}
