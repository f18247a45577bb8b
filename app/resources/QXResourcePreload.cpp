/*
 * Warms the resource cache at boot from a path list held by an instantiated template. Prepare
 * makes that object and sets the counters; Run then loads the paths one by one, inserts what it
 * finds and destroys the object at the end.
 */
#include "app/resources/QXResourcePreload.h"

#include "app/resources/QXPrefabComponent.h"
#include "app/resources/QXResourceCache.h"
#include "app/resources/QXResourceCacheInitializer.h"
#include "app/resources/QXResourceEngineLoader.h"
#include "app/resources/QXResources.h"
#include "engine/core/Object.h"
#include "engine/task/Waits.h"
#include "engine/templates/ObjectTemplate.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

bool QXResourcePreload::Prepare() {
    const std::string_view path = QXResourceCacheInitializer::TemplatePath;
    auto* initializer = QXPrefabComponent::Instantiate<QXResourceCacheInitializer>(
        QXResources::Load<eng::ObjectTemplate>(path).get(), path);
    // Without the template both counters go to zero and m_Initializer is not set, which Run takes
    // as an empty list.
    if (initializer == nullptr) {
        QXResourceCacheInitializer::SetTotalResourceInitCount(0);
        QXResourceCacheInitializer::SetCurrResourceInitCount(0);
        return false;
    }
    eng::Object* object = &initializer->GetObject();
    // The object just carries the list, so it is switched off, but it has to outlast scene
    // switches until Run reads it.
    object->SetActive(false);
    object->SetKeepAcrossScenes(true);
    m_Initializer = eng::Ref<QXResourceCacheInitializer>(initializer);
    QXResourceCacheInitializer::SetTotalResourceInitCount(
        static_cast<int>(initializer->GetInitObjectPathList().size()));
    QXResourceCacheInitializer::SetCurrResourceInitCount(0);
    return true;
}

eng::Task QXResourcePreload::Run() {
    // A copy: the list must not change under the walk while frames pass.
    const std::vector<std::string> paths =
        m_Initializer ? m_Initializer->GetInitObjectPathList() : std::vector<std::string>();
    Module::ResourceLoader::QXResourceEngineLoader engine;
    for (const std::string& path : paths) {
        if (path.empty()) {
            continue;
        }
        QXAsset asset;
        // The match is case-sensitive and anywhere in the path: "UI/AtlasMain" matches, "UI/atlas"
        // does not.
        if (path.find("Atlas") != std::string::npos) {
            asset = ms_AtlasLoader ? ms_AtlasLoader(path) : QXAsset();
        } else {
            asset = engine.Load(path);
        }
        if (!asset) {
            continue;
        }
        auto entry = std::make_unique<QXResourceCacheObject>();
        entry->Initialize(std::move(asset));
        // A path listed twice keeps its first entry, yet the counter still goes up.
        QXResourceCache::Insert(path, std::move(entry));
        QXResourceCacheInitializer::IncCurrResourceInitCount();
        co_await eng::EndOfFrame();
    }
    // Skipped paths are not counted: of 10 with 2 skipped, the counter stands at 8 until this sets
    // it to 10.
    QXResourceCacheInitializer::SetCurrResourceInitCount(
        QXResourceCacheInitializer::GetTotalResourceInitCount());
    if (m_Initializer) {
        eng::Destroy(&m_Initializer->GetObject());
    }
    m_Initializer.Reset();
    co_await eng::EndOfFrame();
}
