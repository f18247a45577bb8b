#pragma once

#include "app/resources/QXAssetType.h"
#include "app/resources/QXResourceCacheObject.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

// Keeps loaded assets by path for a fixed stretch of game time after they were
// first loaded, so that views made again and again do not reload their
// templates. Entries go only when purged, once per scene switch.
class QXResourceCache {
public:
    static constexpr float ms_CacheLifeTime = 1200.0f;

    static bool Initialize();
    // The asset of the path, loaded and cached on first use. None for an empty
    // path, a path that loads nothing, or an asset of another kind.
    template <typename T> static std::shared_ptr<T> Load(std::string_view path) {
        return Load(path, QXAssetType::Of<T>()).template As<T>();
    }
    static QXAsset Load(std::string_view path, const QXAssetType& type);
    template <typename T> static bool LoadAndInsert(std::string_view path) {
        return LoadAndInsert(path, QXAssetType::Of<T>());
    }
    static bool LoadAndInsert(std::string_view path, const QXAssetType& type);
    // Refuses an empty path, no entry and a path already cached (which keeps
    // its first asset and expiry).
    static bool Insert(std::string_view path, std::unique_ptr<QXResourceCacheObject> entry);
    static bool Contains(std::string_view path);
    static bool Remove(std::string_view path);
    static std::size_t Count() { return Map().size(); }
    // Advances the cache clock by the frame's scaled time.
    static void Update();
    static void Purge();
    static void Clear() { Map().clear(); }

    static float GetCacheTime() { return ms_CacheTime; }

private:
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>()(path); }
    };
    using CacheMap =
        std::unordered_map<std::string, std::unique_ptr<QXResourceCacheObject>, PathHash, std::equal_to<>>;

    static CacheMap& Map();

    static inline float ms_CacheTime = 0.0f;
};
