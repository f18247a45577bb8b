/*
 * Recycles tiles by their kind instead of keeping a free list. The vector owns the tiles through
 * pointers, so a tile's address stays the same when the pool grows.
 */
#include "puzzle/board/QX3MBlockCache.h"

QX3MBlockCache::QX3MBlockCache() {
    m_Blocks.reserve(128);
}

// Does not mark the tile as taken: until the caller changes its kind from None, another call
// returns the same tile.
QX3MBlock* QX3MBlockCache::Take() {
    for (const auto& tile : m_Blocks) {
        if (tile->m_Kind == QXBlockKindType::None) {
            return tile.get();
        }
    }
    m_Blocks.push_back(std::make_unique<QX3MBlock>(QXBlockKindType::Unusable));
    return m_Blocks.back().get();
}

bool QX3MBlockCache::Release(QX3MBlock* tile) {
    if (!tile) {
        return false;
    }
    Free(*tile);
    return true;
}

void QX3MBlockCache::ReleaseAll() {
    for (const auto& tile : m_Blocks) {
        Free(*tile);
    }
}

QX3MBlock* QX3MBlockCache::GetAt(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return m_Blocks[static_cast<std::size_t>(index)].get();
}

void QX3MBlockCache::Free(QX3MBlock& tile) {
    tile.Reset();
    // Must follow Reset, which sets the kind to Unusable.
    tile.m_Kind = QXBlockKindType::None;
}
