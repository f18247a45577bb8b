/*
 * Keeps loaded assets by path, each with an expiry time. Load answers from the map or goes through
 * QXResources and stores the result; Update advances the cache's clock, and Purge removes what has
 * expired by it.
 */
#include "app/resources/QXResourceCache.h"

#include "app/resources/QXResources.h"
#include "app/time/QXTime.h"

#include <vector>

QXResourceCache::CacheMap& QXResourceCache::Map() {
    static CacheMap map = [] {
        CacheMap initial;
        // Room for 1024 entries up front avoids rehashing while the cache fills.
        initial.reserve(1024);
        return initial;
    }();
    return map;
}

bool QXResourceCache::Initialize() {
    return true;
}

QXAsset QXResourceCache::Load(std::string_view path, const QXAssetType& type) {
    if (path.empty()) {
        return QXAsset();
    }
    auto found = Map().find(path);
    if (found == Map().end()) {
        if (!LoadAndInsert(path, type)) {
            return QXAsset();
        }
        found = Map().find(path);
    }
    const QXAsset& asset = found->second->GetAsset();
    // One path holds one entry, so asking for it as another type gives an empty asset and leaves
    // the entry in place.
    return asset.Type() == type.Type() ? asset : QXAsset();
}

bool QXResourceCache::LoadAndInsert(std::string_view path, const QXAssetType& type) {
    QXAsset asset = QXResources::Load(path, type);
    if (!asset) {
        return false;
    }
    auto entry = std::make_unique<QXResourceCacheObject>();
    entry->Initialize(std::move(asset));
    return Insert(path, std::move(entry));
}

bool QXResourceCache::Insert(std::string_view path, std::unique_ptr<QXResourceCacheObject> entry) {
    // An existing entry is never replaced; the new one is dropped.
    if (path.empty() || entry == nullptr || Contains(path)) {
        return false;
    }
    // With the clock at 100 and a lifetime of 30, the entry expires at 130.
    entry->SetExpireTime(ms_CacheTime + ms_CacheLifeTime);
    Map().emplace(std::string(path), std::move(entry));
    return true;
}

bool QXResourceCache::Contains(std::string_view path) {
    return Map().find(path) != Map().end();
}

bool QXResourceCache::Remove(std::string_view path) {
    const auto found = Map().find(path);
    if (found == Map().end()) {
        return false;
    }
    found->second->Clear();
    Map().erase(found);
    return true;
}

void QXResourceCache::Update() {
    ms_CacheTime += QXTime::GetDeltaTime();
}

void QXResourceCache::Purge() {
    // Paths are copied first because Remove erases from the map, which would invalidate the loop's
    // iterator.
    std::vector<std::string> expired;
    for (const auto& [path, entry] : Map()) {
        if (entry->IsExpired(ms_CacheTime)) {
            expired.push_back(path);
        }
    }
    for (const std::string& path : expired) {
        Remove(path);
    }
}
