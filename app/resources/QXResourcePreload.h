#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Task.h"

class QXAssetType;
class QXResourceCacheInitializer;

// The boot's warm-up of the resource cache: Prepare before the boot steps run,
// Run as the last boot step. It puts one loaded asset into the cache per frame.
class QXResourcePreload {
public:
    // Loads the initializer and sets the counters to its list's length and 0.
    static bool Prepare();
    static eng::Task Run();

    // Paths with "Atlas" in them load as this kind: the UI toolkit's atlas.
    // Without it they load nothing and are skipped.
    static void SetAtlasType(const QXAssetType* type) { ms_AtlasType = type; }

private:
    static inline eng::Ref<QXResourceCacheInitializer> ms_Initializer;
    static inline const QXAssetType* ms_AtlasType = nullptr;
};
