#pragma once

#include "app/resources/QXAsset.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

#include <functional>
#include <string_view>

class QXResourceCacheInitializer;

// The boot's warm-up of the resource cache: Prepare before the boot steps run,
// Run as the last boot step. It puts one loaded asset into the cache per frame.
class QXResourcePreload {
public:
    // Loads the initializer and sets the counters to its list's length and 0.
    bool Prepare();
    eng::Task Run();

    using AtlasLoader = std::function<QXAsset(std::string_view path)>;

    // Paths with "Atlas" in them load through this: the UI toolkit's atlases.
    // Without it they load nothing and are skipped.
    static void SetAtlasLoader(AtlasLoader loader) { ms_AtlasLoader = std::move(loader); }

private:
    eng::Ref<QXResourceCacheInitializer> m_Initializer;
    static inline AtlasLoader ms_AtlasLoader;
};
