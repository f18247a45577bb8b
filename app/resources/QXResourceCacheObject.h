#pragma once

#include "app/resources/QXAsset.h"

// One cached asset and the cache time at which it expires.
class QXResourceCacheObject {
public:
    // False for no asset.
    bool Initialize(QXAsset asset);
    const QXAsset& GetAsset() const { return m_Asset; }
    float GetExpireTime() const { return m_ExpireTime; }
    void SetExpireTime(float time) { m_ExpireTime = time; }
    bool IsExpired(float now) const { return now >= m_ExpireTime; }
    void Clear() { m_Asset.Reset(); }

private:
    float m_ExpireTime = 0.0f;
    QXAsset m_Asset;
};
