/*
 * Keeps tile ids in the order they were added, duplicates included.
 */
#include "puzzle/mypark/QXMyParkPieceCell.h"

#include <algorithm>

bool QXMyParkPieceCell::Initialize(QXBlockKindType kind) {
    m_TileIDList.clear();
    m_KindType = kind;
    return true;
}

// Later entries move down one index; an id that is not in the list is ignored.
void QXMyParkPieceCell::RemoveTile(int tileID) {
    const auto it = std::find(m_TileIDList.begin(), m_TileIDList.end(), tileID);
    if (it != m_TileIDList.end()) {
        m_TileIDList.erase(it);
    }
}

int QXMyParkPieceCell::GetTileAt(int index) const {
    if (index < 0 || index >= GetCount()) {
        return 0;
    }
    return m_TileIDList[static_cast<std::size_t>(index)];
}
