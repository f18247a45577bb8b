/*
 * Keeps the loader chain and the one load process its loaders share. Synchronous loads go through
 * Walk, which stops at the first asset found, while LoadAsync, UnloadUnused and Release do not
 * stop early. Initialize comes first, since an empty chain loads nothing.
 */
#include "app/resources/QXResources.h"

#include "app/resources/QXResourceEngineLoader.h"
#include "app/resources/QXResourceLoadProcessObject.h"

void QXResources::Initialize() {
    if (!ms_LoadProcess) {
        ms_LoadProcess = std::make_unique<QXResourceLoadProcessObject>();
    }
    // Called on each pass, because the engine may have destroyed the process's object since.
    ms_LoadProcess->Initialize();
    ms_LoaderList.clear();
    AddLoader(std::make_unique<Module::ResourceLoader::QXResourceEngineLoader>());
}

void QXResources::AddLoader(std::unique_ptr<Loader> loader) {
    if (loader == nullptr) {
        return;
    }
    const Loader& added = *loader;
    for (const auto& listed : ms_LoaderList) {
        // typeid on the dereferenced pointer gives the dynamic class, so a second engine loader is
        // turned away here and destroyed with its unique_ptr.
        if (const Loader* other = listed.get(); other != nullptr && typeid(*other) == typeid(added)) {
            return;
        }
    }
    loader->SetLoadProcess(ms_LoadProcess.get());
    ms_LoaderList.push_back(std::move(loader));
}

template <typename Ask> QXAsset QXResources::Walk(Ask ask) {
    for (const auto& loader : ms_LoaderList) {
        ms_CurrentLoader = loader.get();
        // Loaders of the skipped kind take no part in loads, though UnloadUnused and Release still
        // reach them.
        if (loader == nullptr || loader->GetLoaderKind() == SkippedLoaderKind) {
            continue;
        }
        if (QXAsset asset = ask(*loader)) {
            return asset;
        }
    }
    return QXAsset();
}

QXAsset QXResources::Load(std::string_view path) {
    return Walk([path](Loader& loader) { return loader.Load(path); });
}

QXAsset QXResources::Load(std::string_view path, const QXAssetType& type) {
    return Walk([path, &type](Loader& loader) { return loader.Load(path, type); });
}

void QXResources::LoadAsync(std::string_view path, const QXAssetType& type,
                            std::function<void(const QXAsset&)> callback) {
    for (const auto& loader : ms_LoaderList) {
        ms_CurrentLoader = loader.get();
        if (loader != nullptr && loader->GetLoaderKind() != SkippedLoaderKind) {
            // Passed as a copy, because the next loader in the chain needs the callback too.
            loader->LoadAsync(path, type, callback);
        }
    }
}

void QXResources::UnloadUnused() {
    for (const auto& loader : ms_LoaderList) {
        if (loader != nullptr) {
            loader->UnloadUnused();
        }
    }
}

void QXResources::Release() {
    for (const auto& loader : ms_LoaderList) {
        if (loader != nullptr) {
            loader->Release();
        }
    }
}
