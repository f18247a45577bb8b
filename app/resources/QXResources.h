#pragma once

#include "app/resources/QXAsset.h"
#include "app/resources/QXAssetType.h"
#include "app/resources/QXResourceBaseLoader.h"
#include "app/resources/QXResourceLoadProcess.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// Loads resources by path through a chain of loaders, asked in registration
// order; the first that gives an asset wins. A path nobody can load gives none.
class QXResources {
public:
    using Loader = Module::ResourceLoader::QXResourceBaseLoader;

    // Loaders of this kind are never asked.
    static constexpr int SkippedLoaderKind = 4;

    // Makes the request runner once, then starts the chain again with the
    // engine's loader alone.
    static void Initialize();
    // Ignored when a loader of the same class is registered.
    static void AddLoader(std::unique_ptr<Loader> loader);

    static QXAsset Load(std::string_view path);
    template <typename T> static std::shared_ptr<T> Load(std::string_view path) {
        return Load(path, QXAssetType::Of<T>()).template As<T>();
    }
    static QXAsset Load(std::string_view path, const QXAssetType& type);
    // Every loader is asked to start; a loader that finds the asset calls back
    // on a later frame, with none when the path loaded nothing.
    template <typename T>
    static void LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> callback) {
        LoadAsync(path, QXAssetType::Of<T>(), [callback = std::move(callback)](const QXAsset& asset) {
            if (callback) {
                callback(asset.As<T>());
            }
        });
    }
    static void LoadAsync(std::string_view path, const QXAssetType& type,
                          std::function<void(const QXAsset&)> callback);

    static std::size_t GetLoaderCount() { return ms_LoaderList.size(); }
    static Loader* GetLoader(std::size_t index) {
        return index < ms_LoaderList.size() ? ms_LoaderList[index].get() : nullptr;
    }
    template <typename T> static T* GetLoader() {
        for (const auto& loader : ms_LoaderList) {
            if (Loader* listed = loader.get(); listed != nullptr && typeid(*listed) == typeid(T)) {
                return static_cast<T*>(listed);
            }
        }
        return nullptr;
    }
    static void UnloadUnused();
    static void Release();

private:
    template <typename Ask> static QXAsset Walk(Ask ask);

    static inline std::vector<std::unique_ptr<Loader>> ms_LoaderList;
    static inline Loader* ms_CurrentLoader = nullptr;
    static inline std::unique_ptr<QXResourceLoadProcess> ms_LoadProcess;
};
