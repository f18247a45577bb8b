/*
 * Recycles returned cells through a queue, so that a new one is allocated only when none is
 * waiting.
 */
#include "puzzle/board/QX3MCellCache.h"

std::unique_ptr<QX3MCell> QX3MCellCache::Take(QXCellUsableType usableType) {
    std::unique_ptr<QX3MCell> cell;
    if (!m_Free.Empty()) {
        cell = m_Free.Pop();
    }
    if (!cell) {
        cell = std::make_unique<QX3MCell>();
    }
    cell->m_UsableType = usableType;
    return cell;
}

bool QX3MCellCache::Release(std::unique_ptr<QX3MCell> cell) {
    if (!cell) {
        return false;
    }
    // Take overwrites the usable type again when the cell is reused.
    cell->m_UsableType = QXCellUsableType::None;
    cell->m_BlockId = -1;
    m_Free.Push(std::move(cell));
    return true;
}
