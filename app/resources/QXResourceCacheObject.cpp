/*
 * Moves a loaded asset into its cache entry, refusing none.
 */
#include "app/resources/QXResourceCacheObject.h"

#include <utility>

bool QXResourceCacheObject::Initialize(QXAsset asset) {
    if (!asset) {
        return false;
    }
    m_Asset = std::move(asset);
    return true;
}
