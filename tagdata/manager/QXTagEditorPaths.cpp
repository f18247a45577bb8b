/*
 * Answers folder questions from the engine's paths, with an optional override for the resources
 * folder.
 */
#include "tagdata/manager/QXTagEditorPaths.h"

#include "engine/io/Paths.h"

#include <optional>

namespace QXTag {

namespace {

std::optional<std::filesystem::path>& ResourcesOverride() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

} // namespace

std::filesystem::path QXTagEditorPaths::ResourcesDir() {
    // The default is worked out on each call; an override wins once set, even an empty path.
    return ResourcesOverride().value_or(eng::Paths::AssetsDir() / "Resources");
}

void QXTagEditorPaths::SetResourcesDir(std::filesystem::path dir) {
    ResourcesOverride() = std::move(dir);
}

std::filesystem::path QXTagEditorPaths::AssetsDir() {
    return eng::Paths::AssetsDir();
}

} // namespace QXTag
