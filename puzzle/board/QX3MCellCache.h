#pragma once

#include "app/util/QXRingQueue.h"
#include "puzzle/board/QX3MCell.h"

#include <memory>

// The cell pool of one board. A taken cell belongs to the grid that took it until
// the grid hands it back; a returned cell keeps its coordinate, region, flags and
// expected tile until the board writes them again.
class QX3MCellCache {
public:
    QX3MCellCache() : m_Free(16384) {}

    std::unique_ptr<QX3MCell> Take(QXCellUsableType usableType);
    bool Release(std::unique_ptr<QX3MCell> cell);
    int Count() const { return static_cast<int>(m_Free.Count()); }

private:
    QXRingQueue<std::unique_ptr<QX3MCell>> m_Free;
};
