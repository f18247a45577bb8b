/*
 * Loads tag data as text from one of two places. A name starting with "Assets/" is read as a file
 * below the assets folder; any other name goes to the engine's resources. Load and Release first
 * normalise the name in the same way, so both pick the same place.
 */
#include "tagdata/manager/QXTagAssets.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>

namespace QXTag {

namespace {

constexpr std::string_view kAssetsPrefix = "Assets/";

std::string WithSlashes(std::string_view name) {
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool IsAssetsFile(const std::string& path) {
    return path.rfind(kAssetsPrefix, 0) == 0;
}

// Category names come from the root file, so a name must not lead out of the assets folder.
bool StaysInside(std::string_view relative) {
    // A leading slash is refused because joining an absolute path would replace the assets folder.
    if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string_view::npos) {
        return false;
    }
    for (const auto& part : std::filesystem::path(relative)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::shared_ptr<eng::TextAsset> LoadAssetsFile(const std::string& path) {
    // Relies on the caller having checked the prefix: "Assets/a/b.txt" becomes "a/b.txt".
    const std::string_view relative = std::string_view(path).substr(kAssetsPrefix.size());
    if (!StaysInside(relative)) {
        return nullptr;
    }
    std::optional<std::string> data = eng::Files::ReadAll(eng::Paths::AssetsDir() / relative);
    if (!data) {
        return nullptr;
    }
    return std::make_shared<eng::TextAsset>(std::move(*data));
}

} // namespace

std::shared_ptr<eng::TextAsset> QXTagAssets::Load(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    const std::string path = WithSlashes(name);
    auto asset = IsAssetsFile(path) ? LoadAssetsFile(path) : eng::Resources::Load<eng::TextAsset>(path);
    if (!asset) {
        std::string text = "tag data file \"";
        text += path;
        text += "\" is missing";
        eng::Log::Warning(text);
    }
    return asset;
}

void QXTagAssets::Release(std::string_view name) {
    const std::string path = WithSlashes(name);
    // Files below the assets folder are read afresh by each Load, so there is nothing to unload.
    if (!IsAssetsFile(path)) {
        eng::Resources::Unload(path);
    }
}

} // namespace QXTag
