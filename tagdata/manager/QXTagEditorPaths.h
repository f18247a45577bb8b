#pragma once

#include <filesystem>

namespace QXTag {

// Where the editor's saves put the single-record files (stages, tutorial steps).
// The resources folder is what the engine searches for resources; the build's
// tag compiler points it at the generated resources instead of the assets.
class QXTagEditorPaths {
public:
    // Default: the assets folder's "Resources".
    static std::filesystem::path ResourcesDir();
    static void SetResourcesDir(std::filesystem::path dir);
    // The project's assets folder, which holds the source copies.
    static std::filesystem::path AssetsDir();
};

} // namespace QXTag
