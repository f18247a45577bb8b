/*
 * Passes path loads on to the asset type, which asks the engine for them, and hands asynchronous
 * ones to the load process for polling.
 */
#include "app/resources/QXResourceEngineLoader.h"

#include "app/resources/QXResourceLoadProcess.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/templates/ObjectTemplate.h"

namespace Module::ResourceLoader {

void QXResourceEngineLoader::UnloadUnused() {
    eng::Resources::UnloadUnused();
}

// The order decides: a path that has both forms gives the object template.
QXAsset QXResourceEngineLoader::Load(std::string_view path) {
    if (QXAsset asset = QXAssetType::Of<eng::ObjectTemplate>().LoadFromEngine(path)) {
        return asset;
    }
    return QXAssetType::Of<eng::TextAsset>().LoadFromEngine(path);
}

QXAsset QXResourceEngineLoader::Load(std::string_view path, const QXAssetType& type) {
    return type.LoadFromEngine(path);
}

void QXResourceEngineLoader::LoadAsync(std::string_view path, const QXAssetType& type,
                                       std::function<void(const QXAsset&)> callback) {
    // The process takes over the request and the callback; QXResources::AddLoader set it on this
    // loader.
    QXAssetRequest request = type.LoadFromEngineAsync(path);
    if (m_LoadProcess != nullptr) {
        m_LoadProcess->StartRequest(std::move(request), std::move(callback));
    }
}

} // namespace Module::ResourceLoader
