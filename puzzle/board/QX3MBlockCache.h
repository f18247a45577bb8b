#pragma once

#include "puzzle/board/QX3MBlock.h"

#include <memory>
#include <vector>

// The tile pool of one board. Tiles never leave it: a tile is free while its kind
// is None, and the board keeps plain pointers to the tiles it has taken.
class QX3MBlockCache {
public:
    QX3MBlockCache();

    // The first free tile, or a new one appended to the pool; returned as it is.
    QX3MBlock* Take();
    bool Release(QX3MBlock* tile);
    void ReleaseAll();
    int Count() const { return static_cast<int>(m_Blocks.size()); }
    QX3MBlock* GetAt(int index) const;

private:
    static void Free(QX3MBlock& tile);

    std::vector<std::unique_ptr<QX3MBlock>> m_Blocks;
};
